#!/usr/bin/env bash
# Fetches the Debian source packages that the cross-built games (Windows, the
# browser) build their libraries from, into CACHE_DIR/src, skipping any that is
# there already; adds a deb-src entry beside Debian's own when apt has none.
# Usage: tools/deps/fetch_sources.sh CACHE_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 CACHE_DIR" >&2; exit 2; }
mkdir -p "$1/src"
src=$(cd "$1/src" && pwd)

packages=(libsdl2 libsdl2-mixer allegro4.4 libjpeg-turbo libpng1.6 zlib)

# A package counts as fetched once its unpacked tree and its .dsc are both there;
# an interrupted fetch leaves no tree behind its name (it is unpacked elsewhere first).
fetched() {
  compgen -G "$src/$1_*.dsc" >/dev/null && [ -f "$src/$1.dir" ] && [ -d "$src/$(cat "$src/$1.dir")" ]
}

missing=()
for p in "${packages[@]}"; do
  fetched "$p" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

command -v dpkg-source >/dev/null || {
  [ "$(id -u)" -eq 0 ] || { echo "fetching sources needs dpkg-dev; run as root: apt-get install -y dpkg-dev" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq dpkg-dev
}

# The source entries are Debian's own binary entries with Types: deb-src, so that
# they name the same mirrors and suites.
has_deb_src() {
  grep -rqsE '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! has_deb_src; then
  sources=/etc/apt/sources.list.d/debian.sources
  [ -f "$sources" ] || { echo "no deb-src entry and no $sources to make one from" >&2; exit 1; }
  [ "$(id -u)" -eq 0 ] || { echo "apt has no deb-src entry; run as root to add one beside $sources" >&2; exit 1; }
  sed -E 's/^Types:.*/Types: deb-src/' "$sources" >/etc/apt/sources.list.d/debian-src.sources
  apt-get update -qq
elif [ -z "$(apt-cache showsrc zlib 2>/dev/null)" ] && [ "$(id -u)" -eq 0 ]; then
  # An entry whose lists were never fetched.
  apt-get update -qq
fi

for p in "${missing[@]}"; do
  work=$(mktemp -d "$src/.fetch-$p.XXXXXX")
  (cd "$work" && apt-get source -qq "$p" >/dev/null) || {
    echo "apt-get source $p failed" >&2; exit 1; }
  tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | head -n1)
  [ -n "$tree" ] || { echo "apt-get source $p unpacked nothing" >&2; exit 1; }
  rm -rf "${src:?}/$tree"
  mv "$work"/* "$src/"
  rmdir "$work"
  echo "$tree" >"$src/$p.dir"
done
