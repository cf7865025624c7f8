#!/usr/bin/env bash
# What showing the picture large costs, for one or more builds of the game side
# by side: CPU (% of one core) of the game and of the X server during the
# intro's roll and during a drag of a tile, with the window at 1x, as it opens
# by default on 1920x1080, covering that screen (as full screen does) and at
# 3x; the game's CPU and wake-ups while it waits on that full screen; and the
# size of the lit picture after F11 on 1920x1080 with a window manager
# (openbox, if installed) and without one. No window manager runs for the CPU
# figures: the window is put at (0, 0) and sized by hand, as full screen sizes
# it. 3x needs a screen of 2560x1920.
# Usage: bench/scale_cpu.sh GAME [GAME...]   (each the built zamianka, beside its data)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
secs=${SCALE_CPU_SECONDS:-3}
# The intro's roll is over within about 2 s: its first 1.5 s are measured.
roll_secs=1.5
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$here/../CMakeCache.txt")
games=()
for g in "$@"; do games+=("$(realpath "$g")"); done
[ ${#games[@]} -gt 0 ] || { echo "usage: $0 GAME [GAME...]" >&2; exit 2; }

source "$source_dir/tests/e2e/x_server.sh"
work=$(mktemp -d /tmp/zamianka-bench-XXXXXX)
xvfb_pid= game_pid= wm_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

start_x() {
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; }
  x_server_start xvfb_pid "$work/display" "$work/xvfb.log" "$1"
}

# Starts game $1 with the arguments after it in a fresh folder (no progress) and
# waits for its window; sets `window`.
start_game() {
  local game=$1
  shift
  rm -rf "$work/play" && mkdir -p "$work/play"
  for folder in grafika bajki muz; do ln -s "$(dirname "$game")/$folder" "$work/play/$folder"; done
  (cd "$work/play" && exec "$game" "$@") >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --class zamianka 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 2
}
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

# CPU time of every thread of a process in nanoseconds, from the scheduler's own count.
ns_of() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%.0f\n", n}'; }
switches_of() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'; }
# Runs the command given and prints the CPU of the game and of the X server over it as "GAME X".
cpu_over() {
  local g0 x0 g1 x1 t0 t1
  g0=$(ns_of "$game_pid"); x0=$(ns_of "$xvfb_pid"); t0=$(date +%s.%N)
  "$@"
  g1=$(ns_of "$game_pid"); x1=$(ns_of "$xvfb_pid"); t1=$(date +%s.%N)
  awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t0="$t0" -v t1="$t1" 'BEGIN {
    printf "%5.1f %5.1f\n", g / 1e7 / (t1 - t0), x / 1e7 / (t1 - t0) }'
}
click_at() {
  xdotool mousemove "$1" "$2"; sleep 0.08
  xdotool mousedown 1; sleep 0.15
  xdotool mouseup 1; sleep 0.08
}

# The picture's place on the screen as the build at hand lays it out in the
# game's window, found from where the menu's panel lights: "SCALE X Y".
picture_place() {
  local x y w h
  read -r x y w h <<<"$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')"
  /usr/bin/python3 - "$x" "$y" "$w" "$h" <<'EOF'
import io, subprocess, sys
import numpy as np
from PIL import Image
x, y, w, h = (int(v) for v in sys.argv[1:])
shot = np.asarray(Image.open(io.BytesIO(subprocess.run(["import", "-window", "root", "png:-"],
                  check=True, stdout=subprocess.PIPE).stdout)).convert("RGB")).astype(int)[y:y + h, x:x + w]
lit = shot.sum(axis=2) > 30
rows, cols = np.flatnonzero(lit.any(axis=1)), np.flatnonzero(lit.any(axis=0))
# The menu's panel lies at (190, 80), 400 wide, in the 800 x 600 picture.
s = (cols[-1] - cols[0] + 1) / 400
print(f"{s:.4f} {x + cols[0] - 190 * s:.0f} {y + rows[0] - 80 * s:.0f}")
EOF
}

# The screen's point of the picture's (x, y) as "X Y", the picture placed as "SCALE X Y".
at() { awk -v x="$1" -v y="$2" -v s="$3" -v ox="$4" -v oy="$5" 'BEGIN { printf "%d %d\n", ox + (x + 0.5) * s, oy + (y + 0.5) * s }'; }

