// Windows that go on a real X server: when the progress window or an
// information box goes, the window it was shown over is the active one again
// for the X server and for Qt, with the focus on the control that had it, with
// a window manager or without one, and however late the window manager acts.
#include "x11_test.h"

#include <named_case.h>
#include <test_window_manager.h>

#include <upp/gui/Button.h>
#include <upp/gui/EditField.h>
#include <upp/gui/Progress.h>
#include <upp/gui/PromptOK.h>
#include <upp/gui/TopWindow.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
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
    bool lateUntilTheEnd = false;
    bool focusesWhatItMaps = true;
};

// A main window with a field and a button, the focus on the button.
class WindowGoes : public ::testing::TestWithParam<Surroundings> {
protected:
    void SetUp() override
    {
        if(!TestXServer())
            GTEST_SKIP() << "no Xvfb server";
        const Surroundings& s = GetParam();
        if(s.windowManager) {
            wm.emplace(TestXServer()->DisplayName());
            ASSERT_EQ(wm->Error(), "");
            wm->FocusMappedWindows(s.focusesWhatItMaps);
        }
        main.SetRect(Rect(0, 0, 300, 120));
        field.LeftPos(10, 120).TopPos(10, 24);
        main.Add(field);
        button.LeftPos(150, 80).TopPos(10, 30);
        main.Add(button);
        main.Open();
        Settle();
        button.GetWidget()->setFocus();
        Settle();
        mainWindow = main.GetWidget()->winId();
        ASSERT_EQ(QApplication::activeWindow(), main.GetWidget());
        ASSERT_EQ(FocusedWindow(), mainWindow);
    }

    void TearDown() override { Progress::SetObserver({}); }

    void Settle() { ::Settle(wm ? &*wm : nullptr); }
    unsigned long FocusedWindow() { return TestXServer()->FocusedWindow(); }

    void ExpectTheMainWindowActiveWithItsFocus()
    {
        EXPECT_EQ(FocusedWindow(), mainWindow) << "the X server's focus";
        EXPECT_EQ(QApplication::activeWindow(), main.GetWidget()) << "Qt's active window";
        EXPECT_TRUE(button.GetWidget()->hasFocus());
    }

    std::optional<TestWindowManager> wm;
    TopWindow main;
    EditField field;
    Button button;
    unsigned long mainWindow = 0;
};

class ProgressGoes : public WindowGoes {};

TEST_P(ProgressGoes, TheWindowItWasShownOverIsActiveAgainWithTheFocusWhereItWas)
{
    const Surroundings& s = GetParam();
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
            Settle();
            ASSERT_EQ(FocusedWindow(), progressWindow) << "the progress window never had the focus: nothing was tried";
            ASSERT_EQ(QApplication::activeWindow(), p.GetDialog());
        }
        p.Cancel();
    }
    Settle();

    ExpectTheMainWindowActiveWithItsFocus();
    if(wm) {
        const auto& requests = wm->ActivationRequests();
        EXPECT_EQ(std::count(requests.begin() + static_cast<long>(requestsBeforeTheEnd), requests.end(), progressWindow), 0)
            << "the window manager was asked to activate the progress window after it went";
    }
}

INSTANTIATE_TEST_SUITE_P(Focus, ProgressGoes, ::testing::Values(
    // the focus falls to the screen's root when the focused window goes
    Surroundings{"no_window_manager", false},
    Surroundings{"window_manager", true},
    Surroundings{"window_manager_late_until_the_end", true, true},
    // as openbox was seen to do: the focus stays on the main window throughout
    Surroundings{"window_manager_late_until_the_end_focusing_nothing_it_maps", true, true, false}),
    CaseName());

class BoxGoes : public WindowGoes {};

TEST_P(BoxGoes, TheWindowItWasShownOverIsActiveAgainWithTheFocusWhereItWas)
{
    bool boxFocused = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        Settle();
        boxFocused = FocusedWindow() == box->winId() && QApplication::activeWindow() == box;
        box->buttons().first()->click();
    });
    PromptOK("Enter search criteria");
    ASSERT_TRUE(boxFocused) << "the box never had the focus: nothing was tried";
    Settle();

    ExpectTheMainWindowActiveWithItsFocus();
}

INSTANTIATE_TEST_SUITE_P(Focus, BoxGoes, ::testing::Values(
    Surroundings{"no_window_manager", false},
    Surroundings{"window_manager", true}),
    CaseName());

} // namespace
