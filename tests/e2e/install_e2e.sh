#!/usr/bin/env bash
# The installed game: `cmake --install` gives a valid desktop entry, AppStream
# entry, icons and manual page where desktops look for them, in the layout the
# build was configured with and in the other one of the two (the usual bin/,
# libexec/ and share/, or Debian's games layout: games/, lib/games/ and
# share/games/), and a tree that can be staged under DESTDIR and moved. The
# `zamianka` command starts the game, which reads the installed data and keeps
# the player's files in a per-user folder, one per user, where a player's own
# file takes the place of the installed one; the links an earlier version made
# there keep working, also when they lead nowhere after a move; installed into
# the player's own data home, the data keeps to a folder of its own and a
# reinstall leaves the player's files alone.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@" || exit 1

build_dir=$data_dir
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build_dir/CMakeCache.txt")
# The build's own layout, as GNUInstallDirs keeps it in the cache.
cached() { sed -n "s|^$1:PATH=||p" "$build_dir/CMakeCache.txt"; }
bindir=$(cached CMAKE_INSTALL_BINDIR) libexecdir=$(cached CMAKE_INSTALL_LIBEXECDIR) datadir=$(cached CMAKE_INSTALL_DATADIR)
bindir=${bindir:-bin} libexecdir=${libexecdir:-libexec} datadir=${datadir:-share}
prefix="$workdir/install prefix"
launcher="$prefix/$bindir/zamianka"
music="Grajkowie - Karol Dyl - Hop Hop Hula.ogg"
app_id=pl.zamianka.Zamianka
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || e2e_fail "no project version in $build_dir/CMakeCache.txt"
unset DESTDIR

# install_from BUILD PREFIX [DESTDIR]
install_from() {
  DESTDIR=${3:-} cmake --install "$1" --prefix "$2" >"$workdir/install.log" 2>&1 ||
    { cat "$workdir/install.log" >&2; e2e_fail "cmake --install --prefix $2 failed"; }
}

# check_tree ROOT PREFIX [BINDIR LIBEXECDIR DATADIR]: the installed tree under
# ROOT (the prefix, or where it is staged) is whole and valid, with the command
# in BINDIR, the program in LIBEXECDIR, the data under DATADIR (the build's own
# layout unless given) and what desktops read under share/, and the manual page
# names PREFIX.
check_tree() {
  local root=$1 at=$2 bindir=${3:-$bindir} libexecdir=${4:-$libexecdir} datadir=${5:-$datadir} f size icon got
  for f in "$bindir/zamianka" "$libexecdir/zamianka/zamianka"; do
    [ -f "$root/$f" ] && [ -x "$root/$f" ] || e2e_fail "$f is not an installed program in $root"
  done
  for f in grafika/g1.jpg grafika/arialbd16.pcx bajki/b56.jpg "muz/$music"; do
    [ -f "$root/$datadir/zamianka/data/$f" ] || e2e_fail "$datadir/zamianka/data/$f is not installed in $root"
  done
  # Nothing but the data's own folder where a player's folder may be.
  [ "$(ls -A "$root/$datadir/zamianka")" = data ] ||
    e2e_fail "$datadir/zamianka holds more than data/: $(ls -A "$root/$datadir/zamianka" | tr '\n' ' ')"
  for f in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
           share/man/man6/zamianka.6 share/doc/zamianka/LICENSE share/doc/zamianka/NOTICE; do
    [ -f "$root/$f" ] || e2e_fail "$f is not installed in $root"
  done
  for size in 48 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/zamianka.png"
    [ -f "$icon" ] || e2e_fail "no ${size}x${size} icon in $root"
    got=$(identify -format '%wx%h' "$icon")
    [ "$got" = "${size}x${size}" ] || e2e_fail "the ${size}x${size} icon is $got"
  done

  desktop-file-validate "$root/share/applications/$app_id.desktop" ||
    e2e_fail "desktop-file-validate rejects the desktop entry"
  local metainfo="$root/share/metainfo/$app_id.metainfo.xml"
  appstreamcli validate --no-net "$metainfo" || e2e_fail "appstreamcli rejects the AppStream entry"
  grep -q "<release version=\"$version\"" "$metainfo" || e2e_fail "the AppStream entry has no release $version"
  for f in menu play sheet; do
    grep -q "/screenshot-$f.png</image>" "$metainfo" || e2e_fail "the AppStream entry lacks the $f screenshot"
    [ -f "$source_dir/docs/screenshot-$f.png" ] || e2e_fail "docs/ has no screenshot-$f.png"
  done
  [ "$(grep -c '<caption>' "$metainfo")" = 3 ] || e2e_fail "not every screenshot has a caption"

  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man6/zamianka.6" >"$workdir/man.txt" 2>"$workdir/man.err" ||
    e2e_fail "man cannot render the manual page"
  [ ! -s "$workdir/man.err" ] || e2e_fail "the manual page renders with warnings: $(cat "$workdir/man.err")"
  grep -q "data.txt" "$workdir/man.txt" || e2e_fail "the manual page does not mention data.txt"
  grep -qF "$at/$datadir/zamianka/data/" "$root/share/man/man6/zamianka.6" ||
    e2e_fail "the manual page does not name the installed data $at/$datadir/zamianka/data/"
}

