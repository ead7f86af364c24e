/*
 * Tests Progress, a modal dialog that long-running work updates without running its own event
 * loop. The fixture installs a clock that returns the member now, so tests move time by
 * assignment, and an observer that records event names. It also opens a main window with a button,
 * an edit field and a Ctrl+R shortcut, whose counters show whether input reached it. Set is only
 * carried out once Progress::Granularity has passed since the last carried-out setting; carrying
 * it out handles pending events, updates the bar and reopens a dialog the user closed. Input to
 * other windows stays held from Open until Cancel or destruction, even after the close box.
 */
#include <function_callback.h>
#include <named_case.h>
#include <upp/gui/ArrayCtrl.h>
#include <upp/gui/Button.h>
#include <upp/gui/EditField.h>
#include <upp/gui/Progress.h>
#include <upp/gui/TopWindow.h>
#include <window_system_input.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Upp;
namespace Input = WindowSystemInput;

namespace {

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown puts both hooks back to nullptr, so later tests get the system clock and no
        // observer.
        Progress::SetClock([this] { return now; });
        // Only the event name is kept; Count compares against it, for example "open", "set" or
        // "cancel".
        Progress::SetObserver([this](const char* event, int, int) { events.push_back(event); });
        main.SetRect(Rect(0, 0, 300, 200));
        button.LeftPos(10, 80).TopPos(10, 30);
        main.Add(button);
        button.WhenPush = MakeCallback([this] { pushes++; });
        field.LeftPos(100, 120).TopPos(10, 24);
        main.Add(field);
        // Parented to the main window's widget, the shortcut is deleted with it.
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), main.GetWidget()); // main owns it
        QObject::connect(shortcut, &QShortcut::activated, [this] { shortcuts++; });
        main.Open();
        // Processing events here makes the main window shown and ready before any test queues
        // input.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        Progress::SetClock(nullptr);
        Progress::SetObserver(nullptr);
    }

    int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

    // Queues a window event and tells whether it has been handled.
    std::shared_ptr<bool> QueueEvent()
    {
        // The flag is shared so that it outlives this call. It turns true only when an event loop
        // dispatches the queued call, which tells a test whether Progress handled events.
        auto handled = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(qApp, [handled] { *handled = true; }, Qt::QueuedConnection);
        return handled;
    }

    QProgressBar* Bar(Progress& p) { return p.GetDialog()->findChild<QProgressBar*>(); }

    int64 now = 1000;
    std::vector<std::string> events;
    TopWindow main;
    Button button;
    EditField field;
    int pushes = 0;
    int shortcuts = 0; // Ctrl+R on the main window
};

// Input of each kind the main window takes, queued as the window system
// queues it; each acts once on the main window when nothing holds it.
struct MainWindowInput : NamedCase {
    void (*give)(TopWindow& main, Button& button, EditField& field);
};

// Each entry delivers a different kind of input: a click on the button, dropped text and
// input-method text on the field, and the Ctrl+R shortcut. Each acts exactly once when nothing
// blocks it.
const MainWindowInput MAIN_WINDOW_INPUT[] = {
    {"click", [](TopWindow&, Button& button, EditField&) { Input::Click(button.GetWidget()); }},
    {"drop_text", [](TopWindow&, Button&, EditField& field) { Input::DropText(field.GetWidget(), "x"); }},
    {"input_method_commit", [](TopWindow&, Button&, EditField& field) { Input::CommitText(field.GetWidget(), "x"); }},
    {"shortcut",
     [](TopWindow& main, Button&, EditField&) {
         // The main window is activated first because the shortcut only fires for the active
         // window.
         Input::Activate(main.GetWidget());
         Input::Key(main.GetWidget(), Qt::ControlModifier, Qt::Key_R);
     }},
};

class ProgressHold : public ProgressTest, public ::testing::WithParamInterface<MainWindowInput> {
protected:
    // Acts counts field text by its length because each text input adds a single "x".
    void GiveMainWindowInput() { GetParam().give(main, button, field); }
    // How many times input acted on the main window.
    int Acts() const { return pushes + shortcuts + static_cast<int>(field.GetLineEdit()->text().size()); }
};

