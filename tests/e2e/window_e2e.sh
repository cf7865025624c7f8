#!/usr/bin/env bash
# The game's window as a desktop sees it: its class, the close button in the
# menu and in play, exit signals in every kind of wait, the window's size at
# opening on big and small screens and with --scale, and on today's screens
# (1920x1080 and 3840x2160), with and without a window manager, the picture
# filling a resized window and F11's full screen, and clicks at a button's edge.
source "$(dirname "$0")/common.sh" "$@"
send_close=$(dirname "$game")/tests/send_close

game_window() { xdotool search --onlyvisible --class zamianka | head -n1 || true; }
# F11 to the game's window, found by its class (the window manager's frame hides its name from a search).
press_f11() {
  xdotool windowactivate --sync "$(game_window)" 2>/dev/null || xdotool windowfocus "$(game_window)"
  xdotool keydown F11
  sleep 0.15
  xdotool keyup F11
}

# The picture's place in an area of W x H as "PW PH X Y", as the game lays it
# out: as large as fits keeping 4:3, centred.
picture_fit() {
  awk -v w="$1" -v h="$2" 'BEGIN {
    pw = w; ph = int(w * 600 / 800)
    if (w * 600 > h * 800) { ph = h; pw = int(h * 800 / 600) }
    printf "%d %d %d %d\n", pw, ph, int((w - pw) / 2), int((h - ph) / 2) }'
}

# The first pixel that shows the picture's pixel (x, y), the picture placed as
# "PW PH X Y", as "X Y" in the area: a shown pixel shows the picture's pixel
# under its middle.
picture_at() {
  awk -v x="$1" -v y="$2" -v pw="$3" -v ph="$4" -v ox="$5" -v oy="$6" 'BEGIN {
    printf "%d %d\n", ox + int((2 * x * pw - 800 + 1599) / 1600), oy + int((2 * y * ph - 600 + 1199) / 1200) }'
}

# The same on the screen as "X,Y", in the window $3.
screen_point_of() {
  local x y p
  read -r x y <<<"$(xwininfo -id "$3" | sed -n 's/.*Absolute upper-left [XY]: *\([0-9]*\)/\1/p' | tr '\n' ' ')"
  p=$(picture_at "$1" "$2" "$4" "$5" "$6" "$7")
  echo "$((x + ${p% *})),$((y + ${p#* }))"
}

# Where the game's pixel (x, y) of its 800x600 picture is on the screen as
# "X,Y", in the game's window wherever the window manager placed it.
screen_point() {
  local f
  f=$(picture_fit $(window_size | tr x ' '))
  screen_point_of "$1" "$2" "$(game_window)" $f
}

# The game window's size as WxH.
window_size() {
  xdotool getwindowgeometry "$(game_window)" | sed -n 's/.*Geometry: *//p'
}

# Checks that the whole picture in play lies where the game lays it out in the
# area at X Y of W x H on the screen: lit on black, the board's black frame of
# one picture pixel inside its edges.
expect_picture_at() {
  local pw ph ox oy x y w h
  read -r pw ph ox oy < <(picture_fit "$3" "$4")
  read -r x y w h < <(/usr/bin/python3 "$(dirname "$0")/robot.py" lit --within "$1,$2,$3,$4" --timeout 10) ||
    e2e_fail "$5: the picture did not stand still"
  awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v pw="$pw" -v ph="$ph" -v X=$(($1 + ox)) -v Y=$(($2 + oy)) 'BEGIN {
    frame = int((pw + 799) / 800) + 2
    exit !(x >= X && y >= Y && x + w <= X + pw && y + h <= Y + ph &&
           x - X <= frame && y - Y <= frame && X + pw - x - w <= frame && Y + ph - y - h <= frame) }' ||
    e2e_fail "$5: the lit picture is $w x $h at ($x, $y), not the picture of $pw x $ph at ($(($1 + ox)), $(($2 + oy)))"
  lit_rows=$h
}

# A left click at the screen's point "X,Y", held long enough for the game's frames.
click_point() {
  click_at "${1%,*}" "${1#*,}"
}

# Whether the exit confirmation's red rim shows within $1 seconds.
shows_exit_box() {
  /usr/bin/python3 "$(dirname "$0")/robot.py" colour "$(screen_point 332 285),222,22,22" --timeout "$1" >/dev/null 2>&1
}

