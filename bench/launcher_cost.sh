#!/usr/bin/env bash
# What the installed `zamianka` command costs before the game runs, with a game
# that does nothing: the processes it starts and the time it takes, for the first
# start of a player (the player's folder is made and linked) and for the starts
# after it (the folder is already in order).
# Usage: bench/launcher_cost.sh [BUILD] [STARTS]   (BUILD: a built build folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/..}")
starts=${2:-200}
command -v strace >/dev/null || { echo "launcher_cost.sh needs strace (apt-get install strace)" >&2; exit 1; }

work=$(mktemp -d /tmp/zamianka-launcher-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
launcher=$prefix/bin/zamianka
game_rel=$(sed -n "s/^game_rel='\(.*\)'\$/\1/p" "$launcher")
case $game_rel in /*) game=$game_rel ;; *) game=$prefix/bin/$game_rel ;; esac
ln -sf "$(type -P true)" "$game"

# Processes (every pid strace sees, the launcher's own included) and programs
# started (successful execs, the game's among them) by one start as player $1.
count() {
  HOME=$1 strace -f -qq -o "$work/trace" -e trace=process "$launcher"
  local processes programs
  processes=$(cut -d' ' -f1 "$work/trace" | sort -u | wc -l)
  programs=$(grep -cE 'execve(\(| resumed).*= 0$' "$work/trace" || true)
  printf '%-22s %4d processes, %4d programs\n' "$2" "$processes" "$programs"
}

# Milliseconds per start over N starts ($1) as player $2, or as a fresh player
# each time when $2 is "fresh": wall clock (median and mean) and CPU (user and
# system of the launcher and all it starts). $4, when given, is run instead of
# the launcher.
timing() {
  local n=$1 who=$2 what=$3 run=${4:-$launcher} i home t0 t1 cpu0 cpu1
  : >"$work/times"
  cpu0=$(awk '{print $16 + $17}' /proc/$$/stat)
  for ((i = 0; i < n; i++)); do
    home=$who
    [ "$who" = fresh ] && home=$work/home-$i
    t0=$EPOCHREALTIME
    HOME=$home "$run"
    t1=$EPOCHREALTIME
    echo "$t0 $t1" >>"$work/times"
  done
  cpu1=$(awk '{print $16 + $17}' /proc/$$/stat)
  awk '{ printf "%.3f\n", ($2 - $1) * 1000 }' "$work/times" | sort -n |
    awk -v cpu=$((cpu1 - cpu0)) -v hz="$(getconf CLK_TCK)" -v what="$what" '
      { d[NR] = $1; sum += $1 }
      END {
        printf "%-22s %7.2f ms median, %7.2f ms mean, %7.2f ms CPU per start (%d starts)\n",
          what, d[int((NR + 1) / 2)], sum / NR, cpu * 1000 / hz / NR, NR
      }'
}

echo "== the zamianka command with a do-nothing game"
count "$work/home-first" "first start"
count "$work/home-first" "a later start"
timing 20 fresh "first start"
timing "$starts" "$work/home-first" "a later start"
# The floor: a shell script that only starts the game.
printf '#!/bin/sh\nexec "%s"\n' "$game" >"$work/floor"
chmod +x "$work/floor"
timing "$starts" "$work/home-first" "sh starting the game" "$work/floor"
