#pragma once
// The match test of one search, apart from any window so that it can be
// exercised on its own.
#include <upp/core/Core.h>

// The three match tests; the search handler picks the routine, and with it
// the test, from the "match" chooser's key.
enum class MatchMode { Contains, StartsWith, Exact };

// True when nothing is left of the line once trimmed.
bool IsBlank(const Upp::String& line);

// Field code 0 searches the whole record, 1 to 3 the record's field of that number.
class RecordMatcher {
public:
    // criterion: trimmed and lower-cased already.
    RecordMatcher(MatchMode mode, int fieldCode, const Upp::String& criterion);

    // Tests one stored line (neither trimmed nor lower-cased).
    bool Matches(const Upp::String& line);

private:
    bool MatchesField(const Upp::String& line);
    bool MatchesRecord(const Upp::String& line);

    MatchMode mode;
    int fieldCode;
    Upp::String c;      // the criterion
    Upp::String framed; // "|" + c, or "|" + c + "|": what the all-fields tests look for
    bool everything;    // "*" with Contains matches every line
    Upp::String lower;  // reused per line
    Upp::String record; // reused per line
};
