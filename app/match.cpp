#include "match.h"
#include "embedded_lists.h"

using namespace Upp;

MatchMode MatchModeOfKey(int key)
{
    switch(key) {
    case 1: return MatchMode::StartsWith;
    case 2: return MatchMode::Exact;
    default: return MatchMode::Contains;
    }
}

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
    split = false;
    if(everything)
        return true;
    return fieldCode == 0 ? MatchesRecord(line) : MatchesField(line);
}

bool RecordMatcher::MatchesField(const String& line)
{
    fields = SplitLine(line);
    split = true;
    // A line without the chosen field (the lists hold none) never matches.
    if(fieldCode < 1 || fieldCode > fields.GetCount())
        return false;
    lower = ToLower(fields[fieldCode - 1]);
    switch(mode) {
    case MatchMode::StartsWith: return lower.StartsWith(c);
    case MatchMode::Exact: return lower == c;
    default: return lower.Find(c) >= 0;
    }
}

bool RecordMatcher::MatchesRecord(const String& line)
{
    lower = ToLower(line);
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

Vector<String>& RecordMatcher::FieldsOf(const String& line)
{
    if(!split)
        fields = SplitLine(line);
    split = true;
    return fields;
}
