// The real program's entry, started through a shell as a user would.
#include "child_process.h"
#include <named_case.h>

#include <x_server.h>

#include <gtest/gtest.h>

#include <upp/core/Lang.h>

namespace {

namespace fs = std::filesystem;

// One way of typing the program's command line into a shell.
struct ShellCase : NamedCase {
    std::string commandLine; // "$0" is the program

};

// Copies the executable into the folder, so that the quorvel.tr it writes lands there, then runs
// the command line with sh -c.
ChildResult RunQuorvel(const TempFolder& folder, const std::string& commandLine, int timeoutMs)
{
    fs::path program = CopyProgram(QUORVEL_EXE, folder.Path());
    ChildOptions options;
    // The word after the -c string becomes $0, which the command lines use as the program's path.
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
    // With no window opened, the program ends by itself well inside the timeout.
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    ASSERT_TRUE(fs::is_regular_file(folder / "quorvel.tr"));
    Upp::String error;
    // The written file must load through the same loader the program uses, which reports what is
    // wrong through error.
    EXPECT_TRUE(Upp::LoadTranslations(ReadFile(folder / "quorvel.tr"), &error)) << error.ToStd();
}

// The option counts wherever it stands among other arguments, quoted or not.
INSTANTIATE_TEST_SUITE_P(Entry, QuorvelExport, ::testing::Values(
    ShellCase{"unquoted", "\"$0\" --export-tr"},
    ShellCase{"quoted", "\"$0\" \"--export-tr\""},
    ShellCase{"among_other_arguments", "\"$0\" places.txt \"--export-tr\" -v"}),
    CaseName());

class QuorvelOrdinaryArgument : public ::testing::TestWithParam<ShellCase> {};

TEST_P(QuorvelOrdinaryArgument, OpensTheWindowAndWritesNothing)
{
    XServer server;
    // Without a working X server the window cannot be seen, so the case is skipped, not failed.
    if(!server.IsRunning())
        GTEST_SKIP() << server.Error();
    TempFolder folder;
    fs::path program = CopyProgram(QUORVEL_EXE, folder.Path());
    ChildOptions options;
    options.args = {"-c", GetParam().commandLine, program.string()};
    // Forces the xcb platform onto the test's X server.
    options.env = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", server.DisplayName()}};
    options.timeoutMs = 30000;
    ChildProcess quorvel("/bin/sh", options);

    // WaitForWindow gives 0 when no window with that title appears within 20 s.
    const unsigned long window = server.WaitForWindow("Quorvel", 20000);
    ASSERT_NE(window, 0u) << "no window titled Quorvel came on the screen";
    EXPECT_TRUE(server.SendCloseRequest(window));
    // The failure message reports how long the program kept running after the close request.
    const auto closed = std::chrono::steady_clock::now();
    ChildResult r = quorvel.Wait();
    if(r.timedOut) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - closed);
        FAIL() << "the program was still running " << seconds.count() << " s after the close request\n" << Describe(r);
    }
    EXPECT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    // Only the exact option exports, so nothing may be written here.
    EXPECT_FALSE(fs::exists(folder / "quorvel.tr"));
}

// A different letter case, or the option and a blank inside one quoted argument, are ordinary
// arguments.
INSTANTIATE_TEST_SUITE_P(Entry, QuorvelOrdinaryArgument, ::testing::Values(
    ShellCase{"other_letter_case", "\"$0\" --Export-TR"},
    ShellCase{"quoted_with_a_blank", "\"$0\" \"--export-tr x\""}),
    CaseName());

} // namespace
