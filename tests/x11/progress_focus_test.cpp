// The progress window on a real X server: when it goes at the end of the work,
// the window it was shown over is the active one again for the X server and
// for Qt, with the focus on the control that had it, with a window manager or
// without one, and however late the window manager acts.
#include "x11_test.h"

#include <named_case.h>
#include <test_window_manager.h>

#include <upp/gui/Button.h>
#include <upp/gui/EditField.h>
#include <upp/gui/Progress.h>
#include <upp/gui/TopWindow.h>

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace Upp;

namespace {

struct Surroundings : NamedCase {
    bool windowManager;
    // The window manager handles nothing from the opening of the progress
    // window until the work ends: it maps the window only after Qt hid it.
    bool lateUntilTheEnd;
    bool focusesWhatItMaps = true;
};

const Surroundings SURROUNDINGS[] = {
    // the focus falls to the screen's root when the focused window goes
    {"no_window_manager", false, false},
    {"window_manager", true, false},
    {"window_manager_late_until_the_end", true, true},
    // as openbox was seen to do: the focus stays on the main window throughout
    {"window_manager_late_until_the_end_focusing_nothing_it_maps", true, true, false},
};

class ProgressOnX11 : public ::testing::TestWithParam<Surroundings> {
protected:
    void SetUp() override
    {
        if(!TestXServer())
            GTEST_SKIP() << "no Xvfb server";
        main.SetRect(Rect(0, 0, 300, 120));
        field.LeftPos(10, 120).TopPos(10, 24);
        main.Add(field);
        button.LeftPos(150, 80).TopPos(10, 30);
        main.Add(button);
    }

    void TearDown() override { Progress::SetObserver({}); }

    TopWindow main;
    EditField field;
    Button button;
};

TEST_P(ProgressOnX11, WhenItGoesTheWindowItWasShownOverIsActiveAgainWithTheFocusWhereItWas)
{
    const Surroundings& s = GetParam();
    XServer& x = *TestXServer();
    std::optional<TestWindowManager> wm;
    if(s.windowManager) {
        wm.emplace(x.DisplayName());
        ASSERT_EQ(wm->Error(), "");
        wm->FocusMappedWindows(s.focusesWhatItMaps);
    }
    TestWindowManager* manager = wm ? &*wm : nullptr;

    main.Open();
    Settle(manager);
    button.GetWidget()->setFocus();
    Settle(manager);
    const unsigned long mainWindow = main.GetWidget()->winId();
    ASSERT_EQ(QApplication::activeWindow(), main.GetWidget());
    ASSERT_EQ(x.FocusedWindow(), mainWindow);

    size_t requestsBeforeTheEnd = 0;
    Progress::SetObserver([&](const char* event, int, int) {
        if(std::string(event) != "cancel" || !wm)
            return;
        if(s.lateUntilTheEnd) { // it catches up now, before Qt handles events again
            wm->Handle();
            QGuiApplication::sync();
        }
        requestsBeforeTheEnd = wm->ActivationRequests().size();
    });
    unsigned long progressWindow = 0;
    {
        Progress p;
        p.Open();
        progressWindow = p.GetDialog()->winId();
        if(!s.lateUntilTheEnd) {
            Settle(manager);
            ASSERT_EQ(x.FocusedWindow(), progressWindow) << "the progress window never had the focus: nothing was tried";
            ASSERT_EQ(QApplication::activeWindow(), p.GetDialog());
        }
        p.Cancel();
    }
    Settle(manager);

    EXPECT_EQ(x.FocusedWindow(), mainWindow) << "the X server's focus";
    EXPECT_EQ(QApplication::activeWindow(), main.GetWidget()) << "Qt's active window";
    EXPECT_TRUE(button.GetWidget()->hasFocus());
    if(wm) {
        const auto& requests = wm->ActivationRequests();
        EXPECT_EQ(std::count(requests.begin() + static_cast<long>(requestsBeforeTheEnd), requests.end(), progressWindow), 0)
            << "the window manager was asked to activate the progress window after it went";
    }
}

INSTANTIATE_TEST_SUITE_P(Focus, ProgressOnX11, ::testing::ValuesIn(SURROUNDINGS), CaseName());

} // namespace
