#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix gives a valid
# desktop entry, AppStream entry, icons and manual page, and the `zamianka`
# command starts the game in a per-user folder linked to the installed data, one
# folder per user, keeping the player's own files and following a moved prefix.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@" || exit 1

build_dir=$data_dir
prefix="$workdir/install prefix"
launcher="$prefix/bin/zamianka"
music="Grajkowie - Karol Dyl - Hop Hop Hula.ogg"
app_id=pl.zamianka.Zamianka
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || e2e_fail "no project version in $build_dir/CMakeCache.txt"

unset DESTDIR
cmake --install "$build_dir" --prefix "$prefix" >"$workdir/install.log" 2>&1 ||
  { cat "$workdir/install.log" >&2; e2e_fail "cmake --install failed"; }

for f in bin/zamianka libexec/zamianka/zamianka; do
  [ -f "$prefix/$f" ] && [ -x "$prefix/$f" ] || e2e_fail "$f is not an installed program"
done
for f in share/zamianka/grafika/g1.jpg share/zamianka/grafika/arialbd16.pcx share/zamianka/bajki/b56.jpg \
         "share/zamianka/muz/$music" share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/man/man6/zamianka.6 share/doc/zamianka/LICENSE share/doc/zamianka/NOTICE; do
  [ -f "$prefix/$f" ] || e2e_fail "$f is not installed"
done
for size in 48 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zamianka.png"
  [ -f "$icon" ] || e2e_fail "no ${size}x${size} icon"
  got=$(identify -format '%wx%h' "$icon")
  [ "$got" = "${size}x${size}" ] || e2e_fail "the ${size}x${size} icon is $got"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
  e2e_fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  e2e_fail "appstreamcli rejects the AppStream entry"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/zamianka.6" >"$workdir/man.txt" 2>"$workdir/man.err" ||
  e2e_fail "man cannot render the manual page"
[ ! -s "$workdir/man.err" ] || e2e_fail "the manual page renders with warnings: $(cat "$workdir/man.err")"
grep -q "data.txt" "$workdir/man.txt" || e2e_fail "the manual page does not mention data.txt"

out=$("$launcher" --version) || e2e_fail "--version failed"
[ "$out" = "zamianka $version" ] || e2e_fail "--version printed '$out'"
out=$("$launcher" --help) || e2e_fail "--help failed"
case $out in *"Usage: zamianka"*XDG_DATA_HOME*) ;; *) e2e_fail "--help printed '$out'" ;; esac
status=0
"$launcher" --bogus 2>/dev/null || status=$?
[ "$status" = 2 ] || e2e_fail "an unknown option ended with status $status, not 2"

