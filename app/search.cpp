// What the button "Search" starts: the handler, the search of one list in one
// of three match modes, the search of every list, and the listing of every record.
#include "quorvel.h"
#include "match.h"
#include "embedded_lists.h"

using namespace Upp;

namespace {

const char* const SEARCHING = "Searching";
const int LISTING_TOTAL = 64000;

String TrimmedCriterion(const quorvel& window)
{
    return TrimBoth(String(window.criteria.GetData()));
}

bool IsListPosition(int country)
{
    return country >= 0 && country < EmbeddedListTable.count;
}

// Place name with initial capitals, the other fields as stored, one per value
// column; fields beyond the table's columns are not written.
void WriteRecord(ArrayCtrl& table, int row, Vector<String>& fields)
{
    if(fields.IsEmpty())
        return;
    fields[0] = InitCaps(fields[0]);
    const int columns = table.GetColumnCount() - 1;
    for(int k = 0; k < fields.GetCount() && k < columns; k++)
        table.Set(row, k, Value(std::move(fields[k])));
}

// The steps the three match routines share; only the match test differs.
void SearchList(quorvel& window, int country, MatchMode mode)
{
    Progress progress;
    const int fieldCode = window.searchfield.GetData();
    if(country == -1)
        return;
    if(!IsListPosition(country)) {
        PromptOK("Error");
        return;
    }
    const bool ownProgress = window.batchTotal == 0;
    if(ownProgress) {
        progress.Open();
        progress.SetText(SEARCHING);
    }
    Vector<String> lines = ReadList(country);
    RecordMatcher matcher(mode, fieldCode, ToLower(TrimmedCriterion(window)));
    int next = window.array.GetCount();
    const int lineCount = lines.GetCount();
    for(int i = 0; i < lineCount; i++) {
        if(ownProgress) {
            progress.Set(i, lineCount);
            progress.SetFocus();
        }
        const String& line = lines[i];
        if(IsBlank(line))
            continue;
        if(!matcher.Matches(line))
            continue;
        Vector<String> fields = SplitLine(line);
        // A line of separators only holds no record: it takes no row.
        if(fields.IsEmpty())
            continue;
        WriteRecord(window.array, next++, fields);
    }
    progress.Cancel();
}

// The same dispatch for one country and for each list of an all-countries run.
void SearchOneList(quorvel& window, int country)
{
    const Value key = window.match.GetData();
    if(key == 1)
        window.SearchStartsWith(country);
    else if(key == 2)
        window.SearchExact(country);
    else
        window.SearchContains(country);
}

} // namespace

void quorvel::Search()
{
    array.SetCount(0);
    const int country = county.GetData();
    const String criterion = TrimmedCriterion(*this);
    if(criterion.IsEmpty()) {
        PromptOK("Enter search criteria");
        return;
    }
    if(country == -1) {
        if(criterion == "*")
            ListAll();
        else
            SearchAllCountries();
        batchTotal = 0;
        return;
    }
    batchTotal = 0;
    SearchOneList(*this, country);
}

void quorvel::SearchContains(int country)
{
    SearchList(*this, country, MatchMode::Contains);
}

void quorvel::SearchStartsWith(int country)
{
    SearchList(*this, country, MatchMode::StartsWith);
}

void quorvel::SearchExact(int country)
{
    SearchList(*this, country, MatchMode::Exact);
}

void quorvel::SearchAllCountries()
{
    batchTotal = EmbeddedListTable.count;
    Progress progress;
    progress.Open();
    progress.Activate();
    progress.SetText(SEARCHING);
    progress.Show();
    progress.SetFocus();
    for(int i = 0; i < EmbeddedListTable.count; i++) {
        progress.Set(i, batchTotal);
        SearchOneList(*this, i);
    }
    progress.Cancel();
}

void quorvel::ListAll()
{
    batchTotal = LISTING_TOTAL;
    Progress progress;
    progress.Open();
    progress.SetText(SEARCHING);
    progress.Set(0, batchTotal);
    progress.SetFocus();
    int row = 0;
    for(int i = 0; i < EmbeddedListTable.count; i++) {
        Vector<String> lines = ReadList(i);
        for(const String& line : lines) {
            progress.Set(row, batchTotal);
            if(!IsBlank(line)) {
                Vector<String> fields = SplitLine(line);
                WriteRecord(array, row, fields);
            }
            row++;
        }
    }
    progress.Cancel();
}
