#!/usr/bin/env bash
# What the game costs while the player does nothing: CPU (% of one core) and
# wake-ups a second of the game, and CPU of the X server and of a sound server,
# over SECONDS with the pointer still, in each state where the game waits: the
# menu, the intro's click wait, a board in play, the finished picture, the sheet
# of solved pictures and the level-finished notice (wake-ups of every thread,
# those that end meanwhile included); the CPU of the intro's roll itself, once
# the sheet's rebuild before it is done; the start-up time to the menu and the
# game's peak resident size;
# last, the CPU of the intro's roll with the window at 1x, 2x and 3x, on an X
# server of its own large enough for a 3x window.
# A private PulseAudio with a null sink plays the sound when `pulseaudio` is
# installed; otherwise SDL's dummy output. Pictures are solved by the robot
# player's eyes (tests/e2e/robot.py).
# Usage: bench/idle_cpu.sh [GAME] [SECONDS]   (GAME: the built zamianka, beside its data)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../zamianka}")
secs=${2:-10}
data=$(dirname "$game")
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$here/../CMakeCache.txt")
robot=$source_dir/tests/e2e/robot.py

work=$(mktemp -d /tmp/zamianka-bench-XXXXXX)
xvfb_pid= game_pid= pulse_pid= big_xvfb_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$big_xvfb_pid" ] && kill "$big_xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$source_dir/tests/e2e/x_server.sh"
x_server_start xvfb_pid "$work/display" "$work/xvfb.log"
for folder in grafika bajki muz; do ln -s "$data/$folder" "$work/$folder"; done

export SDL_AUDIODRIVER=dummy
if command -v pulseaudio >/dev/null; then
  mkdir -p "$work/pulse"
  HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no --log-target=stderr --load=module-null-sink \
    --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" 2>"$work/pulse.log" &
  pulse_pid=$!
  for _ in $(seq 100); do [ -S "$work/pulse/native" ] && break; sleep 0.05; done
  if [ -S "$work/pulse/native" ]; then
    export SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$work/pulse/native
  else
    echo "no sound server (PulseAudio did not start): SDL's dummy output"
    kill "$pulse_pid" 2>/dev/null || true
    pulse_pid=
  fi
fi

if [ -x "$here/startup_time" ]; then
  echo "== start-up to the menu"
  "$here/startup_time" "$game" "$work" 10 | tail -n1
fi

# The easiest level at its last picture, so that solving one picture ends the level.
printf '56\n1\n1\n1\n1\n' >"$work/data.txt"
(cd "$work" && exec "$game") >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
# The window opens centred; with no window manager the clicks below look at the top-left.
window_to_top_left() {
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name zamianka 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] && { timeout 3 xdotool windowmove --sync "$window" 0 0 2>/dev/null || true; }
  return 0
}
window_to_top_left

ticks_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The context switches of every thread of process $1 over $2 seconds: the
# threads are looked at every 10 ms, and each counts from when it was first seen
# (from 0 when it began meanwhile) to when it was last seen, so that a thread
# that ends meanwhile keeps what it did.
switches_over() {
  python3 - "$1" "$2" <<'PY'
import os, sys, time
pid, secs = sys.argv[1], float(sys.argv[2])
def counts():
    got = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return got
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                got[tid] = sum(int(l.split()[1]) for l in f if "ctxt_switches" in l)
        except OSError:
            pass
    return got
first = counts()
last = dict(first)
end = time.monotonic() + secs
while time.monotonic() < end:
    time.sleep(0.01)
    last.update(counts())
print(sum(n - first.get(tid, 0) for tid, n in last.items()))
PY
}
hz=$(getconf CLK_TCK)
# CPU of the game, the X server and the sound server, and the game's wake-ups, over the same seconds.
measure() {
  local g0 x0 p0=0 w g1 x1 p1=0
  g0=$(ticks_of "$game_pid"); x0=$(ticks_of "$xvfb_pid")
  [ -n "$pulse_pid" ] && p0=$(ticks_of "$pulse_pid")
  w=$(switches_over "$game_pid" "$secs")
  g1=$(ticks_of "$game_pid"); x1=$(ticks_of "$xvfb_pid")
  [ -n "$pulse_pid" ] && p1=$(ticks_of "$pulse_pid")
  awk -v s="$secs" -v hz="$hz" -v what="$1" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v p=$((p1 - p0)) \
    -v w="$w" -v pulse="${pulse_pid:+yes}" 'BEGIN {
      printf "%-22s game %5.2f %%  %7.1f wake-ups/s   X server %5.2f %%", what, g * 100 / hz / s, w / s, x * 100 / hz / s
      if (pulse == "yes") printf "   sound server %5.2f %%", p * 100 / hz / s
      printf "\n" }'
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

