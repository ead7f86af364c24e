/*
 * Checks the quorvel main window as its layout builds it: where each control lands under several
 * layout zoom samples, the window's client and minimum sizes, the table's columns and row
 * numbering, the drop lists' entries and the search button's action. The fixtures set the zoom
 * sample before building the window and clear it after destroying it. Prompts go to a hook that
 * records their text, so a search with an empty criterion can be seen without a dialog. The last
 * tests cover the row-number converter, the search binding's reference count and RunMainWindow's
 * return after a close request.
 */
#include <function_callback.h>
#include <named_case.h>
#include <quorvel.h>
#include <run_main_window.h>
#include <watchdog.h>
#include <window_system_input.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace Upp;

namespace {

// One expected control rectangle, matched to a child of the window by its layout id.
struct Place {
    const char* id;
    Rect rect;
};

// The nine controls placed by the layout alone, at the design size (one unit = one pixel).
const std::vector<Place> designPlaces = {
    {"criteria", Rect(Point(348, 32), Size(144, 19))},    {"searchfield", Rect(Point(140, 32), Size(96, 19))},
    {"countylabel", Rect(Point(8, 16), Size(108, 15))},   {"searchfieldlabel", Rect(Point(140, 16), Size(92, 15))},
    {"criterialabel", Rect(Point(348, 16), Size(108, 15))}, {"provincelabel", Rect(Point(248, 16), Size(80, 15))},
    {"searchbutton", Rect(Point(504, 16), Size(60, 36))}, {"county", Rect(Point(8, 32), Size(124, 19))},
    {"match", Rect(Point(244, 32), Size(96, 19))},
};

// The same with a sample of 132 x 16 pixels: each offset and extent converted by itself.
const std::vector<Place> zoomedPlaces = {
    {"criteria", Rect(Point(464, 39), Size(192, 23))},    {"searchfield", Rect(Point(186, 39), Size(128, 23))},
    {"countylabel", Rect(Point(10, 19), Size(144, 18))},  {"searchfieldlabel", Rect(Point(186, 19), Size(122, 18))},
    {"criterialabel", Rect(Point(464, 19), Size(144, 18))}, {"provincelabel", Rect(Point(330, 19), Size(106, 18))},
    {"searchbutton", Rect(Point(672, 19), Size(80, 44))}, {"county", Rect(Point(10, 39), Size(165, 23))},
    {"match", Rect(Point(325, 39), Size(128, 23))},
};

// Horizontal numbers of one table, vertical numbers of the other.
std::vector<Place> Mix(const std::vector<Place>& horizontal, const std::vector<Place>& vertical)
{
    // Pairs rows by index, so both tables must list the same ids in the same order. Left and right
    // come from the horizontal table, top and bottom from the vertical one. For WideOnly132x13
    // this gives criteria Rect(464, 32, 656, 51).
    std::vector<Place> mixed;
    for(size_t i = 0; i < horizontal.size(); i++) {
        const Rect& h = horizontal[i].rect;
        const Rect& v = vertical[i].rect;
        mixed.push_back({horizontal[i].id, Rect(h.left, v.top, h.right, v.bottom)});
    }
    return mixed;
}

struct ZoomCase : NamedCase {
    Size sample;
    Size client;
    std::vector<Place> places;
};

std::vector<ZoomCase> ZoomCases()
{
    // The expected numbers scale by the sample over the design sample 99 x 13 and drop the
    // fraction: a client width of 596 becomes 596 * 132 / 99 = 794.67, kept as 794, and a height
    // of 424 becomes 424 * 16 / 13 = 521.8, kept as 521. SmallFont's smaller sample is expected to
    // leave the design numbers unchanged.
    return {
        {"Design", Size(99, 13), Size(596, 424), designPlaces},
        {"SmallFont", Size(70, 11), Size(596, 424), designPlaces},
        {"Wide132x16", Size(132, 16), Size(794, 521), zoomedPlaces},
        {"WideOnly132x13", Size(132, 13), Size(794, 424), Mix(zoomedPlaces, designPlaces)},
    };
}

Ctrl* FindChild(TopWindow& w, const char* id)
{
    // Returns the first direct child whose layout id matches, or nullptr when none does.
    for(Ctrl* c : w.GetChildren())
        if(c->GetLayoutId() == id)
            return c;
    return nullptr;
}

class MainWindowZoomTest : public ::testing::TestWithParam<ZoomCase> {
protected:
    void SetUp() override
    {
        // The sample is set before the window is built, because the expected places are checked
        // right after construction.
        SetLayoutZoomSample(GetParam().sample.cx, GetParam().sample.cy);
        window = std::make_unique<quorvel>();
    }
    void TearDown() override
    {
        window.reset();
        // Clearing the sample keeps this case's zoom out of the tests that follow.
        SetLayoutZoomSample(0, 0);
    }

