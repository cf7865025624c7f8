# Shared by the libraries' builds for Windows and the browser (sourced): the
# Debian sources fetched once into CACHE_DIR/src, and the folders each build
# keeps its own work in.
deps_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# deps_begin KIND CACHE_DIR (the script's own arguments after KIND): fetches
# the sources, then sets cache, src, out (CACHE_DIR/KIND), prefix (out/prefix,
# where the libraries are installed) and jobs.
deps_begin() {
  local kind=$1
  shift
  [ $# -eq 1 ] || { echo "usage: $0 CACHE_DIR" >&2; exit 2; }
  "$deps_tools/fetch_sources.sh" "$1"
  cache=$(cd "$1" && pwd)
  src=$cache/src
  out=$cache/$kind
  prefix=$out/prefix
  jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
}

# The unpacked tree of a fetched source package.
tree_of() {
  echo "$src/$(cat "$src/$1.dir")"
}
