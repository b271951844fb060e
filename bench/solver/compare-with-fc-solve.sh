#!/usr/bin/env bash
# Solves the classic deals FIRST..LAST with freecell-solve and with fc-solve (Debian's
# freecell-solver-bin, the field's reference solver), one process per deal for both (each
# writing to a file, timed from the shell around the process alone), and prints
# side by side: deals solved, median and 90th-percentile wall time per deal (process start
# included), total time, and the median solution length in single-card moves and counting a
# run moved at once as one move.
#
#   bench/solver/compare-with-fc-solve.sh [FIRST [LAST]]      (default 1 1000)
#
# Environment: FREECELL_SOLVE (default: the one in build-solver), FC_SOLVE_PRESET (default lg),
# OUT_DIR (per-deal tables; default build-solver/bench-solver).
# fc-solve prints a run moved at once as one move ("Move 3 cards from stack 1 to stack 2"); its
# single-card figure is the number of cards moved, a lower bound of the single-card moves that
# carry those runs. A second table gives both solvers' times with the deals solved in one
# process (no process start). A third row of the first table times a static program that does
# nothing, started the same way: the floor of process start that neither solver can go below.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
first=${1:-1}
last=${2:-1000}
solve=${FREECELL_SOLVE:-$root/build-solver/tools/freecell-solve/freecell-solve}
preset=${FC_SOLVE_PRESET:-lg}
out=${OUT_DIR:-$root/build-solver/bench-solver}
mkdir -p "$out"
command -v fc-solve > /dev/null || { echo "no fc-solve: install freecell-solver-bin" >&2; exit 1; }
[ -x "$solve" ] || { echo "no freecell-solve at $solve" >&2; exit 1; }

ours=$out/ours-$first-$last.tsv
theirs=$out/fc-solve-$first-$last.tsv
floor=$out/empty-process-$first-$last.tsv
board=$out/board.txt
printf 'deal\tsolved\tseconds\tmoves\trun_moves\n' > "$ours"
printf 'deal\tsolved\tseconds\tmoves\trun_moves\n' > "$theirs"
printf 'deal\tsolved\tseconds\tmoves\trun_moves\n' > "$floor"
empty=$out/empty-process
printf 'int main(void) { return 0; }\n' | cc -O2 -static -x c - -o "$empty" ||
  { echo "cannot build the empty static program (cc with a static libc)" >&2; exit 1; }

# microseconds (EPOCHREALTIME without its point) to seconds
seconds() { printf '%d.%06d' $(( ($2 - $1) / 1000000 )) $(( ($2 - $1) % 1000000 )); }

