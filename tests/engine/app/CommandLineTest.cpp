/*
 * Passes argument lists to CommandLine::Parse and checks what comes back: options when the line is
 * accepted, an error text when it is refused. The tests cover a line full of options, an empty
 * line, the help and version flags, and a table of wrong lines. Each test builds its own input and
 * starts no application, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace engine::test {
namespace {

TEST(CommandLine, ReadsTheOptions) {
    // The list begins with the first option, without a program name. --headless must be among
    // them, since --script and --clock are refused without it.
    const auto all = CommandLine::Parse(std::vector<std::string>{"--headless", "--seed", "42", "--data-dir", "/tmp/d",
                                                                 "--script", "s.txt", "--publisher-sim",
                                                                 "--language", "el", "--content-dir", "/c",
                                                                 "--record-audio", "heard.wav", "--clock",
                                                                 "2026-12-25 07:30:00", "--deal", "617"});
    ASSERT_TRUE(all.options) << all.error;
    EXPECT_TRUE(all.options->headless);
    EXPECT_EQ(all.options->seed, 42u);
    EXPECT_EQ(all.options->deal, 617u);
    EXPECT_EQ(all.options->dataDir, "/tmp/d");
    EXPECT_EQ(all.options->scriptFile, "s.txt");
    EXPECT_TRUE(all.options->publisherSim);
    EXPECT_EQ(all.options->language, "el");
    EXPECT_EQ(all.options->contentDir, "/c");
    EXPECT_EQ(all.options->recordAudio, "heard.wav");
    ASSERT_TRUE(all.options->clock);
    EXPECT_EQ(all.options->clock->ToIso(), "2026-12-25T07:30:00");

    // An empty line is valid and leaves the seed unset.
    const auto none = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_FALSE(none.options->seed);
}

TEST(CommandLine, HelpAndVersionAnswerWithoutStarting) {
    for (const std::string flag : {"--help", "-h"}) {
        const auto help = CommandLine::Parse(std::vector<std::string>{flag});
        ASSERT_TRUE(help.options) << help.error;
        // Help is a flag on a successful parse, not an error.
        EXPECT_TRUE(help.options->showHelp);
    }
    const auto version = CommandLine::Parse(std::vector<std::string>{"--version"});
    ASSERT_TRUE(version.options) << version.error;
    EXPECT_TRUE(version.options->showVersion);
    EXPECT_NE(std::string(CommandLine::Usage()).find("--version"), std::string::npos);
}

TEST(CommandLine, RefusesWrongLines) {
    // The large numbers sit just past a limit: 4294967296 is 2^32 and 2147483648 is 2^31. "12x"
    // and "7 " show that the whole text must be a number. The lone --script and --clock lines have
    // good values but lack --headless.
    const std::vector<std::vector<std::string>> wrong = {
        {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--seed", "4294967296"},
        {"--data-dir"}, {"--headless", "--script"}, {"--script", "s.txt"}, {"--fullscreen"},
        {"--language"}, {"--language", "e"}, {"--language", "../x"},
        {"--record-audio"},
        {"--deal"}, {"--deal", "0"}, {"--deal", "2147483648"}, {"--deal", "7 "},
        {"--headless", "--clock"}, {"--headless", "--clock", "noon"}, {"--clock", "2026-12-25 07:30:00"},
    };
    for (const auto& args : wrong) {
        const auto result = CommandLine::Parse(args);
        // The message names only the first argument, so rows that begin alike look the same in a
        // failure, and no row may be empty.
        EXPECT_FALSE(result.options) << args[0] << " …";
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
}  // namespace engine::test
