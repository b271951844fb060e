#!/usr/bin/env bash
# Random play through the headless driver for SECONDS, seed after seed (tools/monkey).
#   scripts/monkey.sh SECONDS [BUILD_FOLDER] [FIRST_SEED]
# BUILD_FOLDER is build/release by default; for the sanitizer build configure one first:
#   cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFREECELL_SANITIZE=ON
# A failing run leaves its replay script and the game's log in MONKEY_LOG_DIR (BUILD/monkey).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/monkey.sh SECONDS [BUILD_FOLDER] [FIRST_SEED]}
build=${2:-$root/build/release}
seed=${3:-1}
log=${MONKEY_LOG_DIR:-$build/monkey}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target freecell freecell-monkey
# A sanitizer report ends the game at once, with its report in the game's log.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
"$build/tools/monkey/freecell-monkey" --game "$build/game/freecell" --content "$root/content" \
  --seed "$seed" --seconds "$seconds" --actions 2000 --log "$log"
