#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace engine::test {
namespace {

TEST(CommandLine, ReadsTheOptions) {
    const auto all = CommandLine::Parse(std::vector<std::string>{"--headless", "--seed", "42", "--data-dir", "/tmp/d",
                                                                 "--script", "s.txt", "--publisher-sim", "--clock",
                                                                 "2026-12-25 07:30:00"});
    ASSERT_TRUE(all.options) << all.error;
    EXPECT_TRUE(all.options->headless);
    EXPECT_EQ(all.options->seed, 42u);
    EXPECT_EQ(all.options->dataDir, "/tmp/d");
    EXPECT_EQ(all.options->scriptFile, "s.txt");
    EXPECT_TRUE(all.options->publisherSim);
    ASSERT_TRUE(all.options->clock);
    EXPECT_EQ(all.options->clock->ToIso(), "2026-12-25T07:30:00");

    const auto none = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_FALSE(none.options->seed);
}

TEST(CommandLine, RefusesWrongLines) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--seed", "4294967296"},
        {"--data-dir"}, {"--headless", "--script"}, {"--script", "s.txt"}, {"--fullscreen"},
        {"--headless", "--clock"}, {"--headless", "--clock", "noon"}, {"--clock", "2026-12-25 07:30:00"},
    };
    for (const auto& args : wrong) {
        const auto result = CommandLine::Parse(args);
        EXPECT_FALSE(result.options) << args[0] << " …";
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
}  // namespace engine::test
