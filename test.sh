#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build's suite, then the
# same suite built with the address, leak and undefined-behaviour sanitizers
# (in build-sanitize/, or ZAMIANKA_SANITIZE_BUILD; ZAMIANKA_SANITIZE_SUITE=0
# leaves it out), then the browser build: its test programs under node and the
# site in headless Chromium (in build-web/; ZAMIANKA_WEB_SUITE=0 leaves it
# out), then the Windows game, cross-built with the data of the first build and
# tested under wine (in build-windows/, or ZAMIANKA_WINDOWS_BUILD;
# ZAMIANKA_WINDOWS_SUITE=0 leaves it out). Arguments go to the ctest runs of
# the two Linux suites and of the programs under node.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" test
build=$(cd "${ZAMIANKA_BUILD:-$root/build}" && pwd)
(cd "$build" && ctest --output-on-failure -j2 "$@")

if [ "${ZAMIANKA_SANITIZE_SUITE:-1}" != 0 ]; then
  sanitize_build=${ZAMIANKA_SANITIZE_BUILD:-$root/build-sanitize}
  # The data and its generators are the same in both builds, so the second takes
  # them from the first; the benchmarks are not run by the suite.
  ZAMIANKA_BUILD=$sanitize_build ZAMIANKA_CMAKE_ARGS="${ZAMIANKA_CMAKE_ARGS:-} -DZAMIANKA_SANITIZE=ON \
-DZAMIANKA_DATA_BUILD=$build -DZAMIANKA_BENCHMARKS=OFF" \
    "$root/tools/setup.sh" test
  (cd "$sanitize_build" && ctest --output-on-failure -j2 "$@")
fi

# The browser build, played in headless Chromium (ZAMIANKA_WEB_SUITE=0 leaves it
# out); its first menu frame is compared with the one the desktop suite's robot saw.
# Before it, the test programs built with the browser build's compiler and
# libraries, run under node, less what cannot run there (tests/web/node_skips.txt).
if [ "${ZAMIANKA_WEB_SUITE:-1}" != 0 ]; then
  ZAMIANKA_WEB_TESTS=ON "$root/tools/setup.sh" web
  web_build=${ZAMIANKA_WEB_BUILD:-$root/build-web}
  (cd "$web_build/node" && ctest --output-on-failure -j2 "$@")
  "$root/tests/web/web_e2e.sh" "$web_build/site" "$build/e2e-artifacts/robot/menu.png" "$web_build/e2e-artifacts"
fi

# The Windows game: its test programs and the installed game played, under wine
# (ZAMIANKA_WINDOWS_SUITE=0 leaves it out).
if [ "${ZAMIANKA_WINDOWS_SUITE:-1}" != 0 ]; then
  windows_build=${ZAMIANKA_WINDOWS_BUILD:-$root/build-windows}
  ZAMIANKA_DATA_BUILD=$build ZAMIANKA_WINDOWS_BUILD=$windows_build ZAMIANKA_WINDOWS_TESTS=ON \
    "$root/tools/setup.sh" windows
  # The cross-built test programs, each run under wine in the build's own prefix.
  ZAMIANKA_WINEPREFIX=$windows_build/game/wine "$root/tests/windows/wine_run.sh" wineboot -i >/dev/null 2>&1
  (cd "$windows_build/game" && ctest --output-on-failure -j2)
  WINEPREFIX=$windows_build/game/wine wineserver -k 2>/dev/null || true
  # Their processes that end at once (a death test's, a second game's) leave the
  # temporary folders they made; the next run would add as much again.
  rm -rf "$windows_build"/game/wine/drive_c/users/*/Temp/zamianka-*
  bash "$root/tests/windows/wine_e2e.sh" "$windows_build" "$build/e2e-artifacts" "$build"
fi
