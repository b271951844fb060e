#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need; only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev
  libopenal-dev libsndfile1-dev
  libssl-dev
  libcurl4-openssl-dev libcpp-httplib-dev libmicrohttpd-dev nginx-light iproute2
  libsqlite3-dev libpq-dev postgresql chromium curl
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick libx11-dev
  mono-mcs mono-runtime
  clang libclang-rt-14-dev
  freecell-solver-bin
  default-jdk-headless libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # Waits for another install that holds the package lock instead of failing at once.
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -q
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi
