// The match test on its own, with lines the shipped lists do not hold.
#include "match.h"
#include <gtest/gtest.h>
#include <named_case.h>

using namespace Upp;

// One direct question to RecordMatcher: the mode, the field code (0 for the whole record, 1 to 3
// for town, county, country), the prepared criterion, the stored line and the expected answer.
struct MatcherCase : NamedCase {
    MatchMode mode;
    int field;
    const char* criterion; // trimmed and lower-cased, as the routines pass it
    const char* line;      // as stored
    bool matches;
};

class RecordMatcherTest : public ::testing::TestWithParam<MatcherCase> {};

TEST_P(RecordMatcherTest, AnswersAsTheMatchTableSays)
{
    const MatcherCase& c = GetParam();
    // A matcher is built per case and asked about one line; no window and no list file takes part.
    RecordMatcher matcher(c.mode, c.field, c.criterion);
    EXPECT_EQ(matcher.Matches(c.line), c.matches);
}

// Fields are the non-empty parts between '|', so "Ab Lench||England" has England as field 2, and
// "|Ash||Kent|England|" has Kent as field 2. Over the whole record, Starts With and Exact skip one
// blank after a separator, but not two, nor a blank before one, and never fold the criterion. Star
// with Contains matches even a line lacking the field, and a trailing '\r' stays part of the
// country.
const MatcherCase MATCHER_CASES[] = {
    {"contains_field_ignores_case_of_the_line", MatchMode::Contains, 1, "lynn", "King's LYNN|Norfolk|England", true},
    {"contains_field_looks_at_its_field_only", MatchMode::Contains, 1, "norfolk", "King's Lynn|Norfolk|England", false},
    {"contains_record_spans_a_separator", MatchMode::Contains, 0, "lynn|norfolk", "King's Lynn|Norfolk|England", true},
    {"contains_field_never_spans_a_separator", MatchMode::Contains, 1, "lynn|norfolk", "King's Lynn|Norfolk|England", false},
    {"star_with_contains_matches_anything", MatchMode::Contains, 2, "*", "a|b|c", true},
    {"star_with_contains_matches_a_line_without_the_field", MatchMode::Contains, 3, "*", "a|b", true},
    {"star_with_starts_with_is_plain_text", MatchMode::StartsWith, 0, "*", "a|b|c", false},
    {"star_with_exact_is_plain_text", MatchMode::Exact, 1, "*", "*|b|c", true},
    {"two_stars_are_plain_text", MatchMode::Contains, 0, "**", "a|b|c", false},
    {"starts_with_field", MatchMode::StartsWith, 2, "west", "Ash|West Sussex|England", true},
    {"starts_with_field_not_inside", MatchMode::StartsWith, 2, "sussex", "Ash|West Sussex|England", false},
    {"starts_with_record_any_field", MatchMode::StartsWith, 0, "sussex", "Ash|Sussex|England", true},
    {"starts_with_record_not_inside_a_field", MatchMode::StartsWith, 0, "ussex", "Ash|Sussex|England", false},
    {"starts_with_record_folds_blank_after_separator", MatchMode::StartsWith, 0, "sussex", "Ash| Sussex|England", true},
    {"starts_with_record_folds_one_blank_only", MatchMode::StartsWith, 0, "sussex", "Ash|  Sussex|England", false},
    {"starts_with_record_criterion_not_folded", MatchMode::StartsWith, 0, "| sussex", "Ash| Sussex|England", false},
    {"exact_field", MatchMode::Exact, 1, "springfield", "Springfield|Essex|England", true},
    {"exact_field_not_a_prefix", MatchMode::Exact, 1, "spring", "Springfield|Essex|England", false},
    {"exact_record_any_whole_field", MatchMode::Exact, 0, "essex", "Springfield|Essex|England", true},
    {"exact_record_run_of_fields", MatchMode::Exact, 0, "essex|england", "Springfield|Essex|England", true},
    {"exact_record_not_part_of_a_field", MatchMode::Exact, 0, "esse", "Springfield|Essex|England", false},
    {"exact_record_first_field", MatchMode::Exact, 0, "springfield", "Springfield|Essex|England", true},
    {"exact_record_folds_blank_after_separator", MatchMode::Exact, 0, "essex", "Springfield| Essex|England", true},
    {"exact_record_trailing_blank_before_separator_counts", MatchMode::Exact, 0, "essex", "Springfield|Essex |England", false},
    {"missing_field_never_matches", MatchMode::Contains, 3, "a", "a|b", false},
    {"empty_parts_move_later_fields_forward", MatchMode::Exact, 2, "england", "Ab Lench||England", true},
    {"empty_parts_at_either_end_are_skipped", MatchMode::Exact, 2, "kent", "|Ash||Kent|England|", true},
    {"separators_only_hold_no_field", MatchMode::Contains, 1, "|", "|||", false},
    {"field_code_out_of_range", MatchMode::Contains, 4, "a", "a|a|a", false},
    {"non_ascii_lower_cased_in_the_line", MatchMode::Contains, 1, "dùin", "Allt na DÙIN|Highland|Scotland", true},
    {"cr_stays_in_the_last_field", MatchMode::Exact, 3, "scotland", "Ae|Dumfries|Scotland\r", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecordMatcherTest, ::testing::ValuesIn(MATCHER_CASES),
                         CaseName());

// Only the listed ASCII white space is trimmed. A '|' remains, and the two UTF-8 bytes of a
// no-break space remain too, so such a criterion is searched rather than refused.
TEST(IsBlank, OnlyTheTrimmedBytesCount)
{
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank(" \t\r\n\v\f"));
    EXPECT_FALSE(IsBlank(" |"));
    EXPECT_FALSE(IsBlank("\xC2\xA0")); // no-break space is not white space here
}
