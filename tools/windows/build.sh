#!/usr/bin/env bash
# Builds the Windows game: the libraries from Debian's sources (once, into
# DEPS_CACHE/windows, the sources in DEPS_CACHE/src), the game with the data of a native build, and from them
# the folder a player gets (WINDOWS_BUILD/zamianka-VERSION/), its per-user
# installer zamianka-VERSION-setup.exe and a portable zamianka-VERSION-windows.zip.
# ZAMIANKA_WINDOWS_TESTS=ON builds the tests too, which CTest runs under wine
# in WINDOWS_BUILD/game. Run through tools/setup.sh windows,
# which installs what this needs.
# Usage: tools/windows/build.sh DATA_BUILD WINDOWS_BUILD DEPS_CACHE
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 DATA_BUILD WINDOWS_BUILD DEPS_CACHE" >&2; exit 2; }
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
data=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

"$root/tools/deps/build_windows.sh" "$3"
prefix=$(cd "$3" && pwd)/windows/prefix
# Only the cross-built libraries' entries, never the system's own.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig
# shellcheck disable=SC2086 # extra arguments are split on purpose
cmake -S "$root" -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DZAMIANKA_WINDOWS_DEPS="$prefix" -DPKG_CONFIG_ARGN=--static -DZAMIANKA_DATA_BUILD="$data" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="${ZAMIANKA_WINDOWS_TESTS:-OFF}" -DZAMIANKA_BENCHMARKS=OFF \
  ${ZAMIANKA_WINDOWS_CMAKE_ARGS:-} >/dev/null
cmake --build "$out/game" -j"$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/game/CMakeCache.txt")
stage=$out/zamianka-$version
rm -rf "$stage"
cmake --install "$out/game" --strip --prefix "$stage" >/dev/null
setup=zamianka-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSOURCE="$stage" -DOUTFILE="$out/$setup" \
  -DSIZE_KB="$(du -sk "$stage" | cut -f1)" "$root/dist/windows/zamianka.nsi"
zip=zamianka-$version-windows.zip
(cd "$out" && rm -f "$zip" && cmake -E tar cf "$zip" --format=zip "zamianka-$version")
echo "The Windows game: $out/$setup (installer), $out/$zip (portable), $stage/"