for ((deal = first; deal <= last; deal++)); do
  make-microsoft-freecell-board -t "$deal" > "$board"

  start=${EPOCHREALTIME/./}
  "$solve" --deal "$deal" > /dev/null 2> "$out/summary.txt" || true
  end=${EPOCHREALTIME/./}
  summary=$(< "$out/summary.txt")
  if [[ $summary =~ ^solved:\ ([0-9]+)\ moves\ \(([0-9]+) ]]; then
    printf '%s\t1\t%s\t%s\t%s\n' "$deal" "$(seconds "$start" "$end")" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >> "$ours"
  else
    printf '%s\t0\t%s\t0\t0\n' "$deal" "$(seconds "$start" "$end")" >> "$ours"
  fi

  start=${EPOCHREALTIME/./}
  fc-solve -l "$preset" -m "$board" > "$out/output.txt" 2>&1 || true
  end=${EPOCHREALTIME/./}
  output=$(< "$out/output.txt")
  if grep -q 'This game is solveable' <<< "$output"; then
    counts=$(awk '/^Move a card/ { moves++; cards++ } /^Move [0-9]+ cards/ { moves++; cards += $2 }
                  END { print cards + 0 "\t" moves + 0 }' <<< "$output")
    printf '%s\t1\t%s\t%s\n' "$deal" "$(seconds "$start" "$end")" "$counts" >> "$theirs"
  else
    printf '%s\t0\t%s\t0\t0\n' "$deal" "$(seconds "$start" "$end")" >> "$theirs"
  fi

  start=${EPOCHREALTIME/./}
  "$empty" --deal "$deal" > /dev/null 2> "$out/summary.txt" || true
  end=${EPOCHREALTIME/./}
  printf '%s\t0\t%s\t0\t0\n' "$deal" "$(seconds "$start" "$end")" >> "$floor"
done

# solved, median and p90 of the time, total time, median single-card and run-counted length
summarise() {
  local file=$1
  local solved total
  solved=$(awk -F'\t' 'NR > 1 && $2 == 1' "$file" | wc -l)
  total=$(awk -F'\t' 'NR > 1 { t += $3 } END { printf "%.2f", t }' "$file")
  quantile() { awk -F'\t' -v c="$1" -v s="$2" 'NR > 1 && (s == 0 || $2 == 1) { print $c }' "$file" | sort -g |
               awk -v q="$3" '{ a[NR] = $1 } END { i = int(NR * q + 0.999999); if (i < 1) i = 1; print a[i] }'; }
  printf '%s/%s\t%.2f ms\t%.2f ms\t%s s\t%s\t%s\n' "$solved" $((last - first + 1)) \
    "$(awk -v s="$(quantile 3 0 0.5)" 'BEGIN { print s * 1000 }')" "$(awk -v s="$(quantile 3 0 0.9)" 'BEGIN { print s * 1000 }')" \
    "$total" "$(quantile 4 1 0.5)" "$(quantile 5 1 0.5)"
}

printf '\nclassic deals %s..%s, one process per deal\n' "$first" "$last"
printf '%-22s %s\t%s\t%s\t%s\t%s\t%s\n' solver solved "median time" "p90 time" total "median moves" "median run moves"
printf '%-22s %s\n' freecell-solve "$(summarise "$ours")"
printf '%-22s %s\n' "fc-solve -l $preset" "$(summarise "$theirs")"
printf '%-22s %s\n' "empty static process" "$(summarise "$floor" | awk -F'\t' -v OFS='\t' '{ $1 = $5 = $6 = "-"; print }')"

# The same deals solved in one process each way: freecell-solve --range and fc-solve's own range
# solver (per-deal times from its progress lines, one a deal). No process start, no board files.
"$solve" --range "$first" "$last" > "$out/ours-range-$first-$last.tsv"
freecell-solver-range-parallel-solve "$first" "$last" 1 -l "$preset" > "$out/fc-solve-range-$first-$last.txt" 2>&1
in_process() {  # per-deal seconds on standard input, number solved
  sort -g | awk -v solved="$1" -v n=$((last - first + 1)) '{ a[NR] = $1; t += $1 }
    END { printf "%s/%s\t%.3f ms\t%.3f ms\t%.2f s\n", solved, n, a[int(NR * 0.5 + 0.999999)] * 1000,
          a[int(NR * 0.9 + 0.999999)] * 1000, t }'
}
printf '\nthe same deals in one process, solving time only\n'
printf '%-22s %s\t%s\t%s\t%s\n' solver solved "median time" "p90 time" total
printf '%-22s %s\n' freecell-solve "$(awk -F'\t' 'NR > 1 { print $3 }' "$out/ours-range-$first-$last.tsv" |
  in_process "$(awk -F'\t' 'NR > 1 && $2 == "solved"' "$out/ours-range-$first-$last.tsv" | wc -l)")"
printf '%-22s %s\n' "fc-solve -l $preset" "$(awk '/^Started at/ { p = $3 } /^Reached Board/ { print $6 - p; p = $6 }' \
  "$out/fc-solve-range-$first-$last.txt" |
  in_process $(( last - first + 1 - $(grep -c '^Unsolved\|^Intractable' "$out/fc-solve-range-$first-$last.txt" || true) )))"
