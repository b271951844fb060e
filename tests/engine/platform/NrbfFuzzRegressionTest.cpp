// The fuzz target's seeds and every input it ever found failing, replayed on each test run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "fuzz/nrbf/NrbfRoundTripCheck.h"

namespace engine::platform_test {
namespace {

TEST(NrbfFuzzRegression, SeedsAndFoundInputsKeepTheRoundTripProperty) {
    size_t replayed = 0;
    for (const char* folder : {FREECELL_NRBF_CORPUS, FREECELL_NRBF_REGRESSIONS}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
            const auto bytes = Files::ReadAll(entry.path());
            ASSERT_TRUE(bytes) << entry.path();
            EXPECT_EQ(NrbfRoundTripProblem(*bytes), "") << entry.path();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0u);
}

}  // namespace
}  // namespace engine::platform_test
