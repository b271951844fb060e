#!/usr/bin/env bash
# Builds the Release game and its Debian package into build/release (freecell_*.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=OFF
(cd build/release && cpack -G DEB >/dev/null)
ls build/release/freecell_*.deb
