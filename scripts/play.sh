#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=OFF
exec build/release/game/freecell "$@"
