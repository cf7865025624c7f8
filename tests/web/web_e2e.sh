#!/usr/bin/env bash
# The browser build's test: serves the site on 127.0.0.1 and lets the web robot
# play it in headless Chromium, its first menu frame compared with the one the
# desktop robot saw.
# Usage: tests/web/web_e2e.sh SITE_DIR DESKTOP_MENU_PNG ARTIFACTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
site=$1 menu=$2 artifacts=$3
[ -f "$menu" ] || { echo "web test: no desktop menu frame at $menu (the desktop suite's robot saves it)" >&2; exit 1; }
mkdir -p "$artifacts"

address_file=$(mktemp)
node "$root/tools/web/serve.mjs" "$site" 0 >"$address_file" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$address_file"' EXIT
for _ in $(seq 100); do
  [ -s "$address_file" ] && break
  sleep 0.05
done
address=$(head -n1 "$address_file")
[ -n "$address" ] || { echo "web test: the server did not start" >&2; exit 1; }
timeout 300 node "$here/web_e2e.mjs" "$address" "$menu" "$artifacts" "$(cd "$site" && pwd)"
