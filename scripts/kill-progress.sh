#!/usr/bin/env bash
# Kills the headless game during and right after wins, daily gifts, purchases and changes of
# setting, many times over, and checks after each kill that gold, wins, owned themes, settings
# and the record of games agree: scripts/kill-progress.sh [KILLS] [BUILD_DIR]. CI runs a few.
# A series is at most 27 gifts long (a gift a day of one month), so long runs go in series.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-400}"
build="${2:-build/release}"
series=$(( (kills + 99) / 100 ))
first=$(( $(date +%s) % 100000 ))
echo "kill series from FREECELL_KILL_SEED=$first"
for ((i = 0; i < series; ++i)); do
  FREECELL_KILL_SEED=$((first + i)) FREECELL_PROGRESS_KILLS=100 "$build/tests/game/app/save/game_save_tests" \
    --gtest_filter='ProgressKill.AfterAKillAtAnyMoment*'
done
