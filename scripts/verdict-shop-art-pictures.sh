#!/usr/bin/env bash
# Photographs the still-winnable mark, the theme shop and the card art with one build into
# OUT (the mark on an ordinary deal and on deal 11982 that cannot be won, the shop, the main
# menu's fanned aces enlarged, the court cards). Given two builds (before and after a change),
# lays each pair side by side into docs/polish/.
# Usage: scripts/verdict-shop-art-pictures.sh BUILD_DIR OUT
#        scripts/verdict-shop-art-pictures.sh --compare BEFORE_BUILD AFTER_BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
command -v convert >/dev/null || apt-get install -y imagemagick >/dev/null

shoot_all() {  # BUILD OUT
  local build=$1 out=$2 work
  work=$(mktemp -d)
  mkdir -p "$out"
  game="$build/game/freecell"
  mkdir -p "$work/mark" "$work/lost" "$work/shop"
  echo '{"winnableMarkEnabled": true}' >"$work/mark/Preferences.json"
  cp "$work/mark/Preferences.json" "$work/lost/Preferences.json"
  # A development build reads Settings.json unchecked: gold and wins for the shop.
  cat >"$work/shop/Settings.json" <<JSON
{"appBuildVersion": "-", "sfxVolume": 1.0, "musicVolume": 0.35, "ldb_playerName": "",
 "ldb_secretCode": "", "hashOfContents": "", "bestScore": 0, "totalWins": 12, "goldAmount": 3000,
 "autoHintEnabled": true, "autoCompleteEnabled": true, "tapToMoveEnabled": true,
 "currentLanguage": 10, "tutorialShown": true, "lastDailyGiftDateString": null,
 "selectedTheme_Background": "Green", "selectedTheme_Cards": "Classic",
 "unlockedThemes_Backgrounds": ["Green", "Slate"], "unlockedThemes_Cards": ["Classic", "Modern"]}
JSON
  cp "$work/shop/Settings.json" "$work/mark/Settings.json"
  cp "$work/shop/Settings.json" "$work/lost/Settings.json"
  printf 'wait 1\ntapbutton Play\nwait 1\ntapbutton Play\nwait 3\nscreenshot %s\nquit\n' "$work/mark.png" |
    "$game" --headless --seed 3 --data-dir "$work/mark" >/dev/null
  printf 'wait 1\ntapbutton Play\nwait 3\nscreenshot %s\nquit\n' "$work/lost.png" |
    "$game" --headless --seed 3 --deal 11982 --data-dir "$work/lost" >/dev/null
  printf 'wait 1\ntapbutton Themes\nwait 1\nscreenshot %s\nquit\n' "$out/theme-shop.png" |
    "$game" --headless --seed 1 --data-dir "$work/shop" >/dev/null
  printf 'wait 1\nscreenshot %s\nquit\n' "$work/main.png" |
    "$game" --headless --seed 1 --data-dir "$work/shop" >/dev/null
  # The top bar and the bottom panel of both tables (a winnable deal above, deal 11982 below).
  for table in mark lost; do
    convert "$work/$table.png" -crop 1152x170+0+0 +repage "$work/$table-top.png"
    convert "$work/$table.png" -crop 1152x230+0+1818 +repage "$work/$table-bottom.png"
    convert "$work/$table-top.png" "$work/$table-bottom.png" -append -bordercolor '#808080' -border 0x4 \
      "$work/$table-bars.png"
  done
  convert "$work/mark-bars.png" "$work/lost-bars.png" -append "$out/winnable-mark.png"
  # The fanned aces at twice their size, where jagged edges show.
  convert "$work/main.png" -crop 800x400+176+140 +repage -filter point -resize 200% "$out/menu-aces.png"
  # The court cards of the classic design at their full size: J, Q, K of hearts, K of clubs.
  "$build/tools/cardgen/cardgen" --fonts content/fonts --out "$work/gen" --design classic
  faces="$work/gen/cards/classic"
  convert "$faces/49.png" "$faces/51.png" "$faces/50.png" "$faces/11.png" +append "$out/court-cards.png"
  rm -rf "$work"
}

if [ "${1:-}" = --compare ]; then
  before=$(mktemp -d) after=$(mktemp -d)
  shoot_all "$2" "$before"
  shoot_all "$3" "$after"
  for picture in winnable-mark theme-shop menu-aces court-cards; do
    cp "$before/$picture.png" "docs/polish/$picture-before.png"
    cp "$after/$picture.png" "docs/polish/$picture-after.png"
    # Before on the left, after on the right, a grey band between them.
    convert "$before/$picture.png" \( "$after/$picture.png" -background '#808080' -splice 16x0 \) \
      +append "docs/polish/$picture-before-after.png"
  done
  rm -rf "$before" "$after"
  echo "pictures in docs/polish"
else
  shoot_all "$1" "$2"
fi