# Whether the intro's click wait shows its prompt within $2 seconds at the
# screen's point $1 ("X,Y", the picture's 360, 292). The prompt blinks on for
# about 1 s in every 3 s.
shows_prompt() {
  /usr/bin/python3 "$(dirname "$0")/robot.py" colour "$1,255,226,65" --timeout "$2" >/dev/null 2>&1
}

# Waits for the intro's click wait, however long a busy machine takes to roll the intro in.
wait_prompt() {
  shows_prompt "${1:-$(screen_point 360 292)}" 30 || e2e_fail "no click wait after 30 s"
}

# F11, then waits up to 5 s for the window to reach the size $1; pressed again
# only if the game was still between screens, where F11 is not read.
f11_until() {
  for _ in 1 2 3; do
    press_f11
    for _ in $(seq 50); do
      xdotool getwindowgeometry "$(game_window)" | grep -q "Geometry: $1" && return 0
      sleep 0.1
    done
  done
  return 1
}

# Starts the game on a fresh X server of the given size and waits for its window.
start_on_screen() {
  e2e_start_x "$1"
  e2e_start_game "${@:2}"
  e2e_wait_window
  sleep 1
}

stop_x() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

# Chooses the easiest level and waits for the intro's click wait.
enter_click_wait() {
  xdotool mousemove 390 433 click 1
  wait_prompt
}

e2e_prepare_data

# The window's class and title, for docks and window lists.
start_on_screen 1024x768
e2e_wait_menu
[ -n "$(xdotool search --onlyvisible --classname zamianka)" ] || e2e_fail "the window's class name is not zamianka"
[ -n "$(game_window)" ] || e2e_fail "the window's class is not zamianka"

# The close button in the menu leaves as Esc does.
"$send_close" "$(game_window)"
e2e_wait_exit 3
[ "$game_status" = 0 ] || e2e_fail "closing the window in the menu ended with status $game_status"

# In a click wait the close button asks first; a second request leaves.
e2e_start_game
e2e_wait_window
e2e_wait_menu
enter_click_wait
under_box=$(e2e_pixel 331 251)
"$send_close" "$(game_window)"
sleep 1.5
kill -0 "$game_pid" 2>/dev/null || e2e_fail "the first close request in play ended the game"
[ "$(e2e_pixel 331 251)" != "$under_box" ] || e2e_fail "the first close request showed no exit box"
"$send_close" "$(game_window)"
e2e_wait_exit 3
[ "$game_status" = 0 ] || e2e_fail "the second close request ended with status $game_status"

# Exit signals end the game promptly and cleanly wherever it waits.
for case_ in "TERM click wait" "INT menu" "HUP click wait"; do
  read -r signal place <<<"$case_"
  e2e_start_game
  e2e_wait_window
  e2e_wait_menu
  [ "$place" = menu ] || enter_click_wait
  kill -"$signal" "$game_pid"
  e2e_wait_exit 2
  [ "$game_status" = 0 ] || e2e_fail "SIG$signal in the $place ended with status $game_status"
done
stop_x

# A big screen gets the largest whole factor, every pixel a square of it.
start_on_screen 2560x1600
geometry=$(xdotool getwindowgeometry "$(game_window)")
echo "$geometry" | grep -q "Geometry: 1600x1200" || e2e_fail "on 2560x1600 the window is not 1600x1200: $geometry"
kill "$game_pid"; e2e_wait_exit 2

# --scale chooses the size, a fraction too; one too large for the desktop is
# made smaller, with a word on stderr.
for case_ in "1 800x600" "1.5 1200x900" "3 2080x1560"; do
  read -r scale expected <<<"$case_"
  e2e_start_game --scale "$scale"
  e2e_wait_window
  geometry=$(xdotool getwindowgeometry "$(game_window)")
  echo "$geometry" | grep -q "Geometry: $expected" || e2e_fail "--scale $scale gave $geometry, not $expected"
  if [ "$scale" = 3 ]; then
    grep -q "does not fit the desktop" "$workdir/game.err" || e2e_fail "--scale 3 made smaller without a word: $(cat "$workdir/game.err")"
  fi
  kill "$game_pid"; e2e_wait_exit 2
done
stop_x

