// The user at the main window while a search runs. Input reaches the program as
// a window system delivers it: queued, then handled at the search's own event
// turns. Nothing of it may act on the main window until the search has ended,
// and then everything acts again at once.
#include "search_window.h"
#include <key_gestures.h>
#include <named_case.h>
#include <window_system_input.h>

#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QWindow>
#include <QtCore/qtestsupport_core.h>
#include <memory>
#include <optional>

using namespace Upp;
namespace Input = WindowSystemInput;

namespace {

// What the user can change, and how many searches have run.
struct WindowState {
    std::vector<Row> rows;
    std::string criterion;
    int country, field, match;
    bool open;
    int searches;
    bool operator==(const WindowState&) const = default;
};

void PrintTo(const WindowState& s, std::ostream* os)
{
    *os << s.rows.size() << " rows, criterion \"" << s.criterion << "\", choosers " << s.country << '/' << s.field
        << '/' << s.match << (s.open ? ", open" : ", closed") << ", " << s.searches << " searches";
}

} // namespace

struct UserAct : NamedCase {
    void (*queue)(quorvel& w);
    void (*prepare)(quorvel& w) = nullptr; // before the first search
};

void ClickSearch(quorvel& w) { Input::Click(w.searchbutton.GetWidget()); }
// The search was started by a click, so the button has the keyboard focus.
void SpaceOnSearch(quorvel& w) { Input::Key(w.GetWidget(), Qt::Key_Space, " "); }
void EnterOnSearch(quorvel& w) { Input::Key(w.GetWidget(), Qt::Key_Return, "\r"); }
void TypeInCriterion(quorvel& w)
{
    Input::Click(w.criteria.GetWidget());
    Input::Key(w.GetWidget(), Qt::Key_X, "x");
}
void TurnEveryChooser(quorvel& w)
{
    Input::WheelDown(w.county.GetWidget());
    Input::WheelDown(w.searchfield.GetWidget());
    Input::WheelDown(w.match.GetWidget());
}
void ClickCountyHeader(quorvel& w)
{
    Input::ClickSection(w.array.GetTableView()->horizontalHeader(), 2);
}
void CloseMainWindow(quorvel& w) { Input::CloseRequest(w.GetWidget()); }
void DropTextOnCriterion(quorvel& w) { Input::DropText(w.criteria.GetWidget(), "x"); }
void CommitTextToCriterion(quorvel& w) { Input::CommitText(w.criteria.GetWidget(), "x"); }
// Ctrl+R starts a search, as a menu entry's shortcut would. Qt matches a key
// to the shortcuts before it delivers the key, and past the window's modality.
void AddSearchShortcut(quorvel& w)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), w.GetWidget()); // gone with the window
    QObject::connect(shortcut, &QShortcut::activated, [&w] { w.searchbutton.WhenPush(); });
}
void SearchShortcut(quorvel& w)
{
    // A window manager activates it again once the progress window hides; the offscreen platform does not.
    Input::Activate(w.GetWidget());
    Input::Key(w.GetWidget(), Qt::ControlModifier, Qt::Key_R);
}
void EverythingAtOnce(quorvel& w)
{
    TypeInCriterion(w);
    TurnEveryChooser(w);
    ClickCountyHeader(w);
    EnterOnSearch(w);
    ClickSearch(w);
    CloseMainWindow(w);
}

const UserAct USER_ACTS[] = {
    {"click_search", ClickSearch},
    {"space_on_search", SpaceOnSearch},
    {"enter_on_search", EnterOnSearch},
    {"type_in_criterion", TypeInCriterion},
    {"turn_every_chooser", TurnEveryChooser},
    {"click_county_header", ClickCountyHeader},
    {"close_main_window", CloseMainWindow},
    {"everything_at_once", EverythingAtOnce},
    {"drop_text_on_criterion", DropTextOnCriterion},
    {"input_method_commit_into_criterion", CommitTextToCriterion},
    {"shortcut_on_main_window", SearchShortcut, AddSearchShortcut},
};

struct SearchKind : NamedCase {
    int country, field, match;
    const char* criterion;
    int clockStep;    // see AtProgressMoments
    int actAtSetting; // the user acts at this setting carried out,
    int actAtCancel;  // or unseen before this cancel, the search's last
};

