#!/usr/bin/env bash
# The service while PostgreSQL goes away: frozen (every process stopped where it stands), it
# answers 503 within seconds and recovers when the database goes on; after a restart no
# request fails on a pooled connection the restart broke; stopped, 503 at once.
set -euo pipefail
server="$1"
. "$(dirname "$0")/postgres_cluster.sh"
pg_start_cluster

pg_new_board "" "High Scores"
service_start s --postgres "$conn" --port 0 --threads 6 --rate 0
s="$(service_address s)"
[ -n "$s" ] || { cat "$work"/*.out; exit 1; }

# URL, expected status, most seconds the answer may take.
answers() {
  local got
  got="$(curl -s -o /dev/null --max-time 10 -w '%{http_code} %{time_total}' "$1" || true)"
  [ "${got%% *}" = "$2" ] && awk -v t="${got##* }" -v most="$3" 'BEGIN { exit !(t <= most) }' && return
  echo "GET $1 answered '$got' (status, seconds), not $2 within $3 s"
  exit 1
}
answers "${s}lb/$priv/add/Ann/0/100/hash-a" 200 3

pg_freeze
answers "${s}lb/$pub/pipe-seconds" 503 3.5
answers "${s}lb/$priv/add/Bob/0/5/hash-b" 503 3.5
# As many requests as connections, at once: each is answered in time.
waiting=()
for _ in 1 2 3 4 5 6; do answers "${s}lb/$pub/pipe-get/Ann/" 503 5 & waiting+=($!); done
wait "${waiting[@]}"
pg_thaw
for _ in $(seq 50); do [ "$(curl -s -o /dev/null -w '%{http_code}' "${s}lb/$pub/pipe-get/Ann/")" = 200 ] && break; sleep 0.1; done
for _ in 1 2 3 4 5 6; do answers "${s}lb/$pub/pipe-seconds" 200 3; done

# Every pooled connection is broken by the restart: each request still succeeds.
pg_restart
# At once, so that every connection of the pool is taken.
adds=()
for i in 1 2 3 4 5 6; do answers "${s}lb/$priv/add/New$i/0/0/hash-n" 200 3 & adds+=($!); done
wait "${adds[@]}"
[ "$(curl -s "${s}lb/$pub/pipe-get/New6/" | cut -d'|' -f1)" = "New6" ] || { echo "the sign-up after the restart is lost"; exit 1; }

as_postgres "'$pgbin/pg_ctl' -D '$work/pg' -m immediate stop" >/dev/null
answers "${s}lb/$pub/pipe-seconds" 503 3
if grep -q -F -e "$priv" -e "hash-" "$work/s.out"; then echo "the log holds a code or a hash"; exit 1; fi
echo "PostgreSQL frozen, restarted and stopped: 503 in time and recovered"
