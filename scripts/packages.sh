# shellcheck shell=bash
# The Debian 12 packages that Slipway needs, and the function that installs them. Sourced by the
# other scripts.

TOOL_PACKAGES=(g++ cmake ninja-build pkg-config python3 openssl ca-certificates)
LIBRARY_PACKAGES=(libssl-dev zlib1g-dev libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev
  libglm-dev libsqlite3-dev libsqlitecpp-dev libcli11-dev)
TEST_LIBRARY_PACKAGES=(libgtest-dev libgmock-dev libcpp-httplib-dev libbrotli-dev)
WINDOW_PACKAGES=(libsdl2-dev libx11-dev libimgui-dev libstb-dev fonts-dejavu-core)

BUILD_PACKAGES=("${TOOL_PACKAGES[@]}" "${LIBRARY_PACKAGES[@]}" "${WINDOW_PACKAGES[@]}")
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" "${TEST_LIBRARY_PACKAGES[@]}" gzip
  xvfb xdotool wmctrl openbox x11-xserver-utils)

# Installs those of the named packages that are missing. Without apt it can only name them.
install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system. Make sure you have the equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  # One unreachable source must not stop an install that the others can serve.
  "${as_root[@]}" apt-get -q update >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -q install -y --no-install-recommends "${missing[@]}" >&2
}

# Configures and builds a CMake preset. Further arguments go to the build.
build_preset() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "build/$1" "${@:2}" >&2
}

# Runs the tests of a preset that has been built. Further arguments go to CTest.
run_tests() {
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
