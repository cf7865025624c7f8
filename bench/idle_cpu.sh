#!/usr/bin/env bash
# CPU used by the game and by the X server while the player does nothing, in
# four states: the menu, the intro's click wait, a board in play and a finished
# picture (solved by the robot player's eyes, tests/e2e/robot.py). Each figure
# is % of one core over SECONDS with the pointer still, read from /proc.
# Also prints the game's peak resident size and the start-up time to the menu.
# Usage: bench/idle_cpu.sh [GAME] [SECONDS]   (GAME: the built zamianka, beside its data)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../zamianka}")
secs=${2:-10}
data=$(dirname "$game")
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$data/CMakeCache.txt")
robot=$source_dir/tests/e2e/robot.py
export SDL_AUDIODRIVER=dummy

work=$(mktemp -d /tmp/zamianka-bench-XXXXXX)
xvfb_pid= game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the short-lived xdotool clients must not make the server reset under the game.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
for folder in grafika bajki muz; do ln -s "$data/$folder" "$work/$folder"; done

if [ -x "$here/startup_time" ]; then
  echo "== start-up to the menu"
  "$here/startup_time" "$game" "$work" 10 | tail -n1
fi

(cd "$work" && exec "$game") >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

# Both processes over the same seconds.
measure() {
  "$here/cpu_of.sh" "$game_pid" "$secs" >"$work/g" &
  local x
  x=$("$here/cpu_of.sh" "$xvfb_pid" "$secs")
  wait $!
  printf '%-16s game %5.2f %%  X server %5.2f %%\n' "$1" "$(cat "$work/g")" "$x"
}
click_at() {
  xdotool mousemove "$1" "$2"; sleep 0.08
  xdotool mousedown 1; sleep 0.15
  xdotool mouseup 1; sleep 0.08
}
drag() {
  local fx=$1 fy=$2 tx=$3 ty=$4
  xdotool mousemove "$fx" "$fy"; sleep 0.08
  xdotool mousedown 1; sleep 0.12
  for step in 1 2 3; do
    xdotool mousemove $((fx + (tx - fx) * step / 3)) $((fy + (ty - fy) * step / 3)); sleep 0.06
  done
  sleep 0.06
  xdotool mouseup 1; sleep 0.1
}

echo "== idle CPU, % of one core over $secs s, pointer still"
sleep 3
xdotool mousemove 700 80
sleep 1
measure menu
click_at 390 433 # the easiest level
xdotool mousemove 700 80
sleep 9 # the board rolls in, then the click wait
measure "click wait"
click_at 790 12
xdotool mousemove 795 595
sleep 3 # the shuffle
measure "board in play"
if [ -f "$robot" ]; then
  plan=$(/usr/bin/python3 "$robot" plan "$work/bajki/b1.jpg" --timeout 20 | sed -n 's/^drag //p')
  while read -r fx fy tx ty; do
    [ -n "$fx" ] && drag "$fx" "$fy" "$tx" "$ty"
  done <<<"$plan"
  xdotool mousemove 795 595
  sleep 4 # the finished picture rolls out, then its click wait
  click_at 795 595
  sleep 5 # the sheet rolls out, then its click wait
  click_at 795 595
  sleep 2
  [ "$(head -n1 "$work/data.txt" 2>/dev/null)" = 2 ] || echo "warning: the picture was not solved (no progress saved)"
  measure "finished picture"
else
  echo "finished picture: no robot player at $robot"
fi
echo "peak resident size of the game: $(awk '/VmHWM/ {print $2, $3}' /proc/$game_pid/status)"
