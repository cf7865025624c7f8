#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs the Debian packages that playing (or,
# with the argument "test", testing) needs when they are missing, then configures
# and builds the game in build/ (or ZAMIANKA_BUILD), with the tests and
# benchmarks only for testing. With the argument "windows" it builds the Windows
# game, its installer and a portable zip in build-windows/ (or
# ZAMIANKA_WINDOWS_BUILD) instead, its libraries kept in build-deps/ (or
# ZAMIANKA_DEPS_CACHE) with the browser build's: see tools/windows/build.sh. With "web" it
# builds the game's site, a folder of static files, into build-web/site/ (or
# ZAMIANKA_WEB_BUILD/site): the data from the desktop build, the libraries from
# Debian's sources with emscripten, kept in build-deps/ (or ZAMIANKA_DEPS_CACHE)
# for the next time; ZAMIANKA_WEB_TESTS=ON adds the test programs, built with
# the same compiler to run under node, in build-web/node/.
# Usage: tools/setup.sh [play | test | windows | web]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-play}
case $mode in
play | test | windows | web) ;;
*) echo "usage: $0 [play | test | windows | web]" >&2; exit 2 ;;
esac

# Building and playing: the compiler and build tools, the libraries the game
# links, and what the data generators draw, render and encode with.
play_packages=(
  cmake make g++ pkg-config
  liballegro4-dev libloadpng4-dev libsdl2-dev libsdl2-mixer-dev
  libjpeg62-turbo-dev libpng-dev
  libcairo2-dev libfreetype-dev libvorbis-dev
  fontconfig fonts-liberation fonts-dejavu-core
)
# The tests and benchmarks on top: GoogleTest and Google Benchmark, a private X
# server, a window manager for the full-screen test, the tools that drive and watch it, the install checks, the robot
# player's eyes, clang for the fuzz target (its runtime follows below), Xlib for
# the start-up benchmark and the send_close test tool, XTest for the input
# latency benchmark, the JPEG tools that make the hostile pictures, jpgalleg
# with which the tests save some of their fixture pictures, and strace for the
# launcher benchmark's count of processes; weston, in which the game runs on Wayland.
test_packages=(
  libgtest-dev libbenchmark-dev libjpgalleg4-dev
  xvfb xdotool x11-apps x11-utils imagemagick openbox
  desktop-file-utils appstream
  python3-pil python3-numpy
  clang libx11-dev libxtst-dev libjpeg-turbo-progs strace
  weston
)

# The browser build: the compiler, node for emscripten, the robot and the
# server, Chromium for the tests, and dpkg-dev, which unpacks the sources.
web_packages=(emscripten nodejs chromium dpkg-dev)

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_of "$@")
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "zamianka needs these packages; run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  if [ -z "${apt_updated:-}" ]; then
    apt-get update -qq
    apt_updated=1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# The Windows game: the cross-compiler, Debian's MinGW zlib, the installer's
# builder, wine to run it here, and dpkg-dev for fetching the sources. Its data
# comes from a native build (ZAMIANKA_DATA_BUILD, or build/ as ./play.sh makes it).
windows_packages=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev nsis wine wine64 dpkg-dev
)
if [ "$mode" = windows ]; then
  install_missing "${play_packages[@]}" "${windows_packages[@]}"
  # The tests' GoogleTest is built from Debian's own source of it.
  [ "${ZAMIANKA_WINDOWS_TESTS:-OFF}" != ON ] || install_missing googletest
  data_build=${ZAMIANKA_DATA_BUILD:-${ZAMIANKA_BUILD:-$root/build}}
  if [ -f "$data_build/CMakeCache.txt" ]; then
    cmake --build "$data_build" --target game_data -j"$(nproc)"
  else
    ZAMIANKA_BUILD=$data_build "$root/tools/setup.sh" play
  fi
  exec "$root/tools/windows/build.sh" "$data_build" "${ZAMIANKA_WINDOWS_BUILD:-$root/build-windows}" \
    "${ZAMIANKA_DEPS_CACHE:-$root/build-deps}"
fi

build=${ZAMIANKA_BUILD:-$root/build}

if [ "$mode" = web ]; then
  install_missing "${play_packages[@]}" "${web_packages[@]}"
  # The tests' GoogleTest is built from Debian's own source of it.
  [ "${ZAMIANKA_WEB_TESTS:-OFF}" != ON ] || install_missing googletest
  # The data is drawn by the desktop build's generators; a build that is there
  # already (test.sh's) keeps its own settings.
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake --build "$build" --target game_data -j"$(nproc)"
  else
    "$root/tools/setup.sh" play
  fi
  deps=${ZAMIANKA_DEPS_CACHE:-$root/build-deps}
  "$root/tools/deps/build_web.sh" "$deps"
  web_build=${ZAMIANKA_WEB_BUILD:-$root/build-web}
  # emscripten's tools find Debian's acorn and its other node modules here.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S "$root" -B "$web_build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DZAMIANKA_WEB_PREFIX="$(cd "$deps" && pwd)/web/prefix" -DZAMIANKA_DATA_BUILD="$(cd "$build" && pwd)" >/dev/null
  cmake --build "$web_build" -j"$(nproc)"
  # ZAMIANKA_WEB_TESTS=ON: the game's test programs with the same compiler and
  # libraries, run by CTest under node in WEB_BUILD/node (linked unoptimised,
  # which takes seconds where the optimiser takes minutes). The node that
  # emscripten names comes with a flag today's node refuses.
  if [ "${ZAMIANKA_WEB_TESTS:-OFF}" = ON ]; then
    emcmake cmake -S "$root" -B "$web_build/node" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-O0 \
      -DBUILD_TESTING=ON -DZAMIANKA_BENCHMARKS=OFF -DZAMIANKA_NODE_TESTS=ON \
      -DZAMIANKA_WEB_PREFIX="$(cd "$deps" && pwd)/web/prefix" -DZAMIANKA_DATA_BUILD="$(cd "$build" && pwd)" >/dev/null
    cmake --build "$web_build/node" -j"$(nproc)"
  fi
  exit 0
fi

cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "$mode" = test ]; then
  install_missing "${play_packages[@]}" "${test_packages[@]}"
  # The fuzzing and sanitizer runtime of the clang that is installed, whichever
  # release that is.
  clang_major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-$clang_major-dev"
  cmake_args+=(-DBUILD_TESTING=ON -DZAMIANKA_BENCHMARKS=ON)
else
  install_missing "${play_packages[@]}"
  cmake_args+=(-DBUILD_TESTING=OFF -DZAMIANKA_BENCHMARKS=OFF)
fi

# shellcheck disable=SC2086 # extra arguments are split on purpose
cmake -S "$root" -B "$build" "${cmake_args[@]}" ${ZAMIANKA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
