#!/usr/bin/env bash
# Start-up, memory and idle cost of the game against the floor (a bare SDL window with one
# text), under one Xvfb, alternating the two for RUNS runs each (default 5). For each run:
# the time from exec to the window being mapped and to its first frame that is not black,
# VmHWM and RssAnon two seconds later, CPU over five idle seconds, and for the game the CPU
# over five seconds of a card dragged off and flying back again and again.
# Usage: bench/startup/measure.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-5}"
build=build/perf
scripts/install-deps.sh >/dev/null
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target freecell startup_floor first_frame_probe >/dev/null

display=:97
Xvfb "$display" -screen 0 1280x1100x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Share of one core the process used over `seconds`, while `action` runs (or nothing).
cpu_share() {
  local pid=$1 seconds=$2 action=${3:-}
  local before after
  before=$(cpu_ticks "$pid")
  if [ -n "$action" ]; then "$action" "$pid" "$seconds"; else sleep "$seconds"; fi
  after=$(cpu_ticks "$pid")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * d / t / s}'
}
# Drags the last card of the first column into the empty middle of the table and lets it go:
# the drop is refused and the card flies back. Window coordinates for the 576 × 1024 window.
drag_back_and_forth() {
  local pid=$1 seconds=$2 window
  window=$(xdotool search --sync --pid "$pid" | head -n 1)
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    xdotool mousemove --window "$window" 40 340 mousedown 1
    for step in 1 2 3 4 5 6; do xdotool mousemove --window "$window" $((40 + step * 40)) $((340 + step * 50)); sleep 0.02; done
    xdotool mouseup 1
    sleep 0.35
  done
}

# In the 576 × 1024 window: the first launch's consent (Accept at 288, 748), then Play (288, 600).
to_the_table() {
  local window
  window=$(xdotool search --sync --pid "$1" | head -n 1)
  xdotool mousemove --window "$window" 288 748 click 1
  sleep 1
  xdotool mousemove --window "$window" 288 600 click 1
  sleep 1.5
  xdotool key --window "$window" Escape
  sleep 3
}

results="$work/results.txt"
for run in $(seq "$runs"); do
  for program in floor game; do
    if [ "$program" = floor ]; then
      line=$("$build/bench/startup/first_frame_probe" "$build/bench/startup/startup_floor" content/fonts/DejaVuSans.ttf 2>>"$work/programs.log")
    else
      rm -rf "$work/data"
      line=$("$build/bench/startup/first_frame_probe" "$build/game/freecell" --seed 1 --data-dir "$work/data" 2>>"$work/programs.log")
    fi
    pid=$(printf '%s' "$line" | sed 's/.*"pid":\([0-9]*\).*/\1/')
    # The game opens on its main menu: to the table, past the first launch's tutorial.
    [ "$program" = game ] && to_the_table "$pid"
    idle=$(cpu_share "$pid" 5)
    moving=-
    [ "$program" = game ] && moving=$(cpu_share "$pid" 5 drag_back_and_forth)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$program $line idle=$idle moving=$moving" >> "$results"
    echo "run $run $program: $line idle ${idle}% moving ${moving}%" >&2
  done
done

python3 - "$results" <<'PY'
import json, re, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    name, rest = line.split(" ", 1)
    data = json.loads(re.search(r"\{.*\}", rest).group(0))
    data["idle"] = float(re.search(r"idle=([\d.]+)", rest).group(1))
    moving = re.search(r"moving=([\d.]+)", rest)
    data["moving"] = float(moving.group(1)) if moving else None
    rows.setdefault(name, []).append(data)
def med(name, key, scale=1.0):
    values = [r[key] for r in rows[name] if r[key] is not None]
    return statistics.median(values) * scale if values else None
print(f"| median of {len(rows['floor'])} runs | floor | game | game − floor |")
print("|---|---|---|---|")
for label, key, scale, unit in [("window mapped", "window_ms", 1, "ms"), ("first frame not black", "first_frame_ms", 1, "ms"),
                                ("VmHWM", "vmhwm_kib", 1 / 1024, "MiB"), ("RssAnon", "rssanon_kib", 1 / 1024, "MiB"),
                                ("CPU idle", "idle", 1, "%"), ("CPU card flying back", "moving", 1, "%")]:
    f, g = med("floor", key, scale), med("game", key, scale)
    fs = f"{f:.1f} {unit}" if f is not None else "–"
    gs = f"{g:.1f} {unit}" if g is not None else "–"
    ds = f"{g - f:+.1f} {unit}" if f is not None and g is not None else "–"
    print(f"| {label} | {fs} | {gs} | {ds} |")
PY
