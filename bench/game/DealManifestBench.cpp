// Reading the curated deals' manifest, which the first new deal of a run waits for.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "game/cards/DealManifest.h"

namespace {

void BM_DealManifestParse(benchmark::State& state) {
    std::ifstream in(std::string(FREECELL_SOURCE_CONTENT_DIR) + "/deals/" + DealManifest::FILE_NAME);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string manifest = text.str();
    for (auto _ : state) benchmark::DoNotOptimize(DealManifest::Parse(manifest, "manifest").Size());
}
BENCHMARK(BM_DealManifestParse)->Unit(benchmark::kMicrosecond);

}  // namespace
