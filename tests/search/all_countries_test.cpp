// One search over the four lists: list order, continuous numbering, one
// progress window for the whole run.
#include "search_window.h"
#include <named_case.h>

using namespace Upp;

struct AllCountriesCase : NamedCase {
    int field;
    int match;
    const char* criterion;
    // The counts are consumed in this order, so they also fix the order of the lists.
    int perList[4]; // matches of England, Northern Ireland, Scotland, Wales
};

class AllCountries : public SearchWindow, public ::testing::WithParamInterface<AllCountriesCase> {};

// Walks the rows list by list: the first perList[0] rows must be England's, the next perList[1]
// Northern Ireland's, and so on.
TEST_P(AllCountries, EachListsMatchesFollowThoseOfTheListsBefore)
{
    const AllCountriesCase& c = GetParam();
    Choose(ALL, c.field, c.match, c.criterion);
    Press();
    const std::vector<Row> rows = Rows();
    const char* const names[] = {"England", "Northern Ireland", "Scotland", "Wales"};
    size_t r = 0;
    for(int list = 0; list < 4; list++)
        for(int k = 0; k < c.perList[list]; k++, r++) {
            // Stops before reading past the rows when fewer came than the counts add up to.
            ASSERT_LT(r, rows.size());
            EXPECT_EQ(rows[r].country, names[list]) << "row " << r + 1;
        }
    // No extra rows after the last list; for "every_list" that is 32 + 1 + 10 + 0 = 43.
    EXPECT_EQ(rows.size(), r);
    ExpectNumberedFromOne();
}

// awk -F'|' '...' on each list in turn gives the per-list counts.
const AllCountriesCase ALL_COUNTRIES[] = {
    {"every_list", TOWN, CONTAINS, "burn", {32, 1, 10, 0}},
    {"last_list_only", COUNTRY, EXACT, "Wales", {0, 0, 0, 377}},
    {"three_lists", COUNTRY, CONTAINS, "land", {3635, 114, 513, 0}},
    {"exact_town", TOWN, EXACT, "Newport", {4, 0, 0, 2}},
    {"exact_all_fields_adds_the_county_newport", ALL_FIELDS, EXACT, "Newport", {4, 0, 0, 11}},
    {"exact_town_in_two_lists", TOWN, EXACT, "thornton", {3, 0, 1, 0}},
    {"exact_all_fields_same_as_town", ALL_FIELDS, EXACT, "THORNTON", {3, 0, 1, 0}},
    {"nothing", ALL_FIELDS, CONTAINS, "qqqq", {0, 0, 0, 0}},
    {"star_beside_text_is_plain", ALL_FIELDS, CONTAINS, "*a", {0, 0, 0, 0}},
    {"two_stars_are_plain", TOWN, STARTS_WITH, "**", {0, 0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, AllCountries, ::testing::ValuesIn(ALL_COUNTRIES),
                         CaseName());

TEST_F(SearchWindow, AllCountriesKeepsEachListsStoredOrder)
{
    // "wales" in lower case must find the whole list, in the order it is stored.
    Choose(ALL, COUNTRY, EXACT, "wales");
    Press();
    EXPECT_EQ(Stored(Rows()), Lower(ListLines(WALES)));
}

TEST_F(SearchWindow, OneProgressWindowServesTheWholeRun)
{
    // A fake clock that moves 100 on every read, so the run does not depend on real time.
    Progress::SetClock([] { static int64 t = 0; return t += 100; });
    Choose(ALL, TOWN, CONTAINS, "burn");
    Press();
    EXPECT_EQ(CountEvents("open"), 1);
    EXPECT_EQ(CountEvents("text"), 1);
    std::vector<int> positions;
    for(const ProgressEvent& e : progress)
        if(e.event == "set") {
            positions.push_back(e.pos);
            EXPECT_EQ(e.total, 4);
        }
    // One step per list, with the total of 4, inside a single open window that keeps one text.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3}));
    // The rows of "burn" over all lists, matching the "every_list" counts.
    EXPECT_EQ(window.array.GetCount(), 43);
}

TEST_F(SearchWindow, ClosingTheOuterProgressWindowChangesNoRow)
{
    Choose(ALL, ALL_FIELDS, CONTAINS, "ton");
    Press();
    // The rows of an undisturbed run, which the interrupted run must equal.
    const std::vector<Row> undisturbed = Rows();

    // The progress window is closed at the fourth setting, while the search is running.
    CloseProgressWindowAtSettings(4);
    Press();
    // The window is closed, then opened again by a later setting, so at least two closes are seen.
    EXPECT_GE(closes, 2) << "closed, then opened again by the next setting";
    // Closing the window neither stops the search nor changes any row.
    EXPECT_EQ(Rows(), undisturbed);
}
