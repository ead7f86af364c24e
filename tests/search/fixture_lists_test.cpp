// Searches over lists that break the record rules on purpose: blank lines,
// separators only, missing and extra fields, CR line ends, letters beyond
// ASCII, an empty list.
#include "search_window.h"
#include <named_case.h>

using namespace Upp;

namespace {
// The row shown for a line that holds no record.
const Row EMPTY_ROW{"", "", ""};
}

// Listing every line of every list with "*" leaves a numbered empty row for each line without a
// record, and the numbering stays unbroken.
TEST_F(SearchWindow, ListingKeepsARowNumberForLinesThatHoldNoRecord)
{
    Choose(ALL, ALL_FIELDS, CONTAINS, "*");
    Press();
    const std::vector<Row> expected = {
        {"Stanton Upon Hine Heath", "Shropshire", "England"},
        EMPTY_ROW, // a blank line
        {"King'S Lynn", "Norfolk", "England"},
        {"West Lynn", "Norfolk", "England"},
        EMPTY_ROW, // separators only
        {"Isles Of Scilly 49.92n 06.29w Sv917119", "Cornwall", "England"},
        {"Whitestone", "Warwickshire", "England"},
        {"Ab Lench", "England", ""}, // the country moves up into the county's place
        {"Extra", "Field", "England"},  // a fourth field has no column
        {"Y-Ffrith", "Denbighshire", "England"},
        {"Derrylin", "County Fermanagh", "Northern Ireland\r"},
        {"Mazetown", "County Antrim", "Northern Ireland\r"},
        {"Allt Na Dùin", "Highland", "Scotland"},
        {"Αθήνα", "Αττική", "Scotland"},
        {"Москва", "Московская", "Scotland"},
        {"東京", "Kantō", "Scotland"},
        {"Ae", "Dumfries and Galloway", "Scotland"},
    };
    // Seventeen rows, matching the lines of the fixture lists one for one.
    EXPECT_EQ(Rows(), expected);
    ExpectNumberedFromOne();
}

// One search on the fixture lists and every row it must give, in order.
struct FixtureCase : NamedCase {
    int country;
    int field;
    int match;
    const char* criterion;
    std::vector<Row> rows;
};

class FixtureSearch : public SearchWindow, public ::testing::WithParamInterface<FixtureCase> {};

// The rows must be exactly these, and the search may show no prompt.
TEST_P(FixtureSearch, WritesExactlyTheseRows)
{
    const FixtureCase& c = GetParam();
    Choose(c.country, c.field, c.match, c.criterion);
    Press();
    EXPECT_EQ(Rows(), c.rows);
    // No prompt is shown, so none of these lists or criteria count as an error.
    EXPECT_TRUE(prompts.empty());
}

// Each case traces one rule through the fixture lines listed above.
const FixtureCase FIXTURE_CASES[] = {
    {"star_skips_blank_and_separator_lines_without_a_gap", ENGLAND, ALL_FIELDS, CONTAINS, "*",
     {{"Stanton Upon Hine Heath", "Shropshire", "England"},
      {"King'S Lynn", "Norfolk", "England"},
      {"West Lynn", "Norfolk", "England"},
      {"Isles Of Scilly 49.92n 06.29w Sv917119", "Cornwall", "England"},
      {"Whitestone", "Warwickshire", "England"},
      {"Ab Lench", "England", ""},
      {"Extra", "Field", "England"},
      {"Y-Ffrith", "Denbighshire", "England"}}},
    {"contains_spans_a_separator", ENGLAND, ALL_FIELDS, CONTAINS, "LYNN|norfolk",
     {{"King'S Lynn", "Norfolk", "England"}, {"West Lynn", "Norfolk", "England"}}},
    {"a_letter_after_a_digit_starts_no_word", ENGLAND, TOWN, CONTAINS, "49.92N",
     {{"Isles Of Scilly 49.92n 06.29w Sv917119", "Cornwall", "England"}}},
    {"all_capitals_shown_with_initial_capitals", ENGLAND, TOWN, EXACT, "whitestone",
     {{"Whitestone", "Warwickshire", "England"}}},
    {"small_first_letter", ENGLAND, TOWN, STARTS_WITH, "Y-F", {{"Y-Ffrith", "Denbighshire", "England"}}},
    {"missing_field_moves_the_country_forward", ENGLAND, COUNTY, EXACT, "england", {{"Ab Lench", "England", ""}}},
    {"a_line_without_the_third_field_is_not_found_there", ENGLAND, COUNTRY, EXACT, "field", {}},
    {"a_fourth_field_is_searched_nowhere_by_field", ENGLAND, COUNTRY, CONTAINS, "fourth", {}},
    {"a_fourth_field_is_part_of_the_record", ENGLAND, ALL_FIELDS, EXACT, "fourth", {{"Extra", "Field", "England"}}},
    {"cr_keeps_exact_from_matching", NORTHERN_IRELAND, COUNTRY, EXACT, "northern ireland", {}},
    {"cr_stays_in_the_shown_country", NORTHERN_IRELAND, TOWN, EXACT, "mazetown",
     {{"Mazetown", "County Antrim", "Northern Ireland\r"}}},
    {"latin_capital_with_grave", SCOTLAND, TOWN, CONTAINS, "DÙIN", {{"Allt Na Dùin", "Highland", "Scotland"}}},
    {"greek_capitals_with_accent", SCOTLAND, TOWN, EXACT, "ΑΘΉΝΑ", {{"Αθήνα", "Αττική", "Scotland"}}},
    {"cyrillic_either_case", SCOTLAND, ALL_FIELDS, STARTS_WITH, "москов", {{"Москва", "Московская", "Scotland"}}},
    {"latin_extended_in_a_county", SCOTLAND, COUNTY, EXACT, "KANTŌ", {{"東京", "Kantō", "Scotland"}}},
    {"beyond_the_case_table_as_stored", SCOTLAND, TOWN, EXACT, "東京", {{"東京", "Kantō", "Scotland"}}},
    {"an_empty_list_gives_no_row", WALES, ALL_FIELDS, CONTAINS, "*", {}},
    {"all_countries_skips_the_empty_list", ALL, TOWN, STARTS_WITH, "a",
     {{"Ab Lench", "England", ""}, {"Allt Na Dùin", "Highland", "Scotland"}, {"Ae", "Dumfries and Galloway", "Scotland"}}},
};
// The case names become the parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, FixtureSearch, ::testing::ValuesIn(FIXTURE_CASES),
                         CaseName());

// Even a list with no lines opens the progress window once and closes it with "cancel".
TEST_F(SearchWindow, AnEmptyListStillOpensAndClosesTheProgressWindow)
{
    Choose(WALES, TOWN, CONTAINS, "a");
    Press();
    EXPECT_EQ(CountEvents("open"), 1);
    // "cancel" is the last progress event, so the window is closed at the end.
    EXPECT_EQ(progress.back().event, "cancel");
    // No rows are written for the empty list.
    EXPECT_EQ(window.array.GetCount(), 0);
}
