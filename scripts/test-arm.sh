#!/usr/bin/env bash
# Builds the whole tree for ARM with Debian's cross compiler (warnings as errors) and runs
# every test under qemu, as a phone's processor would run them.
#   scripts/test-arm.sh arm64|armhf [BUILD_TYPE]     (Release by default; Debug is slow under qemu)
set -euo pipefail
cd "$(dirname "$0")/.."
arch="${1:-}"
type="${2:-Release}"
case "$arch" in
  arm64) triplet=aarch64-linux-gnu qemu=aarch64 ;;
  armhf) triplet=arm-linux-gnueabihf qemu=arm ;;
  *) echo "usage: $0 arm64|armhf [BUILD_TYPE]" >&2; exit 2 ;;
esac
scripts/install-deps.sh "$arch"
dir="build/$arch-${type,,}"
mkdir -p "$dir"

# The target's libpq-dev, unpacked (it cannot be installed beside this machine's): its headers
# differ between processors, its library is the target's installed libpq5.
# (cmake/CrossDebian.cmake finds it there).
libpq="build/target-libpq/$triplet"
if [ ! -f "$libpq/usr/lib/$triplet/pkgconfig/libpq.pc" ]; then
  rm -rf "$libpq" && mkdir -p "$libpq/debs"
  (cd "$libpq/debs" && apt-get download "libpq-dev:$arch" 2>/dev/null)
  dpkg-deb -x "$libpq"/debs/libpq-dev_*.deb "$libpq"
  root="$(cd "$libpq" && pwd)"
  ln -sf "$(readlink -f "/usr/lib/$triplet/libpq.so.5")" "$libpq/usr/lib/$triplet/libpq.so"
  sed -i "s|^prefix=.*|prefix=$root/usr|" "$libpq/usr/lib/$triplet/pkgconfig/libpq.pc"
fi

start=$SECONDS
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-$arch.cmake" \
  -DCMAKE_BUILD_TYPE="$type" -DFREECELL_WERROR=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"
built=$SECONDS

# Tests that start the game as a child process exec an ARM program: qemu is registered for
# ARM programs in a user and mount namespace of this run only, so the host is left as it was.
# The namespace maps every user one to one (the PostgreSQL tests run the server as postgres).
sync="$(mktemp -u)"
mkfifo "$sync"
trap 'rm -f "$sync"' EXIT
unshare --user --mount bash -euo pipefail -c '
  read -r _ < "$1"
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  grep -v "^#" "/usr/lib/binfmt.d/qemu-$2.conf" > /proc/sys/fs/binfmt_misc/register
  ctest --test-dir "$3" --output-on-failure -j "$(nproc)"
' _ "$sync" "$qemu" "$dir" &
tests=$!
until [ "$(readlink /proc/$tests/ns/user)" != "$(readlink /proc/self/ns/user)" ]; do sleep 0.05; done
echo "0 0 65536" > "/proc/$tests/uid_map"
echo "0 0 65536" > "/proc/$tests/gid_map"
echo go > "$sync"
wait "$tests"
echo "test-arm $arch: built in $((built - start)) s, tested in $((SECONDS - built)) s"
