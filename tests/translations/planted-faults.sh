#!/usr/bin/env bash
# Copies the texts' sources, plants one fault at a time in the copy and expects the check to
# fail naming it: a text shown without the translation, a marked text missing from the
# template, a PO file without a translation, and one msgfmt -c rejects.
set -euo pipefail
root="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

fresh_copy() {
  rm -rf "$work/copy"
  mkdir -p "$work/copy/content" "$work/copy/scripts"
  cp -r "$root/game" "$root/engine" "$work/copy/"
  cp -r "$root/content/locale" "$work/copy/content/"
  cp "$root/scripts/update-translations.sh" "$work/copy/scripts/"
}
check() { "$work/copy/scripts/update-translations.sh" --check "$work/copy" >"$work/out" 2>&1; }
expect_failure() {  # WHAT EXPECTED-TEXT
  if check; then
    echo "FAIL: $1 passed the check" >&2; status=1
  elif ! grep -qF -- "$2" "$work/out"; then
    echo "FAIL: $1 failed without naming \"$2\":" >&2; cat "$work/out" >&2; status=1
  else
    echo "ok: $1"
  fi
}

fresh_copy
check || { echo "FAIL: the unchanged copy does not pass:" >&2; cat "$work/out" >&2; exit 1; }

fresh_copy
printf '\nvoid PlantedLabel(engine::Text* label) { label->SetText("A planted unmarked text"); }\n' \
  >>"$work/copy/game/interface/ThemeItem.cpp"
expect_failure "an unmarked text" "A planted unmarked text"

fresh_copy
printf '\nvoid PlantedAlert() { Alert::ShowAlert(engine::Tr("Planted title"), "Planted message", false, 0, false, nullptr); }\n' \
  >>"$work/copy/game/leaderboards/GKManager_Screens.cpp"
expect_failure "an unmarked alert message" "Planted message"

fresh_copy
printf '\nconst char* kPlanted = N_("A planted marked text");\n' >>"$work/copy/game/screens/DesignMenu.cpp"
expect_failure "a marked text the template lacks" "A planted marked text"

fresh_copy
sed -i '/^msgid "Not enough gold"$/{n;s/^msgstr .*/msgstr ""/}' "$work/copy/content/locale/pl.po"
expect_failure "an untranslated entry" "Not enough gold"

fresh_copy
sed -i '/^"Last-Translator: /d' "$work/copy/content/locale/ru.po"
expect_failure "a header field missing" "Last-Translator"

fresh_copy
sed -i '/^msgid "You have {0} win."$/,/^$/{/^msgstr\[2\]/d}' "$work/copy/content/locale/ru.po"
expect_failure "a plural form missing" "ru.po"

exit $status
