/*
 * Checks how a Ctrl places itself inside its parent, and how its own child list, layout id, tip
 * and Qt widget tree stay in step. Each PlaceCase gives a placing function and the rectangles
 * expected at a 200x100 and a 300x50 parent. The placement test applies that function before
 * adding the child. It then resizes the parent while hidden, and again after Open, where the new
 * size reaches the child only through the processed resize event. Other tests cover destruction in
 * either order and labels that show markup literally.
 */
#include <named_case.h>
#include <upp/gui/Label.h>
#include <upp/gui/TopWindow.h>

#include <QApplication>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Upp;

namespace {

// The rectangles are Rect(left, top, right, bottom) in the parent's coordinates, matching the
// parent rectangles the test sets.
struct PlaceCase : NamedCase {
    std::function<void(Ctrl&)> place;
    Rect in200x100;
    Rect in300x50;
};

class CtrlPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CtrlPlacement, FollowsTheParentsSize)
{
    const PlaceCase& c = GetParam();
    TopWindow parent;
    parent.Sizeable();
    parent.SetRect(Rect(0, 0, 200, 100));
    Label child;
    // Placing before Add checks that the stored position is applied once the child joins a parent.
    c.place(child);
    parent.Add(child);
    EXPECT_EQ(child.GetRect(), c.in200x100);

    parent.SetRect(Rect(0, 0, 300, 50)); // hidden window: placed at once
    EXPECT_EQ(child.GetRect(), c.in300x50);

    parent.Open();
    // On a shown window the child is not moved by resize() itself; processEvents delivers the
    // resize event, and only then is the child expected back at its 200x100 rectangle.
    parent.GetWidget()->resize(200, 100); // shown window: placed on its resize event
    QApplication::processEvents();
    EXPECT_EQ(child.GetRect(), c.in200x100);
}

// Worked case, FromRightAndBottom at 200x100: RightPos(10, 50) gives right 200-10=190 and left
// 140, and BottomPos(5, 20) gives bottom 95 and top 75. Worked case, BothEdgesNeverBelowZero at
// 300x50: HSizePos(150, 100) spans 150..200, but VSizePos(40, 30) would end at 20, above its top
// of 40, so the height is clamped to zero.
INSTANTIATE_TEST_SUITE_P(
    Places, CtrlPlacement,
    ::testing::Values(
        PlaceCase{"OffsetAndExtent", [](Ctrl& c) { c.LeftPos(10, 50).TopPos(5, 20); },
                  Rect(10, 5, 60, 25), Rect(10, 5, 60, 25)},
        PlaceCase{"FromRightAndBottom", [](Ctrl& c) { c.RightPos(10, 50).BottomPos(5, 20); },
                  Rect(140, 75, 190, 95), Rect(240, 25, 290, 45)},
        PlaceCase{"BothEdges", [](Ctrl& c) { c.HSizePos(10, 20).VSizePos(5, 10); },
                  Rect(10, 5, 180, 90), Rect(10, 5, 280, 40)},
        PlaceCase{"BothEdgesNeverBelowZero", [](Ctrl& c) { c.HSizePos(150, 100).VSizePos(40, 30); },
                  Rect(150, 40, 150, 70), Rect(150, 40, 200, 40)}),
    CaseName());

TEST(Ctrl, PlacingAfterAddingTakesEffectAtOnce)
{
    TopWindow parent;
    parent.SetRect(Rect(0, 0, 200, 100));
    Label child;
    parent.Add(child);
    // The rectangle is computed at once against the 200x100 parent: 5..195 across and 90..95 down.
    child.HSizePos(5, 5).VSizePos(90, 5);
    EXPECT_EQ(child.GetRect(), Rect(5, 90, 195, 95));
}

TEST(Ctrl, ChildrenKeepTheOrderTheyWereAddedIn)
{
    TopWindow parent;
    Label a, b, c;
    parent.Add(a);
    parent.Add(b);
    parent.Add(c);
    EXPECT_EQ(parent.GetChildren(), (std::vector<Ctrl*>{&a, &b, &c}));
    // The Qt widget children must follow the same order as the wrapper's list, which decides
    // stacking and tab order on the Qt side.
    const QObjectList& widgets = parent.GetWidget()->children();
    EXPECT_LT(widgets.indexOf(a.GetWidget()), widgets.indexOf(b.GetWidget()));
    EXPECT_LT(widgets.indexOf(b.GetWidget()), widgets.indexOf(c.GetWidget()));

    // A second Add moves the child rather than listing it twice.
    parent.Add(a); // adding again makes it the last child
    EXPECT_EQ(parent.GetChildren(), (std::vector<Ctrl*>{&b, &c, &a}));
}

TEST(Ctrl, LayoutIdAndTipAreKept)
{
    Label label;
    label.LayoutId("countylabel").Tip("Open Spreadsheet");
    EXPECT_EQ(label.GetLayoutId(), "countylabel");
    EXPECT_EQ(label.GetTip(), "Open Spreadsheet");
    // The layout id is carried to the widget as its objectName, and the tip as its toolTip.
    EXPECT_EQ(label.GetWidget()->objectName(), "countylabel");
    EXPECT_EQ(label.GetWidget()->toolTip(), "Open Spreadsheet");
}

TEST(Ctrl, ChildDestroyedFirstLeavesTheParentsList)
{
    TopWindow parent;
    {
        Label child;
        parent.Add(child);
    }
    EXPECT_TRUE(parent.GetChildren().empty());
    // The child's destruction must also take its widget out of the parent's widget tree, so Qt
    // never deletes it a second time.
    EXPECT_TRUE(parent.GetWidget()->findChildren<QWidget*>().isEmpty());
}

TEST(Ctrl, ParentDestroyedFirstLeavesTheChildUsable)
{
    auto parent = std::make_unique<TopWindow>();
    Label child;
    parent->Add(child);
    parent.reset();
    // The child's parent link is cleared and the child still owns its widget, so it can be used
    // after its parent is gone.
    EXPECT_EQ(child.GetParent(), nullptr);
    ASSERT_NE(child.GetWidget(), nullptr);
    child.SetText("still here");
    EXPECT_EQ(child.GetText(), "still here");
}

TEST(Label, ShowsMarkupAsPlainText)
{
    Label label;
    label.SetText("<b>Country</b>");
    EXPECT_EQ(label.GetText(), "<b>Country</b>");
    // PlainText makes Qt show the tags literally instead of rendering them as rich text.
    EXPECT_EQ(label.GetLabel()->textFormat(), Qt::PlainText);
}

} // namespace
