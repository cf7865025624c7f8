#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build's suite, then the
# same suite built with the address, leak and undefined-behaviour sanitizers
# (in build-sanitize/, or ZAMIANKA_SANITIZE_BUILD; ZAMIANKA_SANITIZE_SUITE=0
# leaves it out). Arguments go to both ctest runs.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" test
(cd "${ZAMIANKA_BUILD:-$root/build}" && ctest --output-on-failure -j2 "$@")

if [ "${ZAMIANKA_SANITIZE_SUITE:-1}" != 0 ]; then
  sanitize_build=${ZAMIANKA_SANITIZE_BUILD:-$root/build-sanitize}
  ZAMIANKA_BUILD=$sanitize_build ZAMIANKA_CMAKE_ARGS="${ZAMIANKA_CMAKE_ARGS:-} -DZAMIANKA_SANITIZE=ON" \
    "$root/tools/setup.sh" test
  (cd "$sanitize_build" && ctest --output-on-failure -j2 "$@")
fi
