#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 with its Emscripten backend,
# SDL2_mixer with its own Vorbis decoder, zlib, libpng, libjpeg-turbo, Allegro 4.4
# with loadpng) from Debian's sources with emscripten, into CACHE_DIR/web; each
# library is built once and kept, so later runs only check their stamps.
# ZAMIANKA_WEB_TESTS=ON adds what the game's test programs link to run under
# node: GoogleTest, from Debian's googletest, and Allegro's jpgalleg.
# Usage: tools/deps/build_web.sh CACHE_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sources.sh"
deps_begin web "$@"
mkdir -p "$prefix/lib" "$prefix/include" "$out/build"
# emscripten's own tools look for Debian's acorn and friends here.
export NODE_PATH=/usr/share/nodejs

# Runs the build of one library unless its stamp says it is done; a failed build
# leaves no stamp, so the next run starts it afresh.
step() {
  local name=$1
  shift
  [ -f "$out/$name.done" ] && return 0
  echo "Building $name for the browser"
  local started=$SECONDS
  rm -rf "${out:?}/build/$name"
  mkdir -p "$out/build/$name"
  "$@" >"$out/build/$name.log" 2>&1 || {
    tail -n 40 "$out/build/$name.log" >&2
    echo "building $name failed; the whole log is $out/build/$name.log" >&2
    exit 1
  }
  echo "$((SECONDS - started)) s" >"$out/$name.done"
}

cmake_lib() {
  local name=$1 tree=$2
  shift 2
  emcmake cmake -S "$tree" -B "$out/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$out/build/$name" -j"$jobs"
  cmake --install "$out/build/$name"
}

# zlib's CMake wants win32/, which Debian's tarball leaves out; its configure
# script works under emconfigure.
build_zlib() {
  cp -a "$(tree_of zlib)/." "$out/build/zlib/"
  cd "$out/build/zlib"
  CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix"
  emmake make -j"$jobs" libz.a
  emmake make install
}

build_sdl2() {
  cmake_lib sdl2 "$(tree_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF
}

build_mixer() {
  cmake_lib mixer "$(tree_of libsdl2-mixer)" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

# CMake measures sizeof(size_t) wrongly under emscripten; wasm32 has 4.
build_jpeg() {
  cmake_lib jpeg "$(tree_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DSIZE_T=4
}

build_png() {
  cmake_lib png "$(tree_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DM_LIBRARY=
}

# Allegro only draws into memory here: every driver is off. It links -lrt,
# which the browser has no need of, so an empty one stands in.
build_allegro() {
  emar rcs "$prefix/lib/librt.a"
  cmake_lib allegro "$(tree_of allegro4.4)" -DSHARED=OFF -DWANT_MODULES=OFF -DWANT_X11=OFF \
    -DWANT_OSS=OFF -DWANT_ALSA=OFF -DWANT_JACK=OFF -DWANT_SGIAUDIO=OFF -DWANT_LINUX_CONSOLE=OFF \
    -DWANT_ALLEGROGL=OFF -DWANT_LOGG=OFF -DWANT_JPGALLEG=OFF -DWANT_LOADPNG=ON \
    -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF -DWANT_TESTS=OFF -DWANT_DOCS=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
}

step zlib build_zlib
step sdl2 build_sdl2
step mixer build_mixer
step jpeg build_jpeg
step png build_png
step allegro build_allegro

# The tests save some of their fixture pictures with jpgalleg; it is Allegro's
# add-on of plain C, built on its own, so that the game's Allegro stays as it was built.
build_jpgalleg() {
  local tree
  tree=$(tree_of allegro4.4)/addons/jpgalleg
  cd "$out/build/jpgalleg"
  touch mmx.h # the x86 assembly it would configure is never used
  local c
  for c in decode encode error init io jpgalleg; do
    emcc -O2 -I. -I"$tree/include" -I"$prefix/include" -c "$tree/src/$c.c" -o "$c.o"
  done
  emar rcs "$prefix/lib/libjpgalleg.a" ./*.o
  cp "$tree/include/jpgalleg.h" "$prefix/include/"
}

build_googletest() {
  cmake_lib googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
}

if [ "${ZAMIANKA_WEB_TESTS:-OFF}" = ON ]; then
  step jpgalleg build_jpgalleg
  step googletest build_googletest
fi
