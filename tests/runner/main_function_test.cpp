// How the main function ends, and what the runner does after it.
#include "probe_folder.h"
#include <named_case.h>

#include <csignal>

namespace {

// A case that ends the probe's main function in one way: the mode is sent as "probe:<mode>", and
// the exit code and the stdout after "main ran" are what the run must show.
struct EndingCase : NamedCase {
    std::string mode;
    int exitCode;
    std::string output; // what the run prints after "main ran"

};

class MainFunctionEnding : public ::testing::TestWithParam<EndingCase> {};

// Each ending counts as normal: the process exits rather than dying by a signal, nothing says
// PANIC, and no log file is created, because the log is written only for an exception that leaves
// the main function.
TEST_P(MainFunctionEnding, EndsWithTheExitCodeAndWithoutALog)
{
    ProbeFolder probe;
    ChildResult r = probe.Run({"probe:" + GetParam().mode});
    ASSERT_TRUE(r.exited) << Describe(r);
    EXPECT_EQ(r.exitCode, GetParam().exitCode);
    // The whole of stdout is compared, so any extra line the runner or probe prints fails the
    // case.
    EXPECT_EQ(r.out, "main ran\n" + GetParam().output);
    EXPECT_FALSE(Contains(r.err, "PANIC")) << r.err;
    EXPECT_FALSE(fs::exists(probe / "runner_probe.log"));
}

// In "window" the probe leaves a ProbeWindow open; its closeEvent prints "window closed" and, with
// WA_DeleteOnClose set, its destructor prints "window deleted", so both lines show that the runner
// closed the window after main returned.
INSTANTIATE_TEST_SUITE_P(Runner, MainFunctionEnding, ::testing::Values(
    EndingCase{"returns", "return", 0, ""},
    EndingCase{"throws_ExitExc", "exit", 0, ""},
    EndingCase{"sets_the_exit_code", "setexit", 3, ""},
    EndingCase{"leaves_a_window_open", "window", 0, "window closed\nwindow deleted\n"}),
    CaseName());

TEST(Runner, CommandLineAndEnvironmentAreHandedToTheLayerInOrder)
{
    ProbeFolder probe;
    ChildOptions options;
    // A value holding '=' and a space must come through whole, as "env=a=b c".
    options.env = {{"PROBE_ENV", "a=b c"}};
    // The probe's own "probe:print" argument, a blank, a UTF-8 sequence, an invalid byte and an
    // empty argument are all passed; the empty one must still appear as "arg=".
    ChildResult r = probe.Run({"probe:print", "list.txt", "with space", "caf\xC3\xA9", "bad\xFF", ""}, options);
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    // Contains rather than equality, since "main ran" and the translation line come first; the
    // invalid byte must come back as the replacement sequence shown here.
    EXPECT_TRUE(Contains(r.out, "arg=probe:print\narg=list.txt\narg=with space\narg=caf\xC3\xA9\n"
                                "arg=bad\xEF\xBF\xBD\narg=\nenv=a=b c\n")) << r.out;
}

// Exc leaving the main function: the log line, the box, then an abnormal end.
struct FatalCase : NamedCase {
    // The text of the exception the probe throws, expected unchanged in the log, the box and
    // stderr.
    std::string message;
};

class FatalError : public ::testing::TestWithParam<FatalCase> {};

TEST_P(FatalError, AppendsThePanicLineShowsTheBoxAndAborts)
{
    ProbeFolder probe;
    // A line written before the run checks that the panic line is appended and the file is not
    // overwritten.
    WriteFile(probe / "runner_probe.log", "an earlier line\n");
    ChildResult r = probe.Run({"probe:exc=" + GetParam().message});
    EXPECT_EQ(r.signal, SIGABRT) << Describe(r);
    EXPECT_EQ(ReadFile(probe / "runner_probe.log"), "an earlier line\n****************** PANIC: " + GetParam().message + "\n");
    // The box must be plain text, so markup in the message is shown as written, and owned by the
    // window the probe left open.
    EXPECT_TRUE(Contains(r.out, "main ran\n"
                                "box title=Fatal error\n"
                                "box text=" + GetParam().message + "\n"
                                "box format=plain\n"
                                "box icon=critical\n"
                                "box buttons=OK\n"
                                "box owner=probe window\n")) << Describe(r);
    EXPECT_FALSE(Contains(r.err, "cannot write the log")) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Runner, FatalError, ::testing::Values(
    FatalCase{"plain", "boom"},
    FatalCase{"markup_is_shown_as_text", "<b>boom</b> & <i>more</i>"},
    FatalCase{"utf8", "caf\xC3\xA9 \xE2\x82\xAC"}),
    CaseName());

struct NoLogCase : NamedCase {
    // Breaks the log target before the run; it may also set options, as MakeReadOnly does to run
    // as nobody.
    void (*prepare)(const ProbeFolder& probe, ChildOptions& options);
};

class FatalErrorWithoutLog : public ::testing::TestWithParam<NoLogCase> {};

TEST_P(FatalErrorWithoutLog, StillShowsTheBoxAbortsAndKeepsTheMessageOnStderr)
{
    ProbeFolder probe;
    ChildOptions options;
    GetParam().prepare(probe, options);
    ChildResult r = probe.Run({"probe:exc=boom"}, options);
    EXPECT_EQ(r.signal, SIGABRT) << Describe(r);
    // The stderr report names the full log path the runner tried.
    EXPECT_TRUE(Contains(r.err, "cannot write the log " + (probe / "runner_probe.log").string())) << r.err;
    EXPECT_TRUE(Contains(r.err, "PANIC: boom\n")) << r.err;
    EXPECT_TRUE(Contains(r.out, "box title=Fatal error\nbox text=boom\n")) << r.out;
    // No regular file may appear in place of the broken target, whether it is a directory, a FIFO
    // or inside a folder that cannot be written.
    EXPECT_FALSE(fs::is_regular_file(probe / "runner_probe.log"));
}

INSTANTIATE_TEST_SUITE_P(Runner, FatalErrorWithoutLog, ::testing::Values(
    NoLogCase{"log_is_a_directory", [](const ProbeFolder& p, ChildOptions&) { fs::create_directory(p / "runner_probe.log"); }},
    NoLogCase{"read_only_folder", [](const ProbeFolder& p, ChildOptions& o) { p.MakeReadOnly(o); }},
    NoLogCase{"log_is_a_fifo_nobody_reads", [](const ProbeFolder& p, ChildOptions&) {
        // A FIFO with no reader: a plain blocking open for writing would wait for one, and the
        // case expects the failure to be reported instead.
        ASSERT_EQ(mkfifo((p / "runner_probe.log").c_str(), 0644), 0);
    }}),
    CaseName());

TEST(Runner, FatalErrorWithoutLogPutsTheMessageOnOneStderrLine)
{
    ProbeFolder probe;
    fs::create_directory(probe / "runner_probe.log");
    // With the log blocked, the message goes to stderr, and its newline and escape byte must not
    // break that line.
    ChildResult r = probe.Run({"probe:exc=boom\nmore\x1b[2J"});
    EXPECT_EQ(r.signal, SIGABRT) << Describe(r);
    // Each control byte becomes '?': "boom\nmore\x1b[2J" gives "boom?more?[2J", followed by a
    // single newline.
    EXPECT_TRUE(Contains(r.err, "PANIC: boom?more?[2J\n")) << r.err;
}

} // namespace
