// Whatever a user can type or paste is searched as the match table says,
// without a crash or a hang.
#include "search_window.h"
#include <named_case.h>
#include <QLineEdit>

using namespace Upp;

namespace {

// One setting of the three choosers, passed to Choose in the order country, field code, match
// mode.
struct Scope {
    int country;
    int field;
    int match;
};

// Builds 2 countries × 4 fields × 3 modes, giving 24 scopes, with country outermost and match mode
// innermost. SCOTLAND alone stands for the single-list searches, so each sweep reads one list
// besides the listing of all.
std::vector<Scope> EveryModeAndScope()
{
    std::vector<Scope> scopes;
    for(int country : {ALL, SCOTLAND})
        for(int field : {ALL_FIELDS, TOWN, COUNTY, COUNTRY})
            for(int match : {CONTAINS, STARTS_WITH, EXACT})
                scopes.push_back({country, field, match});
    return scopes;
}

// Streamed after a failed expectation so the failing scope can be identified among the 24. It
// prints raw codes, e.g. "country -1, field 0, match 0" for ALL, ALL_FIELDS, CONTAINS.
std::string Describe(const Scope& s)
{
    return "country " + std::to_string(s.country) + ", field " + std::to_string(s.field) + ", match " +
           std::to_string(s.match);
}

} // namespace

// The criterion is UTF-32, so a case can hold an embedded NUL or a character beyond the basic
// plane, exactly as a WString holds them.
struct HostileCase : NamedCase {
    std::u32string criterion;
};

class CriterionMatchingNothing : public SearchWindow, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(CriterionMatchingNothing, GivesNoRowInAnyModeOrScope)
{
    // Every criterion goes through all 24 scopes. Each press must leave the table empty and raise
    // no prompt, so none of these criteria may count as blank or as the lone "*".
    for(const Scope& s : EveryModeAndScope()) {
        Choose(s.country, s.field, s.match, WString(GetParam().criterion));
        Press();
        EXPECT_EQ(window.array.GetCount(), 0) << Describe(s);
        EXPECT_TRUE(prompts.empty()) << Describe(s);
    }
}

// The separator megabyte ends in "x", so it is not made of separators only. The NUL case is built
// by concatenation because constructing from a literal containing "\0" would stop at the NUL.
const HostileCase NOTHING[] = {
    {"a_megabyte_of_letters", std::u32string(1 << 20, U'a')},
    {"a_megabyte_of_separators", std::u32string(1 << 20, U'|') + U"x"},
    {"control_characters", U"\x01\x02\x1b\x7f"},
    {"nul_inside", std::u32string(U"ross") + U'\0' + U"shire"},
    {"outside_the_basic_plane", U"\U0001F600"},
    {"two_separators", U"||"},
    {"no_break_spaces", U"\u00A0\u00A0"},
    {"replacement_character", U"\uFFFD"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CriterionMatchingNothing, ::testing::ValuesIn(NOTHING),
                         CaseName());

TEST_F(SearchWindow, ASeparatorAloneIsFoundOnlyInTheWholeRecordWithContains)
{
    for(const Scope& s : EveryModeAndScope()) {
        Choose(s.country, s.field, s.match, "|");
        Press();
        // Only 2 of the 24 scopes expect rows: ALL and SCOTLAND with ALL_FIELDS and CONTAINS.
        // There the whole list is expected, since every stored line has '|' between its fields;
        // every other scope expects 0.
        const bool everyRecord = s.field == ALL_FIELDS && s.match == CONTAINS;
        const size_t expected = everyRecord ? (s.country == ALL ? AllLines() : ListLines(s.country)).size() : 0;
        EXPECT_EQ(static_cast<size_t>(window.array.GetCount()), expected) << Describe(s);
    }
}

TEST_F(SearchWindow, TextBeyondTheCaseTableMatchesAsStored)
{
    // U+2019 lies beyond the characters whose case is mapped; the ASCII around it still folds.
    for(const char* spelling : {"bo\u2019ness", "BO\u2019NESS", "Bo\u2019ness"}) {
        // EXACT on TOWN must find the single record for every spelling, so folding has to work on
        // the ASCII letters on both sides of U+2019.
        Choose(ALL, TOWN, EXACT, spelling);
        Press();
        ASSERT_EQ(window.array.GetCount(), 1) << spelling;
        // neither a letter nor a digit, the apostrophe starts a new word
        EXPECT_EQ(Rows()[0], (Row{"Bo\u2019Ness", "Falkirk", "Scotland"}));
    }
}

TEST_F(SearchWindow, AnUnpairedSurrogateTypedIntoTheFieldIsSearchedAsAReplacementCharacter)
{
    Choose(ALL, ALL_FIELDS, CONTAINS, "");
    // A lone high surrogate and a lone low surrogate are set directly on the line edit, bypassing
    // Choose; reading the value back must give U+FFFD in place of each.
    QString typed = QString(QChar(0xD800)) + "ross" + QChar(0xDC00);
    window.criteria.GetLineEdit()->setText(typed);
    EXPECT_EQ(WString(window.criteria.GetData()), WString(U"\uFFFDross\uFFFD"));
    Press();
    EXPECT_EQ(window.array.GetCount(), 0);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(SearchWindow, RepeatedPressesEachShowOneResult)
{
    // Five presses with one criterion must each show 43 rows, so every search replaces the table
    // rather than adding to it.
    Choose(ALL, TOWN, CONTAINS, "burn");
    for(int i = 0; i < 5; i++) {
        Press();
        EXPECT_EQ(window.array.GetCount(), 43);
    }
}