# Starts the launcher as a player with home $1 and, when given, XDG_DATA_HOME $2.
start_as() {
  if [ $# -ge 2 ]; then
    HOME="$1" XDG_DATA_HOME="$2" "$launcher" >"$workdir/game.out" 2>"$workdir/game.err" &
  else
    env -u XDG_DATA_HOME HOME="$1" "$launcher" >"$workdir/game.out" 2>"$workdir/game.err" &
  fi
  game_pid=$!
}

# Runs the game as start_as does and leaves it with Esc in the menu. On a busy
# machine the window may map before the game listens to the keyboard, so Esc is
# sent again until the game ends.
play_and_leave() {
  start_as "$@"
  e2e_wait_window
  sleep 0.5
  xdotool mousemove 100 40
  for _ in $(seq 10); do
    e2e_key Escape
    for _ in $(seq 20); do
      kill -0 "$game_pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  e2e_wait_exit 1
  [ "$game_status" = 0 ] || e2e_fail "Esc in the menu ended with status $game_status ($*)"
}

# check_link FOLDER_OF_PLAYER RELATIVE_FILE PREFIX: the entry is a link to the installed file.
check_link() {
  local entry="$1/$2"
  [ -L "$entry" ] || e2e_fail "$entry is not a link"
  [ "$(readlink "$entry")" = "$3/share/zamianka/$2" ] || e2e_fail "$entry points to $(readlink "$entry")"
  [ -f "$entry" ] || e2e_fail "$entry leads nowhere"
}

e2e_start_x

# Player A: a fresh home, XDG_DATA_HOME unset, a restrictive umask.
home_a="$workdir/home a"
mkdir -p "$home_a"
mine_a="$home_a/.local/share/zamianka"
(umask 027 && play_and_leave "$home_a")
[ -d "$mine_a" ] && [ ! -L "$mine_a" ] || e2e_fail "no folder $mine_a"
[ "$(stat -c %a "$mine_a")" = 750 ] || e2e_fail "the folder ignores the umask: $(stat -c %a "$mine_a")"
for f in grafika/g1.jpg grafika/kursor.png bajki/b1.jpg "muz/$music"; do
  check_link "$mine_a" "$f" "$prefix"
done
[ -d "$mine_a/grafika" ] && [ ! -L "$mine_a/grafika" ] || e2e_fail "grafika/ is not a folder of the player's"
[ ! -e "$mine_a/data.txt" ] || e2e_fail "Esc in the menu wrote data.txt"

# A's own picture and progress.
rm "$mine_a/grafika/g1.jpg"
cp "$prefix/share/zamianka/grafika/g7.jpg" "$mine_a/grafika/g1.jpg"
printf '3\n1\n1\n1\n1\n' >"$mine_a/data.txt"
own_sum=$(md5sum <"$mine_a/grafika/g1.jpg")

# Player B: another home, a data home with spaces in its name.
home_b="$workdir/home b"
data_b="$home_b/my data"
mkdir -p "$home_b"
play_and_leave "$home_b" "$data_b"
mine_b="$data_b/zamianka"
[ -d "$mine_b" ] || e2e_fail "no folder $mine_b"
[ ! -e "$home_b/.local/share/zamianka" ] || e2e_fail "XDG_DATA_HOME was not followed"
[ ! -e "$mine_b/data.txt" ] || e2e_fail "B sees a data.txt"
check_link "$mine_b" grafika/g1.jpg "$prefix"
[ "$(cat "$mine_a/data.txt")" = "$(printf '3\n1\n1\n1\n1')" ] || e2e_fail "A's data.txt changed"

# The installed tree moves: A's links follow it, A's own files stay.
moved="$workdir/moved prefix"
mv "$prefix" "$moved"
launcher="$moved/bin/zamianka"
play_and_leave "$home_a"
[ -f "$mine_a/grafika/g1.jpg" ] && [ ! -L "$mine_a/grafika/g1.jpg" ] || e2e_fail "A's own g1.jpg was replaced"
[ "$(md5sum <"$mine_a/grafika/g1.jpg")" = "$own_sum" ] || e2e_fail "A's own g1.jpg was changed"
for f in grafika/g2.jpg "muz/$music"; do
  check_link "$mine_a" "$f" "$moved"
done
[ "$(cat "$mine_a/data.txt")" = "$(printf '3\n1\n1\n1\n1')" ] || e2e_fail "A's data.txt changed"

# A player's own file wins even when it is broken, and the game's status comes
# through the launcher: an unreadable font stops the game with status 1.
rm "$mine_a/grafika/arialbd16.pcx"
echo "not a font" >"$mine_a/grafika/arialbd16.pcx"
start_as "$home_a"
e2e_wait_exit 20
[ "$game_status" = 1 ] || e2e_fail "a broken font ended with status $game_status, not 1"
grep -q "grafika/arialbd16.pcx" "$workdir/game.err" || e2e_fail "the message does not name the font"
[ "$(cat "$mine_a/grafika/arialbd16.pcx")" = "not a font" ] || e2e_fail "A's own font file was replaced"

# A folder of another user is refused before anything is written into it.
if [ "$(id -u)" = 0 ]; then
  other="$workdir/other"
  mkdir -p "$other/zamianka"
  chown 65534 "$other/zamianka"
  status=0
  HOME="$home_b" XDG_DATA_HOME="$other" "$launcher" 2>"$workdir/refused.err" || status=$?
  [ "$status" = 1 ] || e2e_fail "another user's folder was not refused (status $status)"
  [ ! -e "$other/zamianka/grafika" ] || e2e_fail "links were made in another user's folder"
fi
echo "PASS"
