#include <function_callback.h>
#include <key_gestures.h>
#include <named_case.h>
#include <upp/core/Lang.h>
#include <upp/gui/Button.h>
#include <upp/gui/InputHold.h>
#include <upp/gui/TopWindow.h>
#include <window_system_input.h>

#include <QApplication>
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
