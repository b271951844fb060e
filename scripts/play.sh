#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window, with leaderboards on a
# local service: the service keeps its SQLite file in the game's data folder and is started
# here unless the one started earlier still runs. It stays up after the game quits
# (kill "$(cat DATA_FOLDER/leaderboards.pid)" stops it). FREECELL_LEADERBOARD_PORT picks its
# port (8787); a FREECELL_LEADERBOARD_URL already set points the game elsewhere instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=OFF
game=build/release/game/freecell
server=build/release/server/freecell-leaderboards

if [ -n "${FREECELL_LEADERBOARD_URL:-}" ]; then exec "$game" "$@"; fi

# The game's data folder: --data-dir when given, else the one SDL gives the game.
data="${XDG_DATA_HOME:-$HOME/.local/share}/zelk/FreeCell"
args=("$@")
for i in "${!args[@]}"; do
  [ "${args[$i]}" = "--data-dir" ] && [ $((i + 1)) -lt ${#args[@]} ] && data="${args[$((i + 1))]}"
done
mkdir -p "$data"
db="$data/leaderboards.sqlite"
pidfile="$data/leaderboards.pid"
port="${FREECELL_LEADERBOARD_PORT:-8787}"

running() { [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; }
if ! running; then
  nohup "$server" --db "$db" --port "$port" > "$data/leaderboards.log" 2>&1 &
  echo $! > "$pidfile"
  for _ in $(seq 100); do grep -q listening "$data/leaderboards.log" && break; sleep 0.05; done
  if ! grep -q listening "$data/leaderboards.log"; then
    echo "The leaderboard service did not start (port $port taken?):" >&2
    cat "$data/leaderboards.log" >&2
    rm -f "$pidfile"
    exec "$game" "$@"  # the game still plays; its leaderboard button says why there are none
  fi
fi

# The boards' codes, made once with the file.
codes_of() { "$server" --db "$db" boards | awk -F'\t' -v n="$1" '$1 == n { print $2 "," $3 }'; }
[ -n "$(codes_of "High Scores")" ] || "$server" --db "$db" new-board "High Scores" >/dev/null
[ -n "$(codes_of "Best Times")" ] || "$server" --db "$db" new-board "Best Times" --times >/dev/null
export FREECELL_LEADERBOARD_URL="http://127.0.0.1:$port/lb/"
export FREECELL_LEADERBOARD_CODES="$(codes_of "High Scores"),$(codes_of "Best Times")"
echo "Leaderboards: $FREECELL_LEADERBOARD_URL (boards page: http://127.0.0.1:$port/)"
exec "$game" "$@"