    std::unique_ptr<quorvel> window;
};

TEST_P(MainWindowZoomTest, ControlsSitAtTheirZoomedPlaces)
{
    for(const Place& place : GetParam().places) {
        SCOPED_TRACE(place.id);
        Ctrl* c = FindChild(*window, place.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetRect(), place.rect);
    }
}

TEST_P(MainWindowZoomTest, ClientAndMinimumSizeAreTheZoomedDesignSize)
{
    const Size client = GetParam().client;
    EXPECT_EQ(quorvel::MainLayoutSize(), client);
    EXPECT_EQ(window->GetRect(), Rect(Point(0, 0), client));
    EXPECT_EQ(window->GetMinSize(), client);
    EXPECT_EQ(window->GetWidget()->minimumSize(), QSize(client.cx, client.cy));
}

TEST_P(MainWindowZoomTest, TableKeepsItsUnzoomedMarginsWhenResized)
{
    const Size client = GetParam().client;
    // The table's 5-pixel margins and its top at 90 are the same in every case: only the client
    // size follows the zoom.
    EXPECT_EQ(window->array.GetRect(), Rect(5, 90, client.cx - 5, client.cy - 5));
    window->Open();
    // Grows the widget by 150 x 100. Once processEvents has handled the resize, the table's right
    // and bottom edges have followed it and kept their 5-pixel margins.
    window->GetWidget()->resize(client.cx + 150, client.cy + 100);
    QApplication::processEvents();
    EXPECT_EQ(window->array.GetRect(), Rect(5, 90, client.cx + 145, client.cy + 95));
    EXPECT_EQ(window->array.HeaderObject().GetTabWidth(1), 200); // extra width stays empty
    // Controls placed by the layout alone keep their positions through the resize.
    for(const Place& place : GetParam().places)
        EXPECT_EQ(FindChild(*window, place.id)->GetRect(), place.rect) << place.id;
}

INSTANTIATE_TEST_SUITE_P(Samples, MainWindowZoomTest, ::testing::ValuesIn(ZoomCases()),
                         CaseName());

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The design sample, so every position equals its design number.
        SetLayoutZoomSample(99, 13);
        window = std::make_unique<quorvel>();
        // Collects the text of each prompt the window raises, so tests can compare it.
        SetPromptHook([this](const String&, const String& text, const char*) { prompts.push_back(text); });
    }
    void TearDown() override
    {
        window.reset();
        SetPromptHook(nullptr);
        SetLayoutZoomSample(0, 0);
    }

    std::unique_ptr<quorvel> window;
    std::vector<String> prompts;
};

TEST_F(MainWindowTest, ControlsJoinTheWindowInTheDesignsOrder)
{
    EXPECT_EQ(window->GetLayoutId(), "quorvelLayout");
    std::vector<String> ids;
    for(Ctrl* c : window->GetChildren())
        ids.push_back(c->GetLayoutId());
    EXPECT_EQ(ids, (std::vector<String>{"array", "criteria", "searchfield", "countylabel", "searchfieldlabel",
                                        "criterialabel", "provincelabel", "searchbutton", "county", "match"}));
    // The id order above is the layout's. This pointer comparison also ties each layout id to the
    // member of the same name.
    const std::vector<Ctrl*> members = {&window->array,          &window->criteria,      &window->searchfield,
                                        &window->countylabel,    &window->searchfieldlabel, &window->criterialabel,
                                        &window->provincelabel,  &window->searchbutton,  &window->county,
                                        &window->match};
    EXPECT_EQ(window->GetChildren(), members);
}

