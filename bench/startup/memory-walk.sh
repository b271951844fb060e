#!/usr/bin/env bash
# Memory of the game (Release, in a window under Xvfb) along a player's first steps, RUNS times
# (default 3), against the floor program: VmHWM and RssAnon on the first screen, at the table
# after Play, and in a second launch on the main menu, in the theme shop (every table and card
# design's button shown) and at the table after choosing the other free designs; at each
# window size of SIZES (default 576x1024 1080x2400 1440x3200), side by side. The walk taps
# the 576 × 1024 window; each reading is taken with the window at the size measured.
# Usage: bench/startup/memory-walk.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-3}"
source bench/startup/common.sh
build_release freecell startup_floor

source bench/startup/xvfb.sh

status() { awk '/^VmHWM:/ {h = $2} /^RssAnon:/ {a = $2} END {printf "%.1f %.1f", h / 1024, a / 1024}' "/proc/$1/status"; }
memory() {
  resize_to "$1" "$size"
  status "$1"
  resize_to "$1" 576x1024 0.5
}
# Window coordinates of the 576 × 1024 window (half the design's units, from the top).
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-1}"; }
launch() {
  "$@" 2>>"$work/programs.log" &
  pid=$!
  window=$(xdotool search --sync --pid "$pid" | head -n 1)
  sleep 2
}
quit() { kill "$pid"; wait "$pid" 2>/dev/null || true; }

results="$work/results.txt"
for _ in $(seq "$runs"); do
 for size in $sizes; do
  launch "$build/bench/startup/startup_floor" content/fonts/DejaVuSans.ttf "${size%x*}" "${size#*x}"
  echo "$size floor $(status "$pid")" >> "$results"
  quit

  rm -rf "$work/data"
  launch "$build/game/freecell" --seed 1 --data-dir "$work/data"
  echo "$size first-screen $(memory "$pid")" >> "$results"
  to_the_table "$pid" 4
  echo "$size table $(memory "$pid")" >> "$results"
  quit

  launch "$build/game/freecell" --seed 1 --data-dir "$work/data"
  echo "$size main-menu $(memory "$pid")" >> "$results"
  tap 289 632 1.5           # Themes
  echo "$size theme-shop $(memory "$pid")" >> "$results"
  tap 285 710 0.7           # the second free card design
  tap 228 297 0.7           # the second free table
  tap 523 76                # close
  tap 289 552 4             # Play
  echo "$size table-other-designs $(memory "$pid")" >> "$results"
  quit
 done
done

python3 - "$results" <<'PY'
import statistics, sys
rows, sizes = {}, []
for line in open(sys.argv[1]):
    size, name, hwm, anon = line.split()
    if size not in sizes:
        sizes.append(size)
    rows.setdefault(name, {}).setdefault(size, []).append((float(hwm), float(anon)))
med = lambda name, size: [statistics.median(v) for v in zip(*rows[name][size])] if size in rows.get(name, {}) else None
print(f"| median of {len(rows['floor'][sizes[0]])} runs | " + " | ".join(f"{s} VmHWM | {s} RssAnon" for s in sizes) + " |")
print("|---" * (1 + 2 * len(sizes)) + "|")
for name in rows:
    cells = []
    for size in sizes:
        value, floor = med(name, size), med("floor", size)
        if value is None:
            cells += ["–", "–"]
        elif name == "floor":
            cells += [f"{value[0]:.1f} MiB", f"{value[1]:.1f} MiB"]
        else:
            cells += [f"{value[0]:.1f} MiB ({value[0] - floor[0]:+.1f})", f"{value[1]:.1f} MiB ({value[1] - floor[1]:+.1f})"]
    print(f"| {name} | " + " | ".join(cells) + " |")
PY
