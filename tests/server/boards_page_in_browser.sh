#!/usr/bin/env bash
# The service's program end to end: a new SQLite file, two boards, entries added over HTTP,
# and the page at / read by a real headless Chromium, which must list the boards and entries.
set -euo pipefail
server="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

codes() { "$server" --db "$work/lb.sqlite" new-board "$@"; }
read -r _ scoresPrivate < <(codes "High Scores" | grep '^private')
read -r _ timesPrivate < <(codes "Best Times" --times | grep '^private')

"$server" --db "$work/lb.sqlite" --port 0 > "$work/out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q listening "$work/out" && break; sleep 0.05; done
base="$(sed -n 's/^listening on \(http:[^ ]*\)$/\1/p' "$work/out")"
[ -n "$base" ] || { cat "$work/out"; exit 1; }

add() { [ "$(curl -sf "${base}lb/$1/add/$2/0/$3/hash")" = "OK" ]; }
add "$scoresPrivate" "Ann" 1234
add "$scoresPrivate" "Zo%C3%AB%20K" 880
add "$timesPrivate" "Ann" 6512
# A hostile add is refused with a reason.
curl -s "${base}lb/$scoresPrivate/add/%3Cb%3E%7Cx/0/1/h" | grep -q '^error '

flags=(--headless --disable-gpu --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$work/profile")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
chromium "${flags[@]}" --dump-dom "$base" > "$work/dom.html" 2> "$work/chromium.log" || {
  cat "$work/chromium.log"; exit 1; }

check() { grep -q "$1" "$work/dom.html" || { echo "the page lacks: $1"; cat "$work/dom.html"; exit 1; }; }
check '<h2>High Scores</h2>'
check '<h2>Best Times</h2>'
check '<td class="player">Ann</td><td class="value">1234</td>'
check '<td class="player">Zoë K</td><td class="value">880</td>'
check '<td class="value">1:05.12</td>'
if grep -q "hash\|$scoresPrivate" "$work/dom.html"; then echo "the page shows a secret"; exit 1; fi
echo "page checked in $(chromium --version)"
