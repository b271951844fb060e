#!/usr/bin/env bash
# Solves the classic deals FIRST..LAST (default the whole range 1..32000) with freecell-solve,
# verifies every solution by replay (freecell-solve does it for each deal of a range) and
# prints the figures: deals solved, those reported unsolvable or unknown, median and
# 90th-percentile solving time per deal, total time, and the median solution length in
# single-card moves and counting a run moved at once as one move.
#
#   scripts/solve-classic-range.sh [FIRST [LAST]]
#
# Environment: FREECELL_SOLVE (default: the one in build-solver), JOBS (solver processes side
# by side; default 2), OUT (the per-deal table; default build-solver/classic-FIRST-LAST.tsv),
# and any freecell-solve options in SOLVE_OPTIONS (for example "--max-seconds 30").
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
first=${1:-1}
last=${2:-32000}
solve=${FREECELL_SOLVE:-$root/build-solver/tools/freecell-solve/freecell-solve}
jobs=${JOBS:-2}
out=${OUT:-$root/build-solver/classic-$first-$last.tsv}
read -r -a options <<< "${SOLVE_OPTIONS:-}"
[ -x "$solve" ] || { echo "no freecell-solve at $solve" >&2; exit 1; }

began=$EPOCHREALTIME
size=$(( (last - first + jobs) / jobs ))
pids=() parts=()
for ((j = 0; j < jobs; j++)); do
  from=$(( first + j * size )) to=$(( first + (j + 1) * size - 1 ))
  (( to > last )) && to=$last
  (( from > to )) && continue
  nice "$solve" --range "$from" "$to" "${options[@]}" > "$out.part$j" &
  pids+=($!) parts+=("$out.part$j")
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
{ head -n1 "${parts[0]}"; for p in "${parts[@]}"; do tail -n +2 "$p"; done; } > "$out"
rm -f "${parts[@]}"
ended=$EPOCHREALTIME

quantile() {  # column, quantile, only solved deals?
  awk -F'\t' -v c="$1" -v s="$3" 'NR > 1 && (s == 0 || $2 == "solved") { print $c }' "$out" | sort -g |
    awk -v q="$2" '{ a[NR] = $1 } END { i = int(NR * q + 0.999999); if (i < 1) i = 1; print a[i] }'
}
count() { awk -F'\t' -v s="$1" 'NR > 1 && $2 == s' "$out" | wc -l; }
list() { awk -F'\t' -v s="$1" 'NR > 1 && $2 == s { printf "%s ", $1 }' "$out"; }

echo "classic deals $first..$last ($out)"
echo "solved:      $(count solved)"
echo "unsolvable:  $(count unsolvable)  $(list unsolvable)"
echo "unknown:     $(count unknown)  $(list unknown)"
echo "faulty:      $(count faulty)  $(list faulty)"
awk -F'\t' -v q50="$(quantile 3 0.5 0)" -v q90="$(quantile 3 0.9 0)" -v wall="$(awk -v a="$began" -v b="$ended" 'BEGIN { print b - a }')" \
  'NR > 1 { t += $3; if ($3 > m) { m = $3; d = $1 } }
   END { printf "time per deal: median %.3f ms, p90 %.3f ms, slowest %.3f s (%s)\n", q50 * 1000, q90 * 1000, m, d
         printf "total: %.1f s of solving, %.1f s wall clock with %s processes\n", t, wall, '"$jobs"' }' "$out"
echo "median solution: $(quantile 5 0.5 1) single-card moves, $(quantile 6 0.5 1) counting a run as one (p90 $(quantile 5 0.9 1) / $(quantile 6 0.9 1))"
exit $status
