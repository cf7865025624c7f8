#!/usr/bin/env bash
# Sets up what playing needs and starts the game in its build folder, beside its data.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh" play
cd "${ZAMIANKA_BUILD:-$root/build}"
exec ./zamianka
