#!/usr/bin/env bash
# A solved picture outlives the game however it is stopped: a kept board one
# swap from solved at level 1, the last swap made, and the game killed (SIGKILL)
# or stopped (SIGTERM) at moments from 0 to 4 s after the drop, through the
# reveal, the tune and the sheet. Every trial must find the picture counted in
# data.txt, and at picture 56 the next level reached as well. The tally of every
# trial is printed before the verdict, so that a run shows how many were lost.
source "$(dirname "$0")/common.sh" "$@"

here=$(cd "$(dirname "$0")" && pwd)
look() {
  /usr/bin/python3 "$here/robot.py" "$@" --fail-shot "$artifacts/$test_name-$1-failure.png" ||
    e2e_fail "the robot did not see what it expected ($1)"
}

e2e_start_x
e2e_prepare_data

# One trial: signal $1, $2 seconds after the drop, at picture $3 of level 1.
lost=0
trials=0
trial() {
  local signal=$1 delay=$2 picture=$3 expected
  rm -f "$own/data.txt" "$own/board.txt"
  printf '%d\n0\n0\n0\n0\n' "$picture" >"$own/data.txt"
  # Cells 1 and 2 hold each other's tiles; every other tile is at home.
  printf 'zamianka board 1\nlevel 1\npicture %d\nmoves 5\ntiles\n2 1 3 4\n5 6 7 8\n9 10 11 12\n' "$picture" \
    >"$own/board.txt"
  e2e_start_game
  e2e_wait_window
  e2e_wait_menu
  xdotool mousemove 390 433
  sleep 0.3
  click_at 390 433
  look board "$workdir/bajki/b$picture.jpg" --timeout 30
  click_at 790 12
  xdotool mousemove 795 595
  /usr/bin/python3 "$here/robot.py" plan "$workdir/bajki/b$picture.jpg" --timeout 20 >"$workdir/plan" ||
    e2e_fail "the robot could not read the board"
  read -r fx fy tx ty < <(sed -n 's/^drag //p' "$workdir/plan")
  [ -n "$ty" ] || e2e_fail "the kept board did not come back one swap from solved: $(cat "$workdir/plan")"
  e2e_drag "$fx" "$fy" "$tx" "$ty" "" 0
  sleep "$delay"
  kill -s "$signal" "$game_pid"
  e2e_wait_exit 10
  if [ "$picture" = 56 ]; then expected="1 1 0 0 0"; else expected="$((picture + 1)) 0 0 0 0"; fi
  local got
  got=$(tr '\n' ' ' <"$own/data.txt" | sed 's/ $//')
  trials=$((trials + 1))
  if [ "$got" = "$expected" ]; then
    echo "trial: $signal after $delay s at picture $picture: counted"
    # Stopped cleanly, the game had removed the board of the solved picture.
    [ "$signal" = KILL ] || [ ! -e "$own/board.txt" ] || e2e_fail "the solved picture's board was kept"
  elif [ "$delay" = 0.05 ] && [ "$got" = "$picture 0 0 0 0" ] && grep -qx "2 1 3 4" "$own/board.txt"; then
    # On a busy machine the signal may come before the game has taken the
    # drop: then the board is kept as it was, and no picture was solved.
    echo "trial: $signal after $delay s at picture $picture: stopped before the drop was taken"
  else
    lost=$((lost + 1))
    echo "trial: $signal after $delay s at picture $picture: LOST (data.txt holds $got, not $expected)"
  fi
  [ "$signal" = KILL ] || [ "$game_status" = 0 ] || e2e_fail "SIGTERM ended the game with status $game_status"
}

# The moments cover the reveal (about 2.7 s), the tune's start and the sheet
# after it; a third of the trials are at the last picture, where the level moves on.
for run in "KILL 0.05 3" "TERM 0.05 3" "KILL 0.15 56" "TERM 0.3 3" "KILL 0.6 3" "TERM 1 56" \
  "KILL 1.4 3" "TERM 1.8 3" "KILL 2.3 56" "TERM 2.7 3" "KILL 3.2 3" "TERM 4 56"; do
  trial $run
done
echo "kill trial: $lost of $trials lost"
[ "$lost" = 0 ] || e2e_fail "$lost of $trials trials lost the solved picture"
echo "PASS"
