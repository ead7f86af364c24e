// What one press of "Search" does before and around the search it runs.
#include "search_window.h"
#include <named_case.h>

using namespace Upp;

// A criterion the handler must refuse, and the country it is tried under.
struct RefusedCase : NamedCase {
    int country;
    const char* criterion;
};

class RefusedCriterion : public SearchWindow, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCriterion, EmptiesTheTableAndAsksForCriteriaOnce)
{
    // The table is filled first, so an empty table afterwards shows that the refusal cleared it.
    // One prompt and no progress event show that no routine ran.
    FillWithRows(3);
    Choose(GetParam().country, ALL_FIELDS, CONTAINS, GetParam().criterion);
    Press();
    EXPECT_EQ(window.array.GetCount(), 0);
    EXPECT_EQ(prompts, std::vector<std::string>{"Enter search criteria"});
    EXPECT_TRUE(progress.empty()) << "no search may run";
}

// Each string is white space only; "every_trimmed_byte" holds all six of space, tab, newline,
// vertical tab, form feed and carriage return.
const RefusedCase REFUSED[] = {
    {"empty_all_countries", ALL, ""},
    {"blanks_all_countries", ALL, "   "},
    {"every_trimmed_byte", ALL, " \t\n\v\f\r "},
    {"empty_one_country", WALES, ""},
    {"blanks_one_country", ENGLAND, "\t \t"},
};
INSTANTIATE_TEST_SUITE_P(Cases, RefusedCriterion, ::testing::ValuesIn(REFUSED),
                         CaseName());

TEST_F(SearchWindow, ANoBreakSpaceIsACriterionNotWhiteSpace)
{
    // U+00A0 is not trimmed, so the search runs: there is no prompt, and no record contains the
    // character.
    Choose(ALL, ALL_FIELDS, CONTAINS, U"\u00A0");
    Press();
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(window.array.GetCount(), 0);
}

TEST_F(SearchWindow, ASecondPressShowsEachMatchOnce)
{
    // Exact "newport" on towns across all lists finds 6 rows, and a second press must show the
    // same 6, not 12.
    Choose(ALL, TOWN, EXACT, "newport");
    Press();
    const std::vector<Row> first = Rows();
    Press();
    EXPECT_EQ(Rows(), first);
    EXPECT_EQ(first.size(), 6u);
}

TEST_F(SearchWindow, AFailedSearchLeavesNothingOfTheOneBefore)
{
    // A search with no match clears the earlier rows and, unlike a blank criterion, raises no
    // message.
    Choose(WALES, COUNTRY, EXACT, "wales");
    Press();
    ASSERT_GT(window.array.GetCount(), 0);
    Choose(WALES, COUNTRY, EXACT, "no such place");
    Press();
    EXPECT_EQ(window.array.GetCount(), 0);
    EXPECT_TRUE(prompts.empty()) << "no match shows no message";
}

TEST_F(SearchWindow, BatchTotalIsZeroAfterEverySearch)
{
    const struct { int country; int match; const char* criterion; } runs[] = {
        {ALL, CONTAINS, "*"}, {ALL, CONTAINS, "burn"}, {WALES, EXACT, "newport"}, {ALL, STARTS_WITH, "x"}};
    for(const auto& run : runs) {
        // batchTotal is forced to 17 before each run. The listing, an all-lists search, a
        // single-list search and a search with no match must each leave it at 0.
        window.batchTotal = 17;
        Choose(run.country, TOWN, run.match, run.criterion);
        Press();
        EXPECT_EQ(window.batchTotal, 0) << run.criterion;
    }
}

struct BadCode : NamedCase {
    int country;
};

class CountryCodeOutsideTheLists : public SearchWindow, public ::testing::WithParamInterface<BadCode> {};

TEST_P(CountryCodeOutsideTheLists, ShowsErrorAndChangesNothing)
{
    Choose(ALL, ALL_FIELDS, CONTAINS, "a");
    FillWithRows(2);
    // The routines are called directly through member pointers with a country code outside 0 to 3.
    // Records and batchTotal are reset before each call, so each routine must on its own prompt
    // "Error" once, open no progress window, and keep both "left over" rows.
    void (quorvel::*routines[])(int) = {&quorvel::SearchContains, &quorvel::SearchStartsWith, &quorvel::SearchExact};
    for(auto routine : routines) {
        prompts.clear();
        progress.clear();
        window.batchTotal = 0;
        (window.*routine)(GetParam().country);
        EXPECT_EQ(prompts, std::vector<std::string>{"Error"});
        EXPECT_EQ(CountEvents("open"), 0);
        EXPECT_EQ(window.array.GetCount(), 2);
        EXPECT_EQ(String(window.array.Get(0, 0)), "left over");
    }
}

// 4 is one past the last list, -2 is below the All code, and 1 << 30 is far above the range; -1 is
// left out because it means All Countries.
const BadCode BAD_CODES[] = {{"four", 4}, {"minus_two", -2}, {"large", 1 << 30}};
INSTANTIATE_TEST_SUITE_P(Cases, CountryCodeOutsideTheLists, ::testing::ValuesIn(BAD_CODES),
                         CaseName());

TEST_F(SearchWindow, AllCountriesCodeMakesARoutineDoNothing)
{
    Choose(ALL, ALL_FIELDS, CONTAINS, "a");
    FillWithRows(2);
    // Code -1 is All Countries, which each per-list routine must ignore: no prompt, no progress
    // event, and both rows kept.
    window.SearchContains(-1);
    window.SearchExact(-1);
    window.SearchStartsWith(-1);
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(window.array.GetCount(), 2);
}

TEST_F(SearchWindow, SingleCountrySearchHasAProgressWindowOfItsOwn)
{
    Progress::SetClock([] { static int64 t = 0; return t += 100; }); // every setting carried out
    Choose(SCOTLAND, TOWN, CONTAINS, "burn");
    Press();
    // With every setting carried out, a Scotland search gives one setting per line at positions 0
    // to lines - 1, each with total = lines, then ends with a cancel, and finds 10 towns.
    const int lines = static_cast<int>(ListLines(SCOTLAND).size());
    EXPECT_EQ(CountEvents("open"), 1);
    ASSERT_EQ(CountEvents("set"), lines);
    int expected = 0;
    for(const ProgressEvent& e : progress)
        if(e.event == "set") {
            EXPECT_EQ(e.pos, expected++);
            EXPECT_EQ(e.total, lines);
        }
    EXPECT_EQ(progress.back().event, "cancel");
    EXPECT_EQ(window.array.GetCount(), 10);
}

TEST_F(SearchWindow, ClosingTheProgressWindowDoesNotStopTheSearch)
{
    Choose(ENGLAND, ALL_FIELDS, CONTAINS, "e");
    Press();
    const std::vector<Row> undisturbed = Rows();

    // The first press gives the reference rows. The second press closes the progress window at
    // five of its settings, and the rows must still match, so closing it does not stop the search.
    CloseProgressWindowAtSettings(5);
    Press();
    EXPECT_EQ(closes, 5);
    EXPECT_EQ(Rows(), undisturbed);
}
