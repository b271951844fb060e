#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need; only what is missing.
#   scripts/install-deps.sh          for this machine
#   scripts/install-deps.sh ARCH     also a cross build for ARCH (arm64, armhf): the cross
#                                    compiler, qemu, and the target's libraries (multiarch)
set -euo pipefail

# The libraries the game, the service and the tests link, as -dev packages.
libraries=(
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev
  libopenal-dev libsndfile1-dev
  libssl-dev
  libcurl4-openssl-dev libcpp-httplib-dev libmicrohttpd-dev
  libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev
)
# (The cross compiler: the Android build is configured for an ARM target in the tests.)
packages=(
  build-essential cmake ninja-build pkg-config
  "${libraries[@]}"
  g++-aarch64-linux-gnu
  libpq-dev postgresql chromium curl nginx-light iproute2
  nlohmann-json3-dev
  xvfb xauth xdotool imagemagick
  mono-mcs mono-runtime
  clang libclang-rt-14-dev
  freecell-solver-bin
  default-jdk-headless libxml2-utils
  appstream desktop-file-utils man-db
  gettext
)

arch="${1:-}"
if [ -n "$arch" ]; then
  case "$arch" in
    arm64) compiler=g++-aarch64-linux-gnu ;;
    armhf) compiler=g++-arm-linux-gnueabihf ;;
    *) echo "usage: $0 [arm64|armhf]" >&2; exit 2 ;;
  esac
  # libpq-dev is left out: it cannot be installed beside this machine's (scripts/test-arm.sh
  # unpacks the target's copy); its library libpq5 can.
  packages+=("$compiler" qemu-user-static "libpq5:$arch")
  for p in "${libraries[@]}"; do packages+=("$p:$arch"); done
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ -n "$arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
  $sudo dpkg --add-architecture "$arch"
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Waits for another install that holds the package lock instead of failing at once.
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi
