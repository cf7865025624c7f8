# Shared by the end-to-end tests: a private X server, a working folder beside
# the game's data, the game started in it, screenshots, and clean-up of only
# what we started.
# Usage from a test: source common.sh "$game" "$artifacts"; then e2e_* calls.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"

game=$1
artifacts=$2
data_dir=$(cd "$(dirname "$game")" && pwd)
test_name=$(basename "$0" .sh)
mkdir -p "$artifacts"
export SDL_AUDIODRIVER=dummy

xvfb_pid=
game_pid=
workdir=$(mktemp -d /tmp/zamianka-e2e-XXXXXX)

e2e_cleanup() {
  if [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; then
    # A game caught in its signal handler may not end by itself.
    for _ in $(seq 20); do
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$game_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$xvfb_pid" ]; then
    import -display "$DISPLAY" -window root "$artifacts/$test_name-failure.png" 2>/dev/null || true
    echo "screenshot: $artifacts/$test_name-failure.png" >&2
  fi
  [ -f "$workdir/game.err" ] && { echo "--- game stderr:" >&2; grep -v '^ALSA lib' "$workdir/game.err" >&2 || true; }
  exit 1
}

# Starts a private X server on a free display, with a screen of $1 (1024x768).
e2e_start_x() {
  x_server_start xvfb_pid "$workdir/display" "$workdir/xvfb.log" "${1:-1024x768}" || e2e_fail "Xvfb did not start"
}

# The first player's own files (data.txt, board.txt, settings.txt) lie in
# their folder of the working folder, made with the data.
own=$workdir/gracz1

# Fills the working folder with links to the game's data (all of it, or all but
# the files named), and makes the first player's folder.
e2e_prepare_data() {
  local skip=" $* "
  mkdir -p "$own"
  for folder in grafika bajki muz; do
    [ -d "$data_dir/$folder" ] || continue
    mkdir -p "$workdir/$folder"
    for f in "$data_dir/$folder"/*; do
      case "$skip" in *" $folder/$(basename "$f") "*) continue ;; esac
      ln -s "$f" "$workdir/$folder/"
    done
  done
}

# Starts the game in the working folder, with the arguments given.
e2e_start_game() {
  (cd "$workdir" && exec "$game" "$@") >"$workdir/game.out" 2>"$workdir/game.err" &
  game_pid=$!
}

# Waits until the game's window is mapped, and moves it to the top-left.
e2e_wait_window() {
  for _ in $(seq 300); do
    local window
    window=$(xdotool search --onlyvisible --name zamianka 2>/dev/null | head -n1 || true)
    if [ -n "$window" ]; then
      # The game opens its window in the middle of the screen; with no window
      # manager to place it, the tests put it at the top-left, where they look.
      timeout 3 xdotool windowmove --sync "$window" 0 0 2>/dev/null || true
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || e2e_fail "the game ended before its window opened"
    sleep 0.05
  done
  e2e_fail "no game window after 15 s"
}

# Waits up to $1 seconds for the game to end; sets game_status to its exit status.
game_status=
e2e_wait_exit() {
  local limit=$1 waited=0
  while kill -0 "$game_pid" 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    [ $waited -gt $((limit * 10)) ] && e2e_fail "the game did not end within $limit s"
  done
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=
}

# Gives the game's window the keyboard focus and waits until the X server says so.
e2e_focus() {
  local window
  window=$(xdotool search --onlyvisible --name zamianka | head -n1)
  [ -n "$window" ] || e2e_fail "no game window to give the keyboard to"
  for _ in $(seq 20); do
    timeout 2 xdotool windowfocus --sync "$window" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    sleep 0.1
  done
}

# Presses and releases one key in the game's window, as a person does. Keys go
# to the window with the keyboard focus, and there is no window manager here to
# give it to the game, so this does, and waits until the X server says so. The
# key is held for 150 ms: the game reads the keys once a frame and may miss a
# shorter tap on a busy machine. Every end-to-end test presses keys through this.
e2e_key() {
  e2e_focus
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# A left click at (x, y) of the screen, with pauses that let the game's frames
# latch every state of the button.
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.08
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.08
}

# A drag from (FX, FY) to (TX, TY) as a person makes it, in three steps, with
# pauses that let the game's frames latch every state of the button; the screen
# is photographed into $5, when given, just before the release, and the pause
# after the release is $6 seconds (0.1 unless given).
e2e_drag() {
  local fx=$1 fy=$2 tx=$3 ty=$4 shot=${5:-} after=${6:-0.1}
  xdotool mousemove "$fx" "$fy"
  sleep 0.08
  xdotool mousedown 1
  sleep 0.12
  for step in 1 2 3; do
    xdotool mousemove $((fx + (tx - fx) * step / 3)) $((fy + (ty - fy) * step / 3))
    sleep 0.06
  done
  sleep 0.06
  [ -n "$shot" ] && e2e_shot "$shot"
  xdotool mouseup 1
  sleep "$after"
}

# Prints the colour of one pixel of the screen as rrggbb.
e2e_pixel() {
  import -display "$DISPLAY" -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n1
}

# Waits until the menu is drawn (its panel lights the screen's middle), with
# the picture's top-left at X0,Y0 (0,0 unless given), for SECONDS (10).
e2e_wait_menu() {
  local x0=${1:-0} y0=${2:-0} seconds=${3:-10}
  for _ in $(seq $((seconds * 20))); do
    local p
    p=$(e2e_pixel $((x0 + 390)) $((y0 + 240)))
    [ -n "$p" ] && [ "$p" != 000000 ] && return 0
    kill -0 "$game_pid" 2>/dev/null || e2e_fail "the game ended before its menu appeared"
    sleep 0.05
  done
  e2e_fail "no menu after $seconds s"
}

e2e_shot() {
  import -display "$DISPLAY" -window root "$1"
}