install_from "$build_dir" "$prefix"
check_tree "$prefix" "$prefix"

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

# listing FOLDER: every entry below it, with where each link leads.
listing() {
  find "$1" -mindepth 1 -printf '%P %l\n' | sort
}

e2e_start_x

# Player A: a fresh home, XDG_DATA_HOME unset, a restrictive umask.
home_a="$workdir/home a"
mkdir -p "$home_a"
mine_a="$home_a/.local/share/zamianka"
(umask 027 && play_and_leave "$home_a")
[ -d "$mine_a" ] && [ ! -L "$mine_a" ] || e2e_fail "no folder $mine_a"
[ "$(stat -c %a "$mine_a")" = 750 ] || e2e_fail "the folder ignores the umask: $(stat -c %a "$mine_a")"
[ -z "$(ls -A "$mine_a")" ] || e2e_fail "Esc in the menu left files in $mine_a: $(ls -A "$mine_a" | tr '\n' ' ')"

# A's own picture and progress.
mkdir "$mine_a/grafika"
cp "$prefix/$datadir/zamianka/data/grafika/g7.jpg" "$mine_a/grafika/g1.jpg"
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
[ ! -e "$mine_b/data.txt" ] && [ ! -e "$mine_b/gracz1/data.txt" ] || e2e_fail "B sees a data.txt"
[ "$(cat "$mine_a/data.txt")" = "$(printf '3\n1\n1\n1\n1')" ] || e2e_fail "A's data.txt changed"

# The installed tree moves: the game finds its data, A's own files stay.
moved="$workdir/moved prefix"
mv "$prefix" "$moved"
launcher="$moved/$bindir/zamianka"
play_and_leave "$home_a"
[ "$(md5sum <"$mine_a/grafika/g1.jpg")" = "$own_sum" ] || e2e_fail "A's own g1.jpg was changed"
# The progress kept before there were players is the first player's now.
[ ! -e "$mine_a/data.txt" ] || e2e_fail "A's data.txt was not moved into the first player's folder"
[ "$(cat "$mine_a/gracz1/data.txt")" = "$(printf '3\n1\n1\n1\n1')" ] || e2e_fail "A's data.txt changed"

# A player's own file wins even when it is broken, and the game's status comes
# through the launcher: an unreadable font stops the game with status 1.
echo "not a font" >"$mine_a/grafika/arialbd16.pcx"
start_as "$home_a"
e2e_wait_exit 20
[ "$game_status" = 1 ] || e2e_fail "a broken font ended with status $game_status, not 1"
grep -q "$mine_a/grafika/arialbd16.pcx" "$workdir/game.err" || e2e_fail "the message does not name the player's font"
[ "$(cat "$mine_a/grafika/arialbd16.pcx")" = "not a font" ] || e2e_fail "A's own font file was replaced"
rm "$mine_a/grafika/arialbd16.pcx"

# A folder of another user is refused before anything is written into it.
if [ "$(id -u)" = 0 ]; then
  other="$workdir/other"
  mkdir -p "$other/zamianka"
  chown 65534 "$other/zamianka"
  status=0
  HOME="$home_b" XDG_DATA_HOME="$other" "$launcher" 2>"$workdir/refused.err" || status=$?
  [ "$status" = 1 ] || e2e_fail "another user's folder was not refused (status $status)"
  grep -q "belongs to another user" "$workdir/refused.err" || e2e_fail "the refusal does not say why"
  [ -z "$(ls -A "$other/zamianka")" ] || e2e_fail "files were made in another user's folder"
fi

# The folder an earlier version made: links to every installed file, some into
# the install as it was before the move (now leading nowhere), some into an
# older install that is still there, and a link of the player's to a photo.
# Every one works: a link that leads nowhere gives way to the installed file.
home_l="$workdir/home l"
mine_l="$home_l/.local/share/zamianka"
old="$workdir/old/share/zamianka/grafika"
mkdir -p "$old" "$workdir/photos"
for folder in grafika bajki muz; do
  mkdir -p "$mine_l/$folder"
  for f in "$moved/$datadir/zamianka/data/$folder"/*; do
    ln -s "$prefix/$datadir/zamianka/data/$folder/${f##*/}" "$mine_l/$folder/"
  done
