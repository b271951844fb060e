#!/usr/bin/env bash
# The service on PostgreSQL: a temporary cluster under /tmp, two service processes sharing it
# (as behind a load balancer), and the rules that must hold in one statement there: a new name
# is added, the same text keeps the better value (whatever order concurrent adds arrive in),
# another text is refused and changes nothing.
set -euo pipefail
server="$1"
pgbin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
[ -n "$pgbin" ] || { echo "PostgreSQL is not installed (scripts/install-deps.sh installs it)"; exit 1; }
work="$(mktemp -d /tmp/lb-pg-test.XXXXXX)"
chmod 755 "$work"
pids=()
as_postgres() { if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/sh -c "$*"; else sh -c "$*"; fi; }
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  as_postgres "'$pgbin/pg_ctl' -D '$work/pg' -m immediate stop" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/pg"
[ "$(id -u)" -eq 0 ] && chown postgres "$work/pg"
port=$((20000 + RANDOM % 20000))
as_postgres "'$pgbin/initdb' -D '$work/pg' -A trust -U lb" >/dev/null
as_postgres "'$pgbin/pg_ctl' -D '$work/pg' -l '$work/pg/log' -w -o \"-k '$work/pg' -p $port -c listen_addresses=''\" start" >/dev/null
conn="host=$work/pg port=$port user=lb dbname=postgres"

codes="$("$server" --postgres "$conn" new-board "High Scores")"
priv="$(sed -n 's/^private //p' <<<"$codes")"
pub="$(sed -n 's/^public //p' <<<"$codes")"

# Started here, not in a command substitution, so that the cleanup knows their ids.
start() {
  "$server" --postgres "$conn" --port 0 --threads 2 > "$work/$1.out" 2>&1 &
  pids+=($!)
}
address_of() {
  for _ in $(seq 200); do grep -q listening "$work/$1.out" && break; sleep 0.05; done
  sed -n 's/^listening on \(http:[^ ]*\)$/\1/p' "$work/$1.out"
}
start a
start b
a="$(address_of a)"
b="$(address_of b)"
[ -n "$a" ] && [ -n "$b" ] || { cat "$work"/*.out; exit 1; }

expect() {  # URL, expected body start ("" for an empty body)
  local body
  body="$(curl -s "$1")"
  if [ -z "$2" ]; then [ -z "$body" ] && return; echo "GET $1 gave '$body', not nothing"; exit 1; fi
  case "$body" in "$2"*) ;; *) echo "GET $1 gave '$body', not '$2...'"; exit 1;; esac
}
expect "${a}lb/$priv/add/Ann/0/100/hash-a" "OK"
expect "${b}lb/$pub/pipe-get/Ann/" "Ann|0|100|hash-a|"       # the other process sees it
expect "${b}lb/$priv/add/Ann/0/250/hash-a" "OK"              # same text: the better value
expect "${b}lb/$priv/add/Ann/0/120/hash-a" "OK"
expect "${a}lb/$priv/add/Ann/0/999/other" "error "           # another text: refused
expect "${a}lb/$pub/pipe-get/Ann/" "Ann|0|250|hash-a|"
expect "${a}lb/$priv/add/Ann/0/-5/hash-a" "error "
expect "${a}lb/$priv/add/Ann/0/2147483648/hash-a" "error "
# Concurrent adds on one name through both processes, in shuffled order: the highest stays.
adds=()
for v in $(shuf -i 1-60); do
  curl -s -o /dev/null "$([ $((v % 2)) -eq 0 ] && echo "$a" || echo "$b")lb/$priv/add/Cy/0/$((v * 1000))/hash-c" &
  adds+=($!)
done
wait "${adds[@]}"
expect "${a}lb/$pub/pipe-get/Cy/" "Cy|0|60000|hash-c|"
expect "${b}lb/$priv/delete/Cy" "OK"
status() {  # URL, expected HTTP status
  local got
  got="$(curl -s -o /dev/null -w '%{http_code}' "$1")"
  [ "$got" = "$2" ] || { echo "GET $1 answered $got, not $2"; exit 1; }
}
# Text the database would refuse or cut is refused before it, as on SQLite.
status "${a}lb/$priv/add/Dee/0/1/%C3%28" 400
status "${a}lb/$priv/add/Dee/0/1/ab%00cd" 400
status "${a}lb/$priv/add/Dee%E2%80%AE/0/1/h" 400
expect "${a}lb/$pub/pipe-get/Dee/" ""
expect "${a}lb/$priv/add/x'%3B%20DROP%20TABLE%20entries%3B--/0/1/h" "OK"
expect "${b}lb/$pub/pipe-seconds" "Ann|0|250|hash-a|"
expect "${b}lb/$priv/delete/Ann" "OK"
expect "${a}lb/$pub/pipe-get/Ann/" ""
[ "$(curl -s "${a}lb/$pub/pipe-seconds" | wc -l)" -eq 1 ] || { echo "the tables changed"; exit 1; }
echo "PostgreSQL storage checked with two service processes"
