# nginx in front of the service, as a child of the calling script: its files in $work/nginx,
# its process added to pids (the caller's cleanup ends it).
#   nginx_start WORKERS CONNECTIONS LINE...   each LINE goes into the http { } block
nginx_start() {
  local workers="$1" connections="$2"
  shift 2
  local nginx
  nginx="$(command -v nginx || echo /usr/sbin/nginx)"
  [ -x "$nginx" ] || { echo "nginx is not installed (scripts/install-deps.sh installs it)" >&2; return 1; }
  mkdir -p "$work/nginx"
  {
    [ "$(id -u)" -eq 0 ] && echo "user root;"
    echo "worker_processes $workers;"
    echo "pid $work/nginx/nginx.pid;"
    echo "error_log $work/nginx/error.log;"
    echo "events { worker_connections $connections; }"
    echo "http {"
    echo "    access_log off;"
    for temp in client_body proxy fastcgi uwsgi scgi; do echo "    ${temp}_temp_path $work/nginx/${temp%_body}_temp;"; done
    printf '    %s\n' "$@"
    echo "}"
  } > "$work/nginx/nginx.conf"
  "$nginx" -p "$work/nginx" -c "$work/nginx/nginx.conf" -g "daemon off;" 2> "$work/nginx/stderr" &
  pids+=($!)
}
