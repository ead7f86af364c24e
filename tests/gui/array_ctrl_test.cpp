/*
 * Drives ArrayCtrl, a table control shown through a Qt table view, inside a real window, and
 * checks its stored values against the Qt model and header that a user sees. The fixture builds a
 * row-number column whose converter adds one, plus Town, County and Country value columns. Its
 * helpers append rows, read one value index from every row, and click header sections. The tests
 * cover how Set grows the table, how new rows reach the model in one deferred burst, header width
 * modes, selection settings, sorting by header clicks with its indicator, and repaints when the
 * window's activation changes.
 */
#include <named_case.h>
#include <window_system_input.h>

#include <upp/gui/ArrayCtrl.h>
#include <upp/gui/Button.h>
#include <upp/gui/TopWindow.h>

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Upp;

namespace {

// Shows a row's index n as n + 1, as the program's row-number column does.
struct PlusOne : Convert {
    // Receives the zero-based row position, so row 4 is shown as 5.
    Value Format(const Value& q) const override { return Value(static_cast<int64>(q) + 1); }
};

class ArrayCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pins the default locale so number text in the model does not depend on the machine.
        // TearDown restores the system locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        window.Sizeable();
        window.SetRect(Rect(0, 0, 700, 400));
        array.HSizePos(5, 5).VSizePos(5, 5);
        window.Add(array);
        // Display column 0 is the row-number column and has no value index. Set's index 0 is
        // therefore Town, shown in display column 1.
        array.AddRowNo("", 60).SetConvert(plusOne);
        array.AddColumn("Town", 200);
        array.AddColumn("County", 150);
        array.AddColumn("Country", 150);
    }

    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Each pair is written at row GetCount(), which Set grows into, so rows keep the listed order.
    // Country is always "Scotland".
    void AddPlaces(std::initializer_list<std::pair<const char*, const char*>> places)
    {
        for(auto [town, county] : places) {
            int row = array.GetCount();
            array.Set(row, 0, town);
            array.Set(row, 1, county);
            array.Set(row, 2, "Scotland");
        }
    }

    // index is a value index, not a display column, so Column(0) gives the towns.
    std::vector<String> Column(int index)
    {
        std::vector<String> values;
        for(int r = 0; r < array.GetCount(); r++)
            values.push_back(array.Get(r, index).ToString());
        return values;
    }

    // Reads through GetShown, which applies the converter. A table numbered by position therefore
    // gives 1..n whatever order its rows are in.
    std::vector<int64> RowNumbers()
    {
        std::vector<int64> numbers;
        for(int r = 0; r < array.GetCount(); r++)
            numbers.push_back(array.GetShown(r, 0).ToInt64());
        return numbers;
    }

    QHeaderView* Header() { return array.GetTableView()->horizontalHeader(); }

    // column is the display column clicked. towns is the Town order expected afterwards, and
    // indicator is the header's expected sort order.
    struct SortStep {
        int column;
        std::vector<String> towns;
        Qt::SortOrder indicator;
    };

    // Clicks the headers in turn; after each click the rows, the row numbers
    // and the indicator must read as given.
    void ExpectSortSteps(const std::vector<SortStep>& steps)
    {
        for(size_t i = 0; i < steps.size(); i++) {
            // Labels any failure with the click's number and column, because the same checks
            // repeat for every step.
            SCOPED_TRACE("click " + std::to_string(i + 1) + " on column " + std::to_string(steps[i].column));
            Click(steps[i].column);
            EXPECT_EQ(Column(0), steps[i].towns);
            // Row numbers stay 1..4 after every sort because they come from position, not from the
            // row's data.
            EXPECT_EQ(RowNumbers(), (std::vector<int64>{1, 2, 3, 4}));
            EXPECT_TRUE(Header()->isSortIndicatorShown());
            EXPECT_EQ(Header()->sortIndicatorSection(), steps[i].column);
            EXPECT_EQ(Header()->sortIndicatorOrder(), steps[i].indicator);
        }
    }

    // Opens the window before each click. Processing events afterwards ensures the click has been
    // handled before the caller reads the rows.
    void Click(int column)
    {
        window.Open();
        WindowSystemInput::ClickSection(Header(), column);
        QApplication::processEvents();
    }

    // Declared before array, so array is destroyed first and never outlives the converter it
    // points to.
    PlusOne plusOne;
    TopWindow window;
    ArrayCtrl array;
};

