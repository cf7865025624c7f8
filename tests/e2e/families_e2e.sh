#!/usr/bin/env bash
# For families, played through the real window: a swap that sends a tile home
# chimes (heard in what SDL's disk driver records of the game's sound) and
# glows; H held marks exactly the tiles at home; a 4000 x 3000 camera photo
# dropped on the window (by the XDND protocol, as a file manager drops) becomes
# the picture, kept in the player's folder; the progress kept before there were
# players is the first player's at the first start, and two players keep their
# own progress across restarts, chosen on "Kto gra?". Leaves screenshots of the
# glow, the marks, the dropped photo's round and the players' screen among its
# artifacts.
source "$(dirname "$0")/common.sh" "$@"
send_drop=$(dirname "$game")/tests/send_drop

here=$(cd "$(dirname "$0")" && pwd)
shots=$artifacts/families
mkdir -p "$shots"
rm -f "$artifacts/$test_name"-*failure.png

robot() {
  local command=$1
  shift
  /usr/bin/python3 "$here/robot.py" "$command" --fail-shot "$artifacts/$test_name-$command-failure.png" "$@"
}
look() { robot "$@" || e2e_fail "the robot did not see what it expected ($1)"; }
park_mouse() { xdotool mousemove 795 595; }
cell_x() { echo $(( 40 + ($1 - 1) % 4 * 180 )); }
cell_y() { echo $(( 30 + ($1 - 1) / 4 * 180 )); }

board=
read_board() {
  robot plan "$workdir/bajki/b$1.jpg" --timeout 20 >"$workdir/plan" || e2e_fail "the robot could not read the board"
  board=$(sed -n 's/^board //p' "$workdir/plan")
}

e2e_start_x
e2e_prepare_data

# The game's sound goes to a file, written as it plays.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$workdir/sound.raw
e2e_start_game
e2e_wait_window
xdotool mousemove 390 433
look still
click_at 390 433
look board "$workdir/bajki/b1.jpg" --timeout 30
click_at 790 12
park_mouse
read_board 1

# 1. A drag that carries a tile home (and leaves others away): the chime's two
# notes, C6 and G6, are heard, and the cell's edge glows gold, then no longer.
read -r from to <<<"$(awk '{ for (a = 1; a <= NF; a++) { b = $a; if (b == a) continue
    away = 0; for (c = 1; c <= NF; c++) { t = c == a ? $b : c == b ? $a : $c; if (t != c) away++ }
    if (away) { print a, b; exit } } }' <<<"$board")"
[ -n "$to" ] || e2e_fail "no drag on board $board carries a tile home and leaves the picture unsolved"
gold=255,214,72
edge="$(cell_x "$to"),$(( $(cell_y "$to") + 90 ))"
xdotool mousemove $(( $(cell_x "$from") + 90 )) $(( $(cell_y "$from") + 90 ))
sleep 0.08
xdotool mousedown 1
sleep 0.12
xdotool mousemove $(( $(cell_x "$to") + 90 )) $(( $(cell_y "$to") + 90 ))
sleep 0.1
# The robot watches for the glow from before the drop: it lasts half a second.
robot colour "$edge,$gold" --timeout 4 --save "$shots/glow.png" &
watcher=$!
sleep 0.6
xdotool mouseup 1
wait "$watcher" || e2e_fail "no glow on cell $to after its tile came home"
look colour "$edge,$gold" --not --timeout 3
sleep 0.5
robot heard "$workdir/sound.raw" 1046.5 1568 --seconds 2 || e2e_fail "no chime was heard when the tile came home"

# 2. H held: a check mark on its green badge in the corner of every tile at home,
# none on the others; gone when H is let go.
read_board 1
badge=24,150,66
home=() away=()
i=0
for t in $board; do
  i=$((i + 1))
  spot="$(( $(cell_x "$i") + 162 )),$(( $(cell_y "$i") + 4 )),$badge"
  if [ "$t" = "$i" ]; then home+=("$spot"); else away+=("$spot"); fi
