#!/usr/bin/env bash
# Runs wait_bench under an X server of its own, for one game or several side by
# side (say an older build's next to this one's): the waits of the menu, the
# sheet's rebuild and the next round (see wait_bench.cpp).
# Usage, from the build folder: bench/wait_bench.sh GAME [GAME...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 GAME [GAME...]" >&2; exit 2; }
fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fd_file" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$fd_file"' EXIT
for _ in $(seq 100); do
  [ -s "$fd_file" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$fd_file")" SDL_AUDIODRIVER=dummy
"$here/wait_bench" "$data" "$@"
