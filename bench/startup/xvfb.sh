# Sourced by the start-up scripts: an Xvfb of its own on a display number no other server
# holds (so two measurements can run side by side), a scratch folder in $work, both gone at exit.
display_file=$(mktemp)
# xvfb_screen: the screen's size and depth (default 1280x1100x24).
Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1280x1100x24}" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work" "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
