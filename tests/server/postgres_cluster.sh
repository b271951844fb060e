# Sourced by the PostgreSQL tests: a temporary cluster under /tmp on a Unix socket, service
# processes on free ports, and a cleanup that ends exactly what was started.
#   pg_start_cluster · pg_restart · pg_freeze · pg_thaw · service_start NAME ARGS... ·
#   service_address NAME · pg_new_board PREFIX NAME [--times]
pgbin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
[ -n "$pgbin" ] || { echo "PostgreSQL is not installed (scripts/install-deps.sh installs it)"; exit 1; }
work="$(mktemp -d /tmp/lb-pg-test.XXXXXX)"
chmod 755 "$work"
pids=()
frozen=()
as_postgres() { if [ "$(id -u)" -eq 0 ]; then su postgres -s /bin/sh -c "$*"; else sh -c "$*"; fi; }
cleanup() {
  pg_thaw
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  as_postgres "'$pgbin/pg_ctl' -D '$work/pg' -m immediate stop" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

pg_start_cluster() {
  mkdir "$work/pg"
  [ "$(id -u)" -eq 0 ] && chown postgres "$work/pg"
  pgport=$((20000 + RANDOM % 20000))
  as_postgres "'$pgbin/initdb' -D '$work/pg' -A trust -U lb" >/dev/null
  as_postgres "'$pgbin/pg_ctl' -D '$work/pg' -l '$work/pg/log' -w -o \"-k '$work/pg' -p $pgport -c listen_addresses=''\" start" >/dev/null
  conn="host=$work/pg port=$pgport user=lb dbname=postgres"
}
# Stops the cluster's processes (the postmaster and its children) where they stand.
pg_freeze() {
  local postmaster
  postmaster="$(head -1 "$work/pg/postmaster.pid")"
  frozen=("$postmaster" $(pgrep -P "$postmaster"))
  kill -STOP "${frozen[@]}"
}
pg_thaw() {
  [ ${#frozen[@]} -eq 0 ] || kill -CONT "${frozen[@]}" 2>/dev/null || true
  frozen=()
}
pg_restart() { as_postgres "'$pgbin/pg_ctl' -D '$work/pg' -m fast -w restart" >/dev/null; }

# A board on the cluster: its codes in PREFIXpriv and PREFIXpub.
pg_new_board() {
  local prefix="$1" codes
  shift
  codes="$("$server" --postgres "$conn" new-board "$@")"
  printf -v "${prefix}priv" '%s' "$(sed -n 's/^private //p' <<<"$codes")"
  printf -v "${prefix}pub" '%s' "$(sed -n 's/^public //p' <<<"$codes")"
}

# Started here, not in a command substitution, so that the cleanup knows their ids.
service_start() {
  local name="$1"; shift
  "$server" "$@" > "$work/$name.out" 2>&1 &
  pids+=($!)
}
service_address() {
  for _ in $(seq 200); do grep -q listening "$work/$1.out" && break; sleep 0.05; done
  sed -n 's/^listening on \(http:[^ ]*\)$/\1/p' "$work/$1.out"
}
