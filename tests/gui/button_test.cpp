#include <function_callback.h>
#include <key_gestures.h>
#include <named_case.h>
#include <upp/core/Lang.h>
#include <upp/gui/Button.h>
#include <upp/gui/EditField.h>
#include <upp/gui/InputHold.h>
#include <upp/gui/TopWindow.h>
#include <window_system_input.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Upp;
namespace Input = WindowSystemInput;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.SetRect(Rect(0, 0, 200, 100));
        button.LeftPos(10, 80).TopPos(10, 30);
        window.Add(button);
        window.Open();
        button.GetWidget()->setFocus();
        button.WhenPush = MakeCallback([this] {
            pushes++;
            downAtPush = button.GetPushButton()->isDown();
        });
        button.WhenAction = MakeCallback([this] { actions++; });
    }

    QPushButton* Widget() { return button.GetPushButton(); }

    TopWindow window;
    Button button;
    int pushes = 0;
    int actions = 0;
    bool downAtPush = false;
};

TEST_F(ButtonTest, LeftMousePressPushesAndReleaseActs)
{
    const unsigned long down = Input::NextGestureTime();
    Input::MouseDown(Widget(), down);
    QApplication::processEvents();
    EXPECT_EQ(pushes, 1);
    EXPECT_TRUE(downAtPush);
    EXPECT_EQ(actions, 0);
    Input::MouseUp(Widget(), down + 80);
    QApplication::processEvents();
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(Widget()->isDown());
}

TEST_F(ButtonTest, OtherMouseButtonsDoNotPush)
{
    QPoint centre = Widget()->rect().center();
    QTest::mousePress(Widget(), Qt::RightButton, Qt::NoModifier, centre);
    QTest::mouseRelease(Widget(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(pushes, 0);
}

// Keys sent straight to the button, without timestamps, as QTest sends them.
struct KeyCase : NamedCase {
    Qt::Key key;
    int pushes; // and as many actions
};

class ButtonKeyTest : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeyTest, KeyDownPushesAndKeyUpActs)
{
    const KeyCase& c = GetParam();
    QTest::keyPress(Widget(), c.key);
    EXPECT_EQ(pushes, c.pushes);
    EXPECT_EQ(actions, 0);
    QTest::keyRelease(Widget(), c.key);
    EXPECT_EQ(pushes, c.pushes);
    EXPECT_EQ(actions, c.pushes);
    EXPECT_FALSE(Widget()->isDown());
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         ::testing::Values(KeyCase{"Space", Qt::Key_Space, 1}, KeyCase{"Enter", Qt::Key_Enter, 1},
                                           KeyCase{"Return", Qt::Key_Return, 1}, KeyCase{"Letter", Qt::Key_A, 0}),
                         CaseName());

class ButtonKeyGesture : public ButtonTest, public ::testing::WithParamInterface<KeyGestureCase> {
protected:
    // Handles the queued strokes, then waits for a release the button held back.
    void HandleStrokes()
    {
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Widget()->isDown(); }, 5000)) << "the button stayed down";
    }
};

TEST_P(ButtonKeyGesture, PushesAndActsOncePerPress)
{
    const KeyGestureCase& c = GetParam();
    const int presses = c.gesture.presses;
    const size_t strokes = c.gesture.strokes.size();
    QWidget* w = window.GetWidget();
    const unsigned long start = Input::NextGestureTime();
    QueueStrokes(w, c, start, 0, strokes - 1);
    QApplication::processEvents();
    // Until the last release the key holds the button down, and only the
    // presses before the last have acted.
    EXPECT_EQ(pushes, presses);
    EXPECT_EQ(actions, presses - 1);
    EXPECT_TRUE(Widget()->isDown());

    QueueStrokes(w, c, start, strokes - 1, strokes);
    HandleStrokes();
    EXPECT_EQ(pushes, presses);
    EXPECT_EQ(actions, presses);

    const unsigned long again = c.timestamps ? Input::NextGestureTime() : 0; // pressed anew
    Input::KeyDown(w, c.key.key, c.key.text, again);
    Input::KeyUp(w, c.key.key, c.key.text, again + (c.timestamps ? 80 : 0));
    HandleStrokes();
    EXPECT_EQ(pushes, presses + 1);
    EXPECT_EQ(actions, presses + 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyGesture, ::testing::ValuesIn(KeyGestureCases()), CaseName());

// The focus leaves the button right after a key pressed on it: by Tab, or by a
// click on another control. A key that came up has acted, though its release
// was still waiting for a possible repeat; a key still down acts not at all.
struct FocusLeaves : NamedCase {
    bool byTab; // else by a click on the other control
    bool keyUp; // the key came up before the focus left
    bool timestamps;
};

class ButtonFocusLeaves : public ButtonTest, public ::testing::WithParamInterface<FocusLeaves> {
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        other.LeftPos(100, 80).TopPos(10, 24);
        window.Add(other);
    }

    EditField other;
};

