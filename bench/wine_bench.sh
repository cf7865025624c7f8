#!/usr/bin/env bash
# The Windows game under wine beside the Linux game, in one run on one private
# X server: the time from start to the menu on the screen (bench/startup_time,
# RUNS starts each, wine's server kept running as on a desktop where a first
# Windows program started it; the first, cold start of wine is told apart), the
# CPU of the game (and of wineserver) idling in the menu over SECONDS, and the
# sizes of the Windows program, its installer and its zip.
# Usage: bench/wine_bench.sh [WINDOWS_BUILD] [RUNS] [SECONDS]   (from the Linux build folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$here/.." && pwd)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
windows_build=$(cd "${1:-$source_dir/build-windows}" && pwd)
runs=${2:-10}
secs=${3:-10}
stage=$(ls -d "$windows_build"/zamianka-*/ | head -n1)
stage=${stage%/}
[ -f "$stage/zamianka.exe" ] || { echo "no Windows game in $windows_build: run tools/setup.sh windows" >&2; exit 1; }

work=$(mktemp -d /tmp/zamianka-wine-bench-XXXXXX)
xvfb_pid= game_pid=
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$source_dir/tests/e2e/x_server.sh"
x_server_start xvfb_pid "$work/display" "$work/xvfb.log"

# The Linux game in a folder of links to its data; the Windows one beside its own.
mkdir -p "$work/native"
for folder in grafika bajki muz; do ln -s "$build/$folder" "$work/native/$folder"; done
printf '#!/bin/sh\nexec wine "%s/zamianka.exe"\n' "$stage" >"$work/wine-game.sh"
chmod +x "$work/wine-game.sh"

t0=$(date +%s%N)
wineboot -i >/dev/null 2>&1
echo "wine: a new prefix made in $(( ($(date +%s%N) - t0) / 1000000 )) ms"
# Cold: the first Windows program starts wine's server as well. Timed to the
# window's mapping only (xdotool, polled every 20 ms), once.
wineserver -k 2>/dev/null || true
sleep 0.5
t0=$(date +%s%N)
"$work/wine-game.sh" >/dev/null 2>&1 &
game_pid=$!
until xdotool search --onlyvisible --name zamianka >/dev/null 2>&1; do sleep 0.02; done
echo "wine, cold (its server not running): the window up after $(( ($(date +%s%N) - t0) / 1000000 )) ms"
kill -9 "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=
wineserver -k 2>/dev/null || true
sleep 0.5
echo "== start to menu, Linux"
"$build/bench/startup_time" "$build/zamianka" "$work/native" "$runs" | tail -n 4
echo "== start to menu, Windows under wine (its server started by the first run, kept after)"
wineserver -p
"$build/bench/startup_time" "$work/wine-game.sh" "$work" "$runs" | tail -n 4

# Idle in the menu: % of one core over SECONDS, the pointer still.
idle() { # LABEL COMMAND...
  local label=$1
  shift
  (cd "$work/native" && exec "$@") >/dev/null 2>&1 &
  game_pid=$!
  sleep 5
  local game_cpu server_cpu="" server p
  rm -f "$work/server-cpu"
  if [ "$label" = wine ]; then
    # This prefix's own server, told from other prefixes' by its environment.
    for p in $(pgrep wineserver); do
      grep -qz "^WINEPREFIX=$WINEPREFIX\$" "/proc/$p/environ" 2>/dev/null && server=$p
    done
    [ -n "${server:-}" ] && "$here/cpu_of.sh" "$server" "$secs" >"$work/server-cpu" &
  fi
  game_cpu=$("$here/cpu_of.sh" "$game_pid" "$secs")
  sleep 0.2
  [ -s "$work/server-cpu" ] && server_cpu=", wineserver $(cat "$work/server-cpu") %"
  echo "idle in the menu, $label: $game_cpu % of one core$server_cpu"
  kill -9 "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
echo "== idle CPU over $secs s"
idle linux "$build/zamianka"
idle wine wine "$stage/zamianka.exe"

echo "== sizes"
ls -l "$stage/zamianka.exe" "$windows_build"/zamianka-*-setup.exe "$windows_build"/zamianka-*-windows.zip |
  awk '{ printf "%-40s %6.2f MB\n", $NF, $5 / 1048576 }' | sed "s|$windows_build/||"
