#!/usr/bin/env bash
# Sets up what playing needs and starts the game in its build folder, beside its
# data; with "web", builds the game's site and serves it on 127.0.0.1 for a
# browser on this computer, printing the address.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = web ]; then
  "$root/tools/setup.sh" web
  echo "zamianka: open the address below in a browser; Ctrl+C stops the server"
  exec node "$root/tools/web/serve.mjs" "${ZAMIANKA_WEB_BUILD:-$root/build-web}/site" "${ZAMIANKA_WEB_PORT:-8080}"
fi
"$root/tools/setup.sh" play
cd "${ZAMIANKA_BUILD:-$root/build}"
exec ./zamianka
