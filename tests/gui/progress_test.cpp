#include <function_callback.h>
#include <upp/gui/ArrayCtrl.h>
#include <upp/gui/Button.h>
#include <upp/gui/Progress.h>
#include <upp/gui/TopWindow.h>
#include <window_system_input.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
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
        Progress::SetClock([this] { return now; });
        Progress::SetObserver([this](const char* event, int, int) { events.push_back(event); });
        main.SetRect(Rect(0, 0, 300, 200));
        button.LeftPos(10, 80).TopPos(10, 30);
        main.Add(button);
        button.WhenPush = MakeCallback([this] { pushes++; });
        main.Open();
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
        auto handled = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(qApp, [handled] { *handled = true; }, Qt::QueuedConnection);
        return handled;
    }

    QProgressBar* Bar(Progress& p) { return p.GetDialog()->findChild<QProgressBar*>(); }

    // A click on the main window's button, queued as the window system queues it.
    void ClickMainWindow() { Input::Click(button.GetWidget()); }

    int64 now = 1000;
    std::vector<std::string> events;
    TopWindow main;
    Button button;
    int pushes = 0;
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
    EXPECT_TRUE(p.GetDialog()->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_NE(Bar(p), nullptr);
    EXPECT_EQ(Count("open"), 1);
}

TEST_F(ProgressTest, OpeningAndSettingTheTextHandleEvents)
{
    Progress p;
    auto beforeOpen = QueueEvent();
    p.Open();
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
        EXPECT_EQ(p.GetPos(), pos); // always recorded
        EXPECT_EQ(Count("set"), carried);
        EXPECT_EQ(*handled, step.carriedOut);
        if(step.carriedOut) {
            EXPECT_EQ(Bar(p)->value(), pos);
        }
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
    EXPECT_EQ(array.GetModel().rowCount(), 0); // not carried out
    array.Set(1, 0, "Ayr");
    now += Progress::Granularity;
    p.Set(1, 10);
    EXPECT_EQ(array.GetModel().rowCount(), 2);
}

TEST_F(ProgressTest, ClosedByTheUserItComesBackAtTheNextSettingCarriedOut)
{
    Progress p;
    p.Open();
    Input::CloseRequest(p.GetDialog()); // the close box
    QApplication::processEvents();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_FALSE(p.Canceled());

    auto handled = QueueEvent();
    now += 10;
    p.Set(1, 10);
    EXPECT_FALSE(p.IsOpen());
    EXPECT_FALSE(*handled); // no events while it is closed

    now += Progress::Granularity;
    p.Set(2, 10);
    EXPECT_TRUE(p.IsOpen());
    EXPECT_EQ(Count("open"), 2);
    EXPECT_TRUE(*handled);
    EXPECT_EQ(QApplication::activeModalWidget(), p.GetDialog());
}

TEST_F(ProgressTest, OtherWindowsTakeNoInputUntilItIsCancelledEvenWhenClosedByTheUser)
{
    Progress p;
    p.Open();
    ClickMainWindow();
    QApplication::processEvents();
    EXPECT_EQ(pushes, 0) << "shown";

    Input::CloseRequest(p.GetDialog());
    ClickMainWindow(); // right after the close box, in the same event turn
    QApplication::processEvents();
    EXPECT_FALSE(p.IsOpen());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(pushes, 0) << "closed by its close box";

    p.Cancel();
    ClickMainWindow();
    QApplication::processEvents();
    EXPECT_EQ(pushes, 1) << "cancelled: input acts at once";
}

TEST_F(ProgressTest, CancelDropsInputThatWaitedForAnEventTurn)
{
    Progress p;
    p.Open();
    Input::CloseRequest(p.GetDialog());
    QApplication::processEvents();
    ClickMainWindow(); // arrives while the work handles no events
    p.Cancel();
    QApplication::processEvents();
    EXPECT_EQ(pushes, 0);
}

TEST_F(ProgressTest, DestroyingItGivesTheOtherWindowsTheirInputBack)
{
    {
        Progress p;
        p.Open();
        Input::CloseRequest(p.GetDialog());
        QApplication::processEvents();
    }
    ClickMainWindow();
    QApplication::processEvents();
    EXPECT_EQ(pushes, 1);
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
    p.Set(5, 10); // a cancelled window stays closed
    EXPECT_FALSE(p.IsOpen());
}

TEST_F(ProgressTest, NeverOpenedItShowsNothingUntilASettingIsCarriedOut)
{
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
