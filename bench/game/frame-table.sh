#!/usr/bin/env bash
# CPU time of one frame of each kind (the BM_Frame benchmarks: a window drawn in software and
# presented to an Xvfb of its own) at 576 × 1024, 1080 × 2400 and 1440 × 3200 side by side,
# and beside the same benchmarks of another build when one is given.
# Usage: bench/game/frame-table.sh [BEFORE]   BEFORE: the path of another game_bench binary.
# Extra flags for the benchmarks go in BENCH_FLAGS (default --benchmark_repetitions=3).
set -euo pipefail
cd "$(dirname "$0")/../.."
before="${1:-}"
source bench/startup/common.sh
build_release game_bench
xvfb_screen=1500x3300x24
source bench/startup/xvfb.sh

run() {
  # shellcheck disable=SC2086
  "$1" --benchmark_filter='^BM_Frame' --benchmark_format=json ${BENCH_FLAGS:---benchmark_repetitions=3} \
    --benchmark_report_aggregates_only=true 2>>"$work/bench.log" > "$2"
}
run "$build/bench/game/game_bench" "$work/after.json"
[ -n "$before" ] && run "$before" "$work/before.json"

python3 - "$work/after.json" "$work"/before.json <<'PY'
import json, os, re, sys
def load(path):
    if not os.path.exists(path):
        return {}
    times = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name", "median") != "median" or b.get("error_occurred"):
            continue
        m = re.match(r"BM_Frame(\w+)/w:(\d+)/h:(\d+)(?:/v:(\d+))?", b["run_name"] if "run_name" in b else b["name"])
        if not m:
            continue
        kind = m.group(1) + (f" {m.group(4)}" if m.group(4) else "")
        unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        times[(kind, f"{m.group(2)}×{m.group(3)}")] = b["cpu_time"] * unit
    return times
after, before = load(sys.argv[1]), load(sys.argv[2])
sizes = ["576×1024", "1080×2400", "1440×3200"]
kinds = list(dict.fromkeys(k for k, _ in after))
cell = lambda t, key: f"{t[key]:.2f}" if key in t else "–"
if before:
    print("| ms of CPU a frame (median) | " + " | ".join(f"{s} before | {s} after" for s in sizes) + " |")
    print("|---" * (1 + 2 * len(sizes)) + "|")
    for k in kinds:
        print(f"| {k} | " + " | ".join(f"{cell(before, (k, s))} | {cell(after, (k, s))}" for s in sizes) + " |")
else:
    print("| ms of CPU a frame (median) | " + " | ".join(sizes) + " |")
    print("|---" * (1 + len(sizes)) + "|")
    for k in kinds:
        print(f"| {k} | " + " | ".join(cell(after, (k, s)) for s in sizes) + " |")
PY
