#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs the Debian packages the game needs
# when they are missing, then configures and builds it in build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  cmake make g++ pkg-config
  liballegro4-dev libloadpng4-dev libjpgalleg4-dev libsdl2-mixer-dev
  libcairo2-dev libfreetype-dev libvorbis-dev libjpeg62-turbo-dev fonts-dejavu-core fonts-liberation
  libgtest-dev xvfb xdotool x11-apps imagemagick desktop-file-utils appstream
  python3-pil python3-numpy
  clang libclang-rt-14-dev libbenchmark-dev libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "zamianka needs these packages; run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build=${ZAMIANKA_BUILD:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZAMIANKA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
