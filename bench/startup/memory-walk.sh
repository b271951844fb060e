#!/usr/bin/env bash
# Memory of the game (Release, in a window under Xvfb) along a player's first steps, RUNS times
# (default 3), against the floor program: VmHWM and RssAnon on the first screen, at the table
# after Play, and in a second launch on the main menu, in the theme shop (every table and card
# design's button shown) and at the table after choosing the other free designs.
# Usage: bench/startup/memory-walk.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-3}"
source bench/startup/common.sh
build_release freecell startup_floor

source bench/startup/xvfb.sh

memory() { awk '/^VmHWM:/ {h = $2} /^RssAnon:/ {a = $2} END {printf "%.1f %.1f", h / 1024, a / 1024}' "/proc/$1/status"; }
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
  launch "$build/bench/startup/startup_floor" content/fonts/DejaVuSans.ttf
  echo "floor $(memory "$pid")" >> "$results"
  quit

  rm -rf "$work/data"
  launch "$build/game/freecell" --seed 1 --data-dir "$work/data"
  echo "first-screen $(memory "$pid")" >> "$results"
  to_the_table "$pid" 4
  echo "table $(memory "$pid")" >> "$results"
  quit

  launch "$build/game/freecell" --seed 1 --data-dir "$work/data"
  echo "main-menu $(memory "$pid")" >> "$results"
  tap 289 632 1.5           # Themes
  echo "theme-shop $(memory "$pid")" >> "$results"
  tap 285 710 0.7           # the second free card design
  tap 228 297 0.7           # the second free table
  tap 523 76                # close
  tap 289 552 4             # Play
  echo "table-other-designs $(memory "$pid")" >> "$results"
  quit
done

python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    name, hwm, anon = line.split()
    rows.setdefault(name, []).append((float(hwm), float(anon)))
floor = [statistics.median(v) for v in zip(*rows.pop("floor"))]
print(f"| median of {len(next(iter(rows.values())))} runs | VmHWM | RssAnon | VmHWM − floor | RssAnon − floor |")
print("|---|---|---|---|---|")
print(f"| floor | {floor[0]:.1f} MiB | {floor[1]:.1f} MiB | | |")
for name, values in rows.items():
    hwm, anon = (statistics.median(v) for v in zip(*values))
    print(f"| {name} | {hwm:.1f} MiB | {anon:.1f} MiB | {hwm - floor[0]:+.1f} MiB | {anon - floor[1]:+.1f} MiB |")
PY