# Today's screens, with a window manager and without one (a kiosk, a bare X
# session): the window opens as large as suits the screen, a resized window
# shows the picture filling it, F11 fills the screen's height with the whole
# picture centred on black, a click on a button's edge pixel hits it and one
# beside it does not, and a second F11 brings the window back.
for case_ in "1920x1080 wm 1384x1038" "1920x1080 bare 1384x1038" "3840x2160 wm 2400x1800" "3840x2160 bare 2400x1800"; do
  read -r size wm opening <<<"$case_"
  read -r sw sh <<<"${size/x/ }"
  e2e_start_x "$size"
  wm_pid=
  if [ "$wm" = wm ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1.5
  fi
  e2e_start_game
  e2e_wait_window
  sleep 1
  window=$(game_window)
  [ "$(window_size)" = "$opening" ] || e2e_fail "on $size ($wm) the window opened at $(window_size), not $opening"
  # F11 switches in play: the easiest level, past its click wait and shuffle.
  click_point "$(screen_point 390 433)"
  wait_prompt
  for _ in 1 2 3; do
    click_point "$(screen_point 790 12)"
    shows_prompt "$(screen_point 360 292)" 3.5 || break
  done
  shows_prompt "$(screen_point 360 292)" 3.5 && e2e_fail "a click did not end the click wait ($size, $wm)"
  # Resized (by the window manager, where one runs), the picture fills the window.
  xdotool windowsize --sync "$window" 1500 1000 2>/dev/null || xdotool windowsize "$window" 1500 1000
  for _ in $(seq 30); do [ "$(window_size)" = 1500x1000 ] && break; sleep 0.1; done
  [ "$(window_size)" = 1500x1000 ] || e2e_fail "the window was not resized ($size, $wm): $(window_size)"
  read -r wx wy < <(screen_point_of 0 0 "$window" 800 600 0 0 | tr , ' ')
  expect_picture_at "$wx" "$wy" 1500 1000 "in a window resized to 1500x1000 ($size, $wm)"
  f11_until "$size" || e2e_fail "F11 did not fill the $size screen ($wm): $(xdotool getwindowgeometry "$(game_window)")"
  expect_picture_at 0 0 "$sw" "$sh" "after F11 ($size, $wm)"
  [ "$lit_rows" -ge $((sh - sh / 100)) ] || e2e_fail "after F11 ($size, $wm) the lit picture is $lit_rows rows tall"
  # WYJŚCIE's press zone begins at the picture's (691, 579): its corner pixel
  # hits, the pixels left of it and above it do not.
  for edge in "690 579 miss" "691 578 miss" "691 579 hit"; do
    read -r ex ey expected <<<"$edge"
    click_point "$(screen_point "$ex" "$ey")"
    if [ "$expected" = hit ]; then
      shows_exit_box 3 || e2e_fail "a click on WYJŚCIE's edge pixel ($ex, $ey) did not hit it ($size, $wm)"
    else
      shows_exit_box 1 && e2e_fail "a click beside WYJŚCIE at ($ex, $ey) hit it ($size, $wm)"
    fi
  done
  click_point "$(screen_point 433 300)" # NIE
  f11_until 1500x1000 || e2e_fail "F11 again did not bring the window back ($size, $wm): $(xdotool getwindowgeometry "$(game_window)")"
  kill "$game_pid"; e2e_wait_exit 2
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  stop_x
done

# A netbook's 1024x600 shows the whole window, scaled down.
start_on_screen 1024x600
geometry=$(xdotool getwindowgeometry "$(game_window)")
size=$(echo "$geometry" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
read -r w h <<<"$size"
[ "$w" -le 1024 ] && [ "$h" -le 600 ] || e2e_fail "on 1024x600 the window is $w x $h"
kill "$game_pid"; e2e_wait_exit 2

# No display: a clear reason.
(cd "$workdir" && env -u DISPLAY -u WAYLAND_DISPLAY "$game") 2>"$workdir/nodisplay.err" && e2e_fail "the game ran without a display"
grep -q "no display" "$workdir/nodisplay.err" || e2e_fail "without a display the message is: $(cat "$workdir/nodisplay.err")"

# A display that does not answer: no window on a driver that shows nothing, but
# exit 1 naming it. The headless drivers are for when they are asked for.
dead=987
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done
status=0
(cd "$workdir" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$dead" timeout 30 "$game") \
  2>"$workdir/deaddisplay.err" || status=$?
[ "$status" = 1 ] || e2e_fail "with DISPLAY at a dead server the game ended with status $status"
grep -q "cannot open the display :$dead" "$workdir/deaddisplay.err" ||
  e2e_fail "with a dead display the message is: $(cat "$workdir/deaddisplay.err")"
echo "PASS"
