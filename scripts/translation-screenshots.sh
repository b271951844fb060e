#!/usr/bin/env bash
# Writes the pictures of docs/translations from a Debug build (scripts/build.sh Debug first):
# the theme shop in Russian and in Polish, and its not-enough-wins popup, whose count takes
# the language's plural form (22 победы, 5 побед; 2 zwycięstwa, 5 zwycięstw).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/debug
out=docs/translations
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A development build reads Settings.json and does not check its hash: the language and the
# progress are set by writing it (the language as the game's SystemLanguage number).
settings() {  # DIR LANGUAGE GOLD WINS
  mkdir -p "$1"
  cat >"$1/Settings.json" <<JSON
{"appBuildVersion": "-", "sfxVolume": 1.0, "musicVolume": 0.35, "ldb_playerName": "",
 "ldb_secretCode": "", "hashOfContents": "", "bestScore": 0, "totalWins": $4, "goldAmount": $3,
 "autoHintEnabled": true, "autoCompleteEnabled": true, "tapToMoveEnabled": true,
 "currentLanguage": $2, "tutorialShown": true, "lastDailyGiftDateString": null,
 "selectedTheme_Background": "Green", "selectedTheme_Cards": "Classic",
 "unlockedThemes_Backgrounds": ["Green", "Slate"], "unlockedThemes_Cards": ["Classic", "Modern"]}
JSON
}
shoot() {  # DIR FILE [COMMANDS...]
  local dir=$1 file=$2
  shift 2
  { echo "wait 2"; printf '%s\n' "$@"; echo "screenshot $PWD/$file"; echo quit; } |
    "$build/game/freecell" --headless --seed 1 --data-dir "$dir" >/dev/null
}
night="tapnode RootCanvas/MenuDesign/Content/Panel/Body/Backgrounds/Night"

for language in "ru 30" "pl 27"; do
  set -- $language
  for wins in 22 5; do
    settings "$work/$1-$wins" "$2" 1200 "$wins"
    shoot "$work/$1-$wins" "$out/shop-$1-$wins-wins.png" "tapbutton $([ "$1" = ru ] && echo Темы || echo Motywy)" "wait 1" \
      "$night" "wait 1"
  done
  shoot "$work/$1-22" "$out/shop-$1.png" "tapbutton $([ "$1" = ru ] && echo Темы || echo Motywy)" "wait 1"
done
echo "wrote $out"
