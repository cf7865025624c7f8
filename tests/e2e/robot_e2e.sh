#!/usr/bin/env bash
# The robot player: plays the real game as a person does, with the mouse and keys
# of a private X server and its eyes on the window's pixels only. It picks the
# easiest level, solves the first picture by reading the board against the picture
# file, and checks the finished picture, the progress file, the thumbnail sheet and
# the next round; then the ways out (Esc in play; WYJSCIE, NIE, WYJSCIE, TAK), that a
# second run goes on from the saved progress, that the window survives F11 twice,
# that tiles swap by two clicks, and two slips of a new player: a tile let go off
# the board swaps nothing when the pointer comes back, and a level chosen after
# the pointer touched WYJSCIE starts. It leaves the README's
# screenshots of the menu, a round in play and the thumbnail sheet among its
# artifacts (docs/ has copies).
source "$(dirname "$0")/common.sh" "$@"

here=$(cd "$(dirname "$0")" && pwd)
shots=$artifacts/robot
mkdir -p "$shots"
rm -f "$artifacts/$test_name"-*failure.png
started=$(date +%s%N)

# The helper that reads the screen; a failure keeps its screenshot beside ours.
robot() {
  local command=$1
  shift
  /usr/bin/python3 "$here/robot.py" "$command" --fail-shot "$artifacts/$test_name-$command-failure.png" "$@"
}
look() { robot "$@" || e2e_fail "the robot did not see what it expected ($1)"; }
# A look that may fail and be tried again: no screenshot kept.
peek() { /usr/bin/python3 "$here/robot.py" "$@"; }

# Input goes only through the X server (click_at and e2e_drag are in common.sh).
drag() { e2e_drag "$@"; }
# Out of the way of the board, the thumbnails and the buttons.
park_mouse() { xdotool mousemove 795 595; }

# From the menu to a shuffled board of picture N ($2, 1 if not given) at level 1.
start_level_1() {
  e2e_start_game
  e2e_wait_window
  xdotool mousemove 390 433
  look still --save "$1"
  click_at 390 433
  look board "$workdir/bajki/b${2:-1}.jpg" --timeout 30
  click_at 790 12
  park_mouse
}

# Reads the board of picture N once play has begun and checks that it shows a
# permutation of the picture's tiles: sets `board` to the tile seen in each cell
# and `drags` to the drags (FX FY TX TY) that solve it.
board=
drags=
read_board() {
  robot plan "$workdir/bajki/b$1.jpg" --timeout 20 >"$workdir/plan" || e2e_fail "the robot could not read the board"
  board=$(sed -n 's/^board //p' "$workdir/plan")
  drags=$(sed -n 's/^drag //p' "$workdir/plan")
}

# Presses F11 until the screen's pixels show the mode wanted. Full screen under Xvfb
# is the whole 1024 x 768 screen, the picture filling it (1.28 times); the window is
# 800 x 600 at the top-left, black beyond it. There is no window manager here:
# the game's window covers the screen itself and keeps its id, so F11 goes to it
# (a release lost on the way would leave the game switching in every frame).
teal=0,99,99
switch_mode() {
  local pixels=(5,300,$teal 1000,300,0,0,0) window
  [ "$1" = full ] && pixels=(5,300,$teal 1000,300,$teal)
  window=$(xdotool search --name zamianka | head -n1)
  for _ in 1 2 3; do
    xdotool keydown --window "$window" F11 2>/dev/null
    sleep 0.05
    xdotool keyup --window "$window" F11 2>/dev/null
    # Back in a window the game stands where it opened, in the middle; the tests look at the top-left.
    if [ "$1" = window ]; then
      sleep 0.3
      timeout 3 xdotool windowmove --sync "$window" 0 0 2>/dev/null || true
    fi
    peek colour "${pixels[@]}" --timeout 5 2>/dev/null && return 0
  done
  e2e_fail "F11 did not switch to the $1 mode"
}

e2e_start_x
e2e_prepare_data