const SearchKind SEARCH_KINDS[] = {
    {"one_list", ENGLAND, ALL_FIELDS, CONTAINS, "ton", 2, 60, 1}, // about 145 settings carried out
    // the setting before "Northern Ireland"; each list's routine cancels a progress window of its own
    {"all_countries", ALL, ALL_FIELDS, CONTAINS, "ton", 100, 2, 5},
    {"listing", ALL, TOWN, EXACT, "*", 2, 80, 1}, // about 185 settings carried out
};

// When the user's input reaches the program.
enum class When {
    // handled at a position setting, the progress window on the screen
    WhileTheProgressWindowIsShown,
    // the user closes the progress window by its close box, then acts: all of
    // it handled at one position setting
    AfterClosingTheProgressWindow,
    // the user acts while the search handles no events; the input waits in the
    // queue until the search is done
    WhileNoEventsAreHandled,
};

const char* WhenName(When when)
{
    const char* const names[] = {"progress_shown", "after_closing_progress", "while_busy"};
    return names[static_cast<int>(when)];
}

void PrintTo(When when, std::ostream* os)
{
    *os << WhenName(when);
}

// Whether the progress window was hidden when the first of the user's input
// reached the main window. Installed after the progress window's hold, it sees
// each event before the hold does.
class FirstInputWatch : public QObject {
public:
    explicit FirstInputWatch(QWidget* progress) : progress(progress) { qApp->installEventFilter(this); }

    std::optional<bool> progressHidden; // empty until input came

protected:
    bool eventFilter(QObject* to, QEvent* event) override
    {
        if(!progressHidden && IsUserInput(event->type()) && !InProgressWindow(to))
            progressHidden = !progress || !progress->isVisible();
        return false;
    }

private:
    static bool IsUserInput(QEvent::Type type)
    {
        switch(type) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::Close:
        case QEvent::DragEnter:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }

    bool InProgressWindow(QObject* to) const
    {
        if(auto* widget = qobject_cast<QWidget*>(to))
            return widget->window() == progress;
        auto* window = qobject_cast<QWindow*>(to);
        return window && progress && window == progress->windowHandle();
    }

    QPointer<QWidget> progress;
};

class UserAtTheWindow : public SearchWindow {
protected:
    void SetUp() override
    {
        SearchWindow::SetUp();
        window.Open();
        QApplication::processEvents();
    }

    // As a user starts it: a click on "Search", handled at the next event turn.
    void ClickSearchAndHandleEvents()
    {
        Input::Click(window.searchbutton.GetWidget());
        QApplication::processEvents();
        EXPECT_FALSE(SearchButtonDown()) << "the search ended with the button drawn down";
    }

    bool SearchButtonDown() const { return window.searchbutton.GetPushButton()->isDown(); }

    // A search of England for "ton" started by a click, which leaves the
    // button with the keyboard focus; what the window shows after it.
    WindowState SearchWithTheButtonFocused()
    {
        Choose(ENGLAND, ALL_FIELDS, CONTAINS, "ton");
        ClickSearchAndHandleEvents();
        return State();
    }

    WindowState State() const
    {
        return {Rows(),
                String(window.criteria.GetData()).ToStd(),
                window.county.GetIndex(),
                window.searchfield.GetIndex(),
                window.match.GetIndex(),
                window.IsOpen(),
                CountEvents("text")};
    }
};

class UserDuringSearch : public UserAtTheWindow,
                         public ::testing::WithParamInterface<std::tuple<SearchKind, UserAct, When>> {};

TEST_P(UserDuringSearch, ChangesNothingUntilTheSearchEndsThenActsAtOnce)
{
    const auto& [kind, act, when] = GetParam();
    if(act.prepare)
        act.prepare(window);
    Choose(kind.country, kind.field, kind.match, kind.criterion);
    ClickSearchAndHandleEvents();
    WindowState expected = State();
    ASSERT_EQ(expected.searches, 1);
    ASSERT_FALSE(expected.rows.empty());

    int settings = 0;
    int cancels = 0;
    bool acted = false;
    std::unique_ptr<FirstInputWatch> watch;
    AtProgressMoments(
        [&](const std::string& moment) {
            if(acted) // once: a search the input started must not start another
                return;
            if(when == When::WhileNoEventsAreHandled) {
                if(moment != "cancel" || ++cancels != kind.actAtCancel)
                    return;
            }
            else {
                if(moment != "set" || ++settings != kind.actAtSetting)
                    return;
                QWidget* shown = ShownProgressWindow();
                ASSERT_NE(shown, nullptr);
                if(when == When::AfterClosingTheProgressWindow) {
                    Input::CloseRequest(shown);
                    watch = std::make_unique<FirstInputWatch>(shown);
                }
            }
            act.queue(window);
            acted = true;
        },
        kind.clockStep);
    ClickSearchAndHandleEvents();
    ASSERT_TRUE(acted);
    if(watch) {
        // Qt drops input aimed at a window that a shown modal window blocks,
        // before any filter sees it.
        ASSERT_TRUE(watch->progressHidden.has_value())
            << "the input never reached the main window: most likely the close box did not hide the progress "
               "window, and Qt dropped the input for the window it blocked";
        EXPECT_TRUE(*watch->progressHidden) << "the close box did not hide the progress window before the input came";
        watch.reset();
    }
    expected.searches = 2;
    EXPECT_EQ(State(), expected) << "the search must end as it would have undisturbed";
    EXPECT_EQ(window.batchTotal, 0);
    EXPECT_EQ(ShownProgressWindow(), nullptr);

    AtProgressMoments({}, kind.clockStep);
    act.queue(window);
    QApplication::processEvents();
    EXPECT_NE(State(), expected) << "after the search the same input must act";
}

