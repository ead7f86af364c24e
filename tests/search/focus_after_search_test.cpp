// The main window after a search that showed the progress window: active again
// with the focus on "Search", however late or early the window system reports
// which window has the focus; and a key whose release Qt dropped while the
// progress window held the input leaves the button up.
#include "search_window.h"
#include <focus_reports.h>
#include <key_gestures.h>
#include <named_case.h>
#include <window_system_input.h>

#include <QPushButton>
#include <optional>
#include <sstream>

using namespace Upp;
namespace Input = WindowSystemInput;

namespace {

// When the window system reports the focus on the progress window, relative
// to the moments of the search.
struct FocusTiming : NamedCase {
    bool holdsReports; // from before the search
    void (*atCancel)(std::optional<FocusReports>& reports); // the progress window has just gone
};

const FocusTiming FOCUS_TIMINGS[] = {
    // as the offscreen platform does, and a window manager that focuses a
    // window as soon as it maps it
    {"reported_at_once", false, [](std::optional<FocusReports>&) {}},
    // a late window manager: its report on the progress window comes only as
    // the window goes, as Qt's own request does once the window is mapped
    {"to_the_progress_window_as_it_goes", true, [](std::optional<FocusReports>& r) { r->Deliver(); }},
    // the window manager never gives it the focus: the focus stays where it was
    {"never_to_the_progress_window", true, [](std::optional<FocusReports>& r) { r->Drop(); }},
    // no window manager: the focus falls to the screen's root as the window goes
    {"to_no_window_as_it_goes", false, [](std::optional<FocusReports>&) { FocusReports::FocusToNoWindow(); }},
};

class FocusAfterSearch : public SearchWindow {
protected:
    void SetUp() override
    {
        SearchWindow::SetUp();
        window.Open();
        QApplication::processEvents();
        Choose(NORTHERN_IRELAND, ALL_FIELDS, CONTAINS, "ton"); // a short list: each line handles events
    }

    QPushButton* SearchButton() const { return window.searchbutton.GetPushButton(); }

    // A search started by a click on "Search", which leaves the button with
    // the focus, with the window system's focus reports timed as given.
    void ClickSearchWithFocus(const FocusTiming& timing)
    {
        std::optional<FocusReports> reports;
        if(timing.holdsReports)
            reports.emplace();
        AtProgressMoments([&](const std::string& moment) {
            if(moment != "cancel")
                return;
            if(reports)
                held = reports->HeldCount();
            timing.atCancel(reports);
        });
        Input::Click(window.searchbutton.GetWidget());
        QApplication::processEvents();
        AtProgressMoments({});
    }

    // The window the next search's progress window is shown over.
    QWidget* NextProgressWindowOwner()
    {
        QWidget* owner = nullptr;
        AtProgressMoments([&](const std::string& moment) {
            if(moment == "open" && ShownProgressWindow())
                owner = ShownProgressWindow()->parentWidget();
        });
        Input::Click(window.searchbutton.GetWidget());
        QApplication::processEvents();
        AtProgressMoments({});
        return owner;
    }

    size_t held = 0; // focus reports held when the progress window went
};

class FocusTimings : public FocusAfterSearch, public ::testing::WithParamInterface<FocusTiming> {};

TEST_P(FocusTimings, TheMainWindowIsActiveAgainWithTheFocusOnSearchAndOwnsTheNextProgressWindow)
{
    const FocusTiming& timing = GetParam();
    ClickSearchWithFocus(timing);
    ASSERT_EQ(CountEvents("open"), 1);
    if(timing.holdsReports) {
        ASSERT_GT(held, 0u) << "the progress window was not reported focused, so the timing tried nothing";
    }

    QWidget* main = window.GetWidget();
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(QGuiApplication::focusWindow(), main->windowHandle());
    EXPECT_TRUE(SearchButton()->hasFocus()) << "focus on " << (QApplication::focusWidget() ? "another control" : "none");
    EXPECT_FALSE(SearchButton()->isDown());

    EXPECT_EQ(NextProgressWindowOwner(), main);
    EXPECT_EQ(QApplication::activeWindow(), main);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusTimings, ::testing::ValuesIn(FOCUS_TIMINGS), CaseName());

// A key pushes "Search"; the window manager has not given the progress window
// the focus, so no focus change raises the button; the key's release comes
// while the progress window holds the input, and Qt drops it.
struct DroppedRelease {
    PushKey key;
    bool timestamps;
};

void PrintTo(const DroppedRelease& c, std::ostream* os)
{
    *os << c.key.name << (c.timestamps ? "" : "_without_timestamps");
}

class KeyReleaseDropped : public FocusAfterSearch, public ::testing::WithParamInterface<DroppedRelease> {};

TEST_P(KeyReleaseDropped, LeavesTheButtonUpAndTheNextPressSearches)
{
    const DroppedRelease& c = GetParam();
    QWidget* w = window.GetWidget();
    ClickSearchWithFocus(FOCUS_TIMINGS[0]);
    ASSERT_TRUE(SearchButton()->hasFocus());

    const unsigned long down = c.timestamps ? Input::NextGestureTime() : 0;
    bool releasedWhileHeld = false;
    {
        FocusReports reports; // never delivered
        AtProgressMoments([&](const std::string& moment) {
            if(moment == "open") {
                Input::KeyUp(w, c.key.key, c.key.text, c.timestamps ? down + 80 : 0);
                releasedWhileHeld = QApplication::activeModalWidget() != nullptr;
            }
        });
        Input::KeyDown(w, c.key.key, c.key.text, down);
        QApplication::processEvents();
        AtProgressMoments({});
    }
    QApplication::processEvents();
    ASSERT_TRUE(releasedWhileHeld);
    EXPECT_EQ(CountEvents("text"), 2);
    EXPECT_FALSE(SearchButton()->isDown()) << "the button stayed drawn down";

    Input::Key(w, c.key.key, c.key.text); // pressed anew
    QApplication::processEvents();
    EXPECT_EQ(CountEvents("text"), 3);
    EXPECT_FALSE(SearchButton()->isDown());
}

std::vector<DroppedRelease> DroppedReleases()
{
    std::vector<DroppedRelease> cases;
    for(const PushKey& key : {PushKey{"Space", Qt::Key_Space, " "}, PushKey{"Return", Qt::Key_Return, "\r"},
                              PushKey{"Enter", Qt::Key_Enter, "\r"}})
        for(bool timestamps : {true, false})
            cases.push_back({key, timestamps});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyReleaseDropped, ::testing::ValuesIn(DroppedReleases()),
                         [](const ::testing::TestParamInfo<DroppedRelease>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

} // namespace