// Four display columns share three value indexes: the row-number column gets -1, and the others
// take 0, 1 and 2 in the order they were added.
TEST_F(ArrayCtrlTest, ColumnsBindNewValueIndexes)
{
    EXPECT_EQ(array.GetColumnCount(), 4);
    EXPECT_EQ(array.GetIndexCount(), 3);
    EXPECT_EQ(array.GetColumn(0).GetIndex(), -1);
    EXPECT_EQ(array.GetColumn(1).GetIndex(), 0);
    EXPECT_EQ(array.GetColumn(3).GetIndex(), 2);
    EXPECT_EQ(array.GetColumn(0).GetConvert(), &plusOne);
    EXPECT_EQ(array.GetColumn(2).GetHeader(), "County");
}

TEST_F(ArrayCtrlTest, SetGrowsTheTableWithVoidRows)
{
    // Writing row 2 of an empty table creates rows 0 to 2, and every cell not written reads as
    // void.
    array.Set(2, 1, "Highland");
    EXPECT_EQ(array.GetCount(), 3);
    EXPECT_TRUE(array.Get(0, 0).IsVoid());
    EXPECT_TRUE(array.Get(2, 0).IsVoid());
    EXPECT_EQ(array.Get(2, 1), Value("Highland"));

    array.Set(2, 1, "Fife"); // an existing cell is replaced
    EXPECT_EQ(array.GetCount(), 3);
    EXPECT_EQ(array.Get(2, 1), Value("Fife"));

    const Value kept("East Riding of Yorkshire");
    Value taken = kept;
    // Moving a value into Set must grow the table and fill the gaps exactly as copying does.
    array.Set(4, 1, std::move(taken)); // taken over, not copied: the same rules
    EXPECT_EQ(array.GetCount(), 5);
    EXPECT_TRUE(array.Get(3, 1).IsVoid());
    EXPECT_EQ(array.Get(4, 1), kept);
}

TEST_F(ArrayCtrlTest, SetOutsideTheValueIndexesOrAboveTheTopRowIsIgnored)
{
    // Index 3 is past the three value indexes, and -1 is below both ranges. Each write is dropped,
    // and reading past the end gives void.
    array.Set(0, 3, "x");
    array.Set(0, -1, "x");
    array.Set(-1, 0, "x");
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_TRUE(array.Get(5, 0).IsVoid());
}

TEST_F(ArrayCtrlTest, SetCountGrowsShrinksAndEmpties)
{
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}});
    // Flush pushes pending rows into the model, so the later rowCount checks compare like with
    // like.
    array.Flush();
    array.SetCount(4);
    EXPECT_EQ(array.GetCount(), 4);
    EXPECT_TRUE(array.Get(3, 0).IsVoid());
    array.SetCount(1);
    EXPECT_EQ(array.GetCount(), 1);
    EXPECT_EQ(array.Get(0, 0), Value("Wick"));
    EXPECT_EQ(array.GetModel().rowCount(), 1);
    array.SetCount(0);
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetModel().rowCount(), 0);
    AddPlaces({{"Wick", "Highland"}});
    // These rows were cleared before the model ever saw them. The model must still read 0 once the
    // event loop has run.
    array.Clear();
    EXPECT_EQ(array.GetCount(), 0);
    QApplication::processEvents();
    EXPECT_EQ(array.GetModel().rowCount(), 0);
}

