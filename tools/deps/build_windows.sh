#!/usr/bin/env bash
# Cross-builds the libraries the Windows game links (SDL2, SDL2_mixer, Allegro
# 4.4 with loadpng and jpgalleg, libjpeg-turbo, libpng) from Debian's sources
# as static libraries, once: the sources are fetched into CACHE_DIR/src (shared
# with the browser build), each library is built into CACHE_DIR/windows/build/NAME
# and installed into CACHE_DIR/windows/prefix, and one whose stamp is there is
# not built again. zlib is Debian's own MinGW build (libz-mingw-w64-dev).
# Usage: tools/deps/build_windows.sh CACHE_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tools/deps/sources.sh"
deps_begin windows "$@"
deps=$out
mkdir -p "$deps/build" "$prefix"

# build NAME SOURCE_TREE [CMAKE_ARGS...]: configures, builds and installs one
# library, unless its stamp says it is done; its log is build/NAME.log.
build() {
  local name=$1 tree=$2
  shift 2
  local stamp=$prefix/.built-$name
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "${tree##*/} $*" ] && return 0
  echo "Cross-building $name for Windows"
  local log=$deps/build/$name.log
  rm -rf "$deps/build/$name"
  if ! { cmake -S "$tree" -B "$deps/build/$name" -G "Unix Makefiles" \
           -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DZAMIANKA_WINDOWS_DEPS="$prefix" \
           -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "$@" &&
         cmake --build "$deps/build/$name" -j"$jobs" &&
         cmake --install "$deps/build/$name"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "cross-building $name failed; the whole log is $log" >&2
    exit 1
  fi
  echo "${tree##*/} $*" >"$stamp"
}

build libjpeg-turbo "$(tree_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
build libpng "$(tree_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
build sdl2 "$(tree_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# Ogg Vorbis through the stb_vorbis that SDL2_mixer carries, every other format off.
build sdl2-mixer "$(tree_of libsdl2-mixer)" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_CMD=OFF

# Allegro: Debian's patch that makes the add-ons shared everywhere is taken
# back out, so that loadpng and jpgalleg are static as the library is.
allegro=$deps/build/allegro-src
if [ ! -f "$allegro/.patched" ]; then
  rm -rf "$allegro"
  cp -a "$(tree_of allegro4.4)" "$allegro"
  patch -d "$allegro" -R -p1 -s <"$allegro/debian/patches/fix_addons_shared_linkage.patch"
  touch "$allegro/.patched"
fi
build allegro "$allegro" -DSHARED=OFF -DWANT_ALLEGROGL=OFF -DWANT_LOGG=OFF -DWANT_LOADPNG=ON -DWANT_JPGALLEG=ON \
  -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF -DWANT_TESTS=OFF -DWANT_DOCS=OFF

# GoogleTest, for the game's tests run under wine, from Debian's googletest.
if [ "${ZAMIANKA_WINDOWS_TESTS:-OFF}" = ON ]; then
  build googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
fi

# pkg-config entries for the static libraries, as the game's build looks them
# up; SDL2's own names the SDL2main entry point, which the game does without
# (Allegro's END_OF_MAIN gives WinMain), so it is written here too.
pc=$prefix/lib/pkgconfig
write_pc() { # NAME VERSION REQUIRES LIBS CFLAGS
  cat >"$pc/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1, cross-built for Windows from Debian's sources
Version: $2
Requires: $3
Libs: -L\${libdir} $4
Cflags: -I\${includedir} $5
PC
}
sdl_version=$(sed -n 's/^Version: //p' "$pc/sdl2.pc")
write_pc sdl2 "$sdl_version" "" "-lSDL2 -lm -luser32 -lgdi32 -lwinmm -limm32 -lole32 -loleaut32 -lversion -luuid \
-ladvapi32 -lsetupapi -lshell32 -ldinput8" "-I\${includedir}/SDL2 -DSDL_MAIN_HANDLED"
write_pc SDL2_mixer 2.6.2 sdl2 -lSDL2_mixer ""
write_pc allegro 4.4.3.1 "" "-lalleg -lkernel32 -luser32 -lgdi32 -lcomdlg32 -lole32 -ldinput -lddraw -ldxguid -lwinmm \
-ldsound" -DALLEGRO_STATICLINK
write_pc loadpng 4.4.3.1 "allegro libpng" -lloadpng ""
write_pc jpgalleg 4.4.3.1 allegro -ljpgalleg ""

# The licences of everything the game links, shipped beside it.
licences=$prefix/share/licences
mkdir -p "$licences"
for p in libsdl2 libsdl2-mixer allegro4.4 libjpeg-turbo libpng1.6; do
  cp "$(tree_of "$p")/debian/copyright" "$licences/$p.txt"
done
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$licences/zlib.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$licences/mingw-w64.txt"