# The intro's roll, then a drag over the board for `secs`, then the game at rest.
# Prints "ROLL_GAME ROLL_X DRAG_GAME DRAG_X".
roll_and_drag() {
  local place p
  place=$(picture_place)
  p=$(at 390 433 $place)
  xdotool mousemove ${p% *} ${p#* }; sleep 0.08
  xdotool mousedown 1; sleep 0.15
  xdotool mouseup 1
  p=$(at 795 595 $place)
  xdotool mousemove ${p% *} ${p#* }
  roll=$(cpu_over sleep "$roll_secs")
  [ -z "${SCALE_CPU_SHOTS:-}" ] || import -window root "$SCALE_CPU_SHOTS/roll-$(date +%s%N).png"
  sleep 7 # the rest of the roll and the click wait's start
  p=$(at 790 12 $place)
  click_at ${p% *} ${p#* }
  sleep 4 # the shuffle
  # A tile held and moved in small steps, about 60 a second, as a hand drags it.
  local from to steps=() i
  from=$(at 130 120 $place); to=$(at 640 480 $place)
  read -r fx fy <<<"$from"; read -r tx ty <<<"$to"
  for i in $(seq 0 $((${secs%.*} * 60))); do
    local k=$((i % 30))
    steps+=(mousemove $((fx + (tx - fx) * k / 30)) $((fy + (ty - fy) * k / 30)) sleep 0.016)
  done
  xdotool mousemove "$fx" "$fy" mousedown 1 sleep 0.1
  drag=$(cpu_over xdotool "${steps[@]}")
  # SCALE_CPU_SHOTS=FOLDER keeps what the screen showed mid-drag, to see that a tile was held.
  [ -z "${SCALE_CPU_SHOTS:-}" ] || import -window root "$SCALE_CPU_SHOTS/drag-$(date +%s%N).png"
  xdotool mouseup 1
  echo "$roll $drag"
}

# Game CPU and wake-ups a second over 5 s with nothing happening.
at_rest() {
  local g0 w0 g1 w1
  sleep 2
  g0=$(ns_of "$game_pid"); w0=$(switches_of "$game_pid")
  sleep 5
  g1=$(ns_of "$game_pid"); w1=$(switches_of "$game_pid")
  awk -v g=$((g1 - g0)) -v w=$((w1 - w0)) 'BEGIN { printf "%5.2f %6.1f\n", g / 1e7 / 5, w / 5 }'
}

declare -A result
for n in "${!games[@]}"; do
  game=${games[$n]}
  start_x 1920x1080
  start_game "$game" --scale 1
  xdotool windowmove --sync "$window" 0 0
  result[$n,1x]=$(roll_and_drag)
  stop_game

  # The window as it opens by default (1384x1038, 1.73x, where the build fills it).
  start_game "$game"
  xdotool windowmove --sync "$window" 0 0
  result[$n,default]=$(roll_and_drag)
  stop_game

  start_game "$game"
  xdotool windowmove --sync "$window" 0 0
  xdotool windowsize --sync "$window" 1920 1080
  sleep 1
  result[$n,full]=$(roll_and_drag)
  result[$n,rest]=$(at_rest)
  stop_game

  start_x 2560x1920
  start_game "$game" --scale 3
  xdotool windowmove --sync "$window" 0 0
  result[$n,3x]=$(roll_and_drag)
  stop_game

  # F11 in play on 1920x1080, with a window manager and without.
  for wm in openbox bare; do
    start_x 1920x1080
    wm_pid=
    if [ "$wm" = openbox ]; then
      command -v openbox >/dev/null || { result[$n,f11_$wm]="(no openbox)"; continue; }
      openbox --sm-disable >/dev/null 2>&1 &
      wm_pid=$!
      sleep 1.5
    fi
    start_game "$game"
    [ "$wm" = openbox ] || xdotool windowmove --sync "$window" 0 0
    sleep 0.5
    place=$(picture_place)
    p=$(at 390 433 $place); click_at ${p% *} ${p#* }
    sleep 8
    p=$(at 790 12 $place); click_at ${p% *} ${p#* }
    sleep 4
    # F11 is read in play only: pressed again while the shuffle may still run.
    for _ in 1 2 3; do
      xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
      xdotool keydown F11; sleep 0.15; xdotool keyup F11
      sleep 2
      [ "$wm" = bare ] || xdotool getwindowgeometry "$window" | grep -q "Geometry: 1920x1080" && break
    done
    result[$n,f11_$wm]=$(/usr/bin/python3 "$source_dir/tests/e2e/robot.py" lit --timeout 10 2>/dev/null |
      awk '{ printf "%dx%d at (%d, %d), %.0f %% of the screen", $3, $4, $1, $2, $3 * $4 * 100 / (1920 * 1080) }' ||
      echo "not still")
    stop_game
    [ -n "$wm_pid" ] && { kill "$wm_pid" 2>/dev/null || true; wm_pid=; }
  done
done

printf '%% of one core; roll: the first %s s of the intro, drag: a tile moved about 60 times a second for %s s\n' "$roll_secs" "$secs"
printf '%-34s' ""
for n in "${!games[@]}"; do printf ' | %-27s' "game $((n + 1)): game   X server"; done
echo
for row in "1x roll" "1x drag" "default window roll" "default window drag" "1920x1080 screen roll" \
  "1920x1080 screen drag" "3x roll" "3x drag"; do
  case $row in
  1x*) key=1x ;;
  default*) key=default ;;
  1920*) key=full ;;
  3x*) key=3x ;;
  esac
  printf '%-34s' "$row"
  for n in "${!games[@]}"; do
    read -r rg rx dg dx <<<"${result[$n,$key]}"
    case $row in
    *roll) printf ' | %11s %%  %9s %%' "$rg" "$rx" ;;
    *drag) printf ' | %11s %%  %9s %%' "$dg" "$dx" ;;
    esac
  done
  echo
done
printf '%-34s' "1920x1080 screen at rest"
for n in "${!games[@]}"; do
  read -r g w <<<"${result[$n,rest]}"
  printf ' | %8s %%, %6s wake-ups/s' "$g" "$w"
done
echo
for wm in openbox bare; do
  for n in "${!games[@]}"; do
    printf 'after F11 (%s), game %d: %s\n' "$wm" $((n + 1)) "${result[$n,f11_$wm]}"
  done
done
for n in "${!games[@]}"; do echo "game $((n + 1)): ${games[$n]}"; done
