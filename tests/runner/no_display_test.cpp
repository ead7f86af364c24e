// Without a display the runner says so and ends non-zero; Qt would abort.
#include "probe_folder.h"
#include <named_case.h>

namespace {

using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct DisplayCase : NamedCase {
    Env env;
    bool oneLine; // caught before Qt starts: nothing but our line

};

const Env noDisplay = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};

Env NoDisplayAnd(Env more)
{
    Env env = noDisplay;
    env.insert(env.end(), more.begin(), more.end());
    return env;
}

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, ReportsOnStderrAndEndsNonZeroWithoutASignal)
{
    ProbeFolder probe;
    ChildOptions options;
    options.env = GetParam().env;
    ChildResult r = probe.Run({"probe:print"}, options);
    ASSERT_TRUE(r.exited) << Describe(r);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(Contains(r.err, "runner_probe: cannot open a display")) << r.err;
    EXPECT_FALSE(Contains(r.out, "main ran"));
    if(GetParam().oneLine) {
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Runner, NoDisplay, ::testing::Values(
    DisplayCase{"nothing_set", noDisplay, true},
    DisplayCase{"xcb_without_DISPLAY", NoDisplayAnd({{"QT_QPA_PLATFORM", "xcb"}}), true},
    DisplayCase{"wayland_without_WAYLAND_DISPLAY", NoDisplayAnd({{"QT_QPA_PLATFORM", "wayland;xcb"}}), true},
    // these get past the check; Qt's own failure must not abort either
    DisplayCase{"unreachable_X_display", NoDisplayAnd({{"DISPLAY", ":31999"}}), false},
    DisplayCase{"unknown_platform", NoDisplayAnd({{"QT_QPA_PLATFORM", "nosuchplatform"}}), false}),
    CaseName());

} // namespace
