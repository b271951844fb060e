#!/usr/bin/env bash
# Load on the leaderboard service: many concurrent clients adding and reading for a while,
# first on SQLite, then on a temporary PostgreSQL cluster made under /tmp and removed after.
# Prints requests per second, p50/p99 latency and whether every accepted add reads back.
#   scripts/bench-leaderboards.sh [CLIENTS] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
clients="${1:-32}"
seconds="${2:-10}"
build=build/bench-release  # its own, so the game's release build keeps its options
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target freecell-leaderboards leaderboard_load >/dev/null
server="$build/server/freecell-leaderboards"
load="$build/bench/leaderboards/leaderboard_load"

work="$(mktemp -d /tmp/lb-bench.XXXXXX)"
chmod 755 "$work"
pids=()
pgdata=""
as_postgres() { if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/sh -c "$*"; else sh -c "$*"; fi; }
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  [ -n "$pgdata" ] && as_postgres "'$pgbin/pg_ctl' -D '$pgdata' -m fast stop" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# Runs the load against one storage, given as the server's storage options.
run() {
  local label="$1"; shift
  local codes priv pub port out="$work/$label.out"
  codes="$("$server" "$@" new-board "bench $label $(date +%s%N)")"
  priv="$(sed -n 's/^private //p' <<<"$codes")"
  pub="$(sed -n 's/^public //p' <<<"$codes")"
  "$server" "$@" --port 0 --rate 0 --threads 16 > "$out" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do grep -q listening "$out" && break; sleep 0.05; done
  port="$(sed -n 's/^listening on http:\/\/127.0.0.1:\([0-9]*\)\/$/\1/p' "$out")"
  [ -n "$port" ] || { cat "$out"; exit 1; }
  echo "== $label"
  "$load" 127.0.0.1 "$port" "$priv" "$pub" "$clients" "$seconds"
}

run sqlite --db "$work/bench.sqlite"

pgbin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
if [ -z "$pgbin" ]; then echo "PostgreSQL is not installed (scripts/install-deps.sh installs it)"; exit 1; fi
pgdata="$work/pg"
mkdir "$pgdata"
[ "$(id -u)" -eq 0 ] && chown postgres "$pgdata"
pgport=$((20000 + RANDOM % 20000))
as_postgres "'$pgbin/initdb' -D '$pgdata' -A trust -U bench" >/dev/null
as_postgres "'$pgbin/pg_ctl' -D '$pgdata' -l '$pgdata/log' -w -o \"-k '$pgdata' -p $pgport -c listen_addresses='' -c max_connections=100\" start" >/dev/null
run postgresql --postgres "host=$pgdata port=$pgport user=bench dbname=postgres"