echo "== while the player does nothing: % of one core over $secs s, pointer still"
sleep 3
xdotool mousemove 700 80
sleep 1
measure menu
click_at 390 433 # the easiest level
xdotool mousemove 700 80
# The sheet's rebuild of 56 pictures comes first; the roll begins when the
# bottom rows, black in the menu, take the round's background.
for _ in $(seq 200); do
  p=$(import -display "$DISPLAY" -window root -crop 1x1+400+597 -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n1)
  [ -n "$p" ] && [ "$p" != 000000 ] && break
  sleep 0.05
done
g0=$(ticks_of "$game_pid")
sleep 1.2
g1=$(ticks_of "$game_pid")
awk -v t=$((g1 - g0)) -v hz="$hz" 'BEGIN { printf "%-22s game %5.2f %%\n", "transition (intro)", t * 100 / hz / 1.2 }'
sleep 3 # the rest of the roll, then the click wait
measure "click wait"
click_at 790 12
xdotool mousemove 795 595
sleep 3 # the shuffle
measure "board in play"
if [ -f "$robot" ]; then
  plan=$(/usr/bin/python3 "$robot" plan "$work/bajki/b56.jpg" --timeout 20 | sed -n 's/^drag //p')
  while read -r fx fy tx ty; do
    [ -n "$fx" ] && drag "$fx" "$fy" "$tx" "$ty"
  done <<<"$plan"
  xdotool mousemove 795 595
  sleep 4 # the finished picture rolls out, then its click wait
  measure "finished picture"
  click_at 795 595
  sleep 7 # the sheet's header rolls out, then the closing notice waits for a press
  measure "level finished"
  click_at 795 595
  sleep 6
  measure "sheet"
  [ "$(head -n1 "$work/gracz1/data.txt" 2>/dev/null)" = 1 ] || echo "warning: the level was not finished (data.txt: $(head -n1 "$work/gracz1/data.txt"))"
else
  echo "finished picture: no robot player at $robot"
fi
echo "peak resident size of the game: $(awk '/VmHWM/ {print $2, $3}' /proc/$game_pid/status)"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=

# The intro's roll at each whole factor: a fresh game (no progress) in a folder
# of its own, the easiest level chosen, and its first 1.5 s measured.
echo "== the intro's roll by the window's scale: % of one core over 1.5 s"
x_server_start big_xvfb_pid "$work/big-display" "$work/big-xvfb.log" 2560x1920
mkdir -p "$work/scaled"
for folder in grafika bajki muz; do ln -s "$data/$folder" "$work/scaled/$folder"; done
for scale in 1 2 3; do
  rm -f "$work/scaled/gracz1/data.txt" "$work/scaled/gracz1/board.txt"
  (cd "$work/scaled" && exec "$game" --scale "$scale") >"$work/scaled.out" 2>"$work/scaled.err" &
  game_pid=$!
  window_to_top_left
  sleep 3
  click_at $((390 * scale)) $((433 * scale))
  xdotool mousemove 5 5
  g0=$(ticks_of "$game_pid"); x0=$(ticks_of "$big_xvfb_pid")
  sleep 1.5
  g1=$(ticks_of "$game_pid"); x1=$(ticks_of "$big_xvfb_pid")
  awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v s="$scale" 'BEGIN {
    printf "transition at %dx           game %5.2f %%   X server %5.2f %%\n", s, g * 100 / hz / 1.5, x * 100 / hz / 1.5 }'
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
done
