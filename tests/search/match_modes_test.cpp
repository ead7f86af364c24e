// The three match modes over one field and over the whole record. Expected
// counts were taken from the committed lists with awk, e.g. for the first row:
//   awk -F'|' 'index(tolower($1),"ross")' data/lists/england.txt | wc -l
#include "search_window.h"
#include <algorithm>
#include <named_case.h>
#include <set>

using namespace Upp;

// One row of the count table: the chooser setting, the criterion as typed, and the number of rows
// counted from the committed lists.
struct CountCase : NamedCase {
    int country;
    int field;
    int match;
    const char* criterion;
    int rows;
};

class MatchCount : public SearchWindow, public ::testing::WithParamInterface<CountCase> {};

TEST_P(MatchCount, FindsTheRecordsTheListsHold)
{
    const CountCase& c = GetParam();
    if(c.match < CONTAINS || c.match > EXACT) {
        // The chooser offers no such key: give it an entry that has it, and
        // start from a mode other than "Contains" so that the key must count.
        window.match.Add(c.match, "Other");
        window.match.SetData(EXACT);
    }
    Choose(c.country, c.field, c.match, c.criterion);
    // Checks that the chooser really holds the odd key, so the count below tests the search's
    // handling of that key and not a fallback in the chooser.
    ASSERT_EQ(window.match.GetData(), Value(c.match));
    Press();
    EXPECT_EQ(window.array.GetCount(), c.rows);
    EXPECT_TRUE(prompts.empty());
    ExpectNumberedFromOne();
}

// "*" lists only with CONTAINS and only alone after trimming; otherwise it is plain text and finds
// nothing. With ALL_FIELDS, EXACT matches a whole field or a run of whole fields, so
// "norfolk|england" gives the 86 Norfolk records. Starts With over the record gives 158, not 46 +
// 115 = 161, because 3 records match in both town and county and are listed once. Key 7 must
// behave as Contains: 10 Scottish towns with "burn".
const CountCase COUNTS[] = {
    {"contains_town", ENGLAND, TOWN, CONTAINS, "ross", 14},
    {"contains_record", ENGLAND, ALL_FIELDS, CONTAINS, "ross", 14},
    {"contains_across_a_separator", ENGLAND, ALL_FIELDS, CONTAINS, "lynn|norfolk", 1},
    {"contains_one_field_never_across", ENGLAND, TOWN, CONTAINS, "lynn|norfolk", 0},
    {"contains_star_every_record", NORTHERN_IRELAND, COUNTY, CONTAINS, "*", 114},
    {"contains_star_with_blanks", SCOTLAND, ALL_FIELDS, CONTAINS, "  *\t", 513},
    {"starts_with_star_is_plain", NORTHERN_IRELAND, ALL_FIELDS, STARTS_WITH, "*", 0},
    {"exact_star_is_plain", NORTHERN_IRELAND, TOWN, EXACT, "*", 0},
    {"two_stars_are_plain", NORTHERN_IRELAND, ALL_FIELDS, CONTAINS, "**", 0},
    {"star_beside_a_letter_is_plain", NORTHERN_IRELAND, TOWN, CONTAINS, "ross*", 0},
    {"starts_with_town", ENGLAND, TOWN, STARTS_WITH, "west", 46},
    {"starts_with_county", ENGLAND, COUNTY, STARTS_WITH, "west", 115},
    {"starts_with_country", ENGLAND, COUNTRY, STARTS_WITH, "west", 0},
    {"starts_with_record", ENGLAND, ALL_FIELDS, STARTS_WITH, "west", 158},
    {"exact_record_country_name", ENGLAND, ALL_FIELDS, EXACT, "england", 3635},
    {"exact_town_country_name", ENGLAND, TOWN, EXACT, "england", 0},
    {"exact_record_run_of_fields", ENGLAND, ALL_FIELDS, EXACT, "norfolk|england", 86},
    {"exact_county", ENGLAND, COUNTY, EXACT, "norfolk", 86},
    {"exact_town", ENGLAND, TOWN, EXACT, "newport", 4},
    {"exact_part_of_a_name", ENGLAND, TOWN, EXACT, "newp", 0},
    {"unknown_match_key_searches_as_contains", SCOTLAND, TOWN, 7, "burn", 10},
};
INSTANTIATE_TEST_SUITE_P(Cases, MatchCount, ::testing::ValuesIn(COUNTS),
                         CaseName());

