#!/usr/bin/env bash
# The still-winnable verdict under load: each deal is dealt RUNS times through the headless
# driver while BUSY processes spin on the machine's cores, and every verdict is tallied. The
# verdict depends on the solver's work alone, so every run of a deal must give the same one.
#   scripts/winnability-under-load.sh [BUILD_FOLDER] [RUNS] [BUSY]
# BUILD_FOLDER is build/release by default. DEALS (classic numbers) chooses the deals; the
# default ones take the check 38,000 to 58,000 units of its 60,000, the longest verdicts the
# check reaches, and 315, which the budget ends before a verdict.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-30}
busy=${3:-15}
deals=${DEALS:-295 1209 351 315}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target freecell
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

work=$(mktemp -d)
spinners=()
stop() {
    for pid in "${spinners[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop EXIT
for ((i = 0; i < busy; i++)); do
    (while :; do :; done) &
    spinners+=($!)
done

# Play, then through the first launch's tutorial to the dealt table, and the state once the
# deal has landed and its check is done.
commands() {
    printf 'tapbutton Play\nwait 2\n'
    for _ in 1 2 3 4; do printf 'tapbutton Next\nwait 1\n'; done
    printf 'wait 2\nstate\nquit\n'
}

status=0
for deal in $deals; do
    : >"$work/verdicts"
    for ((run = 1; run <= runs; run++)); do
        rm -rf "$work/data" && mkdir "$work/data"
        commands | "$build/game/freecell" --headless --deal "$deal" --data-dir "$work/data" 2>/dev/null |
            python3 -c '
import json, sys
for line in sys.stdin:
    state = json.loads(line)
    if "winnable" in state:
        print(state["deal"], state["winnable"], json.dumps(state["hint"], ensure_ascii=False))' >>"$work/verdicts"
    done
    distinct=$(sort -u "$work/verdicts" | wc -l)
    echo "deal $deal: $(wc -l <"$work/verdicts") runs beside $busy busy processes, $distinct distinct verdict(s):"
    sort "$work/verdicts" | uniq -c | sed 's/^/   /'
    [ "$distinct" -eq 1 ] && [ "$(wc -l <"$work/verdicts")" -eq "$runs" ] || status=1
done
exit $status
