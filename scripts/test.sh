#!/usr/bin/env bash
# Installs what is missing, builds (development and release, warnings as errors) and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh Debug -DFREECELL_WERROR=ON
scripts/build.sh Release -DFREECELL_WERROR=ON -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=OFF
ctest --test-dir build/debug --output-on-failure -j "$(nproc)"
