#!/usr/bin/env bash
# Builds the two Debian packages, runs lintian on them, installs both into a fresh Debian root
# (debootstrap, chroot) and checks there that the installed game plays a headless game, its
# manual page shows, and the installed service answers a board request.
# Usage: scripts/test-package.sh [ROOT_FOLDER]   (needs root; a few minutes on first run)
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-/tmp/freecell-package-root}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

scripts/package.sh
game=$(ls build/package/freecell_*.deb | head -n 1)
service=$(ls build/package/freecell-leaderboards_*.deb | head -n 1)
for p in debootstrap lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "$p"
done

# Errors and warnings fail the test; lintian's information and pedantic notes do not.
echo "== lintian"
lintian --fail-on error,warning --tag-display-limit 0 build/package/*.deb

mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
if [ ! -x "$root/usr/bin/apt-get" ]; then
  $sudo rm -rf "$root"
  $sudo debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}"
fi

cleanup() {
  $sudo chroot "$root" sh -c 'kill $(cat /tmp/service.pid 2>/dev/null) 2>/dev/null' || true
  $sudo umount "$root/proc" 2>/dev/null || true
}
trap cleanup EXIT
$sudo mount -t proc proc "$root/proc"
$sudo cp "$game" "$root/tmp/freecell.deb"
$sudo cp "$service" "$root/tmp/freecell-leaderboards.deb"
$sudo chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get -q update
$sudo chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q man-db curl \
  /tmp/freecell.deb /tmp/freecell-leaderboards.deb

echo "== installed: $($sudo chroot "$root" /usr/games/freecell --version)"
$sudo chroot "$root" test -f /usr/share/applications/freecell.desktop
$sudo chroot "$root" test -f /usr/share/metainfo/games.zelk.freecell.metainfo.xml
$sudo chroot "$root" test -f /usr/share/icons/hicolor/256x256/apps/freecell.png
$sudo chroot "$root" test -f /lib/systemd/system/freecell-leaderboards.service
$sudo chroot "$root" test -e /usr/share/freecell/content/fonts/DejaVuSans.ttf
echo "== man freecell: $($sudo chroot "$root" env MANWIDTH=80 man 6 freecell 2>/dev/null | sed -n 4p | xargs)"
echo "== man freecell-leaderboards: $($sudo chroot "$root" env MANWIDTH=80 man freecell-leaderboards 2>/dev/null | sed -n 4p | xargs)"

# From the main menu to the table, past the first launch's tutorial.
state=$(printf 'wait 1\ntapbutton Play\nwait 1\nkey back\nwait 3\nstate\nquit\n' |
        $sudo chroot "$root" env HOME=/tmp /usr/games/freecell --headless --seed 1 --data-dir /tmp/freecell-data | sed -n 6p)
cards=$(printf '%s' "$state" | python3 -c 'import json,sys; s=json.load(sys.stdin); print(sum(len(c) for c in s["columns"]))')
echo "== headless game in the fresh root: $cards cards dealt"
[ "$cards" = 52 ]

# The installed service: a board, a score written with its private code and read back.
$sudo chroot "$root" rm -f /tmp/boards.sqlite
codes=$($sudo chroot "$root" freecell-leaderboards --db /tmp/boards.sqlite new-board Test)
private=$(printf '%s\n' "$codes" | grep -io 'private[^A-Za-z0-9]*[A-Za-z0-9_-]*' | head -n 1 | grep -o '[A-Za-z0-9_-]*$')
public=$(printf '%s\n' "$codes" | grep -io 'public[^A-Za-z0-9]*[A-Za-z0-9_-]*' | head -n 1 | grep -o '[A-Za-z0-9_-]*$')
$sudo chroot "$root" sh -c 'freecell-leaderboards --db /tmp/boards.sqlite --port 18787 >/tmp/service.log 2>&1 & echo $! > /tmp/service.pid'
for _ in $(seq 50); do
  $sudo chroot "$root" curl -s -o /dev/null http://127.0.0.1:18787/ && break
  sleep 0.1
done
$sudo chroot "$root" curl -s -f "http://127.0.0.1:18787/lb/$private/add/Packaged/4242/95/installed" >/dev/null
board=$($sudo chroot "$root" curl -s -f "http://127.0.0.1:18787/lb/$public/pipe-seconds")
echo "== installed service's board: $board"
grep -q '^Packaged|4242|95|installed|' <<<"$board"
echo "== package test passed"
