#!/usr/bin/env bash
# Builds the Debian package, installs it into a fresh Debian root (debootstrap, chroot) and
# checks that the installed game answers --version and plays a headless game there, and that
# the leaderboard service is installed with its systemd unit.
# Usage: scripts/test-package.sh [ROOT_FOLDER]   (needs root; a few minutes on first run)
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-/tmp/freecell-package-root}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

scripts/package.sh
deb=$(ls build/release/freecell_*.deb | head -n 1)
dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q "install ok installed" ||
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends debootstrap

mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
if [ ! -x "$root/usr/bin/apt-get" ]; then
  $sudo rm -rf "$root"
  $sudo debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}"
fi

cleanup() { $sudo umount "$root/proc" 2>/dev/null || true; }
trap cleanup EXIT
$sudo mount -t proc proc "$root/proc"
$sudo cp "$deb" "$root/tmp/freecell.deb"
$sudo chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get -q update
$sudo chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/freecell.deb

echo "== installed: $($sudo chroot "$root" freecell --version)"
$sudo chroot "$root" test -f /usr/share/applications/freecell.desktop
$sudo chroot "$root" test -f /usr/share/icons/hicolor/256x256/apps/freecell.png
$sudo chroot "$root" test -f /lib/systemd/system/freecell-leaderboards.service
$sudo chroot "$root" rm -f /tmp/boards.sqlite
echo "== installed service: $($sudo chroot "$root" freecell-leaderboards --db /tmp/boards.sqlite new-board Test | head -n 1 | cut -c1-8)…"
# From the main menu to the table, past the first launch's tutorial.
state=$(printf 'wait 1\ntapbutton Play\nwait 1\nkey back\nwait 3\nstate\nquit\n' |
        $sudo chroot "$root" env HOME=/tmp freecell --headless --seed 1 --data-dir /tmp/freecell-data | sed -n 6p)
cards=$(printf '%s' "$state" | python3 -c 'import json,sys; s=json.load(sys.stdin); print(sum(len(c) for c in s["columns"]))')
echo "== headless game in the fresh root: $cards cards dealt"
[ "$cards" = 52 ]
echo "== package test passed"
