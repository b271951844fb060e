#!/usr/bin/env bash
# Redraws the screenshots of the publisher's screens in docs/ with the headless driver and the
# simulated plug-in: the consent screen in English and Greek, the rating prompt, what's new.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/debug/game/freecell}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
docs="$PWD/docs"
run() { "$game" --headless --seed 7 --publisher-sim "$@" >/dev/null 2>&1; }

printf 'frames 3\nscreenshot %s/consent-en.png\nquit\n' "$docs" | run --language en --data-dir "$work/en"
printf 'frames 3\nscreenshot %s/consent-el.png\nquit\n' "$docs" | run --language el --data-dir "$work/el"

# A player on the 20th start, consent given long ago.
mkdir -p "$work/d"
echo '{"gdprconsent":1,"install_date":"2026-01-01","ratecalls":19}' > "$work/d/KeyValueStore.json"
printf 'frames 3\nwait 3\ntapnode RootCanvas/RatingPrompt/Body/Star4\nframes 2\nscreenshot %s/rating-prompt.png\nquit\n' \
  "$docs" | run --data-dir "$work/d"
printf 'frames 3\nwait 2\nwhatsnew\nwait 1\nscreenshot %s/whats-new.png\nquit\n' "$docs" | run --data-dir "$work/d"
echo "written: docs/consent-en.png docs/consent-el.png docs/rating-prompt.png docs/whats-new.png"
