#!/usr/bin/env bash
# The real game in a private X server: its window opens, Esc in the menu ends it
# at once without writing progress, a press held in the menu starts the round,
# and a missing font stops it with a message.
source "$(dirname "$0")/common.sh" "$@"

e2e_start_x
e2e_prepare_data
e2e_start_game
e2e_wait_window
geometry=$(xdotool search --onlyvisible --name zamianka getwindowgeometry)
echo "$geometry" | grep -q "Geometry: 800x600" || e2e_fail "window is not 800 x 600: $geometry"
e2e_wait_menu
xdotool mousemove 100 40
e2e_key Escape
e2e_wait_exit 2
[ "$game_status" = 0 ] || e2e_fail "Esc in the menu ended with status $game_status"
[ ! -e "$own/data.txt" ] || e2e_fail "Esc in the menu wrote data.txt"

# The menu chooses on the press, for the mouse and for Enter: with the button
# or the key still held, the intro starts rolling in (its bottom rows, black in
# the menu, take the round's background first).
for press in "mousedown 1" "keydown Return"; do
  e2e_start_game
  e2e_wait_window
  e2e_wait_menu
  xdotool mousemove 400 262
  sleep 0.1
  [ "$press" = "keydown Return" ] && e2e_focus
  xdotool $press
  rolled=
  for _ in $(seq 60); do
    p=$(e2e_pixel 400 597)
    [ -n "$p" ] && [ "$p" != 000000 ] && { rolled=1; break; }
    sleep 0.05
  done
  xdotool mouseup 1 keyup Return
  [ -n "$rolled" ] || e2e_fail "the menu did not start the round on a held $press"
  kill "$game_pid"
  e2e_wait_exit 5
done

rm -rf "$workdir"/grafika "$workdir"/bajki "$workdir"/muz
e2e_prepare_data grafika/arialbd16.pcx
e2e_start_game
e2e_wait_exit 5
[ "$game_status" = 1 ] || e2e_fail "a missing font ended with status $game_status, not 1"
grep -q "grafika/arialbd16.pcx" "$workdir/game.err" || e2e_fail "the message does not name the missing font"
echo "PASS"
