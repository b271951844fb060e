#!/bin/sh
# Draws the difficulty choice into docs/: in the game menu, and the main menu's new game.
# Usage: scripts/difficulty-screenshots.sh [BUILD_DIR]   (default build/debug)
set -eu
cd "$(dirname "$0")/.."
game="${1:-build/debug}/game/freecell"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The first launch: the tutorial, then a deal; the game menu with Hard picked.
"$game" --headless --seed 5 --data-dir "$data" > /dev/null 2>&1 <<EOS
wait 1
tapbutton Play
wait 1
key back
wait 3
tapbutton Menu
wait 1
tapbutton Hard
wait 0.5
screenshot docs/difficulty-game-menu.png
key back
wait 1
tapbutton Main menu
wait 2
quit
EOS
# With no game to go on with, Play asks the level of the new one.
rm -f "$data/GameInProgress.json"
"$game" --headless --seed 5 --data-dir "$data" > /dev/null 2>&1 <<EOS
wait 1
tapbutton Play
wait 1
screenshot docs/difficulty-new-game.png
quit
EOS
echo "screenshots in docs/"
