#!/usr/bin/env bash
# Checks of what the packages install:
#   metadata        the AppStream metainfo and the desktop entry pass their validators
#   manuals GAME SERVICE   each manual page reads without warnings and names every option
#                   the program's usage text names
set -euo pipefail
packaging="$(cd "$(dirname "$0")/../../packaging" && pwd)"

case "${1:-}" in
  metadata)
    appstreamcli validate --no-net --pedantic "$packaging/games.zelk.freecell.metainfo.xml"
    desktop-file-validate "$packaging/freecell.desktop"
    ;;
  manuals)
    status=0
    for pair in "$2:freecell.6" "$3:freecell-leaderboards.1"; do
      program="${pair%%:*}" page="$packaging/${pair##*:}"
      warnings="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)"
      [[ -z "$warnings" ]] || { echo "${page##*/}: $warnings" >&2; status=1; }
      text="$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null)"
      # The usage text: --help's, or the one an unknown option prints.
      usage="$("$program" --help 2>&1 | sed -n '/usage:/,$p' || true)"
      for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u); do
        grep -q -- "$option" <<<"$text" || { echo "${page##*/} does not name $option" >&2; status=1; }
      done
    done
    exit $status
    ;;
  *)
    echo "usage: $0 metadata | manuals GAME SERVICE" >&2
    exit 2
    ;;
esac
