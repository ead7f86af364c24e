/*
 * Fixture and free helpers for driving the main window in tests. SetUp routes message prompts into
 * `prompts` and progress moments into `progress`, and TearDown removes those hooks and the clock,
 * so no test sees another's records. Press clears both records before firing the button, so after
 * it they hold only that press. Choose sets the three choosers and the criterion, Rows and Stored
 * read the result table back, and ListLines and AllLines read the committed list files that
 * results are compared against.
 */
#include "search_window.h"
#include <window_system_input.h>
#include <QApplication>
#include <algorithm>
#include <fstream>

using namespace Upp;

namespace {
// Indexed by the Country codes 0 to 3, so the order is load-bearing: AllLines concatenates the
// lists in exactly this order.
const char* const LIST_FILES[] = {"england.txt", "northern-ireland.txt", "scotland.txt", "wales.txt"};
}

void PrintTo(const Row& row, std::ostream* os)
{
    *os << '{' << row.town << " | " << row.county << " | " << row.country << '}';
}

// Country indexes LIST_FILES directly and must be 0 to 3. If the file cannot be opened, getline
// fails at once and the result is empty. getline strips only '\n', so a '\r' stays at the end of a
// line.
std::vector<std::string> ListLines(int country)
{
    std::ifstream in(std::string(QUORVEL_COMMITTED_LISTS) + "/" + LIST_FILES[country]);
    std::vector<std::string> lines;
    for(std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> AllLines()
{
    std::vector<std::string> all;
    // Loops over the four codes, so the result is England, Northern Ireland, Scotland, then Wales.
    for(int i = 0; i < 4; i++) {
        std::vector<std::string> lines = ListLines(i);
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

// Changes only the bytes A to Z. Bytes of multi-byte UTF-8 characters are left as they are, so an
// upper-case 'Ù' stays upper case.
std::string Lower(std::string s)
{
    for(char& ch : s)
        if(ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

std::vector<std::string> Lower(std::vector<std::string> lines)
{
    for(std::string& line : lines)
        line = Lower(line);
    return lines;
}

void SearchWindow::SetUp()
{
    // Only the message text is kept; the title and the third argument are dropped, so tests
    // compare prompts by text alone.
    SetPromptHook([this](const String&, const String& text, const char*) { prompts.push_back(text.ToStd()); });
    Progress::SetObserver([this](const char* event, int pos, int total) {
        progress.push_back({event, pos, total});
        // The event is recorded before atMoment runs, so a callback already finds its own moment
        // in `progress`.
        if(atMoment)
            atMoment(event);
    });
}

void SearchWindow::TearDown()
{
    SetPromptHook({});
    Progress::SetObserver({});
    Progress::SetClock({});
}

void SearchWindow::Choose(int country, int field, int match, const WString& criterion)
{
    window.county.SetData(country);
    window.searchfield.SetData(field);
    window.match.SetData(match);
    window.criteria.SetText(criterion);
}

void SearchWindow::Choose(int country, int field, int match, const char* utf8Criterion)
{
    Choose(country, field, match, ToUtf32(utf8Criterion));
}

void SearchWindow::Press()
{
    // Clearing both records first makes prompts and progress describe this press only;
    // FillWithRows and earlier presses leave nothing in them.
    progress.clear();
    prompts.clear();
    window.searchbutton.WhenPush();
}

std::vector<Row> SearchWindow::Rows() const
{
    std::vector<Row> rows;
    for(int r = 0; r < window.array.GetCount(); r++)
        rows.push_back({String(window.array.Get(r, 0)).ToStd(), String(window.array.Get(r, 1)).ToStd(),
                        String(window.array.Get(r, 2)).ToStd()});
    return rows;
}

std::vector<std::string> SearchWindow::Stored(const std::vector<Row>& rows) const
{
    std::vector<std::string> lines;
    for(const Row& row : rows)
        lines.push_back(Lower(row.town + "|" + row.county + "|" + row.country));
    return lines;
}

void SearchWindow::ExpectNumberedFromOne() const
{
    for(int r = 0; r < window.array.GetCount(); r++)
        ASSERT_EQ(int64(window.array.GetShown(r, 0)), r + 1) << "row " << r;
}

void SearchWindow::FillWithRows(int n)
{
    // Marks column 0 of n rows with "left over", so a test can tell whether a search cleared the
    // table or kept it.
    for(int r = 0; r < n; r++)
        window.array.Set(r, 0, "left over");
}

int SearchWindow::CountEvents(const char* event) const
{
    return static_cast<int>(std::count_if(progress.begin(), progress.end(),
                                          [&](const ProgressEvent& e) { return e.event == event; }));
}

void SearchWindow::AtProgressMoments(std::function<void(const std::string&)> act, int clockStep)
{
    // The lambda owns its counter, starting at 0, and each reading adds clockStep; the step
    // therefore decides how many position settings are carried out.
    Progress::SetClock([clockStep, t = int64(0)]() mutable { return t += clockStep; });
    atMoment = std::move(act);
}

QWidget* SearchWindow::ShownProgressWindow()
{
    for(QWidget* w : QApplication::topLevelWidgets())
        if(w->isVisible() && w->windowTitle() == "Working...")
            return w;
    return nullptr;
}

void SearchWindow::CloseProgressWindowAtSettings(int times)
{
    // `closes` is counted across settings, and a setting that finds no window shown is passed
    // over. The window is therefore closed at `times` distinct settings, each one after it has
    // reappeared.
    AtProgressMoments([this, times](const std::string& moment) {
        QWidget* shown = ShownProgressWindow();
        if(moment == "set" && shown && closes < times) {
            WindowSystemInput::CloseRequest(shown);
            closes++;
        }
    });
}
