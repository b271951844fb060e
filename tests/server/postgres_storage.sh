#!/usr/bin/env bash
# The service on PostgreSQL: a temporary cluster under /tmp, two service processes sharing it
# (as behind a load balancer), and the rules that must hold in one statement there: a new name
# is added, the same text keeps the better value (whatever order concurrent adds arrive in),
# another text is refused and changes nothing.
set -euo pipefail
server="$1"
. "$(dirname "$0")/postgres_cluster.sh"
pg_start_cluster

pg_new_board "" "High Scores"

service_start a --postgres "$conn" --port 0 --threads 2
service_start b --postgres "$conn" --port 0 --threads 2
a="$(service_address a)"
b="$(service_address b)"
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
