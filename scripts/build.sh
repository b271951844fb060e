#!/usr/bin/env bash
# Configures and builds one build type into build/<type> (Debug by default).
set -euo pipefail
cd "$(dirname "$0")/.."
type="${1:-Debug}"
shift || true
dir="build/${type,,}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
