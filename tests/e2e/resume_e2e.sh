#!/usr/bin/env bash
# The board outlives the game: three swaps at level 1, Esc, and the next run of
# level 1 shows the same board and move count after the intro. On the way, M
# puts the sound switch's note over the top line, which goes by itself, and
# --mute starts the game silent.
source "$(dirname "$0")/common.sh" "$@"

here=$(cd "$(dirname "$0")" && pwd)
look() {
  /usr/bin/python3 "$here/robot.py" "$@" --fail-shot "$artifacts/$test_name-$1-failure.png" ||
    e2e_fail "the robot did not see what it expected ($1)"
}

drag() { e2e_drag "$@"; }
park_mouse() { xdotool mousemove 795 595; }
centre_x() { echo $((40 + ($1 - 1) % 4 * 180 + 90)); }
centre_y() { echo $((30 + ($1 - 1) / 4 * 180 + 90)); }

# From the menu to the board of picture 1 at level 1 in play.
start_level_1() {
  e2e_start_game "$@"
  e2e_wait_window
  e2e_wait_menu
  xdotool mousemove 390 433
  sleep 0.3
  click_at 390 433
  look board "$workdir/bajki/b1.jpg" --timeout 30
  click_at 790 12
  park_mouse
}

# Sets `board` to the tile the window shows in each cell, once play has begun.
board=
read_board() {
  /usr/bin/python3 "$here/robot.py" plan "$workdir/bajki/b1.jpg" --timeout 20 >"$workdir/plan" ||
    e2e_fail "the robot could not read the board"
  board=$(sed -n 's/^board //p' "$workdir/plan")
}

# The move number at the right end of the top line, as pixels.
top_right() { import -display "$DISPLAY" -window root -crop 60x20+715+4 +repage "$1"; }

solved="1 2 3 4 5 6 7 8 9 10 11 12"
swap() { awk -v a="$2" -v b="$3" '{ t = $a; $a = $b; $b = t; print }' <<<"$1"; }

e2e_start_x
e2e_prepare_data

# 1. Three swaps that leave the picture unsolved, then Esc.
start_level_1
read_board
expected=$board
swaps=()
for pair in "1 2" "3 4" "5 6" "7 8" "9 10" "11 12" "1 5" "2 6" "3 7" "4 8"; do
  [ ${#swaps[@]} = 3 ] && break
  next=$(swap "$expected" $pair)
  [ "$next" = "$solved" ] && continue
  expected=$next
  swaps+=("$pair")
done
for pair in "${swaps[@]}"; do
  read -r a b <<<"$pair"
  drag "$(centre_x "$a")" "$(centre_y "$a")" "$(centre_x "$b")" "$(centre_y "$b")"
done
park_mouse
read_board
[ "$board" = "$expected" ] || e2e_fail "three swaps left the board $board, not $expected"
sleep 0.3
top_right "$workdir/moves-before.png"

# M: the note lies over the top line between the count and the picture counter,
# the choice is kept, and the note goes by itself while the game idles.
teal=0,99,99
look colour 280,4,$teal --timeout 5
e2e_key m
# The note lasts two seconds, less than the robot's eyes may take to start on a
# busy machine: the shell looks at the one pixel itself (the note's face, the
# top line's caption background (0, 100, 96) in 5-6-5 as the X server shows it,
# its blue widened to 8 bits by rounding down or by repeating its top bits).
seen=
for _ in $(seq 40); do
  case $(e2e_pixel 280 4) in 006562 | 006563) seen=yes && break ;; esac
  sleep 0.05
done
[ -n "$seen" ] || e2e_fail "no note over the top line after M"
for _ in $(seq 30); do
  [ -f "$own/settings.txt" ] && break
  sleep 0.1
done
[ "$(cat "$own/settings.txt" 2>/dev/null)" = "mute 1" ] || e2e_fail "settings.txt does not hold mute 1 after M"
look colour 280,4,$teal --timeout 6

e2e_key Escape
e2e_wait_exit 5
[ "$game_status" = 0 ] || e2e_fail "Esc in play ended the game with status $game_status"
[ -f "$own/board.txt" ] || e2e_fail "Esc in play kept no board.txt"
[ ! -e "$own/data.txt" ] || e2e_fail "leaving an unsolved picture wrote data.txt"

# 2. The next run, silent by --mute: level 1 comes back as it was left.
rm -f "$own/settings.txt"
start_level_1 --mute
read_board
[ "$board" = "$expected" ] || e2e_fail "the board came back as $board, not $expected"
sleep 0.3
top_right "$workdir/moves-after.png"
differ=$(compare -metric AE "$workdir/moves-before.png" "$workdir/moves-after.png" null: 2>&1 || true)
[ "$differ" = 0 ] || e2e_fail "the move count is not shown as before Esc ($differ pixels differ)"

# Started muted, M turns the sound on.
e2e_key m
for _ in $(seq 30); do
  [ -f "$own/settings.txt" ] && break
  sleep 0.1
done
[ "$(cat "$own/settings.txt" 2>/dev/null)" = "mute 0" ] ||
  e2e_fail "M after --mute did not turn the sound on: settings.txt holds $(cat "$own/settings.txt" 2>&1)"
e2e_key Escape
e2e_wait_exit 5
[ "$game_status" = 0 ] || e2e_fail "Esc in play ended the game with status $game_status"
echo "PASS"
