#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace engine::test {
namespace {

TEST(CommandLine, ReadsTheOptions) {
    const auto all = CommandLine::Parse(std::vector<std::string>{"--headless", "--seed", "42", "--data-dir", "/tmp/d",
                                                                 "--script", "s.txt", "--publisher-sim", "--language", "fr"});
    ASSERT_TRUE(all.options) << all.error;
    EXPECT_TRUE(all.options->headless);
    EXPECT_EQ(all.options->seed, 42u);
    EXPECT_EQ(all.options->dataDir, "/tmp/d");
    EXPECT_EQ(all.options->scriptFile, "s.txt");
    EXPECT_TRUE(all.options->publisherSim);
    EXPECT_EQ(all.options->language, "fr");

    const auto none = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_FALSE(none.options->seed);
}

TEST(CommandLine, RefusesWrongLines) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--seed", "4294967296"},
        {"--data-dir"}, {"--headless", "--script"}, {"--script", "s.txt"}, {"--fullscreen"},
        {"--language"}, {"--language", "french"},
    };
    for (const auto& args : wrong) {
        const auto result = CommandLine::Parse(args);
        EXPECT_FALSE(result.options) << args[0] << " …";
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
}  // namespace engine::test