TEST_F(ArrayCtrlTest, NewRowsReachTheViewInOneBurst)
{
    QSignalSpy inserted(&array.GetModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&array.GetModel(), &QAbstractItemModel::dataChanged);
    // 3000 writes add 1000 rows, and none of them may signal the model before control returns to
    // the event loop.
    for(int r = 0; r < 1000; r++)
        for(int i = 0; i < 3; i++)
            array.Set(r, i, "x");
    EXPECT_EQ(array.GetCount(), 1000);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(array.GetModel().rowCount(), 0);

    QApplication::processEvents(); // back in the event loop
    ASSERT_EQ(inserted.count(), 1);
    // rowsInserted carries parent, first and last, so one signal must span rows 0 to 999.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 999);
    EXPECT_EQ(array.GetModel().rowCount(), 1000);

    // Row 5 is already in the model, so changing it signals dataChanged at once and inserts
    // nothing.
    array.Set(5, 1, "y"); // a shown row repaints
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
}

TEST_F(ArrayCtrlTest, FlushingPendingChangesShowsEveryTablesRows)
{
    ArrayCtrl other;
    other.AddColumn("Town", 100);
    AddPlaces({{"Wick", "Highland"}});
    other.Set(1, 0, "Ayr");
    // Flushes every table, not only the fixture's. Row 1 of other pulls in a void row 0, giving 2
    // rows.
    FlushPendingTableChanges();
    EXPECT_EQ(array.GetModel().rowCount(), 1);
    EXPECT_EQ(other.GetModel().rowCount(), 2);
}

TEST_F(ArrayCtrlTest, RowNumbersComeFromThePositionThroughTheConverter)
{
    // 1500 rows, so index 1233 reaches four digits, where the UK locale would otherwise group them
    // as "1,234".
    for(int r = 0; r < 1500; r++)
        array.Set(r, 0, "x");
    array.Flush();
    QAbstractItemModel& model = array.GetModel();
    // Model column 0 holds the converted position, and model column 1 holds value index 0.
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "1");
    EXPECT_EQ(model.data(model.index(1233, 0)).toString(), "1234"); // no digit grouping
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "x");
    EXPECT_EQ(array.GetShown(1499, 0), Value(int64(1500)));
}

TEST_F(ArrayCtrlTest, HeaderIsAbsoluteOrProportional)
{
    window.Open();
    QTableView* view = array.GetTableView();
    QApplication::processEvents();
    int sum = 0;
    for(int i = 0; i < 4; i++)
        sum += array.HeaderObject().GetTabWidth(i);
    // By default, the tab widths are shares that add up exactly to the viewport width.
    EXPECT_EQ(sum, view->viewport()->width()); // proportions share out the width

    array.HeaderObject().Absolute();
    EXPECT_TRUE(array.HeaderObject().IsAbsolute());
    // In absolute mode, each tab keeps its given width: 60 + 200 + 150 + 150 = 560, the header
    // length checked below.
    EXPECT_EQ(array.HeaderObject().GetTabWidth(0), 60);
    EXPECT_EQ(array.HeaderObject().GetTabWidth(1), 200);
    EXPECT_EQ(array.HeaderObject().GetTabWidth(3), 150);
    window.GetWidget()->resize(900, 400);
    QApplication::processEvents();
    EXPECT_EQ(array.HeaderObject().GetTabWidth(1), 200); // extra width stays empty
    EXPECT_EQ(Header()->length(), 560);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());

    // 300 pixels is narrower than the 560-pixel header, so a horizontal scroll bar must appear
    // while the widths stay fixed.
    window.GetWidget()->resize(300, 400);
    QApplication::processEvents();
    EXPECT_EQ(array.HeaderObject().GetTabWidth(1), 200);
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible()); // the header scrolls sideways
}

TEST_F(ArrayCtrlTest, VerticalScrollBarCanStayShownWhenEmpty)
{
    window.Open();
    QApplication::processEvents();
    // An empty table hides its vertical scroll bar until NoAutoHideSb keeps it shown.
    EXPECT_FALSE(array.GetTableView()->verticalScrollBar()->isVisible());
    array.NoAutoHideSb();
    QApplication::processEvents();
    EXPECT_TRUE(array.GetTableView()->verticalScrollBar()->isVisible());
}

