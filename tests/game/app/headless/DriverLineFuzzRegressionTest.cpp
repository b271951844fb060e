// The driver line fuzz target's seeds and every input it ever found failing, replayed.
#include <gtest/gtest.h>

#include "fuzz/FuzzInputs.h"
#include "fuzz/driver/DriverLineCheck.h"

TEST(DriverLineFuzzRegression, SeedsAndFoundInputsKeepTheReadersRules) {
    const auto inputs = FuzzInputs({FREECELL_DRIVER_FUZZ_CORPUS, FREECELL_DRIVER_FUZZ_REGRESSIONS});
    for (const auto& input : inputs) EXPECT_EQ(engine::DriverLineProblem(FuzzInputBytes(input)), "") << input;
    EXPECT_FALSE(inputs.empty());
}
