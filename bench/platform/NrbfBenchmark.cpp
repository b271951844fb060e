// Saving and loading the saved-data record: the model to bytes and back, the hash of its text
// form, and the atomic file write with its flush to the disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"
#include "engine/platform/Sha1.h"
#include "tests/engine/platform/GameDataFixture.h"

namespace {

using namespace engine;

void WriteGameData(benchmark::State& state) {
    const NrbfObject data = platform_test::GameDataFixture();
    for (auto _ : state) benchmark::DoNotOptimize(NrbfWriter::Write(data, {.shareEqualStrings = true}));
}
BENCHMARK(WriteGameData);

void ReadGameData(benchmark::State& state) {
    const auto bytes = NrbfWriter::Write(platform_test::GameDataFixture(), {.shareEqualStrings = true}).value();
    for (auto _ : state) benchmark::DoNotOptimize(NrbfReader::Read(bytes));
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(ReadGameData);

// The hash text of the record is about this long.
void HashOfContents(benchmark::State& state) {
    const std::string text(900, 'x');
    for (auto _ : state) benchmark::DoNotOptimize(Sha1::HexDigest(text));
}
BENCHMARK(HashOfContents);

void WriteSaveFileAtomically(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "platform-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const auto bytes = NrbfWriter::Write(platform_test::GameDataFixture(), {.shareEqualStrings = true}).value();
    const auto file = std::filesystem::path(folder) / "Settings.dat";
    for (auto _ : state) benchmark::DoNotOptimize(Files::WriteAtomically(file, bytes));
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteSaveFileAtomically)->Unit(benchmark::kMicrosecond);

}  // namespace