TEST_F(ArrayCtrlTest, SelectionAndRemoveSettings)
{
    EXPECT_EQ(array.GetTableView()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(array.IsAskRemove());
    // The setters chain. MultiSelect must give extended selection of whole rows.
    array.MultiSelect().NoAskRemove();
    EXPECT_EQ(array.GetTableView()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(array.GetTableView()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(array.IsAskRemove());
}

TEST_F(ArrayCtrlTest, UserCannotRemoveRows)
{
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}});
    window.Open();
    QApplication::processEvents();
    QTableView* view = array.GetTableView();
    view->selectAll();
    view->setFocus();
    // Neither key may remove the selected rows, and the view adds no actions or custom context
    // menu for removing them.
    QTest::keyClick(view, Qt::Key_Delete);
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(array.GetCount(), 2);
    EXPECT_EQ(view->contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_TRUE(view->actions().isEmpty());
}

TEST_F(ArrayCtrlTest, HeaderClickDoesNothingUntilSortingIsOn)
{
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}});
    // Without AllSorting, a click on County leaves insertion order, and no sort column is set.
    Click(1);
    EXPECT_EQ(Column(0), (std::vector<String>{"Wick", "Ayr"}));
    EXPECT_EQ(array.GetSortColumn(), -1);
}

TEST_F(ArrayCtrlTest, CountyAscendingThenDescendingThenTown)
{
    array.AllSorting();
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}, {"Perth", "Perth and Kinross"},
               {"Banff", "Aberdeenshire"}});
    // By County: Aberdeenshire, Highland, Perth and Kinross, South Ayrshire. A second click on the
    // same column reverses the order, and a click on Town sorts it ascending.
    ExpectSortSteps({{2, {"Banff", "Wick", "Perth", "Ayr"}, Qt::AscendingOrder},
                     {2, {"Ayr", "Perth", "Wick", "Banff"}, Qt::DescendingOrder},
                     {1, {"Ayr", "Banff", "Perth", "Wick"}, Qt::AscendingOrder}});
}

TEST_F(ArrayCtrlTest, RowNumberHeaderKeepsThenReversesThenKeepsTheOrder)
{
    array.AllSorting();
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}, {"Perth", "Perth and Kinross"},
               {"Banff", "Aberdeenshire"}});
    // Sorting by position keeps whatever order stands. So the first click changes nothing, the
    // second reverses, and the third keeps the reversed order.
    ExpectSortSteps({{0, {"Wick", "Ayr", "Perth", "Banff"}, Qt::AscendingOrder},
                     {0, {"Banff", "Perth", "Ayr", "Wick"}, Qt::DescendingOrder},
                     {0, {"Banff", "Perth", "Ayr", "Wick"}, Qt::AscendingOrder}});
}

TEST_F(ArrayCtrlTest, SortPutsVoidFirstNumbersByValueAndTextByCollation)
{
    array.AllSorting();
    // Mixes void, int, int64, and narrow and wide text in the Town column. Display column 1 sorts
    // them.
    const Value values[] = {Value("cherry"), Value(10), Value("Banana"), Value(), Value(int64(9)),
                            Value("apple"), Value(100), Value(WString(U"\u00C9clair"))};
    for(int r = 0; r < 8; r++)
        array.Set(r, 0, values[r]);
    Click(1);
    std::vector<String> shown;
    for(int r = 0; r < array.GetCount(); r++)
        shown.push_back(array.Get(r, 0).IsVoid() ? String("(void)") : array.Get(r, 0).ToString());
    // Byte order would put "Banana" before "apple" and "Éclair" last.
    EXPECT_EQ(shown, (std::vector<String>{"(void)", "9", "10", "100", "apple", "Banana", "cherry", "Éclair"}));
}

