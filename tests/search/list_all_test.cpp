// "*" with "All Countries": every record of every list.
#include "search_window.h"
#include <named_case.h>

using namespace Upp;

// A chooser setting and a criterion that, under All Countries, must list every record.
struct ListingChoice : NamedCase {
    int field;
    int match;
    const char* criterion;
};

class ListingEveryRecord : public SearchWindow, public ::testing::WithParamInterface<ListingChoice> {};

TEST_P(ListingEveryRecord, GivesEveryLineInListAndLineOrder)
{
    // Both sides are compared lower-cased because displayed town names are capitalised. The
    // listing must also be numbered from 1 and leave batchTotal at 0.
    Choose(ALL, GetParam().field, GetParam().match, GetParam().criterion);
    Press();
    EXPECT_EQ(Stored(Rows()), Lower(AllLines()));
    ExpectNumberedFromOne();
    EXPECT_EQ(window.batchTotal, 0);
}

// Unlike a single-list search, where "*" counts only with Contains, here each field and mode lists
// everything. The last case shows that surrounding blanks and a tab are trimmed before the star is
// recognised.
const ListingChoice LISTING[] = {
    {"contains_all_fields", ALL_FIELDS, CONTAINS, "*"},
    {"exact_town", TOWN, EXACT, "*"},
    {"starts_with_county", COUNTY, STARTS_WITH, "*"},
    {"blanks_around", COUNTRY, CONTAINS, " \t* "},
};
INSTANTIATE_TEST_SUITE_P(Cases, ListingEveryRecord, ::testing::ValuesIn(LISTING),
                         CaseName());

TEST_F(SearchWindow, ListingRowsShowStoredFieldsWithThePlaceNameCapitalised)
{
    Choose(ALL, ALL_FIELDS, CONTAINS, "*");
    Press();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), AllLines().size());
    EXPECT_EQ(rows.front(), (Row{"Yoxall", "Staffordshire", "England"}));
    // the first line of "Wales" comes right after the last of "Scotland"
    const size_t walesFirst = rows.size() - ListLines(WALES).size();
    EXPECT_EQ(rows[walesFirst], (Row{"Ystrad Mynach", "Caerphilly County Borough", "Wales"}));
    EXPECT_EQ(int64(window.array.GetShown(int(walesFirst), 0)), int64(walesFirst) + 1);
}

TEST_F(SearchWindow, ListingDrivesItsOwnProgressWindowUpTo64000)
{
    // Each clock reading advances by 100, so every setting is carried out. One progress window
    // with a total of 64000 is expected, and lines + 1 settings: an opening 0, then one per line
    // ending at lines - 1.
    Progress::SetClock([] { static int64 t = 0; return t += 100; });
    Choose(ALL, ALL_FIELDS, CONTAINS, "*");
    Press();
    EXPECT_EQ(CountEvents("open"), 1);
    const int lines = static_cast<int>(AllLines().size());
    std::vector<int> positions;
    for(const ProgressEvent& e : progress)
        if(e.event == "set") {
            positions.push_back(e.pos);
            EXPECT_EQ(e.total, 64000);
        }
    ASSERT_EQ(static_cast<int>(positions.size()), lines + 1); // the first setting, then one per line
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(positions.back(), lines - 1);
}

TEST_F(SearchWindow, RunningTheListingTwiceGivesTheSameTable)
{
    // A second press must rebuild the same table in the same order, not append to it.
    Choose(ALL, ALL_FIELDS, CONTAINS, "*");
    Press();
    const std::vector<Row> first = Rows();
    Press();
    EXPECT_EQ(Rows(), first);
}
