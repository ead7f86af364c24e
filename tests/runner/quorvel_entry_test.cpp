// The real program's entry, started through a shell as a user would.
#include "child_process.h"

#include <gtest/gtest.h>

#include <upp/core/Lang.h>

namespace {

namespace fs = std::filesystem;

struct ShellCase {
    const char* name;
    std::string commandLine; // "$0" is the program

    friend void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }
};

ChildResult RunQuorvel(const TempFolder& folder, const std::string& commandLine, int timeoutMs)
{
    fs::path program = CopyProgram(QUORVEL_EXE, folder.Path());
    ChildOptions options;
    options.args = {"-c", commandLine, program.string()};
    options.timeoutMs = timeoutMs;
    return RunChild("/bin/sh", options);
}

class QuorvelExport : public ::testing::TestWithParam<ShellCase> {};

TEST_P(QuorvelExport, WritesTheTranslationFileAndEndsWithZeroWithoutAWindow)
{
    TempFolder folder;
    // A window would keep the program running until the timeout.
    ChildResult r = RunQuorvel(folder, GetParam().commandLine, 20000);
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    ASSERT_TRUE(fs::is_regular_file(folder / "quorvel.tr"));
    Upp::String error;
    EXPECT_TRUE(Upp::LoadTranslations(ReadFile(folder / "quorvel.tr"), &error)) << error.ToStd();
}

INSTANTIATE_TEST_SUITE_P(Entry, QuorvelExport, ::testing::Values(
    ShellCase{"unquoted", "\"$0\" --export-tr"},
    ShellCase{"quoted", "\"$0\" \"--export-tr\""},
    ShellCase{"among_other_arguments", "\"$0\" places.txt \"--export-tr\" -v"}),
    [](const auto& info) { return std::string(info.param.name); });

class QuorvelOrdinaryArgument : public ::testing::TestWithParam<ShellCase> {};

TEST_P(QuorvelOrdinaryArgument, OpensTheWindowAndWritesNothing)
{
    TempFolder folder;
    // The main window runs until closed; still running after a while is the
    // sign that it opened.
    ChildResult r = RunQuorvel(folder, GetParam().commandLine, 3000);
    EXPECT_TRUE(r.timedOut) << Describe(r);
    EXPECT_FALSE(fs::exists(folder / "quorvel.tr"));
}

INSTANTIATE_TEST_SUITE_P(Entry, QuorvelOrdinaryArgument, ::testing::Values(
    ShellCase{"other_letter_case", "\"$0\" --Export-TR"},
    ShellCase{"quoted_with_a_blank", "\"$0\" \"--export-tr x\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
