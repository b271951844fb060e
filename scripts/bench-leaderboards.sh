#!/usr/bin/env bash
# Load on the leaderboard service beside nginx serving static files of the same sizes (the
# ceiling of this machine): a read-heavy and a write-heavy mix at each client count, on SQLite
# and on a temporary PostgreSQL cluster made under /tmp and removed after, each straight to
# the service and through nginx with the shipped site (its limits left out). Prints requests per second, p50/p99
# latency, the share of nginx's static rate, and whether every accepted add reads back.
#   scripts/bench-leaderboards.sh ["CLIENT COUNTS"] [SECONDS]     (defaults "8 32 128", 3)
set -euo pipefail
cd "$(dirname "$0")/.."
counts="${1:-8 32 128}"
seconds="${2:-3}"
scripts/install-deps.sh
build=build/bench-release  # its own, so the game's release build keeps its options
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target freecell-leaderboards leaderboard_load >/dev/null
server="$PWD/$build/server/freecell-leaderboards"
load="$PWD/$build/bench/leaderboards/leaderboard_load"
site="$PWD/packaging/nginx-freecell-leaderboards.conf"
. tests/server/nginx_front.sh

work="$(mktemp -d /tmp/lb-bench.XXXXXX)"
chmod 755 "$work"
pids=()
pgdata=""
pgbin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
as_postgres() { if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/sh -c "$*"; else sh -c "$*"; fi; }
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  [ -n "$pgdata" ] && as_postgres "'$pgbin/pg_ctl' -D '$pgdata' -m fast stop" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

[ -n "$pgbin" ] || { echo "PostgreSQL is not installed (scripts/install-deps.sh installs it)"; exit 1; }
pgdata="$work/pg"
mkdir "$pgdata"
[ "$(id -u)" -eq 0 ] && chown postgres "$pgdata"
pgport=$((20000 + RANDOM % 20000))
as_postgres "'$pgbin/initdb' -D '$pgdata' -A trust -U bench" >/dev/null
as_postgres "'$pgbin/pg_ctl' -D '$pgdata' -l '$pgdata/log' -w -o \"-k '$pgdata' -p $pgport -c listen_addresses='' -c max_connections=100\" start" >/dev/null

# One service per store: board codes in $work/LABEL.codes, its port in $work/LABEL.port.
start_service() {
  local label="$1"; shift
  local codes out="$work/$label.out"
  codes="$("$server" "$@" new-board "bench $label $(date +%s%N)")"
  sed -n 's/^private //p' <<<"$codes" > "$work/$label.priv"
  sed -n 's/^public //p' <<<"$codes" > "$work/$label.pub"
  "$server" "$@" --port 0 --rate 0 --threads 16 --trusted-proxy 127.0.0.1 > "$out" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do grep -q listening "$out" && break; sleep 0.05; done
  sed -n 's/^listening on http:\/\/127.0.0.1:\([0-9]*\)\/$/\1/p' "$out" > "$work/$label.port"
  [ -s "$work/$label.port" ] || { cat "$out"; exit 1; }
}
start_service sqlite --db "$work/bench.sqlite"
start_service postgresql --postgres "host=$pgdata port=$pgport user=bench dbname=postgres"

# The boards filled past the page's 1,000 rows, then the replies' sizes as static files.
for label in sqlite postgresql; do
  "$load" 127.0.0.1 "$(cat "$work/$label.port")" "$(cat "$work/$label.priv")" "$(cat "$work/$label.pub")" 8 1 writes >/dev/null
done
mkdir "$work/static"
port="$(cat "$work/sqlite.port")"
curl -s "http://127.0.0.1:$port/lb/$(cat "$work/sqlite.pub")/pipe-seconds" > "$work/static/board"
head -1 "$work/static/board" > "$work/static/row"
printf 'OK\n' > "$work/static/ok"

# nginx: the static files, and the shipped site once per store on ports of its own.
base=$((20000 + RANDOM % 20000))
static=$((base)); front_sqlite=$((base + 1)); front_postgresql=$((base + 2))
mkdir "$work/nginx"
for label in sqlite postgresql; do
  front_var="front_$label"
  sed -e "s/127.0.0.1:880[123]/127.0.0.1:$(cat "$work/$label.port")/" -e "s/listen 80 /listen 127.0.0.1:${!front_var} /" \
      -e "/limit_req zone=/d" -e "/limit_conn leaderboard_connections/d" \
      -e "s/freecell_leaderboards/lb_$label/g" -e "s/leaderboard_requests/requests_$label/g" \
      -e "s/leaderboard_connections/connections_$label/g" "$site" > "$work/nginx/$label.conf"
done
nginx_start 4 4096 "server { listen 127.0.0.1:$static backlog=4096; root $work/static; keepalive_requests 100000; }" \
  "include $work/nginx/sqlite.conf;" "include $work/nginx/postgresql.conf;"
for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$static/ok" && break; sleep 0.05; done

rate() { sed -n 's/.* \([0-9]*\) req\/s.*/\1/p'; }
for mix in reads writes; do
  for clients in $counts; do
    if [ "$mix" = reads ]; then files=(/row /board); else files=(/ok /row); fi
    line="$("$load" 127.0.0.1 "$static" "${files[@]}" "$clients" "$seconds" static)"
    ceiling="$(rate <<<"$line")"
    echo "== $mix, $clients clients: nginx static files: ${line#* clients * s: }"
    for label in sqlite postgresql; do
      front_var="front_$label"
      for path in direct nginx; do
        port="$(cat "$work/$label.port")"
        [ "$path" = nginx ] && port="${!front_var}"
        line="$("$load" 127.0.0.1 "$port" "$(cat "$work/$label.priv")" "$(cat "$work/$label.pub")" "$clients" "$seconds" "$mix" || true)"
        got="$(rate <<<"$line")"
        printf '   %-10s %-6s 1:%-5s %s\n' "$label" "$path" "$(awk -v a="$ceiling" -v b="$got" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')" \
          "${line#* clients * s: }"
      done
    done
  done
done
