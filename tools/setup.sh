# Shared by ./play and ./check: install the missing Debian packages, then configure and build a preset.
# Sourced, not run. Expects ROOT to be the project folder.

stelvane_install_packages() {
  local wanted missing=()
  wanted=$(grep -v '^\s*#' "$ROOT/packages.txt" | awk 'NF {print $1}')
  for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

stelvane_build() {
  local preset=$1
  export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
  local dir=build
  [ "$preset" = sanitize ] && dir=build-sanitize
  if [ ! -f "$ROOT/$dir/build.ninja" ]; then
    echo "Configuring ($preset)"
    cmake --preset "$preset" -S "$ROOT" >/dev/null || return 1
  fi
  echo "Building and baking ($preset)"
  cmake --build --preset "$preset" || return 1
}
