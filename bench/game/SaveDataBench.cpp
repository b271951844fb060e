// Cost of the saved data at a change, a pause or a quit (hash and write, flushed to the disk) and at
// launch (read, decode, check the hash), for a typical record in each form; and the same
// without the disk, to tell the file's cost from the encoding's.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/app/GameDataFile.h"
#include "tests/game/app/save/SampleGameData.h"

namespace {

using Form = GameDataFile::Form;

// Takes its own copy, stores the hash in it and returns it, ready for a load or decode that checks
// the hash.
GameData Hashed(GameData record) {
    record.hashOfContents = GameDataFile::Hash(record);
    return record;
}

class BenchFolder {
public:
    // The process id in the name keeps benchmark processes running at the same time out of each
    // other's files.
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() / ("freecell-save-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    // Deletes the folder with everything in it, so the object must outlive each read and write of
    // File().
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path File() const { return path_ / "Settings"; }

private:
    std::filesystem::path path_;
};

// The hash is computed again in each iteration because a real save pays for it too. All iterations
// write to the same path, so after the first one a file is already there.
void BM_SaveToDisk(benchmark::State& state, Form form) {
    BenchFolder folder;
    GameData record = SampleGameData();
    for (auto _ : state) {
        record.hashOfContents = GameDataFile::Hash(record);
        benchmark::DoNotOptimize(GameDataFile::WriteFile(folder.File(), record, form));
    }
}
BENCHMARK_CAPTURE(BM_SaveToDisk, binary, Form::Binary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveToDisk, json, Form::Json)->Unit(benchmark::kMicrosecond);

// What a frame with no change costs: the saved values gathered into a record and compared with
// the one last written (every change is written by the end of its frame).
void BM_UnchangedFrameCheck(benchmark::State& state) {
    const GameData written = Hashed(SampleGameData());
    for (auto _ : state) {
        GameData now = written;
        benchmark::DoNotOptimize(now == written);
    }
}
BENCHMARK(BM_UnchangedFrameCheck)->Unit(benchmark::kNanosecond);

void BM_LoadFromDisk(benchmark::State& state, Form form) {
    BenchFolder folder;
    // Written once, before timing, with its hash filled in; the loop then reads this same file
    // again and again.
    GameDataFile::WriteFile(folder.File(), Hashed(SampleGameData()), form);
    for (auto _ : state) {
        const GameDataFile::Loaded loaded = GameDataFile::Load(folder.File(), form, true);
        // A load that yields no record ends the benchmark with the loader's own message instead of
        // timing failures.
        if (!loaded.record) state.SkipWithError(loaded.error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK_CAPTURE(BM_LoadFromDisk, binary, Form::Binary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadFromDisk, json, Form::Json)->Unit(benchmark::kMicrosecond);

// The same work as BM_SaveToDisk up to the write, so the difference between the two is roughly
// what the file costs.
void BM_HashAndEncode(benchmark::State& state, Form form) {
    GameData record = SampleGameData();
    for (auto _ : state) {
        record.hashOfContents = GameDataFile::Hash(record);
        benchmark::DoNotOptimize(GameDataFile::Encode(record, form));
    }
}
BENCHMARK_CAPTURE(BM_HashAndEncode, binary, Form::Binary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HashAndEncode, json, Form::Json)->Unit(benchmark::kMicrosecond);

void BM_DecodeAndCheck(benchmark::State& state, Form form) {
    // Encoding happens once, outside the loop, so only decoding and the hash check are timed.
    const auto bytes = GameDataFile::Encode(Hashed(SampleGameData()), form).value();
    for (auto _ : state) {
        const GameDataFile::Read read = GameDataFile::Decode(bytes, form);
        // The hash is compared only if decoding gave a record, since the right side dereferences
        // it.
        benchmark::DoNotOptimize(read.record && GameDataFile::HashMatches(*read.record));
    }
}
BENCHMARK_CAPTURE(BM_DecodeAndCheck, binary, Form::Binary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeAndCheck, json, Form::Json)->Unit(benchmark::kMicrosecond);

}  // namespace
