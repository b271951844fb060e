// The deal text fuzz target's seeds and every input it ever found failing, replayed.
#include <gtest/gtest.h>

#include "fuzz/FuzzInputs.h"
#include "fuzz/deal/DealTextCheck.h"

TEST(DealTextFuzzRegression, SeedsAndFoundInputsKeepTheReadersRules) {
    const auto inputs = FuzzInputs({FREECELL_DEAL_FUZZ_CORPUS, FREECELL_DEAL_FUZZ_REGRESSIONS});
    for (const auto& input : inputs) EXPECT_EQ(DealTextProblem(FuzzInputBytes(input)), "") << input;
    EXPECT_FALSE(inputs.empty());
}