TEST_F(SearchWindow, LetterCaseNeverCounts)
{
    std::vector<Row> first;
    // The first spelling's rows are the reference. The other spellings, including one padded with
    // a blank and a tab, must give identical rows, 14 of them.
    for(const char* spelling : {"ross", "Ross", "ROSS", " rOsS\t"}) {
        Choose(ENGLAND, TOWN, CONTAINS, spelling);
        Press();
        if(first.empty())
            first = Rows();
        EXPECT_EQ(Rows(), first) << spelling;
    }
    EXPECT_EQ(first.size(), 14u);
}

TEST_F(SearchWindow, StartsWithOverAllFieldsIsTheUnionOfTheThreeFields)
{
    // Collects the stored lines from the three single-field searches into a set. Comparing both
    // sizes also shows that the all-fields search lists no record twice.
    std::set<std::string> unionOfFields;
    for(int field : {TOWN, COUNTY, COUNTRY}) {
        Choose(ENGLAND, field, STARTS_WITH, "west");
        Press();
        for(const std::string& line : Stored(Rows()))
            unionOfFields.insert(line);
    }
    Choose(ENGLAND, ALL_FIELDS, STARTS_WITH, "west");
    Press();
    const std::vector<std::string> all = Stored(Rows());
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), unionOfFields);
    EXPECT_EQ(all.size(), unionOfFields.size());
}

TEST_F(SearchWindow, ExactRunOfFieldsGivesExactlyThatCountysRecords)
{
    Choose(ENGLAND, COUNTY, EXACT, "Norfolk");
    Press();
    const std::vector<Row> byCounty = Rows();
    // Exact over the record with the county-and-country run must give the same rows, in the same
    // order, as Exact on the county alone, with mixed case in the criterion.
    Choose(ENGLAND, ALL_FIELDS, EXACT, "NORFOLK|england");
    Press();
    EXPECT_EQ(Rows(), byCounty);
    for(const Row& row : byCounty)
        EXPECT_EQ(row.county, "Norfolk");
}

TEST_F(SearchWindow, StarWithContainsGivesTheWholeListInStoredOrder)
{
    // The single-list listing returns the Wales file in stored order, compared lower-cased because
    // display capitalises town names.
    Choose(WALES, TOWN, CONTAINS, "*");
    Press();
    EXPECT_EQ(Stored(Rows()), Lower(ListLines(WALES)));
}

TEST_F(SearchWindow, RowsShowThePlaceNameWithInitialCapitalsAndTheRestAsStored)
{
    // The letter after any character that is neither a letter nor a digit is capitalised, so the
    // apostrophe gives "King'S" and the hyphens give "Betws-Y-Coed". County and country are shown
    // as stored, and each case gives one row numbered 1.
    const struct { int country; const char* criterion; Row shown; } cases[] = {
        {ENGLAND, "king's lynn", {"King'S Lynn", "Norfolk", "England"}},
        {WALES, "betws-y-coed", {"Betws-Y-Coed", "Conwy", "Wales"}},
        {ENGLAND, "st. ann's", {"St. Ann'S", "Greater London", "England"}},
    };
    for(const auto& c : cases) {
        Choose(c.country, TOWN, EXACT, c.criterion);
        Press();
        ASSERT_EQ(Rows().size(), 1u) << c.criterion;
        EXPECT_EQ(Rows()[0], c.shown);
        EXPECT_EQ(int64(window.array.GetShown(0, 0)), 1);
    }
}