TEST_F(ProgressTest, IsATitledModalWindowWithoutCancelButton)
{
    Progress p;
    EXPECT_FALSE(p.IsOpen());
    p.Open();
    EXPECT_TRUE(p.IsOpen());
    EXPECT_EQ(p.GetDialog()->windowTitle(), "Working...");
    EXPECT_EQ(p.GetDialog()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), p.GetDialog());
    // No buttons at all means the dialog has no cancel button; cancelling is left to the work
    // calling Cancel.
    EXPECT_TRUE(p.GetDialog()->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_NE(Bar(p), nullptr);
    EXPECT_EQ(Count("open"), 1);
    // Only the title and close box are allowed, so the user can close the dialog but cannot
    // minimize or maximize it.
    const Qt::WindowFlags flags = p.GetDialog()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// A window the user could resize comes back from its close box as large as
// the user left it; its size follows the text instead.
TEST_F(ProgressTest, ItsSizeIsFixedAndFollowsTheText)
{
    // The third text repeats the first, so the dialog must shrink back after the long one.
    const char* const texts[] = {
        "Searching",
        "Searching Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch and all the places near it",
        "Searching", // back from a long text
    };
    Progress p;
    p.SetText(texts[0]); // before the window is made
    p.Open();
    std::vector<int> widths;
    for(const char* text : texts) {
        SCOPED_TRACE(text);
        if(!widths.empty())
            p.SetText(text); // while it is open
        QDialog* d = p.GetDialog();
        QLabel* label = d->findChild<QLabel*>();
        // Equal minimum and maximum sizes make the dialog unresizable; its actual size must match
        // them.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        EXPECT_EQ(d->size(), d->minimumSize());
        EXPECT_GE(label->width(), 300);
        // The label must be at least as wide as the rendered text, so no text is cut off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text)); // none of it cut off
        widths.push_back(d->width());
    }
    EXPECT_EQ(widths.back(), widths.front());
}

TEST_F(ProgressTest, OpeningAndSettingTheTextHandleEvents)
{
    Progress p;
    auto beforeOpen = QueueEvent();
    p.Open();
    // Open itself must have handled the queued event before it returns.
    EXPECT_TRUE(*beforeOpen);
    auto beforeText = QueueEvent();
    p.SetText("Searching");
    EXPECT_TRUE(*beforeText);
    EXPECT_EQ(p.GetDialog()->findChild<QLabel*>()->text(), "Searching");
}

TEST_F(ProgressTest, SettingIsCarriedOutOnlyFiftyMillisecondsAfterTheLast)
{
    Progress p; // created at 1000
    p.Open();
    struct Step {
        int64 at;
        bool carriedOut;
    };
    // Worked trace: created at 1000, so 1000 and 1049 are under 50 ms and skipped. 1050 is carried
    // out, 1080 and 1099 are within 50 of 1050, and 1100 is carried out. A second 1100 is 0 ms
    // later, while 1400 is carried out.
    const Step steps[] = {{1000, false}, {1049, false}, {1050, true}, {1080, false}, {1099, false}, {1100, true},
                          {1100, false}, {1400, true}};
    int pos = 0;
    int carried = 0;
    for(const Step& step : steps) {
        SCOPED_TRACE("at " + std::to_string(step.at));
        now = step.at;
        auto handled = QueueEvent();
        p.Set(++pos, 100);
        carried += step.carriedOut;
        // The position is stored on every call, even when nothing is redrawn.
        EXPECT_EQ(p.GetPos(), pos); // always recorded
        EXPECT_EQ(Count("set"), carried);
        EXPECT_EQ(*handled, step.carriedOut);
        if(step.carriedOut) {
            EXPECT_EQ(Bar(p)->value(), pos);
        }
        // Draining events here keeps the next step's flag from being set by a leftover event.
        QApplication::processEvents(); // leave no event for the next step
    }
}

TEST_F(ProgressTest, SettingCarriedOutShowsPendingTableRows)
{
    ArrayCtrl array;
    array.AddColumn("Town", 100);
    Progress p;
    p.Open();
    array.Set(0, 0, "Wick");
    p.Set(0, 10);
    // At creation time the Set is skipped, so no events are handled and the Qt model has not yet
    // received the pending row.
    EXPECT_EQ(array.GetModel().rowCount(), 0); // not carried out
    array.Set(1, 0, "Ayr");
    // Advancing by a full granularity makes the next Set carried out, and handling its events
    // delivers both pending rows.
    now += Progress::Granularity;
    p.Set(1, 10);
    EXPECT_EQ(array.GetModel().rowCount(), 2);
}

TEST_F(ProgressTest, ClosedByTheUserItComesBackAtTheNextSettingCarriedOut)
{
    Progress p;
    p.Open();
    // The close box only hides the dialog; Canceled stays false, so the work goes on.
    Input::CloseRequest(p.GetDialog()); // the close box
    QApplication::processEvents();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_FALSE(p.Canceled());

    auto handled = QueueEvent();
    // Only 10 ms have passed, so this Set is skipped: the dialog stays hidden and no events are
    // handled.
    now += 10;
    p.Set(1, 10);
    EXPECT_FALSE(p.IsOpen());
    EXPECT_FALSE(*handled); // no events while it is closed

    // The next carried-out Set reopens the dialog as the active modal window and handles the
    // queued event.
    now += Progress::Granularity;
    p.Set(2, 10);
    EXPECT_TRUE(p.IsOpen());
    EXPECT_EQ(Count("open"), 2);
    EXPECT_TRUE(*handled);
    EXPECT_EQ(QApplication::activeModalWidget(), p.GetDialog());
}

TEST_P(ProgressHold, OtherWindowsTakeNoInputUntilItIsCancelledEvenWhenClosedByTheUser)
{
    Progress p;
    p.Open();
    GiveMainWindowInput();
    QApplication::processEvents();
    EXPECT_EQ(Acts(), 0) << "shown";

    Input::CloseRequest(p.GetDialog());
    // This input is queued in the same event turn as the close request, so it must still be
    // blocked once the dialog is gone.
    GiveMainWindowInput(); // right after the close box, in the same event turn
    QApplication::processEvents();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Acts(), 0) << "closed by its close box";

    // Cancel releases the hold, so the next input acts exactly once.
    p.Cancel();
    GiveMainWindowInput();
    QApplication::processEvents();
    EXPECT_EQ(Acts(), 1) << "cancelled: input acts at once";
}