# Solves picture N on the board with drags until the whole picture is revealed; the
# drag half-way through the first pass is photographed into $2 when given.
solve_picture() {
  local attempt count middle n
  for attempt in 1 2 3; do
    read_board "$1"
    count=$(grep -c . <<<"$drags" || true)
    echo "robot: board $board, $count drags"
    middle=$(( (count + 1) / 2 ))
    n=0
    while read -r fx fy tx ty; do
      [ -n "$fx" ] || continue
      n=$((n + 1))
      if [ "$attempt" = 1 ] && [ "$n" = "$middle" ] && [ -n "${2:-}" ]; then
        drag "$fx" "$fy" "$tx" "$ty" "$2"
      else
        drag "$fx" "$fy" "$tx" "$ty"
      fi
    done <<<"$drags"
    park_mouse
    # The finished picture fills the window once it has been revealed.
    if peek window "$workdir/bajki/b$1.jpg" --timeout 15 --save "$shots/revealed.png"; then
      return 0
    fi
    echo "robot: the picture is not whole yet; reading the board again"
  done
  e2e_fail "three passes of drags did not solve picture $1"
}

# Waits until data.txt holds exactly the five lines given.
expect_progress() {
  local want
  want=$(printf '%s\n' "$@")
  for _ in $(seq 50); do
    [ "$(cat "$own/data.txt" 2>/dev/null)" = "$want" ] && break
    sleep 0.1
  done
  cmp -s "$own/data.txt" <(printf '%s\n' "$@") ||
    e2e_fail "data.txt holds: $(od -c "$own/data.txt" 2>&1 | head -3), not $*"
}

# 1. A whole game of one picture, into the next round, and out through WYJSCIE.
start_level_1 "$shots/menu.png"
solve_picture 1 "$shots/play.png"

expect_progress 2 0 0 0 0

# A click shows the thumbnail sheet with the first picture in slot 1.
click_at 795 595
look thumb "$workdir/bajki/b1.jpg" --timeout 20 --save "$shots/sheet.png"

# The next click leaves the sheet; the one after it (if the first was let go before
# the game saw it) starts the next round, whose board is picture 2.
click_at 795 595
if ! peek board "$workdir/bajki/b2.jpg" --other "$workdir/bajki/b1.jpg" --timeout 8 2>/dev/null; then
  click_at 795 595
  look board "$workdir/bajki/b2.jpg" --other "$workdir/bajki/b1.jpg" --timeout 20
fi
click_at 790 12
park_mouse
read_board 2

# WYJSCIE opens the confirmation box (its red frame), NIE closes it, TAK ends the game.
red=222,22,22
click_at 725 585
look colour 331,251,$red --timeout 5
click_at 432 300
park_mouse
look colour 331,251,$red --not --timeout 5
click_at 725 585
look colour 331,251,$red --timeout 5
click_at 367 300
e2e_wait_exit 10
[ "$game_status" = 0 ] || e2e_fail "TAK ended the game with status $game_status"

# 2. The progress outlives the game: a new run at level 1 starts at picture 2, and
# once it is solved the sheet shows pictures 1 and 2 in their slots.
start_level_1 "$shots/menu-second-run.png" 2
solve_picture 2
expect_progress 3 0 0 0 0
click_at 795 595
look thumb "$workdir/bajki/b1.jpg" --slot 1 --timeout 20
look thumb "$workdir/bajki/b2.jpg" --slot 2 --timeout 5
e2e_key Escape
e2e_wait_exit 5
[ "$game_status" = 0 ] || e2e_fail "Esc on the sheet ended the game with status $game_status"

# 3. A fresh start: F11 twice leaves a window in which a drag still swaps two tiles,
# and Esc in play ends the game at once with status 0.
rm -f "$own/data.txt"
start_level_1 "$shots/menu-again.png"
read_board 1
first=$(head -n1 <<<"$drags")
before=$board
switch_mode full
switch_mode window
read -r fx fy tx ty <<<"$first"
drag "$fx" "$fy" "$tx" "$ty"
park_mouse
read_board 1
from=$(( (fy - 30) / 180 * 4 + (fx - 40) / 180 + 1 ))
to=$(( (ty - 30) / 180 * 4 + (tx - 40) / 180 + 1 ))
expected=$(awk -v a="$from" -v b="$to" '{ t = $a; $a = $b; $b = t; print }' <<<"$before")
[ "$board" = "$expected" ] || e2e_fail "after F11 twice a drag from cell $from to $to left the board $board (was $before)"

