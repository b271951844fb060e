#!/usr/bin/env bash
# Start-up, memory and CPU cost of the game against the floor (a bare SDL window with one
# text, on SDL's default renderer, and again told to draw in software as the game does where
# there is no GPU) and against the game as it was before (built from a git ref, or a binary
# given), all under one Xvfb, alternating the four for RUNS runs each (default 5). For each run: the
# time from exec to the window being mapped and to its first frame that is not black, VmHWM
# and RssAnon two seconds later, CPU over five idle seconds (for the games: on the table with
# the clock ticking), and for the games the CPU over five seconds of a card dragged off and
# flying back, while a hint's copy flies (the H key) and while the pause popup opens (no clock);
# at each window size of SIZES (default 576x1024 1080x2400 1440x3200), side by side. The floor
# opens at the size; the games open at 576 × 1024, walk to the table and are then resized.
# Usage: bench/startup/measure.sh [RUNS] [BEFORE]   BEFORE: a git ref (default main) or the
# path of a freecell binary. A ref is built once into build/perf-before/<commit> (a detached
# git worktree and its Release build; `git worktree remove` it when done).
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-5}"
before="${2:-main}"
source bench/startup/common.sh
build_release freecell startup_floor first_frame_probe

if [ -x "$before" ] && [ -f "$before" ]; then
  before_game=$before
else
  commit=$(git rev-parse --verify "$before^{commit}")
  before_dir="$PWD/build/perf-before/$commit"
  # The build reads its content from its sources: both stay for the next run.
  if [ ! -x "$before_dir/build/game/freecell" ] || [ ! -d "$before_dir/src" ]; then
    git worktree prune
    [ -d "$before_dir/src" ] || git worktree add --detach "$before_dir/src" "$commit" >/dev/null
    cmake -S "$before_dir/src" -B "$before_dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFREECELL_BUILD_TESTS=OFF >/dev/null
    cmake --build "$before_dir/build" -j 5 --target freecell >/dev/null
  fi
  before_game="$before_dir/build/game/freecell"
fi
echo "before: $before_game" >&2

source bench/startup/xvfb.sh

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
# the drop is refused and the card flies back. Window coordinates of the 576 × 1024 window,
# scaled with the window's width (the table keeps its place under the top).
drag_back_and_forth() {
  local pid=$1 seconds=$2 window k
  window=$(xdotool search --sync --pid "$pid" | head -n 1)
  k=$(( ${size%x*} * 1000 / 576 ))
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt $end ]; do
    xdotool mousemove --window "$window" $((40 * k / 1000)) $((340 * k / 1000)) mousedown 1
    for step in 1 2 3 4 5 6; do
      xdotool mousemove --window "$window" $(((40 + step * 40) * k / 1000)) $(((340 + step * 50) * k / 1000)); sleep 0.02
    done
    xdotool mouseup 1
    sleep 0.35
  done
}

# The hint's copy flies from its card to its target and back: the hint key, then its flight.
hint_flight() {
  local window
  window=$(xdotool search --sync --pid "$1" | head -n 1)
  xdotool key --window "$window" h
  sleep "$2"
}
# The pause popup opening: the back key on the table, then its show animation and the frames
# after it; the clock stands still behind it.
open_popup() {
  local window
  window=$(xdotool search --sync --pid "$1" | head -n 1)
  xdotool key --window "$window" Escape
  sleep "$2"
}

results="$work/results.txt"
for run in $(seq "$runs"); do
 for size in $sizes; do
  for program in floor floor-sw before after; do
    if [ "$program" = floor ]; then
      line=$("$build/bench/startup/first_frame_probe" "$build/bench/startup/startup_floor" content/fonts/DejaVuSans.ttf \
             "${size%x*}" "${size#*x}" 2>>"$work/programs.log")
    elif [ "$program" = floor-sw ]; then
      line=$(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$build/bench/startup/first_frame_probe" \
             "$build/bench/startup/startup_floor" content/fonts/DejaVuSans.ttf "${size%x*}" "${size#*x}" 2>>"$work/programs.log")
    else
      game="$build/game/freecell"
      [ "$program" = before ] && game=$before_game
      rm -rf "$work/data"
      line=$("$build/bench/startup/first_frame_probe" "$game" --seed 1 --data-dir "$work/data" 2>>"$work/programs.log")
    fi
    pid=$(printf '%s' "$line" | sed 's/.*"pid":\([0-9]*\).*/\1/')
    hint=- popup=- moving=-
    if [ "$program" = floor ] || [ "$program" = floor-sw ]; then
      idle=$(cpu_share "$pid" 5)
    else
      # The game opens on its main menu: to the table, past the first launch's tutorial.
      to_the_table "$pid"
      resize_to "$pid" "$size"
      idle=$(cpu_share "$pid" 5)
      moving=$(cpu_share "$pid" 5 drag_back_and_forth)
      sleep 1
      hint=$(cpu_share "$pid" 2.5 hint_flight)
      sleep 1
      # Last: nothing is asked of the table once the popup is open.
      popup=$(cpu_share "$pid" 1 open_popup)
    fi
    # The game saves as it quits; the next run's data folder waits until it is gone.
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    echo "$size $program $line idle=$idle hint=$hint popup=$popup moving=$moving" >> "$results"
    echo "run $run $size $program: $line idle ${idle}% hint ${hint}% popup ${popup}% moving ${moving}%" >&2
  done
 done
done

python3 - "$results" <<'PY'
import json, re, statistics, sys
rows, sizes = {}, []
for line in open(sys.argv[1]):
    size, name, rest = line.split(" ", 2)
    if size not in sizes:
        sizes.append(size)
    data = json.loads(re.search(r"\{.*\}", rest).group(0))
    for key in ("idle", "hint", "popup", "moving"):
        m = re.search(key + r"=([\d.]+)", rest)
        data[key] = float(m.group(1)) if m else None
    rows.setdefault((size, name), []).append(data)
def med(size, name, key, scale):
    values = [r[key] for r in rows.get((size, name), []) if r[key] is not None]
    return statistics.median(values) * scale if values else None
def show(value, unit, floor=None):
    if value is None:
        return "–"
    return f"{value:.1f} {unit}" + (f" ({value - floor:+.1f})" if floor is not None else "")
programs = [("floor", "floor"), ("floor-sw", "floor in software"), ("before", "before"), ("after", "after")]
print(f"| median of {len(rows[(sizes[0], 'floor')])} runs | " + " | ".join(sizes) + " |")
print("|---" * (1 + len(sizes)) + "|")
for label, key, scale, unit in [("window mapped", "window_ms", 1, "ms"), ("first frame not black", "first_frame_ms", 1, "ms"),
                                ("VmHWM", "vmhwm_kib", 1 / 1024, "MiB"), ("RssAnon", "rssanon_kib", 1 / 1024, "MiB"),
                                ("CPU idle, clock ticking", "idle", 1, "%"), ("CPU hint flying", "hint", 1, "%"),
                                ("CPU popup opening", "popup", 1, "%"), ("CPU card dragged and flying back", "moving", 1, "%")]:
    for name, title in programs:
        cells = []
        for size in sizes:
            floor = med(size, "floor-sw", key, scale) if name in ("before", "after") else None
            cells.append(show(med(size, name, key, scale), unit, floor))
        if any(c != "–" for c in cells):
            print(f"| {label}: {title}{' (− floor in software)' if name in ('before', 'after') else ''} | " + " | ".join(cells) + " |")
PY