TEST_P(ProgressHold, CancelDropsInputThatWaitedForAnEventTurn)
{
    Progress p;
    p.Open();
    Input::CloseRequest(p.GetDialog());
    QApplication::processEvents();
    // This input is queued after the close but before Cancel; it must be discarded instead of
    // acting once Cancel lets events through.
    GiveMainWindowInput(); // arrives while the work handles no events
    p.Cancel();
    QApplication::processEvents();
    EXPECT_EQ(Acts(), 0);
}

TEST_P(ProgressHold, DestroyingItGivesTheOtherWindowsTheirInputBack)
{
    {
        // Destroyed without Cancel, the progress must still release the hold from its destructor.
        Progress p;
        p.Open();
        Input::CloseRequest(p.GetDialog());
        QApplication::processEvents();
    }
    GiveMainWindowInput();
    QApplication::processEvents();
    EXPECT_EQ(Acts(), 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProgressHold, ::testing::ValuesIn(MAIN_WINDOW_INPUT), CaseName());

// Refused, the drag shows the user it cannot land, and its source drops nothing.
TEST_F(ProgressTest, OtherWindowsRefuseDragsUntilItIsCancelled)
{
    Progress p;
    p.Open();
    Input::CloseRequest(p.GetDialog());
    // While held, the field refuses the drag, so the drag source reports it not taken.
    Input::DragText(field.GetWidget(), "x");
    QApplication::processEvents();
    EXPECT_FALSE(Input::DragTaken());
    Input::Drop(field.GetWidget());
    p.Cancel();

    // After Cancel, the same drag is accepted again.
    Input::DragText(field.GetWidget(), "x");
    QApplication::processEvents();
    EXPECT_TRUE(Input::DragTaken());
    Input::Drop(field.GetWidget());
    QApplication::processEvents();
}

// The field took the drag before the window opened; its source then drops it
// without moving it again.
TEST_F(ProgressTest, ADragTakenBeforeItOpenedDropsNothing)
{
    // The drag is accepted before the dialog exists. The drop that follows, while the hold is
    // active, must leave the field empty.
    Input::DragText(field.GetWidget(), "x");
    QApplication::processEvents();
    ASSERT_TRUE(Input::DragTaken());
    Progress p;
    p.Open();
    Input::CloseRequest(p.GetDialog());
    Input::Drop(field.GetWidget());
    QApplication::processEvents();
    EXPECT_EQ(field.GetLineEdit()->text().toStdString(), "");
}

TEST_F(ProgressTest, CancelClosesItAndReleasesTheOtherWindows)
{
    Progress p;
    p.Open();
    p.Cancel();
    EXPECT_TRUE(p.Canceled());
    EXPECT_FALSE(p.IsOpen());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Count("cancel"), 1);
    now += 1000;
    // After Cancel, a Set is ignored even when far past the granularity.
    p.Set(5, 10); // a cancelled window stays closed
    EXPECT_FALSE(p.IsOpen());
}

TEST_F(ProgressTest, NeverOpenedItShowsNothingUntilASettingIsCarriedOut)
{
    // The count of top-level widgets shows that no dialog was even created by these calls.
    const auto windows = QApplication::topLevelWidgets().size();
    Progress p;
    p.SetText("Searching");
    p.SetFocus();
    p.Cancel();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_EQ(Count("open"), 0);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows); // not even made
}

TEST_F(ProgressTest, DestroyingItClosesIt)
{
    {
        Progress p;
        p.Open();
        EXPECT_NE(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProgressClock, CountsMillisecondsAndNeverGoesBack)
{
    using namespace std::chrono;
    Progress::SetClock(nullptr); // the system's
    const int64 start = Progress::Now();
    int64 last = start;
    // For 120 ms the loop keeps reading the clock and checks that it never decreases.
    const auto until = steady_clock::now() + milliseconds(120);
    while(steady_clock::now() < until) {
        const int64 now = Progress::Now();
        ASSERT_GE(now, last);
        last = now;
    }
    // A coarse tick may lag by up to 10 ms; the upper bound only rules out finer units.
    EXPECT_GE(last - start, 100);
    EXPECT_LT(last - start, 10000);
}

} // namespace
