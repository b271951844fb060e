#!/usr/bin/env bash
# Installs what is missing, builds (development and release, warnings as errors) and runs
# every test, here and (cross-compiled, under qemu) on 64- and 32-bit ARM.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh Debug -DFREECELL_WERROR=ON
scripts/build.sh Release -DFREECELL_WERROR=ON -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=OFF
ctest --test-dir build/debug --output-on-failure -j "$(nproc)"
# The same tests on the processors phones have, built by cross compilers and run under qemu.
scripts/test-arm.sh arm64
scripts/test-arm.sh armhf
