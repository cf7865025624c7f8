#!/usr/bin/env bash
# Runs wait_bench under an X server of its own, for one game or several side by
# side (say an older build's next to this one's): the waits of the menu, the
# sheet's rebuild and the next round (see wait_bench.cpp).
# Usage, from the build folder: bench/wait_bench.sh GAME [GAME...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 GAME [GAME...]" >&2; exit 2; }
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$data/CMakeCache.txt")
source "$source_dir/tests/e2e/x_server.sh"
fd_file=$(mktemp)
xvfb=
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -f "$fd_file"' EXIT
x_server_start xvfb "$fd_file" /dev/null
export SDL_AUDIODRIVER=dummy
"$here/wait_bench" "$data" "$@"
