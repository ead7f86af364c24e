/*
 * Tests PromptOK. With a hook installed, the hook receives the caption, text and icon name and no
 * box is shown. Without a hook, a QMessageBox runs modally, so each test inspects and dismisses it
 * from a zero-delay timer that fires inside the box's own event loop. A Watchdog guards each such
 * run. The last test checks that the box is parented to the active window, and that activation and
 * focus go back there once it closes.
 */
#include <upp/gui/Button.h>
#include <upp/gui/PromptOK.h>
#include <upp/gui/QtText.h>
#include <upp/gui/TopWindow.h>
#include <watchdog.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Upp;

namespace {

TEST(PromptOK, HookSeesTheBoxInsteadOfTheUser)
{
    String caption, text, icon;
    int boxes = 0;
    SetPromptHook([&](const String& c, const String& t, const char* i) {
        caption = c;
        text = t;
        icon = i;
        boxes++;
    });
    PromptOK("Enter search criteria");
    // The hook is removed at once so other tests show real boxes.
    SetPromptHook(nullptr);
    EXPECT_EQ(boxes, 1);
    // The caption is the application name, converted through StringFromQString.
    EXPECT_EQ(caption, StringFromQString(QCoreApplication::applicationName()));
    EXPECT_EQ(text, "Enter search criteria");
    EXPECT_EQ(icon, "information");
}

TEST(PromptOK, ShowsAnInformationBoxWithOneOkButton)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    Watchdog watchdog("the box's run after its button was pressed");
    // The single-shot timer can only fire once PromptOK's box runs its loop, so by then the box is
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        for(QAbstractButton* b : box->buttons())
            buttons << b->text();
        // Pressing the only button ends the box's loop, so PromptOK returns.
        box->buttons().first()->click();
    });
    PromptOK("Error <b>&</b>");
    EXPECT_EQ(title, QCoreApplication::applicationName());
    EXPECT_EQ(text, "Error <b>&</b>");
    // PlainText shows the tags and the ampersand literally.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QStringList{"OK"});
}

// Closing a box leaves no window active (the offscreen platform, like X
// without a window manager, activates nothing of its own accord).
TEST(PromptOK, DismissedItLeavesTheWindowItWasShownOverActiveWithItsFocus)
{
    TopWindow main;
    Button first, second;
    main.SetRect(Rect(0, 0, 300, 100));
    first.LeftPos(10, 80).TopPos(10, 30);
    second.LeftPos(100, 80).TopPos(10, 30);
    main.Add(first);
    main.Add(second);
    main.Open();
    // Focus goes to the second button so the test can see it restored, not just left on the first
    // child.
    second.GetWidget()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.GetWidget());

    QWidget* owner = nullptr;
    bool boxActive = false;
    Watchdog watchdog("the box's run after its button was pressed");
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        // Processing events lets the platform activate the box it has just shown.
        QApplication::processEvents(); // the platform activates a window it shows
        boxActive = QApplication::activeWindow() == box;
        box->buttons().first()->click();
    });
    PromptOK("Enter search criteria");
    QApplication::processEvents();
    // The box's parent is the window that was active, which is what gives activation back to it.
    EXPECT_EQ(owner, main.GetWidget());
    EXPECT_TRUE(boxActive);
    EXPECT_EQ(QApplication::activeWindow(), main.GetWidget());
    // Focus returns to the exact widget that held it before the box appeared.
    EXPECT_TRUE(second.GetWidget()->hasFocus());
}

} // namespace
