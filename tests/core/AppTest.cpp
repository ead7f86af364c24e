/*
 * Checks the process-wide application state: the exit code, the stored command line and the
 * environment table read from an envp array. Each test puts the state back (exit code 0, empty
 * command line, empty environment) because it outlives the test.
 */
#include "upp/core/App.h"
#include "Print.h"
#include <gtest/gtest.h>

using namespace Upp;

namespace {

TEST(AppState, ExitCodeStartsAtZero)
{
    EXPECT_EQ(GetExitCode(), 0);
    SetExitCode(3);
    EXPECT_EQ(GetExitCode(), 3);
    SetExitCode(0);
}

TEST(AppState, CommandLineIsKeptAsGiven)
{
    SetCommandLine({WString(U"--export-tr"), WString(U"D\u00F9in file")});
    ASSERT_EQ(CommandLine().GetCount(), 2);
    EXPECT_EQ(CommandLine()[1], WString(U"D\u00F9in file"));
    SetCommandLine({});
    EXPECT_TRUE(CommandLine().IsEmpty());
}

TEST(AppState, EnvironmentSplitsAtTheFirstEqualsSign)
{
    char path[] = "PATH=/usr/bin:/bin";
    char empty[] = "EMPTY=";
    char bare[] = "BARE";
    // A leading '=' belongs to the name: the split comes at the next '=', giving "=C:" and
    // "C:\work".
    char drive[] = "=C:=C:\\work";
    char twice[] = "A=b=c";
    char* envp[] = {path, empty, bare, drive, twice, nullptr};
    LoadEnvironment(envp);
    using Entry = std::pair<String, String>;
    const std::vector<Entry> expected = {
        {"PATH", "/usr/bin:/bin"}, {"EMPTY", ""}, {"BARE", ""}, {"=C:", "C:\\work"}, {"A", "b=c"},
    };
    EXPECT_EQ(Environment().Std(), expected);

    LoadEnvironment(nullptr);
    EXPECT_TRUE(Environment().IsEmpty());
}

} // namespace