TEST_F(ArrayCtrlTest, RowsWrittenAfterASortKeepTheirOrder)
{
    array.AllSorting();
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}});
    Click(1);
    EXPECT_EQ(Column(0), (std::vector<String>{"Ayr", "Wick"}));
    array.Clear();
    // The rows written after Clear are not put back into the earlier sort. They keep their write
    // order and number 1 to 3.
    AddPlaces({{"Wick", "Highland"}, {"Perth", "Perth and Kinross"}, {"Ayr", "South Ayrshire"}});
    QApplication::processEvents();
    EXPECT_EQ(Column(0), (std::vector<String>{"Wick", "Perth", "Ayr"}));
    EXPECT_EQ(RowNumbers(), (std::vector<int64>{1, 2, 3}));
}

TEST_F(ArrayCtrlTest, SortTakesRowsNotYetShown)
{
    array.AllSorting();
    window.Open();
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}});
    // The rows are still pending, so Sort must bring them into the model before ordering them.
    array.GetModel().Sort(1, false); // as a click does, before the event loop shows the rows
    EXPECT_EQ(array.GetModel().rowCount(), 2);
    EXPECT_EQ(Column(0), (std::vector<String>{"Ayr", "Wick"}));
}

TEST_F(ArrayCtrlTest, SortKeepsTheSelectionOnItsRows)
{
    array.AllSorting();
    array.MultiSelect();
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}, {"Perth", "Perth and Kinross"}});
    window.Open();
    QApplication::processEvents();
    QTableView* view = array.GetTableView();
    // The check finds the selected row by its value, so the selection must follow Wick wherever
    // the sort moves it.
    view->selectRow(0); // Wick
    Click(1);
    QModelIndexList rows = view->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(array.Get(rows[0].row(), 0), Value("Wick"));
}

// The rows are painted again when the window's activation changes only if
// that changes how they look: when the palette's inactive colours differ.
struct ActivationLook : NamedCase {
    // When true, the test gives the inactive highlight a different colour, so the selected row
    // looks different in an inactive window.
    bool inactiveColoursDiffer;
};

class ArrayCtrlActivation : public ArrayCtrlTest, public ::testing::WithParamInterface<ActivationLook> {};

TEST_P(ArrayCtrlActivation, RowsArePaintedAgainOnlyWhenTheyLookOtherwise)
{
    QTableView* view = array.GetTableView();
    if(GetParam().inactiveColoursDiffer) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
        view->setPalette(palette);
    }
    AddPlaces({{"Wick", "Highland"}, {"Ayr", "South Ayrshire"}});
    view->selectRow(0);
    Button focusHolder;
    focusHolder.LeftPos(0, 40).TopPos(0, 5);
    window.Add(focusHolder);
    window.Open();
    // Moves the focus off the view, because a change of focus would repaint the rows whatever the
    // palette.
    focusHolder.GetWidget()->setFocus();
    TopWindow other;
    other.SetRect(Rect(0, 0, 200, 100));

    // Counts Paint events on the viewport, and returns false so painting still goes ahead.
    struct PaintCount : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    } count;
    view->viewport()->installEventFilter(&count);
    // An update is painted at a later turn of the event loop than the one
    // that asked for it.
    auto settle = [] {
        // Three turns give the update time to be asked for and then painted.
        for(int turn = 0; turn < 3; turn++)
            QApplication::processEvents();
    };
    settle();
    ASSERT_EQ(QApplication::activeWindow(), window.GetWidget());
    ASSERT_FALSE(view->hasFocus()); // a focus change repaints the rows of its own accord

    // One repaint per activation change when the colours differ, and none when they are the same.
    const int expected = GetParam().inactiveColoursDiffer ? 1 : 0;
    count.paints = 0;
    other.Open(); // takes the activation
    settle();
    ASSERT_EQ(QApplication::activeWindow(), other.GetWidget());
    EXPECT_EQ(count.paints, expected) << "deactivated";

    count.paints = 0;
    window.GetWidget()->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), window.GetWidget());
    EXPECT_EQ(count.paints, expected) << "activated";
}

// Runs the activation test once with the palette unchanged and once with a grey inactive
// highlight.
INSTANTIATE_TEST_SUITE_P(Looks, ArrayCtrlActivation,
                         ::testing::Values(ActivationLook{"same_inactive_colours", false},
                                           ActivationLook{"other_inactive_colours", true}),
                         CaseName());

} // namespace