TEST_P(ButtonFocusLeaves, AKeyThatCameUpActsOnceAndAHeldKeyNotAtAll)
{
    const FocusLeaves& c = GetParam();
    QWidget* w = window.GetWidget();
    const unsigned long press = c.timestamps ? Input::NextGestureTime() : 0;
    Input::KeyDown(w, Qt::Key_Space, " ", press);
    if(c.keyUp)
        Input::KeyUp(w, Qt::Key_Space, " ", c.timestamps ? press + 80 : 0);
    if(c.byTab)
        Input::Key(w, Qt::Key_Tab, "\t");
    else
        Input::Click(other.GetWidget());
    if(!c.keyUp) // let go later, where the focus is now
        Input::KeyUp(w, Qt::Key_Space, " ", c.timestamps ? press + 2000 : 0);
    QTest::qWait(100); // past any wait for a repeat
    ASSERT_TRUE(other.GetWidget()->hasFocus()) << "the focus did not leave the button";
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(actions, c.keyUp ? 1 : 0);
    EXPECT_FALSE(Widget()->isDown());
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonFocusLeaves,
                         ::testing::Values(FocusLeaves{"released_then_tab", true, true, true},
                                           FocusLeaves{"released_then_click_elsewhere", false, true, true},
                                           FocusLeaves{"released_then_tab_without_timestamps", true, true, false},
                                           FocusLeaves{"held_then_tab", true, false, true},
                                           FocusLeaves{"held_then_click_elsewhere", false, false, true},
                                           FocusLeaves{"held_then_tab_without_timestamps", true, false, false}),
                         CaseName());

// A handler that destroys its button, or the window holding it, as a window
// closed from its own button does: nothing may touch the button afterwards.
// The sanitizer build catches what the plain build may survive.
struct Destroying : NamedCase {
    bool onPush; // else on the action
    bool wholeWindow; // else the button alone
    // Queues the gesture on a window whose button has the focus, at `start`.
    void (*gesture)(QWidget* window, QWidget* button, unsigned long start);
};

void MousePress(QWidget*, QWidget* button, unsigned long start)
{
    Input::MouseDown(button, start);
}

void MouseClick(QWidget*, QWidget* button, unsigned long start)
{
    Input::MouseDown(button, start);
    Input::MouseUp(button, start + 80);
}

void SpacePress(QWidget* window, QWidget*, unsigned long start)
{
    Input::KeyDown(window, Qt::Key_Space, " ", start);
}

// The release waits for a repeat; the next press lets it act.
void SpaceTwiceQuickly(QWidget* window, QWidget*, unsigned long start)
{
    Input::KeyDown(window, Qt::Key_Space, " ", start);
    Input::KeyUp(window, Qt::Key_Space, " ", start + 5);
    Input::KeyDown(window, Qt::Key_Space, " ", start + 10);
}

// The release waits for a repeat; the focus leaving lets it act.
void SpaceThenTab(QWidget* window, QWidget*, unsigned long start)
{
    Input::KeyDown(window, Qt::Key_Space, " ", start);
    Input::KeyUp(window, Qt::Key_Space, " ", start + 80);
    Input::KeyDown(window, Qt::Key_Tab, "\t", start + 85);
}

// The release waits for a repeat that never comes.
void SpaceAndWait(QWidget* window, QWidget*, unsigned long start)
{
    Input::KeyDown(window, Qt::Key_Space, " ", start);
    Input::KeyUp(window, Qt::Key_Space, " ", start + 80);
}

class ButtonHandlerDestroys : public ::testing::TestWithParam<Destroying> {
protected:
    struct Window : TopWindow {
        std::unique_ptr<Button> button = std::make_unique<Button>();
        EditField other;
    };
};