# A click on one tile and a click on another swap them; the pair is one whose swap
# leaves the picture unsolved.
cell_x() { echo $(( 40 + ($1 - 1) % 4 * 180 + 90 )); }
cell_y() { echo $(( 30 + ($1 - 1) / 4 * 180 + 90 )); }
swapped() { awk -v a="$1" -v b="$2" '{ t = $a; $a = $b; $b = t; print }' <<<"$board"; }
pick_pair() {
  awk '{ for (a = 1; a <= NF; a++) for (b = a + 1; b <= NF; b++) {
           wrong = 0
           for (c = 1; c <= NF; c++) { t = c == a ? $b : c == b ? $a : $c; if (t != c) wrong++ }
           if (wrong) { print a, b; exit } } }' <<<"$board"
}
read -r a b <<<"$(pick_pair)"
expected=$(swapped "$a" "$b")
click_at "$(cell_x "$a")" "$(cell_y "$a")"
click_at "$(cell_x "$b")" "$(cell_y "$b")"
park_mouse
read_board 1
[ "$board" = "$expected" ] || e2e_fail "a click on cell $a and one on cell $b left the board $board, not $expected"

# A tile picked up and let go to the right of the board goes back: the pointer
# coming back over another cell with no button held swaps nothing, and the move
# count ("Ruch:", top right) stays as it was.
moves_shot() { import -display "$DISPLAY" -window root -crop 120x26+680+2 -depth 8 "rgb:$1"; }
before=$board
moves_shot "$workdir/moves-before.rgb"
xdotool mousemove 130 120
sleep 0.08
xdotool mousedown 1
sleep 0.12
for x in 300 500 700 780; do
  xdotool mousemove "$x" 300
  sleep 0.06
done
xdotool mouseup 1
sleep 0.15
for x in 700 490; do
  xdotool mousemove "$x" 120
  sleep 0.1
done
sleep 0.3
park_mouse
read_board 1
[ "$board" = "$before" ] || e2e_fail "a tile let go off the board swapped when the pointer came back: board $board (was $before)"
moves_shot "$workdir/moves-after.rgb"
cmp -s "$workdir/moves-before.rgb" "$workdir/moves-after.rgb" || e2e_fail "the move count changed with no drop on the board"
e2e_key Escape
e2e_wait_exit 5
[ "$game_status" = 0 ] || e2e_fail "Esc in play ended the game with status $game_status"

# 4. The pointer touches WYJSCIE (its star lights), goes up to BARDZO TRUDNY, the
# entry right above it, and clicks there: that level starts, the game goes on.
e2e_start_game
e2e_wait_window
xdotool mousemove 390 337
look colour 300,337,255,250,148 --timeout 10
for y in 330 324 318 312; do
  xdotool mousemove 390 "$y"
  sleep 0.06
done
look colour 300,337,255,250,148 --not --timeout 5
click_at 390 312
sleep 1
kill -0 "$game_pid" 2>/dev/null || e2e_fail "a click on BARDZO TRUDNY after the pointer touched WYJSCIE ended the game"
look board "$workdir/grafika/g1.jpg" --timeout 30
kill -TERM "$game_pid"
e2e_wait_exit 5
[ "$game_status" = 0 ] || e2e_fail "SIGTERM in the last level's intro ended the game with status $game_status"

# Pictures of the game for the README, the window alone.
for name in menu play sheet; do
  /usr/bin/python3 "$here/robot.py" crop "$shots/$name.png" "$shots/screenshot-$name.png"
done

echo "robot: played in $(( ($(date +%s%N) - started) / 1000000 )) ms"
echo "PASS"
