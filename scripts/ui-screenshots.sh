#!/bin/sh
# Draws the main menu and every popup of the app, in English and in German, into docs/ui/,
# and the English table into docs/screenshot.png.
# Usage: scripts/ui-screenshots.sh [BUILD_DIR]   (default build/debug)
set -eu
cd "$(dirname "$0")/.."
game="${1:-build/debug}/game/freecell"
out=docs/ui
mkdir -p "$out"
for language in en de; do
    data=$(mktemp -d)
    # A fixed seed deals a known deal, so "dragcard" below makes a move.
    "$game" --headless --seed 3 --language "$language" --data-dir "$data" > /dev/null 2>&1 <<EOS
wait 1
screenshot $out/main-$language.png
tapbutton Settings
wait 1
screenshot $out/settings-$language.png
tapbutton Language
wait 1
screenshot $out/language-$language.png
key back
wait 1
tapbutton Play
wait 1
screenshot $out/tutorial-$language.png
key back
wait 4
screenshot $data/table.png
tapbutton Menu
wait 1
screenshot $out/game-menu-$language.png
key back
wait 1
key back
wait 1
screenshot $out/pause-$language.png
key back
wait 1
dragcard 4C cell1
wait 1
tapbutton Menu
wait 1
tapbutton NewGame
wait 1
screenshot $out/confirmation-$language.png
quit
EOS
    if [ "$language" = en ]; then cp "$data/table.png" docs/screenshot.png; fi
    rm -rf "$data"
done
echo "screenshots in $out"
