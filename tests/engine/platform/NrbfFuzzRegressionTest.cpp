// The fuzz target's seeds and every input it ever found failing, replayed on each test run.
#include <gtest/gtest.h>

#include "fuzz/FuzzInputs.h"
#include "fuzz/nrbf/NrbfRoundTripCheck.h"

namespace engine::platform_test {
namespace {

TEST(NrbfFuzzRegression, SeedsAndFoundInputsKeepTheRoundTripProperty) {
    const auto inputs = FuzzInputs({FREECELL_NRBF_CORPUS, FREECELL_NRBF_REGRESSIONS});
    for (const auto& input : inputs) EXPECT_EQ(NrbfRoundTripProblem(FuzzInputBytes(input)), "") << input;
    EXPECT_FALSE(inputs.empty());
}

}  // namespace
}  // namespace engine::platform_test