TEST_F(MainWindowTest, TextsAndWindowSettings)
{
    EXPECT_EQ(window->countylabel.GetText(), "Country");
    EXPECT_EQ(window->searchfieldlabel.GetText(), "Search Field");
    EXPECT_EQ(window->criterialabel.GetText(), "Criteria");
    EXPECT_EQ(window->provincelabel.GetText(), "Match");
    EXPECT_EQ(window->searchbutton.GetLabel(), "Search");
    EXPECT_EQ(window->searchbutton.GetPushButton()->text(), "Search");
    EXPECT_EQ(window->searchbutton.GetTip(), "Open Spreadsheet");
    EXPECT_EQ(window->GetTitle(), "Quorvel");
    EXPECT_TRUE(window->IsMinimizeBox());
    EXPECT_TRUE(window->IsMaximizeBox());
    EXPECT_TRUE(window->IsSizeable());
    EXPECT_TRUE(window->GetWidget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->GetWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->IsOpen()); // built, not yet open
}

TEST_F(MainWindowTest, TableHasTheRowNumberColumnAndThreeTextColumns)
{
    ArrayCtrl& array = window->array;
    // Column 0 has an empty header and no data index (GetIndex gives -1). Columns 1 to 3 show the
    // data indexes 0 to 2.
    ASSERT_EQ(array.GetColumnCount(), 4);
    const char* headers[] = {"", "Town", "County", "Country"};
    const int widths[] = {60, 200, 150, 150};
    for(int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(array.GetColumn(i).GetHeader(), headers[i]);
        EXPECT_EQ(array.GetColumn(i).GetIndex(), i - 1);
        EXPECT_EQ(array.HeaderObject().GetTabWidth(i), widths[i]);
    }
    // Column 0 displays its numbers through the single shared row-number converter.
    EXPECT_EQ(array.GetColumn(0).GetConvert(), &RowNumberConverter());
    EXPECT_TRUE(array.HeaderObject().IsAbsolute());
    EXPECT_TRUE(array.IsSorting());
    EXPECT_TRUE(array.IsMultiSelect());
    EXPECT_FALSE(array.IsAskRemove());
    EXPECT_EQ(array.GetTableView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(array.GetCount(), 0);
}

TEST_F(MainWindowTest, RowNumbersCountFromOneAfterEverySort)
{
    ArrayCtrl& array = window->array;
    const char* towns[] = {"Wick", "Ayr", "Perth"};
    // Sets data index 0, the Town column, which is the only data these rows hold.
    for(int r = 0; r < 3; r++)
        array.Set(r, 0, towns[r]);
    window->Open();
    const struct {
        int column;
        std::vector<String> towns; // top to bottom after the click
    } clicks[] = {
        {1, {"Ayr", "Perth", "Wick"}}, // "Town": ascending
        {1, {"Wick", "Perth", "Ayr"}}, // again: reversed
        {0, {"Wick", "Perth", "Ayr"}}, // the row numbers sort by position: nothing moves
    };
    for(const auto& click : clicks) {
        // A simulated click on the column's header section.
        WindowSystemInput::ClickSection(array.GetTableView()->horizontalHeader(), click.column);
        QApplication::processEvents();
        std::vector<String> shown;
        for(int r = 0; r < 3; r++) {
            shown.push_back(String(array.Get(r, 0)));
            // Whatever the order, the number shown is the row's position plus one, as an int64.
            Value number = array.GetShown(r, 0);
            EXPECT_TRUE(number.Is<int64>());
            EXPECT_EQ(number.ToInt64(), r + 1);
        }
        EXPECT_EQ(shown, click.towns) << "after a click on column " << click.column;
    }
}

struct ChooserCase : NamedCase {
    // Pointer to the DropList member under test, applied to the fixture's window in each case.
    DropList quorvel::*chooser;
    std::vector<std::pair<int, const char*>> entries;
};

class MainWindowChooserTest : public MainWindowTest, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(MainWindowChooserTest, OffersItsEntriesAndStartsAtTheFirst)
{
    DropList& chooser = (*window).*(GetParam().chooser);
    const auto& entries = GetParam().entries;
    ASSERT_EQ(chooser.GetCount(), static_cast<int>(entries.size()));
    for(int i = 0; i < chooser.GetCount(); i++) {
        EXPECT_EQ(chooser.GetKey(i), Value(entries[i].first));
        EXPECT_EQ(chooser.GetValue(i), Value(entries[i].second));
    }
    // A fresh list selects its first entry, so its data is the first key, which is -1 for County.
    EXPECT_EQ(chooser.GetIndex(), 0);
    EXPECT_EQ(chooser.GetData(), Value(entries[0].first));
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, MainWindowChooserTest,
    ::testing::Values(
        ChooserCase{"County", &quorvel::county,
                    {{-1, "All Countries"}, {0, "England"}, {1, "Northern Ireland"}, {2, "Scotland"}, {3, "Wales"}}},
        ChooserCase{"SearchField", &quorvel::searchfield,
                    {{0, "All Fields"}, {1, "Town"}, {2, "County"}, {3, "Country"}}},
        ChooserCase{"Match", &quorvel::match, {{0, "Contains"}, {1, "Starts With"}, {2, "Exact Match"}}}),
    CaseName());

TEST_F(MainWindowTest, CriterionFieldStartsEmpty)
{
    EXPECT_TRUE(window->criteria.GetData().Is<WString>());
    EXPECT_TRUE(window->criteria.GetText().IsEmpty());
}

TEST_F(MainWindowTest, SearchStartsAsTheButtonGoesDown)
{
    // The push event is the sole owner of the search action and the action event is empty, so the
    // search runs on the press and not on the release.
    const CallbackAction* action = window->searchbutton.WhenPush.GetAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->count, 1); // the push event is the only holder
    EXPECT_FALSE(window->searchbutton.WhenAction);

    window->Open();
    QPushButton* button = window->searchbutton.GetPushButton();
    // The prompt is already recorded before the release is sent.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    EXPECT_EQ(prompts, (std::vector<String>{"Enter search criteria"})); // the empty criterion's answer
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // The release starts no second search.
    EXPECT_EQ(prompts.size(), 1u);
}

