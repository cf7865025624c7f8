#!/usr/bin/env bash
# A player with the keyboard alone, through the real window: the arrows and
# Enter choose the easiest level, pass the click wait and swap two tiles, and
# the exit confirmation is answered with Left, Right, Enter and Esc (NIE lit
# first, so that Enter alone never leaves).
source "$(dirname "$0")/common.sh" "$@"

here=$(cd "$(dirname "$0")" && pwd)
send_close=$(dirname "$game")/tests/send_close
look() {
  /usr/bin/python3 "$here/robot.py" "$@" --fail-shot "$artifacts/$test_name-$1-failure.png" ||
    e2e_fail "the robot did not see what it expected ($1)"
}
game_window() { xdotool search --onlyvisible --name zamianka | head -n1; }

# The exit box's red rim and its answers' outlines, dim and lit.
red=331,251,222,22,22
tak_dim=340,300,0,104,64
tak_lit=340,300,0,232,160
nie_dim=405,300,0,104,64
nie_lit=405,300,0,232,160

e2e_start_x
e2e_prepare_data
# The pointer stays off the window, so that only the keys play.
xdotool mousemove 1000 750
e2e_start_game
e2e_wait_window
e2e_wait_menu

# The first Down lights the middle level; four more go down through the
# levels below it and the exit entry to the easiest one, at the bottom.
for _ in 1 2 3 4 5; do e2e_key Down; done
e2e_key Return
look board "$workdir/bajki/b1.jpg" --timeout 30

# Esc in the click wait asks whether to leave: the box comes over the
# shuffled board with NIE lit, and Enter, pressed straight away, stays.
e2e_key Escape
look colour "$red" "$nie_lit" "$tak_dim" --timeout 30
e2e_key Return
look colour "$red" --not --timeout 5
kill -0 "$game_pid" 2>/dev/null || e2e_fail "Enter on the exit box with NIE lit ended the game"

# Two tiles swapped by the keys: the first key shows the cursor at the top-left
# cell, the arrows take it to the first tile, Enter picks that up, the arrows
# take it to the second and Enter swaps them.
read_board() {
  /usr/bin/python3 "$here/robot.py" plan "$workdir/bajki/b1.jpg" --timeout 20 \
    --fail-shot "$artifacts/$test_name-plan-failure.png" >"$workdir/plan" ||
    e2e_fail "the robot could not read the board"
  sed -n 's/^board //p' "$workdir/plan"
}
board=$(read_board)
read -r a b <<<"$(awk '{ for (a = 1; a <= NF; a++) for (b = a + 1; b <= NF; b++) {
    wrong = 0
    for (c = 1; c <= NF; c++) { t = c == a ? $b : c == b ? $a : $c; if (t != c) wrong++ }
    if (wrong) { print a, b; exit } } }' <<<"$board")"
expected=$(awk -v a="$a" -v b="$b" '{ t = $a; $a = $b; $b = t; print }' <<<"$board")
# Arrow presses from cell $1 to cell $2 of the 4 x 3 board.
walk() {
  local dx=$(( ($2 - 1) % 4 - ($1 - 1) % 4 )) dy=$(( ($2 - 1) / 4 - ($1 - 1) / 4 )) k
  for ((k = 0; k < ${dx#-}; k++)); do e2e_key "$([ "$dx" -gt 0 ] && echo Right || echo Left)"; done
  for ((k = 0; k < ${dy#-}; k++)); do e2e_key "$([ "$dy" -gt 0 ] && echo Down || echo Up)"; done
}
e2e_key Right
walk 1 "$a"
e2e_key Return
walk "$a" "$b"
e2e_key KP_Enter
# The pointer comes back onto the window, off the board, so that the cursor's
# frame gives way and the robot reads the tiles alone.
xdotool mousemove 795 595
after=$(read_board)
[ "$after" = "$expected" ] || e2e_fail "Enter on cell $a, then on cell $b left the board $after, not $expected (was $board)"

# The close button's box: Left lights TAK, Right NIE again, Esc means NIE.
"$send_close" "$(game_window)"
look colour "$red" "$nie_lit" "$tak_dim" --timeout 10
e2e_key Left
look colour "$tak_lit" "$nie_dim" --timeout 5
e2e_key Right
look colour "$nie_lit" "$tak_dim" --timeout 5
e2e_key Escape
look colour "$red" --not --timeout 5
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || e2e_fail "Esc on the exit box ended the game"

# Left and Enter: TAK, the game ends cleanly.
"$send_close" "$(game_window)"
look colour "$red" "$nie_lit" --timeout 10
e2e_key Left
e2e_key Return
e2e_wait_exit 10
[ "$game_status" = 0 ] || e2e_fail "TAK chosen with the keys ended the game with status $game_status"
echo "PASS"