TEST_P(ButtonHandlerDestroys, NothingTouchesTheButtonAfterwards)
{
    const Destroying& c = GetParam();
    auto* window = new Window;
    window->SetRect(Rect(0, 0, 200, 100));
    window->button->LeftPos(10, 80).TopPos(10, 30);
    window->Add(*window->button);
    window->other.LeftPos(100, 80).TopPos(10, 24);
    window->Add(window->other);
    window->Open();
    window->button->GetWidget()->setFocus();
    QPointer<QWidget> button = window->button->GetWidget();
    QPointer<QWidget> top = window->GetWidget();
    int destroyed = 0;
    auto destroy = MakeCallback([&] {
        destroyed++;
        if(c.wholeWindow)
            delete window;
        else
            window->button.reset();
    });
    (c.onPush ? window->button->WhenPush : window->button->WhenAction) = destroy;

    c.gesture(top, button, Input::NextGestureTime());
    QApplication::processEvents();
    QTest::qWait(100); // past any wait for a repeat
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(button.isNull());
    EXPECT_EQ(top.isNull(), c.wholeWindow);
    if(!c.wholeWindow)
        delete window;
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ButtonHandlerDestroys,
    ::testing::Values(Destroying{"mouse_push_destroys_the_button", true, false, MousePress},
                      Destroying{"mouse_push_destroys_the_window", true, true, MousePress},
                      Destroying{"mouse_action_destroys_the_window", false, true, MouseClick},
                      Destroying{"key_push_destroys_the_button", true, false, SpacePress},
                      Destroying{"action_let_go_by_the_next_press_destroys_the_button", false, false, SpaceTwiceQuickly},
                      Destroying{"action_let_go_by_the_next_press_destroys_the_window", false, true, SpaceTwiceQuickly},
                      Destroying{"action_let_go_by_the_focus_leaving_destroys_the_button", false, false, SpaceThenTab},
                      Destroying{"action_let_go_by_the_focus_leaving_destroys_the_window", false, true, SpaceThenTab},
                      Destroying{"action_after_the_wait_destroys_the_button", false, false, SpaceAndWait}),
    CaseName());

// A push may run a whole search, and the press's release can be lost meanwhile:
// dropped while input is held, or sent to the progress window. Afterwards the
// button must be drawn down only while the mouse still holds it.
struct LostRelease : NamedCase {
    bool releasedDuringPush;
};

class ButtonReleaseDuringPush : public ButtonTest, public ::testing::WithParamInterface<LostRelease> {};

TEST_P(ButtonReleaseDuringPush, LeavesTheButtonDownOnlyWhileTheMouseHoldsIt)
{
    const bool released = GetParam().releasedDuringPush;
    button.WhenPush = MakeCallback([this] {
        pushes++;
        InputHold hold(nullptr); // holds every window, as a running search does
        QApplication::processEvents();
    });
    const unsigned long down = Input::NextGestureTime();
    Input::MouseDown(Widget(), down);
    if(released)
        Input::MouseUp(Widget(), down + 40);
    QApplication::processEvents();
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(Widget()->isDown(), !released);
    EXPECT_EQ(actions, 0);

    if(!released) { // let go after the push: the release acts as usual
        Input::MouseUp(Widget(), down + 2000);
        QApplication::processEvents();
        EXPECT_FALSE(Widget()->isDown());
        EXPECT_EQ(actions, 1);
    }
    Input::Click(Widget()); // its release is lost in the push too
    QApplication::processEvents();
    EXPECT_EQ(pushes, 2);
    EXPECT_FALSE(Widget()->isDown());
}

INSTANTIATE_TEST_SUITE_P(Mouse, ButtonReleaseDuringPush,
                         ::testing::Values(LostRelease{"released_during_the_push", true},
                                           LostRelease{"held_after_the_push", false}),
                         CaseName());

TEST_F(ButtonTest, HandlerMayReplaceItsOwnCallback)
{
    button.WhenPush = MakeCallback([this] {
        button.WhenPush = Callback(); // the running action must outlive this
        pushes++;
    });
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, Widget()->rect().center());
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(button.WhenPush);
}

struct LabelCase {
    const char* stored;
    const char* shown;
};

class ButtonLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ButtonLabelTest, TextLookupShowsWhatFollowsTheVerticalTab)
{
    Button button;
    button.SetLabel(t_(GetParam().stored));
    EXPECT_EQ(button.GetLabel(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Labels, ButtonLabelTest,
                         ::testing::Values(LabelCase{"\vSearch", "Search"}, LabelCase{"Find\vSearch", "Search"},
                                           LabelCase{"Search", "Search"}));

} // namespace