done
[ ${#home[@]} -gt 0 ] || e2e_fail "no tile is home on board $board"
window=$(xdotool search --onlyvisible --name zamianka | head -n1)
timeout 2 xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool keydown h
look colour "${home[@]}" --timeout 5 --save "$shots/marks.png"
[ ${#away[@]} -eq 0 ] || look colour "${away[@]}" --not --timeout 1
xdotool keyup h
look colour "${home[@]}" --not --timeout 5

# 3. A camera photo, red on the left and blue on the right, dropped on the board
# with another file: the first becomes picture 1, copied over the link of
# bajki/b1.jpg in the player's folder; the round starts again with its intro,
# whose click wait shows the whole photo, and the note says so. Progress stays.
convert -size 2000x3000 xc:'#E82018' -size 2000x3000 xc:'#1820E8' +append -quality 92 "$workdir/photo.jpg"
cp "$workdir/photo.jpg" "$workdir/second.jpg"
"$send_drop" "$window" 400 300 "$workdir/photo.jpg" "$workdir/second.jpg" || e2e_fail "the window took no drop"
reddish() { local p; p=$(e2e_pixel "$1" "$2"); [ -n "$p" ] && [ $((16#${p:0:2})) -gt 200 ] && [ $((16#${p:4:2})) -lt 70 ]; }
bluish() { local p; p=$(e2e_pixel "$1" "$2"); [ -n "$p" ] && [ $((16#${p:4:2})) -gt 200 ] && [ $((16#${p:0:2})) -lt 70 ]; }
for _ in $(seq 100); do
  reddish 150 450 && bluish 650 450 && break
  sleep 0.1
done
reddish 150 450 && bluish 650 450 || e2e_fail "the dropped photo is not the picture: $(e2e_pixel 150 450) $(e2e_pixel 650 450)"
look colour 400,3,160,160,60 --timeout 3 --save "$shots/dropped.png"
[ -f "$workdir/bajki/b1.jpg" ] && [ ! -L "$workdir/bajki/b1.jpg" ] || e2e_fail "bajki/b1.jpg is not the player's own file"
cmp -s "$workdir/photo.jpg" "$workdir/bajki/b1.jpg" || e2e_fail "bajki/b1.jpg is not a copy of the photo dropped"
[ ! -e "$own/data.txt" ] || e2e_fail "a drop wrote progress: $(cat "$own/data.txt")"
grep -q "is not a picture" "$workdir/game.err" && e2e_fail "the photo was refused"

kill -TERM "$game_pid"
e2e_wait_exit 5
[ "$game_status" = 0 ] || e2e_fail "SIGTERM in play ended the game with status $game_status"

# The game's own picture 1 again, for the robot to read the boards by.
rm "$workdir/bajki/b1.jpg"
ln -s "$data_dir/bajki/b1.jpg" "$workdir/bajki/b1.jpg"

# From the menu (the window at its place) to a board of picture N at level 1, play begun.
level_1_board() {
  e2e_wait_menu
  xdotool mousemove 390 433
  sleep 0.3
  click_at 390 433
  look board "$workdir/bajki/b$1.jpg" --timeout 30
  click_at 790 12
  park_mouse
}
start_window() {
  e2e_start_game
  e2e_wait_window
}
stop_game() {
  kill -TERM "$game_pid"
  e2e_wait_exit 5
}
progress_of() { tr '\n' ' ' <"$workdir/$1/data.txt" 2>/dev/null | sed 's/ $//'; }

# 4. An upgrade: the progress and board of a game from before there were
# players lie in the folder itself. The first start asks nothing: the menu
# comes, level 1 goes on at picture 3, and the files are the first player's.
unset SDL_DISKAUDIOFILE
export SDL_AUDIODRIVER=dummy
rm -rf "$own"
printf '3\n0\n0\n0\n0\n' >"$workdir/data.txt"
start_window
level_1_board 3
[ "$(progress_of gracz1)" = "3 0 0 0 0" ] || e2e_fail "the first player's data.txt holds $(progress_of gracz1)"
[ ! -e "$workdir/data.txt" ] || e2e_fail "data.txt was left beside the first player's folder"
stop_game

# 5. A parent adds a player: a press held on the menu's corner opens "Kto gra?",
# whose new slot adds the dog; the new player starts at picture 1 and solves it.
start_window
e2e_wait_menu
xdotool mousemove 718 582
sleep 0.1
xdotool mousedown 1
sleep 0.5
xdotool mouseup 1
sleep 0.3
look colour 497,283,230,240,240 --not --timeout 1
xdotool mousedown 1
sleep 2.6
xdotool mouseup 1
look colour 497,283,230,240,240 --timeout 5 --save "$shots/players-new.png"
click_at 497 300
[ -d "$workdir/gracz2" ] || e2e_fail "no folder for the new player"
level_1_board 1
robot plan "$workdir/bajki/b1.jpg" --timeout 20 >"$workdir/plan" || e2e_fail "the robot could not read the board"
while read -r fx fy tx ty; do
  [ -n "$ty" ] && e2e_drag "$fx" "$fy" "$tx" "$ty"
done < <(sed -n 's/^drag //p' "$workdir/plan")
for _ in $(seq 100); do
  [ "$(progress_of gracz2)" = "2 0 0 0 0" ] && break
  sleep 0.1
done
[ "$(progress_of gracz2)" = "2 0 0 0 0" ] || e2e_fail "the second player's data.txt holds $(progress_of gracz2)"
[ "$(progress_of gracz1)" = "3 0 0 0 0" ] || e2e_fail "the first player's progress changed: $(progress_of gracz1)"
stop_game

# 6. Across restarts: "Kto gra?" comes first now; the cat goes on at picture 3,
# the dog at picture 2.
start_window
look colour 497,215,205,234,255 303,215,255,231,168 --timeout 10 --save "$shots/players.png"
click_at 303 300
level_1_board 3
stop_game
start_window
look colour 497,215,205,234,255 --timeout 10
e2e_key Right
e2e_key Return
level_1_board 2
stop_game
[ "$(progress_of gracz1)" = "3 0 0 0 0" ] && [ "$(progress_of gracz2)" = "2 0 0 0 0" ] ||
  e2e_fail "the players' progress is $(progress_of gracz1) and $(progress_of gracz2)"
echo "PASS"