TEST(LineNumber, FormatsIndexAsTheNextSixtyFourBitNumber)
{
    const quorvel::LineNumber& number = RowNumberConverter();
    // Format adds one and yields an int64: 4294967296 becomes 4294967297 with no 32-bit wrap, and
    // -1 becomes 0.
    for(auto [index, shown] : std::vector<std::pair<Value, int64>>{
            {Value(0), 1}, {Value(41), 42}, {Value(int64(4294967296)), 4294967297}, {Value(-1), 0}}) {
        Value v = number.Format(index);
        EXPECT_TRUE(v.Is<int64>());
        EXPECT_EQ(v.ToInt64(), shown);
    }
    EXPECT_EQ(&RowNumberConverter(), &number); // one instance
}

TEST(BindSearchAction, HoldsOneReferenceAndCallsTheMemberOnTheWindow)
{
    // The window is built directly here, so the zoom sample is set and cleared by hand, as the
    // fixtures do.
    SetLayoutZoomSample(99, 13);
    quorvel window;
    std::vector<String> prompts;
    SetPromptHook([&](const String&, const String& text, const char*) { prompts.push_back(text); });
    {
        Callback bound = BindSearchAction(&window, &quorvel::Search);
        ASSERT_NE(bound.GetAction(), nullptr);
        EXPECT_EQ(bound.GetAction()->count, 1);
        // The copy shares the action and raises its count from 1 to 2. Executing it runs Search on
        // this window, whose empty criterion raises the prompt.
        Callback copy = bound;
        EXPECT_EQ(bound.GetAction()->count, 2);
        copy.Execute();
    }
    EXPECT_EQ(prompts, (std::vector<String>{"Enter search criteria"}));
    SetPromptHook(nullptr);
    SetLayoutZoomSample(0, 0);
}

TEST(RunMainWindow, ReturnsWhenTheUserClosesTheWindow)
{
    bool requested = false;
    // Fires once RunMainWindow's event loop is running. It finds the visible top-level widget
    // titled Quorvel and sends it the close request that a window manager's close box would send.
    QTimer::singleShot(0, [&] {
        for(QWidget* w : QApplication::topLevelWidgets())
            if(w->isVisible() && w->windowTitle() == "Quorvel") {
                WindowSystemInput::CloseRequest(w);
                requested = true;
            }
    });
    // Fails the test if RunMainWindow hangs instead of returning after the close request.
    Watchdog watchdog("the main window's run after its close request");
    RunMainWindow();
    EXPECT_TRUE(requested);
}

} // namespace
