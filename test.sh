#!/usr/bin/env bash
# Sets everything up and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
cd "${ZAMIANKA_BUILD:-$root/build}"
ctest --output-on-failure -j2 "$@"
