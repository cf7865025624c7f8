#!/usr/bin/env bash
# Sets everything up and starts the game in its build folder, beside its data.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
cd "${ZAMIANKA_BUILD:-$root/build}"
exec ./zamianka
