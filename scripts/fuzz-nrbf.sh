#!/usr/bin/env bash
# Builds the saved-data reader's fuzz target (libFuzzer, clang, ASan + UBSan) and runs it.
#   scripts/fuzz-nrbf.sh [SECONDS] [more libFuzzer flags]
# The working corpus grows in the build folder; the repository keeps only the small seeds in
# fuzz/nrbf/corpus. An input that fails lands in the build folder's artifacts/: copy it to
# fuzz/nrbf/regressions/ so that the tests replay it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
out=${FUZZ_BUILD_DIR:-$root/build-platform/fuzz-nrbf}
mkdir -p "$out/corpus" "$out/artifacts"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "$root"/engine/platform/Nrbf*.cpp "$root"/fuzz/nrbf/*.cpp -o "$out/nrbf_reader_fuzzer"

# No input may need more than a fraction of these: the reader bounds what it builds.
"$out/nrbf_reader_fuzzer" "$out/corpus" "$root/fuzz/nrbf/corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=128 \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$@"
