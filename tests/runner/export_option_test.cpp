// "--export-tr": writes the translation tables beside the executable and ends
// before the main function; any other spelling is an ordinary argument.
#include "probe_folder.h"
#include <named_case.h>

#include <upp/core/Lang.h>

namespace {

// args are the command-line arguments given to the probe program; the case name comes from
// NamedCase.
struct ExportCase : NamedCase {
    std::vector<std::string> args;
};

class ExportOption : public ::testing::TestWithParam<ExportCase> {};

// With a translation file beside the program, the option must write runner_probe.tr, end with code
// 0 before "main ran" is printed, and leave nothing that TemporaryLeftovers reports.
TEST_P(ExportOption, WritesTheFileAndEndsWithZeroBeforeTheMainFunction)
{
    ProbeFolder probe;
    WriteFile(probe / "good.tr", goodTranslations);
    ChildResult r = probe.Run(GetParam().args);
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    EXPECT_FALSE(Contains(r.out, "main ran")) << Describe(r);
    EXPECT_TRUE(fs::is_regular_file(probe / "runner_probe.tr"));
    EXPECT_TRUE(probe.TemporaryLeftovers().empty());
}

// The option is found in any position among the arguments. In "before_a_failing_main", the main
// function would fail on probe:exc=boom, so exit code 0 shows that it never ran.
INSTANTIATE_TEST_SUITE_P(Runner, ExportOption, ::testing::Values(
    ExportCase{"alone", {"--export-tr"}},
    ExportCase{"last", {"list.txt", "--export-tr"}},
    ExportCase{"between", {"-v", "--export-tr", "list.txt"}},
    // the main function would end in a fatal error if it ran
    ExportCase{"before_a_failing_main", {"--export-tr", "probe:exc=boom"}},
    ExportCase{"twice", {"--export-tr", "--export-tr"}}),
    CaseName());

class OrdinaryArgument : public ::testing::TestWithParam<std::string> {};

// Spellings near the option are passed on unchanged: the probe prints each one as "arg=" and runs
// to the end, and no translation file appears.
TEST_P(OrdinaryArgument, IsOnlyKeptAndTheMainFunctionRuns)
{
    ProbeFolder probe;
    ChildResult r = probe.Run({"probe:print", GetParam()});
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    EXPECT_TRUE(Contains(r.out, "main ran\n"));
    EXPECT_TRUE(Contains(r.out, "arg=" + GetParam() + "\n")) << r.out;
    EXPECT_FALSE(fs::exists(probe / "runner_probe.tr"));
}

// Case changes, an "=x" suffix, blanks before or after, a single dash, no dash, and a shortened
// name.
INSTANTIATE_TEST_SUITE_P(Runner, OrdinaryArgument, ::testing::Values(
    "--Export-TR", "--EXPORT-TR", "--export-tr=x", "--export-tr ", " --export-tr", "-export-tr", "export-tr", "--export-t"));

// This test process clears its own translations, loads the exported file, and must find the
// probe's translated text. It clears them again afterwards so that later tests in the same process
// start with none.
TEST(Runner, ExportedFileLoadsBackWithTheLoadedTranslations)
{
    ProbeFolder probe;
    WriteFile(probe / "good.tr", goodTranslations);
    ChildResult r = probe.Run({"--export-tr"});
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);

    Upp::ClearTranslations();
    Upp::String error;
    ASSERT_TRUE(Upp::LoadTranslations(ReadFile(probe / "runner_probe.tr"), &error)) << error.ToStd();
    EXPECT_EQ(Upp::GetLngString("Probe text"), "Probe translation");
    Upp::ClearTranslations();
}

// What stands at the target before: the export replaces it whole and never
// writes through a symlink into another file.
struct TargetCase : NamedCase {
    // prepare sets up whatever stands at the target before the run; outside is a file in a
    // different temporary folder that must stay untouched.
    void (*prepare)(const ProbeFolder& probe, const fs::path& outside);
};

class ExportTarget : public ::testing::TestWithParam<TargetCase> {};

// Passes only if the target ends up a regular file with the new content, not a symlink, and the
// outside file still holds its original text.
TEST_P(ExportTarget, IsReplacedByTheWholeNewFile)
{
    ProbeFolder probe;
    TempFolder elsewhere;
    WriteFile(elsewhere / "outside.tr", "QUORVEL-TR 1\n");
    GetParam().prepare(probe, elsewhere / "outside.tr");
    WriteFile(probe / "good.tr", goodTranslations);

    ChildResult r = probe.Run({"--export-tr"});
    ASSERT_TRUE(r.exited && r.exitCode == 0) << Describe(r);
    EXPECT_FALSE(fs::is_symlink(probe / "runner_probe.tr"));
    EXPECT_TRUE(Contains(ReadFile(probe / "runner_probe.tr"), "Probe translation"));
    EXPECT_EQ(ReadFile(elsewhere / "outside.tr"), "QUORVEL-TR 1\n");
    EXPECT_TRUE(probe.TemporaryLeftovers().empty());
}

INSTANTIATE_TEST_SUITE_P(Runner, ExportTarget, ::testing::Values(
    TargetCase{"absent", [](const ProbeFolder&, const fs::path&) {}},
    TargetCase{"older_file", [](const ProbeFolder& p, const fs::path&) {
        // An existing file whose old content must be fully replaced.
        WriteFile(p / "runner_probe.tr", "QUORVEL-TR 1\nen-GB\tOld\tAlt\n");
    }},
    TargetCase{"symlink_out_of_the_folder", [](const ProbeFolder& p, const fs::path& outside) {
        // A symlink at the target pointing into the other folder; writing through it would change
        // outside.tr.
        fs::create_symlink(outside, p / "runner_probe.tr");
    }}),
    CaseName());

// Reporting success without a file was the old behaviour; now it fails loudly.
struct UnwritableCase : NamedCase {
    // prepare may also adjust the child's options, as MakeReadOnly receives them.
    void (*prepare)(const ProbeFolder& probe, ChildOptions& options);
};

class UnwritableExport : public ::testing::TestWithParam<UnwritableCase> {};

// A failed export must end normally with a nonzero code, name the target path on stderr, create no
// regular file, and not run the main function.
TEST_P(UnwritableExport, ReportsOnStderrAndEndsNonZeroWithoutAFile)
{
    ProbeFolder probe;
    ChildOptions options;
    GetParam().prepare(probe, options);
    ChildResult r = probe.Run({"--export-tr"}, options);
    ASSERT_TRUE(r.exited) << Describe(r);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(Contains(r.err, "cannot write the translation file")) << r.err;
    EXPECT_TRUE(Contains(r.err, (probe / "runner_probe.tr").string())) << r.err;
    EXPECT_FALSE(fs::is_regular_file(probe / "runner_probe.tr"));
    EXPECT_FALSE(Contains(r.out, "main ran"));
    EXPECT_TRUE(probe.TemporaryLeftovers().empty());
}

INSTANTIATE_TEST_SUITE_P(Runner, UnwritableExport, ::testing::Values(
    UnwritableCase{"read_only_folder", [](const ProbeFolder& p, ChildOptions& o) { p.MakeReadOnly(o); }},
    // a directory cannot be renamed over, whoever runs the program
    UnwritableCase{"target_is_a_directory", [](const ProbeFolder& p, ChildOptions&) {
        // A directory at the target path.
        fs::create_directory(p / "runner_probe.tr");
    }}),
    CaseName());

} // namespace
