#!/usr/bin/env bash
# Writes the pictures of docs/themes from a Debug build (scripts/build.sh Debug first): a
# contact sheet of every card design (all faces, and columns of covered cards), one of the
# backgrounds, the design menu, and the table in a few of the designs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/debug
out=docs/themes
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/cardgen/cardgen" --fonts content/fonts --contact-sheets "$work/sheets"
for sheet in "$work"/sheets/*.png; do
  name=$(basename "$sheet" .png)
  cp "$sheet" "$out/cards-${name/_covered/-covered}.png"
done
"$build/tools/uigen/uigen" --fonts content/fonts --contact-sheets "$work/sheets"
cp "$work/sheets/backgrounds.png" "$out/backgrounds.png"

# A development build reads Settings.json and does not check its hash: progress and the
# selected themes are set by writing it.
settings() {  # DIR GOLD WINS BACKGROUND CARDS
  mkdir -p "$1"
  cat >"$1/Settings.json" <<JSON
{"appBuildVersion": "-", "sfxVolume": 1.0, "musicVolume": 0.35, "ldb_playerName": "",
 "ldb_secretCode": "", "hashOfContents": "", "bestScore": 0, "totalWins": $3, "goldAmount": $2,
 "autoHintEnabled": true, "autoCompleteEnabled": true, "tapToMoveEnabled": true,
 "currentLanguage": 10, "tutorialShown": true, "lastDailyGiftDateString": null,
 "selectedTheme_Background": "$4", "selectedTheme_Cards": "$5",
 "unlockedThemes_Backgrounds": ["Green", "Slate", "$4"], "unlockedThemes_Cards": ["Classic", "Modern", "$5"]}
JSON
}
shoot() {  # DIR FILE [COMMANDS...]
  local dir=$1 file=$2
  shift 2
  { echo "wait 2"; printf '%s\n' "$@"; echo "screenshot $PWD/$file"; echo quit; } |
    "$build/game/freecell" --headless --seed 1 --data-dir "$dir" >/dev/null
}

# The shop opens from the main menu; Play there asks the level of a new deal, then deals it.
settings "$work/menu" 1200 12 Green Classic
shoot "$work/menu" "$out/menu.png" "tapbutton Themes" "wait 1"
shoot "$work/menu" "$out/menu-buying.png" "tapbutton Themes" "wait 1" \
  "tapnode RootCanvas/MenuDesign/Content/Panel/Body/Cards/Midnight" "wait 1"
for combo in "Night Midnight" "Wood Vintage" "Slate FourColour" "Leather Modern" "Marble Minimal"; do
  set -- $combo
  settings "$work/$1" 0 0 "$1" "$2"
  shoot "$work/$1" "$out/table-$1-$2.png" "tapbutton Play" "wait 1" "tapbutton Play" "wait 3"
done
echo "wrote $out"
