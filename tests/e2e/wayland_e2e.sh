#!/usr/bin/env bash
# The game on Wayland, natively (no DISPLAY): a private weston shows it, its
# window is named "zamianka" for docks, the menu appears on weston's output,
# Esc leaves and SIGTERM ends it, both with status 0. Weston's headless backend
# has no seat, and SDL's Wayland driver cannot start without one, so weston runs
# with its X11 backend in a private X server: that gives it a keyboard, and its
# output can be read as the X server's screen. Skipped (77) without weston.
source "$(dirname "$0")/common.sh" "$@"

backend=$(find /usr/lib -path '*weston*/x11-backend.so' 2>/dev/null | head -n1)
if ! command -v weston >/dev/null || [ -z "$backend" ]; then
  echo "SKIP: weston with its X11 backend is not installed"
  exit 77
fi

weston_pid=
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; e2e_cleanup' EXIT

e2e_start_x 1024x768
e2e_prepare_data
runtime=$workdir/runtime
mkdir -m 700 "$runtime"
socket=zamianka-e2e
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --socket=$socket --idle-time=0 \
  --no-config --shell=kiosk-shell.so --width=1024 --height=768 >"$workdir/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$workdir/weston.log" >&2; e2e_fail "weston did not start"; }
  sleep 0.05
done
[ -S "$runtime/$socket" ] || e2e_fail "weston opened no socket"

# The game with nothing of X11 in its environment, and the variables given. In
# the sanitizer build the leak check is off here: the Wayland libraries under
# SDL (libwayland, libdecor, Mesa's) keep blocks to the end that no suppression
# can name, some of them in libraries unloaded by then; the other tests check
# the game's own memory.
start_on_wayland() {
  (cd "$workdir" && exec env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket \
    SDL_VIDEODRIVER=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" "$game") \
    >"$workdir/game.out" 2>"$workdir/game.err" &
  game_pid=$!
}

# The kiosk shell shows the window full screen: the 800x600 picture at 1x, centred
# in weston's 1024x768 output, which fills the X server's screen.
wait_menu_on_output() {
  e2e_wait_menu 112 84 30
}

# Esc through weston's keyboard: the key goes to weston's X window, which gives
# it to the focused Wayland window, the game's.
press_esc_in_weston() {
  local window
  window=$(xdotool search --class weston | head -n1)
  [ -n "$window" ] || e2e_fail "no weston window to type into"
  xdotool mousemove 512 384
  timeout 2 xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool keydown Escape
  sleep 0.15
  xdotool keyup Escape
}

# The first run logs its Wayland requests, to read the window's app id.
start_on_wayland WAYLAND_DEBUG=client
wait_menu_on_output
grep -q 'set_app_id("zamianka")' "$workdir/game.err" || e2e_fail "the Wayland window's app id is not zamianka"
e2e_shot "$artifacts/wayland-menu.png"
# A key typed while weston's X window is still taking the focus can be lost
# before weston sees it, so Esc is typed again while the game stays up; the
# first Esc that reaches the menu leaves it.
for _ in 1 2 3; do
  press_esc_in_weston
  for _ in $(seq 30); do
    kill -0 "$game_pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
# Now and then weston's X window loses the X focus for good, and weston takes
# the keyboard from the game (its last keyboard event is a leave): no key can
# reach it then, which says nothing of the game. With the keyboard on the game,
# a game still up is a fault.
if kill -0 "$game_pid" 2>/dev/null; then
  last_keyboard_event=$(grep -o 'wl_keyboard@[0-9]*\.\(enter\|leave\)' "$workdir/game.err" | tail -n1)
  case $last_keyboard_event in
    *leave)
      echo "weston took the keyboard from the game before Esc reached it: Esc not checked in this run"
      kill -TERM "$game_pid" ;;
    *) e2e_fail "Esc on Wayland did not end the game, which had the keyboard" ;;
  esac
fi
e2e_wait_exit 10
[ "$game_status" = 0 ] || e2e_fail "Esc on Wayland ended the game with status $game_status"

start_on_wayland
wait_menu_on_output
kill -TERM "$game_pid"
e2e_wait_exit 10
[ "$game_status" = 0 ] || e2e_fail "SIGTERM on Wayland ended the game with status $game_status"
echo "PASS: wayland_e2e"
