#include <function_callback.h>
#include <named_case.h>
#include <upp/core/Lang.h>
#include <upp/gui/Button.h>
#include <upp/gui/TopWindow.h>
#include <window_system_input.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Upp;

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

TEST_F(ButtonTest, LeftMousePressPushesAndReleasePushesNothing)
{
    QPoint centre = Widget()->rect().center();
    QTest::mousePress(Widget(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(pushes, 1);
    EXPECT_TRUE(downAtPush);
    EXPECT_EQ(actions, 0);
    QTest::mouseRelease(Widget(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonTest, OtherMouseButtonsDoNotPush)
{
    QPoint centre = Widget()->rect().center();
    QTest::mousePress(Widget(), Qt::RightButton, Qt::NoModifier, centre);
    QTest::mouseRelease(Widget(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(pushes, 0);
}

struct KeyCase : NamedCase {
    Qt::Key key;
    int pushes;
};

class ButtonKeyTest : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeyTest, KeyDownPushesAndKeyUpPushesNothing)
{
    const KeyCase& c = GetParam();
    QTest::keyPress(Widget(), c.key);
    EXPECT_EQ(pushes, c.pushes);
    QTest::keyRelease(Widget(), c.key);
    EXPECT_EQ(pushes, c.pushes);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         ::testing::Values(KeyCase{"Space", Qt::Key_Space, 1}, KeyCase{"Enter", Qt::Key_Enter, 1},
                                           KeyCase{"Return", Qt::Key_Return, 1}, KeyCase{"Letter", Qt::Key_A, 0}),
                         CaseName());

TEST_F(ButtonTest, HeldKeyPushesOnce)
{
    for(Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Widget(), &first);
        QApplication::sendEvent(Widget(), &repeat);
        QTest::keyRelease(Widget(), key);
    }
    EXPECT_EQ(pushes, 2);
}

// How a held key reaches the button from X11: a press, then each repeat as a
// release and a press with one timestamp, then the release. Qt flags most
// repeats but misses some; the button must push once all the same.
class ButtonHeldKeyTest : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonHeldKeyTest, PushesOnceWhetherOrNotARepeatIsFlagged)
{
    const Qt::Key key = GetParam().key;
    QWidget* w = window.GetWidget();
    const unsigned long down = WindowSystemInput::NextGestureTime();
    WindowSystemInput::KeyDown(w, key, " ", down);
    for(int i = 1; i <= 6; i++) {
        const unsigned long at = down + 660 + 40 * i;
        const bool flagged = i % 2 == 0;
        WindowSystemInput::KeyUp(w, key, " ", at, flagged);
        WindowSystemInput::KeyDown(w, key, " ", at, flagged);
    }
    WindowSystemInput::KeyUp(w, key, " ", down + 1000);
    QApplication::processEvents();
    EXPECT_EQ(pushes, 1);

    WindowSystemInput::Key(w, key, " "); // pressed anew
    QApplication::processEvents();
    EXPECT_EQ(pushes, 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonHeldKeyTest,
                         ::testing::Values(KeyCase{"Space", Qt::Key_Space, 1}, KeyCase{"Enter", Qt::Key_Enter, 1},
                                           KeyCase{"Return", Qt::Key_Return, 1}),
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
