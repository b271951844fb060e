#!/usr/bin/env bash
# The deployment end to end on loopback: PostgreSQL, three service processes and nginx in
# front with the shipped site. Writers add results through nginx while one service process is
# killed (-9) and PostgreSQL restarts; afterwards every acknowledged write is on the boards
# and the better result won everywhere (highest score, lowest time).
set -euo pipefail
server="$1"
site="$(dirname "$0")/../../packaging/nginx-freecell-leaderboards.conf"
. "$(dirname "$0")/postgres_cluster.sh"
. "$(dirname "$0")/nginx_front.sh"
pg_start_cluster

pg_new_board s "High Scores"
pg_new_board t "Best Times" --times

# The services on free ports, and the shipped site pointed at them.
# (Ports the system gives, so that tests running beside this one cannot take them first.)
ports=()
for i in 0 1 2; do service_start "s$i" --postgres "$conn" --port 0 --threads 4 --trusted-proxy 127.0.0.1 --rate 0; done
for i in 0 1 2; do
  address="$(service_address "s$i")"
  [ -n "$address" ] || { cat "$work"/s*.out; exit 1; }
  ports+=("$(sed 's|.*:\([0-9]*\)/$|\1|' <<<"$address")")
done
# nginx's own port is chosen here: another one is tried when that one is taken.
for attempt in 1 2 3 4 5; do
  front=$((20000 + RANDOM % 20000))
  sed -e "s/127.0.0.1:8801/127.0.0.1:${ports[0]}/; s/127.0.0.1:8802/127.0.0.1:${ports[1]}/; s/127.0.0.1:8803/127.0.0.1:${ports[2]}/" \
      -e "s/listen 80 /listen 127.0.0.1:$front /" -e "s/rate=20r\/s/rate=100000r\/s/" "$site" > "$work/site.conf"
  nginx_start 2 1024 "include $work/site.conf;"
  url="http://127.0.0.1:$front"
  for _ in $(seq 100); do curl -s -o /dev/null "$url/" && break; sleep 0.05; done
  [ "$(curl -s -o /dev/null -w '%{http_code}' "$url/")" = 200 ] && break
  grep -q 'in use' "$work/nginx/stderr" "$work/nginx/error.log" 2>/dev/null && [ "$attempt" -lt 5 ] ||
    { cat "$work/nginx/stderr" "$work/nginx/error.log"; exit 1; }
  kill "${pids[-1]}" 2>/dev/null || true
  rm -rf "$work/nginx"
done

# Writer W adds values for its own names on both boards and notes every "OK" it gets back.
writer() {
  local w="$1" n v body
  for round in $(seq 60); do
    n="W${w}N$((round % 5))"
    v=$(( (RANDOM % 9000) + 1 ))
    body="$(curl -s --max-time 5 "$url/lb/$spriv/add/$n/0/$v/hash-$n" || true)"
    [ "$body" = "OK" ] && echo "s $n $v" >> "$work/acked.$w"
    body="$(curl -s --max-time 5 "$url/lb/$tpriv/add/$n/0/$v/hash-$n" || true)"
    [ "$body" = "OK" ] && echo "t $n $v" >> "$work/acked.$w"
    curl -s -o /dev/null --max-time 5 "$url/lb/$spub/pipe-seconds" || true
  done
}
writers=()
for w in 1 2 3 4 5 6; do writer "$w" & writers+=($!); done
sleep 1
kill -9 "${pids[1]}"                      # one service process dies
sleep 1
pg_restart                                 # and the database restarts
wait "${writers[@]}"

cat "$work"/acked.* > "$work/acked"
acked=$(wc -l < "$work/acked")
[ "$acked" -ge 300 ] || { echo "only $acked writes acknowledged"; exit 1; }
# The boards as read once the service answers again: while PostgreSQL recovers a read may be
# a 503, which says nothing about what is stored.
read_board() {
  for _ in $(seq 100); do
    if curl -s -f -o "$2" "$url/lb/$1" && ! grep -q '^error' "$2"; then return 0; fi
    sleep 0.1
  done
  echo "no board read of $1 after 10 s: $(cat "$2")"; exit 1
}
read_board "$spub/pipe-seconds" "$work/scores"
read_board "$tpub/pipe-seconds-asc" "$work/times"
# The best acknowledged value per board and name must be what the board holds, or better
# (an add nginx gave up on may still have been stored).
awk -F'[ |]' '
  FILENAME ~ /scores$/ { held["s " $1] = $3; next }
  FILENAME ~ /times$/  { held["t " $1] = $3; next }
  { key = $1 " " $2; if (!(key in best) || ($1 == "s" ? $3 > best[key] : $3 < best[key])) best[key] = $3 }
  END {
    bad = 0
    for (key in best) {
      split(key, k, " ")
      if (!(key in held) || (k[1] == "s" ? held[key] < best[key] : held[key] > best[key])) {
        print "lost: " key " best acknowledged " best[key] ", board holds " (key in held ? held[key] : "nothing"); bad = 1
      }
    }
    exit bad
  }' "$work/scores" "$work/times" "$work/acked"
if grep -q -F -e "$spriv" -e "$tpriv" -e "hash-" "$work"/s*.out; then echo "a service log holds a code or a hash"; exit 1; fi
echo "$acked acknowledged writes through nginx across a killed service and a PostgreSQL restart: none lost"
