#!/usr/bin/env bash
# The Windows game under wine, on a private X server, as a Windows player gets
# it: the installer installs it silently for the user, with a Start-menu
# shortcut that starts the game and an uninstall entry; then, for a user whose
# name is Polish ("Łukasz"), the robot solves a picture and its progress is in
# the player's folder %APPDATA%\zamianka (the first player's data.txt, in
# gracz1\), written in binary; a board left mid-round with Esc, the close
# button, Alt+F4, at logoff or at shutdown comes back at the next start, also
# in the portable game unpacked from its zip; an install over it and the
# uninstaller leave the player's folder as it is. NATIVE_BUILD is the Linux
# build, for its tool that closes a window as a window manager does.
# Usage: wine_e2e.sh WINDOWS_BUILD ARTIFACTS NATIVE_BUILD
set -euo pipefail
windows_build=$(cd "$1" && pwd)
send_close=$3/tests/send_close
[ -x "$send_close" ] || { echo "FAIL: no $send_close: build the Linux game's tests first" >&2; exit 1; }
setup=$(ls "$windows_build"/zamianka-*-setup.exe | head -n1)
[ -f "$setup" ] || { echo "FAIL: no installer in $windows_build" >&2; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../e2e
# common.sh wants the game; the installed one is found below.
source "$e2e/common.sh" "$setup" "$2"

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads names in the locale's character set: UTF-8, for the Polish one.
export LC_ALL=C.UTF-8
# Everything wine started in the prefixes ends with the test.
prefixes=()
wine_cleanup() {
  local p
  for p in "${prefixes[@]}"; do
    WINEPREFIX=$p wineserver -k 2>/dev/null || true
  done
  e2e_cleanup
}
trap wine_cleanup EXIT

look() {
  /usr/bin/python3 "$e2e/robot.py" "$@" --fail-shot "$artifacts/$test_name-$1-failure.png" ||
    e2e_fail "the robot did not see what it expected ($1)"
}
park_mouse() { xdotool mousemove 795 595; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\pl.zamianka.Zamianka'

# A Windows of its own for the user $1, with the game installed silently for
# that user alone: sets install, mine (the player's folder) and shortcut.
install_for() {
  export USER=$1 WINEPREFIX=$workdir/wine-${#prefixes[@]}
  prefixes+=("$WINEPREFIX")
  wineboot -i >/dev/null 2>&1 || e2e_fail "wine could not make its prefix"
  local users=$WINEPREFIX/drive_c/users/$USER
  [ -d "$users" ] || e2e_fail "wine made no profile for $USER: $(ls "$WINEPREFIX/drive_c/users")"
  install=$users/AppData/Local/Programs/zamianka
  mine=$users/AppData/Roaming/zamianka
  shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zamianka.lnk"
  timeout 120 wine "$setup" /S || e2e_fail "the installer failed"
  [ -f "$install/zamianka.exe" ] && [ -f "$install/grafika/arialbd16.pcx" ] && [ -f "$install/bajki/b1.jpg" ] ||
    e2e_fail "the installer did not put the game in $install"
  [ -f "$shortcut" ] || e2e_fail "no Start-menu shortcut Zamianka"
  wine reg query "$uninstall_key" /v UninstallString >"$workdir/reg.txt" 2>/dev/null ||
    e2e_fail "no entry in the list of installed apps"
  grep -q 'uninstall.exe' "$workdir/reg.txt" || e2e_fail "the uninstall entry names no uninstaller: $(cat "$workdir/reg.txt")"
}

e2e_start_x

# 1. The shortcut starts the game: its window shows the menu, and Esc closes it.
# (Wine's shell cannot follow a shortcut through a name beyond ASCII, so this
# user's name is plain.)
install_for gracz
# The program carries its manifest (per-monitor DPI awareness, run as the user)
# and its version information.
grep -q 'PerMonitorV2' "$install/zamianka.exe" || e2e_fail "the program has no DPI-aware manifest"
strings -el "$install/zamianka.exe" >"$workdir/strings.txt"
for s in ProductName Zamianka ProductVersion "$(basename "$setup" | sed 's/^zamianka-\(.*\)-setup.exe$/\1/')"; do
  grep -qx "$s" "$workdir/strings.txt" || e2e_fail "the program's version information lacks $s"
done

wine start "$(winepath -w "$shortcut")" >"$workdir/game.out" 2>"$workdir/game.err" || e2e_fail "the shortcut did not start"
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name zamianka 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || e2e_fail "the shortcut opened no game window"
timeout 3 xdotool windowmove --sync "$window" 0 0 2>/dev/null || true
look still --save "$artifacts/wine-menu.png" --timeout 20
e2e_key Escape
for _ in $(seq 200); do
  xdotool search --onlyvisible --name zamianka >/dev/null 2>&1 || break
  sleep 0.05
done
! xdotool search --onlyvisible --name zamianka >/dev/null 2>&1 || e2e_fail "Esc in the menu left the game's window open"
wineserver -k 2>/dev/null || true

# The rest as a user with a Polish name, which is then in every path of the game's.
install_for Łukasz
# The first player's own files: progress, the kept board, the settings.
own=$mine/gracz1

# Starts the installed game (or $game_exe) as its shortcut does, but as a child
# of this script.
game_exe=$install/zamianka.exe
start_game() {
  (cd "$workdir" && exec wine "$game_exe") >"$workdir/game.out" 2>"$workdir/game.err" &
  game_pid=$!
  e2e_wait_window
  e2e_wait_menu
}
# From the menu to play at level 1, the intro's click wait passed.
start_level_1() {
  start_game
  xdotool mousemove 390 433
  sleep 0.3
  click_at 390 433
  look board "$install/bajki/b$1.jpg" --timeout 40
  click_at 790 12
  park_mouse
}
board=
drags=
read_board() {
  /usr/bin/python3 "$e2e/robot.py" plan "$install/bajki/b$1.jpg" --timeout 20 >"$workdir/plan" ||
    e2e_fail "the robot could not read the board"
  board=$(sed -n 's/^board //p' "$workdir/plan")
  drags=$(sed -n 's/^drag //p' "$workdir/plan")
}
leave_with_esc() {
  e2e_key Escape
  e2e_wait_exit 15
  [ "$game_status" = 0 ] || e2e_fail "Esc ended the game with status $game_status"
}

# 2. The robot solves the first picture; the progress is in the player's folder,
# with Unix line ends as the game writes them everywhere.
start_level_1 1
[ -d "$mine" ] || e2e_fail "the game made no player's folder $mine"
for attempt in 1 2 3; do
  read_board 1
  while read -r fx fy tx ty; do
    [ -n "$fx" ] && e2e_drag "$fx" "$fy" "$tx" "$ty"
  done <<<"$drags"
  park_mouse
  /usr/bin/python3 "$e2e/robot.py" window "$install/bajki/b1.jpg" --timeout 15 2>/dev/null && break
  [ "$attempt" = 3 ] && e2e_fail "three passes of drags did not solve the picture"
done
for _ in $(seq 50); do
  [ -f "$own/data.txt" ] && break
  sleep 0.1
done
cmp -s "$own/data.txt" <(printf '2\n0\n0\n0\n0\n') ||
  e2e_fail "data.txt holds $(od -c "$own/data.txt" 2>&1 | head -3)"
[ ! -e "$install/data.txt" ] || e2e_fail "the game wrote data.txt beside itself"

# 3. A board left with Esc comes back: the sheet, the next round (picture 2),
# two swaps, Esc, and the next start of level 1 shows the same board after the intro.
click_at 795 595
look thumb "$install/bajki/b1.jpg" --timeout 20
click_at 795 595
if ! /usr/bin/python3 "$e2e/robot.py" board "$install/bajki/b2.jpg" --other "$install/bajki/b1.jpg" --timeout 8 2>/dev/null; then
  click_at 795 595
  look board "$install/bajki/b2.jpg" --other "$install/bajki/b1.jpg" --timeout 20
fi
click_at 790 12
park_mouse
swap() { awk -v a="$2" -v b="$3" '{ t = $a; $a = $b; $b = t; print }' <<<"$1"; }
centre_x() { echo $((40 + ($1 - 1) % 4 * 180 + 90)); }
centre_y() { echo $((30 + ($1 - 1) / 4 * 180 + 90)); }
read_board 2
for pair in "1 2" "3 4"; do
  read -r a b <<<"$pair"
  [ "$(swap "$board" "$a" "$b")" = "1 2 3 4 5 6 7 8 9 10 11 12" ] && continue
  e2e_drag "$(centre_x "$a")" "$(centre_y "$a")" "$(centre_x "$b")" "$(centre_y "$b")"
  board=$(swap "$board" "$a" "$b")
done
park_mouse
kept=$board
read_board 2
[ "$board" = "$kept" ] || e2e_fail "two swaps left the board $board, not $kept"
leave_with_esc
[ -f "$own/board.txt" ] || e2e_fail "Esc mid-round kept no board in $mine"
start_level_1 2
read_board 2
[ "$board" = "$kept" ] || e2e_fail "the board came back as $board, not $kept"

# Each way out below ends the game in that round: cleanly, with the board kept.
board_kept() {
  [ "$game_status" = 0 ] || e2e_fail "$1 ended the game with status $game_status"
  grep -q "^picture 2$" "$own/board.txt" 2>/dev/null || e2e_fail "$1 kept no board of picture 2"
}

# 4. The close button (closed as a window manager closes it) and Alt+F4 in a
# round ask first, as WYJŚCIE does; asked again, the game ends.
for way in "the close button" "Alt+F4"; do
  [ "$way" = Alt+F4 ] && start_level_1 2
  rm -f "$own/board.txt"
  for n in 1 2; do
    if [ "$way" = Alt+F4 ]; then
      e2e_focus
      xdotool key alt+F4
    else
      "$send_close" "$(xdotool search --onlyvisible --name zamianka | head -n1)"
    fi
    sleep 1
    [ $n = 2 ] || kill -0 "$game_pid" 2>/dev/null || e2e_fail "the first $way in a round ended the game"
  done
  e2e_wait_exit 15
  board_kept "$way"
done

# 5. Logoff: the session's end reaches the game as window messages, and the
# board of that moment is kept before it ends.
start_level_1 2
rm -f "$own/board.txt"
wine wineboot --end-session >/dev/null 2>&1 || true
e2e_wait_exit 20
board_kept "logoff"

# 6. The portable game, unpacked from its zip into a folder of any name, plays
# from the same player's folder (the board comes back) and writes nothing
# beside itself; a shutdown keeps its board as logoff does.
portable="$workdir/Moje gry"
mkdir -p "$portable"
zip=$(ls "$windows_build"/zamianka-*-windows.zip | head -n1)
(cd "$portable" && cmake -E tar xf "$zip")
game_exe=$(ls "$portable"/zamianka-*/zamianka.exe)
(cd "$portable" && find . | sort) >"$workdir/portable-files"
start_level_1 2
read_board 2
[ "$board" = "$kept" ] || e2e_fail "the portable game brought the board back as $board, not $kept"
rm -f "$own/board.txt"
# (--shutdown alone only says "do not restart": with --end-session it is the
# session's end of a shutdown, which Windows tells apart from logoff.)
wine wineboot --end-session --shutdown >/dev/null 2>&1 || true
e2e_wait_exit 20
board_kept "shutdown"
cmp -s "$workdir/portable-files" <(cd "$portable" && find . | sort) ||
  e2e_fail "the portable game wrote beside itself: $(diff "$workdir/portable-files" <(cd "$portable" && find . | sort))"
game_exe=$install/zamianka.exe

# 7. A start-up failure, with no console to read it: a message box names the
# file, and the same line is kept in zamianka.log in the player's folder; the
# game ends with status 1 once the box is answered.
mkdir -p "$mine/grafika"
echo "not a font" >"$mine/grafika/arialbd16.pcx"
# Started as the desktop starts it, with no error stream to write to.
(cd "$workdir" && exec wine start /wait /unix "$install/zamianka.exe") >"$workdir/game.out" 2>"$workdir/game.err" &
game_pid=$!
# The game's window goes before the failure is written down and the box comes.
for _ in $(seq 300); do
  [ -s "$mine/zamianka.log" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
grep -q 'grafika/arialbd16.pcx' "$mine/zamianka.log" 2>/dev/null ||
  e2e_fail "zamianka.log does not name the font: $(cat "$mine/zamianka.log" 2>&1)"
box=
for _ in $(seq 300); do
  box=$(xdotool search --onlyvisible --name '^zamianka$' 2>/dev/null | head -n1 || true)
  [ -n "$box" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
[ -n "$box" ] || e2e_fail "no message box told of the damaged font"
sleep 0.5
e2e_shot "$artifacts/wine-failure-box.png"
timeout 2 xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key --window "$box" Return
e2e_wait_exit 15
[ "$game_status" = 1 ] || e2e_fail "the failure ended the game with status $game_status, not 1"
rm "$mine/grafika/arialbd16.pcx"

# 8. Started from a console, Ctrl+C there ends the game as the exit signals do
# elsewhere: cleanly, with status 0 (Windows' own ending would give 0xC000013A).
# The console is a pseudo-terminal of its own, which wine needs for one.
helper=$windows_build/game/tests/console_ctrl_c.exe
if [ -f "$helper" ]; then
  status=0
  HELPER=$helper GAME=$(winepath -w "$install/zamianka.exe") \
    timeout 60 script -qec 'wine "$HELPER" zamianka 30 "$GAME"' /dev/null </dev/null >"$workdir/ctrl-c.out" 2>&1 ||
    status=$?
  [ "$status" = 0 ] || e2e_fail "Ctrl+C on the console ended the game with status $status: $(grep -v ALSA "$workdir/ctrl-c.out")"
fi

# 9. An install over it, and then the uninstaller, leave the player's folder alone.
sum=$(cat "$own/data.txt" "$own/board.txt" | md5sum)
timeout 120 wine "$setup" /S || e2e_fail "the second install failed"
timeout 120 wine "$install/uninstall.exe" /S || e2e_fail "the uninstaller failed"
for _ in $(seq 100); do
  [ ! -e "$install/zamianka.exe" ] && break
  sleep 0.1
done
[ ! -e "$install/zamianka.exe" ] && [ ! -e "$install/grafika" ] || e2e_fail "the uninstaller left the game in $install"
[ ! -e "$shortcut" ] || e2e_fail "the uninstaller left the shortcut"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || e2e_fail "the uninstaller left the uninstall entry"
[ "$(cat "$own/data.txt" "$own/board.txt" | md5sum)" = "$sum" ] ||
  e2e_fail "installing or uninstalling changed the player's folder"
echo "PASS"
