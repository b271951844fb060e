#!/usr/bin/env bash
# Builds one fuzz target (libFuzzer, clang, ASan + UBSan) and runs it.
#   scripts/fuzz.sh TARGET [SECONDS] [more libFuzzer flags]
# TARGET: nrbf (the saved-data reader), deal (the deal text reader), driver (the headless
# driver's line reader). The working corpus grows in the build folder; the repository keeps
# only the small seeds in fuzz/TARGET/corpus. An input that fails lands in the build folder's
# artifacts/: copy it to fuzz/TARGET/regressions/ so that the tests replay it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh nrbf|deal|driver [SECONDS] [libFuzzer flags]}
seconds=${2:-600}
shift $(( $# < 2 ? $# : 2 ))
case "$target" in
  nrbf) sources=("$root"/engine/platform/Nrbf*.cpp "$root"/fuzz/nrbf/*.cpp) ;;
  deal) sources=("$root"/game/cards/Card.cpp "$root"/game/cards/Deck.cpp "$root"/engine/core/Log.cpp
                 "$root"/fuzz/deal/*.cpp) ;;
  driver) sources=("$root"/engine/app/HeadlessDriver_Parsing.cpp "$root"/game/cards/Card.cpp
                   "$root"/game/cards/CardName.cpp "$root"/fuzz/driver/*.cpp) ;;
  *) echo "no fuzz target '$target' (nrbf, deal, driver)" >&2; exit 2 ;;
esac
out=${FUZZ_BUILD_DIR:-$root/build-platform/fuzz-$target}
mkdir -p "$out/corpus" "$out/artifacts"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "${sources[@]}" -o "$out/${target}_fuzzer"

# No input may need more than a fraction of these: the readers bound what they build.
"$out/${target}_fuzzer" "$out/corpus" "$root/fuzz/$target/corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=128 \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$@"
