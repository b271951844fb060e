#!/usr/bin/env bash
# The game's texts with GNU gettext's tools.
#   scripts/update-translations.sh [ROOT]          extracts content/locale/freecell.pot from the
#                                                  sources and merges it into every PO file
#   scripts/update-translations.sh --check [ROOT]  fails (listing why) when a text the player
#                                                  sees is not in the template, when a PO file
#                                                  differs from the template or lacks a
#                                                  translation, or when msgfmt -c objects
# ROOT is the source tree, this script's by default.
#
# A text is marked where it is written: Tr("...") translates it there, TrN("...", "...", n)
# picks a plural form, N_("...") marks one translated where it is shown. A literal handed
# straight to a function that shows text (SetText, ShowAlert, ...) is an unmarked text.
set -euo pipefail

check=false
if [[ "${1:-}" == --check ]]; then check=true; shift; fi
root="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
locale="$root/content/locale"
template="$locale/freecell.pot"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mapfile -t sources < <(cd "$root" && find game engine -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)

# Stable output: no source locations and no dates, so the template changes only with the texts.
extract() {  # OUTPUT KEYWORD...
  local output="$1"; shift
  (cd "$root" && xgettext --language=C++ --from-code=UTF-8 --keyword= "$@" --no-location --sort-output \
     --package-name=freecell --msgid-bugs-address=https://zelk.games/freecell \
     --add-comments=TRANSLATORS: -o "$output" "${sources[@]}") 2> >(grep -v 'Empty msgid\|gettext("") returns\|meta information' >&2)
  [[ -f "$output" ]] || : >"$output"  # xgettext writes nothing when it finds nothing
}
without_date() { grep -v '^"POT-Creation-Date: ' "$1" || true; }
# The English texts of a PO file's (or stdin's) entries, one a line; the header left out.
texts() {
  msgcat --no-wrap --no-location "${1:--}" | awk '
    function flush() { if (id != "") print id; id = ""; reading = 0 }
    /^msgid / { flush(); id = substr($0, 8, length($0) - 8); reading = 1; next }
    /^"/ && reading { id = id substr($0, 2, length($0) - 2); next }
    { reading = 0 }
    END { flush() }'
}

extract "$work/freecell.pot" -kTr -kTrN:1,2 -kN_
sed -i -e 's/charset=CHARSET/charset=UTF-8/' -e '1s/.*/# Texts of the FreeCell game: the template of its translations./' \
  -e 's/^# Copyright (C) YEAR THE PACKAGE.S COPYRIGHT HOLDER$/# Copyright (C) FreeCell developers/' "$work/freecell.pot"

if ! $check; then
  if [[ ! -f "$template" ]] || ! diff -q <(without_date "$template") <(without_date "$work/freecell.pot") >/dev/null; then
    cp "$work/freecell.pot" "$template"
  fi
  for po in "$locale"/*.po; do
    msgmerge --quiet --update --backup=none --no-location --sort-output --no-fuzzy-matching "$po" "$template"
    msgattrib --no-obsolete --no-location --sort-output -o "$po" "$po"  # a removed text leaves no trace
  done
  echo "freecell.pot: $(grep -c '^msgid ' "$template") entries (the header included)"
  exit 0
fi

status=0
fail() { echo "$*" >&2; status=1; }

if [[ ! -f "$template" ]]; then
  fail "content/locale/freecell.pot is missing: run scripts/update-translations.sh"
elif ! diff -u <(without_date "$template") <(without_date "$work/freecell.pot") >"$work/template.diff"; then
  fail "content/locale/freecell.pot is not the sources' texts (run scripts/update-translations.sh):"
  grep '^[-+]msgid' "$work/template.diff" >&2 || true
fi

# Literals passed straight to what shows a text, without Tr or N_ (an alert's title and its
# message in two runs: xgettext takes one argument of a keyword).
extract "$work/shown.pot" -kSetText -kSetEnglish -kShowAlert:1 -kShowAlertWithYesNoButtons:1 -kSetMessage:2
extract "$work/shown-messages.pot" -kShowAlert:2 -kShowAlertWithYesNoButtons:2
if [[ -f "$template" ]]; then
  # (Punctuation and blanks need no translation.)
  unmarked="$(comm -23 <(cat <(texts "$work/shown.pot") <(texts "$work/shown-messages.pot") | awk '{ t = $0; gsub(/\\n/, "", t) } t ~ /[[:alpha:]]/' | LC_ALL=C sort -u) \
                       <(texts "$work/freecell.pot" | LC_ALL=C sort -u))"
  [[ -z "$unmarked" ]] || fail "texts shown without going through the translation:"$'\n'"$unmarked"
fi

for po in "$locale"/*.po; do
  name="${po##*/}"
  report="$(msgfmt -c --check-format -o /dev/null "$po" 2>&1)" || true
  [[ -z "$report" ]] || fail "$name: msgfmt -c: $report"
  [[ -f "$template" ]] || continue
  missing="$(comm -13 <(msgattrib --no-obsolete "$po" | texts | LC_ALL=C sort -u) <(texts "$template" | LC_ALL=C sort -u))"
  [[ -z "$missing" ]] || fail "$name lacks entries of the template (run scripts/update-translations.sh):"$'\n'"$missing"
  untranslated="$(msgattrib --untranslated --no-obsolete "$po" | texts)"
  [[ -z "$untranslated" ]] || fail "$name has no translation of:"$'\n'"$untranslated"
  fuzzy="$(msgattrib --only-fuzzy --no-obsolete "$po" | texts)"
  [[ -z "$fuzzy" ]] || fail "$name has fuzzy translations of:"$'\n'"$fuzzy"
  extra="$(comm -23 <(msgattrib --no-obsolete "$po" | texts | LC_ALL=C sort -u) <(texts "$template" | LC_ALL=C sort -u))"
  [[ -z "$extra" ]] || fail "$name has entries the template no longer has (run scripts/update-translations.sh):"$'\n'"$extra"
done
exit $status
