#!/bin/sh
# Draws the table in a landscape window (1920 × 1080) into docs/landscape.png: a few moves
# in, the first key of a keyboard move pending so that its frame shows.
# Usage: scripts/landscape-screenshot.sh [BUILD_DIR]   (default build/debug)
set -eu
cd "$(dirname "$0")/.."
game="${1:-build/debug}/game/freecell"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
answers=$("$game" --headless --seed 3 --data-dir "$data" 2>/dev/null <<EOS
resize 1920 1080
wait 1
tapbutton Play
wait 1
key back
wait 2.5
key 8
key a
wait 1
key 2
wait 0.2
screenshot docs/landscape.png
quit
EOS
)
if printf '%s\n' "$answers" | grep -q '"ok":false'; then
    printf '%s\n' "$answers" | grep '"ok":false' >&2
    exit 1
fi
echo "docs/landscape.png"
