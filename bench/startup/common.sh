# Sourced by the start-up scripts: the Release build they measure and the walk to the table.
build=build/perf

# Installs what the build needs and builds the given targets into $build.
build_release() {
  scripts/install-deps.sh >/dev/null
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target "$@" >/dev/null
}

# From a first launch's main menu to the table, then `settle` seconds (default 3). In the
# 576 × 1024 window: the consent (Accept at 288, 748), Play (288, 552), past the tutorial.
to_the_table() {
  local window
  window=$(xdotool search --sync --pid "$1" | head -n 1)
  xdotool mousemove --window "$window" 288 748 click 1
  sleep 1
  xdotool mousemove --window "$window" 288 552 click 1
  sleep 1.5
  xdotool key --window "$window" Escape
  sleep "${2:-3}"
}

# The window sizes measured, side by side (SIZES: a list of WIDTHxHEIGHT).
sizes="${SIZES:-576x1024 1080x2400 1440x3200}"
xvfb_screen=1500x3300x24
# Gives the window of process $1 the size $2 (WIDTHxHEIGHT); the game draws anew at it.
resize_to() {
  local window
  window=$(xdotool search --sync --pid "$1" | head -n 1)
  xdotool windowsize "$window" "${2%x*}" "${2#*x}"
  sleep "${3:-1.5}"
}
