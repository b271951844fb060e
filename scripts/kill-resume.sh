#!/usr/bin/env bash
# Kills the headless game at many random moments of play and checks each time that the next
# launch resumes the same game: scripts/kill-resume.sh [KILLS] [BUILD_DIR]. CI runs a few.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-200}"
build="${2:-build/release}"
FREECELL_KILL_ROUNDS="$kills" "$build/tests/game/app/save/game_save_tests" --gtest_filter='KillResume.*'
