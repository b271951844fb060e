// Files move both ways between this reader and writer and .NET's own BinaryFormatter (Mono's):
// the program under mono/ writes and dumps the same saved-data record as GameDataFixture.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"
#include "tests/engine/platform/GameDataFixture.h"
#include "tests/engine/platform/NrbfPrint.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace engine::platform_test {
namespace {

// An exit code of -1 means that the program could not be started or did not exit normally.
struct ProgramRun {
    int exitCode;
    std::string output;
};

class NrbfMonoInterop : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a machine without Mono fails the
    // test and does not skip it quietly.
    void SetUp() override {
#if !defined(FREECELL_MONO) || !defined(FREECELL_SAVE_INTEROP)
        FAIL() << "Mono (mono-mcs, mono-runtime) was not found at configure time: run "
                  "scripts/install-deps.sh and configure again";
#endif
    }

    static ProgramRun SaveInterop(const std::string& command, const std::filesystem::path& file) {
#if defined(FREECELL_MONO) && defined(FREECELL_SAVE_INTEROP)
        // The quotes keep paths with spaces whole, and 2>&1 puts error messages into the output
        // that the assertions print.
        const std::string line = std::string("'") + FREECELL_MONO + "' '" + FREECELL_SAVE_INTEROP +
                                 "' " + command + " '" + file.string() + "' 2>&1";
        ProgramRun run{-1, {}};
        if (FILE* pipe = popen(line.c_str(), "r")) {
            char buffer[4096];
            while (size_t count = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, count);
            // The output is read to its end first; closing earlier could cut off a program that is
            // still writing.
            const int status = pclose(pipe);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return run;
#else
        (void)command;
        (void)file;
        // Keeps the file compiling without Mono; SetUp has already failed the test by then.
        return {-1, "no Mono"};
#endif
    }

    TemporaryFolder folder_;
};

TEST_F(NrbfMonoInterop, AFileDotNetWroteReadsAsTheRecord) {
    const auto file = folder_ / "dotnet.dat";
    const ProgramRun written = SaveInterop("write", file);
    ASSERT_EQ(written.exitCode, 0) << written.output;

    const auto bytes = Files::ReadAll(file);
    ASSERT_TRUE(bytes);
    const auto read = NrbfReader::Read(*bytes);
    ASSERT_TRUE(read) << read.error();
    // The root may be another kind of value, so it is checked before it is dereferenced.
    ASSERT_TRUE(read.value().AsObject());
    EXPECT_EQ(*read.value().AsObject(), GameDataFixture());
}

TEST_F(NrbfMonoInterop, AFileWeWroteReadsInDotNetAsTheRecordItWrote) {
    const auto theirs = folder_ / "dotnet.dat";
    const auto ours = folder_ / "ours.dat";
    ASSERT_EQ(SaveInterop("write", theirs).exitCode, 0);
    // .NET writes a shared string once and refers to it afterwards. Without sharing here, our file
    // would be larger and the size comparison at the end would fail.
    const auto bytes = NrbfWriter::Write(GameDataFixture(), {.shareEqualStrings = true});
    ASSERT_TRUE(bytes) << bytes.error();
    ASSERT_TRUE(Files::WriteAtomically(ours, bytes.value()));

    // Both files go through the same .NET dump, so the comparison is between what .NET sees in
    // each.
    const ProgramRun expected = SaveInterop("dump", theirs);
    const ProgramRun actual = SaveInterop("dump", ours);
    // Checked before the outputs are compared, because two runs failing in the same way would also
    // print equal text.
    ASSERT_EQ(expected.exitCode, 0) << expected.output;
    ASSERT_EQ(actual.exitCode, 0) << actual.output;
    EXPECT_EQ(actual.output, expected.output);
    // The one string written once and referred to after is one object in .NET too.
    EXPECT_NE(actual.output.find("selected background is the list's first True"), std::string::npos);
    // Same records, same layout: only ids could differ, and they all take four bytes.
    EXPECT_EQ(bytes.value().size(), std::filesystem::file_size(theirs));
}

}  // namespace
}  // namespace engine::platform_test