std::string UserDuringSearchName(const ::testing::TestParamInfo<UserDuringSearch::ParamType>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
           WhenName(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDuringSearch,
    ::testing::Combine(::testing::ValuesIn(SEARCH_KINDS), ::testing::ValuesIn(USER_ACTS),
                       ::testing::Values(When::WhileTheProgressWindowIsShown, When::AfterClosingTheProgressWindow,
                                         When::WhileNoEventsAreHandled)),
    UserDuringSearchName);

class KeyHeldOnSearch : public UserAtTheWindow, public ::testing::WithParamInterface<PushKey> {};

// X11 repeats a held key as a release and a press with one timestamp, and Qt
// misses some of those presses (seen under Xvfb: 5 of 113 repeats in 5 s).
// Each missed one used to start a search anew, emptying the table every time.
TEST_P(KeyHeldOnSearch, RunsOneSearchUntilReleased)
{
    const PushKey& held = GetParam();
    WindowState expected = SearchWithTheButtonFocused();

    QWidget* w = window.GetWidget();
    const unsigned long down = Input::NextGestureTime();
    unsigned long repeat = down + 660; // X's default delay, then every 40 ms
    auto missedRepeat = [&] {
        repeat += 40;
        Input::KeyUp(w, held.key, held.text, repeat);
        Input::KeyDown(w, held.key, held.text, repeat);
    };
    int settings = 0;
    AtProgressMoments(
        [&](const std::string& moment) {
            if(moment == "set" && ++settings == 30)
                missedRepeat();
            if(moment == "cancel") // its press comes only after the search
                Input::KeyUp(w, held.key, held.text, repeat += 40);
        },
        2);
    Input::KeyDown(w, held.key, held.text, down);
    QApplication::processEvents();
    AtProgressMoments({}, 2);
    Input::KeyDown(w, held.key, held.text, repeat);
    for(int i = 0; i < 5; i++)
        missedRepeat();
    Input::KeyUp(w, held.key, held.text, repeat + 40);
    QApplication::processEvents();
    expected.searches = 2;
    EXPECT_EQ(State(), expected);

    Input::Key(w, held.key, held.text); // pressed anew
    QApplication::processEvents();
    EXPECT_EQ(CountEvents("text"), 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyHeldOnSearch,
                         ::testing::Values(PushKey{"Space", Qt::Key_Space, " "},
                                           PushKey{"Return", Qt::Key_Return, "\r"}),
                         CaseName());

// Space and Enter on the focused "Search", each stroke handled before the next
// comes: every press a person makes searches once, a held key once, with
// timestamps or without.
class KeysOnSearch : public UserAtTheWindow, public ::testing::WithParamInterface<KeyGestureCase> {};

TEST_P(KeysOnSearch, SearchOncePerPress)
{
    const KeyGestureCase& c = GetParam();
    WindowState expected = SearchWithTheButtonFocused();

    const unsigned long start = Input::NextGestureTime();
    for(size_t i = 0; i < c.gesture.strokes.size(); i++) {
        QueueStrokes(window.GetWidget(), c, start, i, i + 1);
        QApplication::processEvents();
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !SearchButtonDown(); }, 5000)) << "the button stayed down";
    expected.searches += c.gesture.presses;
    EXPECT_EQ(State(), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysOnSearch, ::testing::ValuesIn(KeyGestureCases()), CaseName());
