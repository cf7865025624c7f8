#!/usr/bin/env bash
# Runs a cross-built test program under wine, in the Windows build's own wine
# prefix (made at the first run), with the names of the test's files in UTF-8:
# CTest's emulator for the Windows build.
# Usage: wine_run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=${ZAMIANKA_WINEPREFIX:?the Windows build names its wine prefix} WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
exec wine "$@"
