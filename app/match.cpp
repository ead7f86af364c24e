#include "match.h"
#include "embedded_lists.h"

using namespace Upp;

namespace {

// Field number f (from 1) of the line as SplitLine would give it, empty parts
// skipped, found in place; false when the line has fewer fields.
bool NthField(std::string_view line, int f, std::string_view& field)
{
    size_t start = 0;
    while(start <= line.size()) {
        size_t stop = line.find('|', start);
        if(stop == std::string_view::npos)
            stop = line.size();
        if(stop > start && --f == 0) {
            field = line.substr(start, stop - start);
            return true;
        }
        start = stop + 1;
    }
    return false;
}

} // namespace

bool IsBlank(const String& line)
{
    for(char ch : line.View())
        if(!IsTrimSpace(ch))
            return false;
    return true;
}

RecordMatcher::RecordMatcher(MatchMode mode, int fieldCode, const String& criterion)
    : mode(mode), fieldCode(fieldCode), c(criterion)
{
    everything = mode == MatchMode::Contains && c == "*";
    if(mode == MatchMode::StartsWith)
        framed = "|" + c;
    else if(mode == MatchMode::Exact)
        framed = "|" + c + "|";
}

bool RecordMatcher::Matches(const String& line)
{
    if(everything)
        return true;
    return fieldCode == 0 ? MatchesRecord(line) : MatchesField(line);
}

// Most lines do not match: the field is found and lower-cased in place, and
// the line is split into its fields only for a match, by the caller.
bool RecordMatcher::MatchesField(const String& line)
{
    std::string_view field;
    // A line without the chosen field (the lists hold none) never matches.
    if(fieldCode < 1 || !NthField(line.View(), fieldCode, field))
        return false;
    ToLower(field, lower);
    switch(mode) {
    case MatchMode::StartsWith: return lower.StartsWith(c);
    case MatchMode::Exact: return lower == c;
    default: return lower.Find(c) >= 0;
    }
}

bool RecordMatcher::MatchesRecord(const String& line)
{
    ToLower(line.View(), lower);
    if(mode == MatchMode::Contains)
        return lower.Find(c) >= 0;
    // Every field framed by separators, so that a field's start (or a run of
    // whole fields) is found with one search; "| " is folded on the record only.
    record.Clear();
    record.Cat('|');
    record.Cat(lower);
    if(mode == MatchMode::Exact)
        record.Cat('|');
    record.Replace("| ", "|");
    return record.Find(framed) >= 0;
}