done
cp "$moved/$datadir/zamianka/data/grafika/g3.jpg" "$old/g3.jpg"
ln -sfn "$old/g3.jpg" "$mine_l/grafika/g3.jpg"
cp "$moved/$datadir/zamianka/data/grafika/g9.jpg" "$workdir/photos/photo.jpg"
ln -sfn "$workdir/photos/photo.jpg" "$mine_l/grafika/g4.jpg"
printf '5\n1\n1\n1\n1\n' >"$mine_l/data.txt"
listing "$mine_l" | sed 's/^data.txt /gracz1 \ngracz1\/data.txt /' | sort >"$workdir/before.txt"
play_and_leave "$home_l"
# Besides them only the thumbnails read while the menu showed may be kept.
listing "$mine_l" | grep -v '^thumbnails\.bin $' | cmp -s - "$workdir/before.txt" ||
  e2e_fail "the game changed the links in $mine_l"
[ "$(readlink "$mine_l/grafika/g4.jpg")" = "$workdir/photos/photo.jpg" ] || e2e_fail "the player's link g4.jpg was changed"
[ "$(cat "$mine_l/gracz1/data.txt")" = "$(printf '5\n1\n1\n1\n1')" ] || e2e_fail "L's data.txt changed"

# Installed into the player's own data home (the prefix ~/.local): the data keeps
# to data/, the player's folder beside it works as any other, and a reinstall
# leaves the player's own picture and progress alone.
home_c="$workdir/home c"
mine_c="$home_c/.local/share/zamianka"
install_from "$build_dir" "$home_c/.local"
launcher="$home_c/.local/$bindir/zamianka"
play_and_leave "$home_c"
mkdir "$mine_c/grafika"
cp "$home_c/.local/$datadir/zamianka/data/grafika/g7.jpg" "$mine_c/grafika/g1.jpg"
printf '2\n1\n1\n1\n1\n' >"$mine_c/data.txt"
own_sum=$(md5sum <"$mine_c/grafika/g1.jpg")
install_from "$build_dir" "$home_c/.local"
play_and_leave "$home_c"
[ "$(md5sum <"$mine_c/grafika/g1.jpg")" = "$own_sum" ] || e2e_fail "a reinstall changed C's own g1.jpg"
[ "$(cat "$mine_c/gracz1/data.txt")" = "$(printf '2\n1\n1\n1\n1')" ] || e2e_fail "C's data.txt changed"
[ "$(ls -A "$mine_c/grafika")" = g1.jpg ] || e2e_fail "C's grafika/ holds more than the own picture"

# Staged under DESTDIR as a package is built: nothing in the tree names the
# stage, the manual page names the final prefix, and the staged tree runs where
# it lies.
stage="$workdir/stage"
install_from "$build_dir" /opt/zamianka "$stage"
check_tree "$stage/opt/zamianka" /opt/zamianka
! grep -rlF "$stage" "$stage" >"$workdir/staged.txt" || e2e_fail "installed files name the stage: $(cat "$workdir/staged.txt")"
launcher="$stage/opt/zamianka/$bindir/zamianka"
home_s="$workdir/home s"
play_and_leave "$home_s"
[ -d "$home_s/.local/share/zamianka" ] || e2e_fail "the staged tree made no player's folder"

# The other layout: Debian's games layout for a build of the usual one, the
# usual one for a build of Debian's. What desktops read stays in share/ in
# both. A second configuration of the same source installs this build's game
# and data rather than building them again; without GoogleTest (as on a machine
# set up for playing alone) it leaves the tests out by itself.
if [ "$bindir" = games ]; then
  other=(bin libexec share)
else
  other=(games lib/games share/games)
fi
other_build="$workdir/other build"
cmake -S "$source_dir" -B "$other_build" -DCMAKE_INSTALL_BINDIR="${other[0]}" -DCMAKE_INSTALL_LIBEXECDIR="${other[1]}" \
  -DCMAKE_INSTALL_DATADIR="${other[2]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$workdir/other-configure.log" 2>&1 ||
  { cat "$workdir/other-configure.log" >&2; e2e_fail "the layout ${other[*]} does not configure"; }
grep -q '^BUILD_TESTING:BOOL=OFF$' "$other_build/CMakeCache.txt" ||
  e2e_fail "without GoogleTest the tests were not left out: $(grep '^BUILD_TESTING' "$other_build/CMakeCache.txt")"
cp -a "$build_dir/zamianka" "$build_dir/grafika" "$build_dir/bajki" "$build_dir/muz" "$build_dir/icons" "$other_build/"
other_prefix="$workdir/other prefix"
install_from "$other_build" "$other_prefix"
check_tree "$other_prefix" "$other_prefix" "${other[@]}"
if [ "${other[2]}" = share/games ]; then
  [ ! -e "$other_prefix/share/games/applications" ] && [ ! -e "$other_prefix/share/games/metainfo" ] &&
    [ ! -e "$other_prefix/share/games/icons" ] || e2e_fail "desktop files were installed under share/games"
fi
launcher="$other_prefix/${other[0]}/zamianka"
home_g="$workdir/home g"
play_and_leave "$home_g"
[ -d "$home_g/.local/share/zamianka" ] || e2e_fail "the layout ${other[*]} made no player's folder"
echo "PASS"
