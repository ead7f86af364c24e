#pragma once
// The program's main window as the benchmark drives it: offscreen, shown, with
// no message box that could wait for a person.
#include <quorvel.h>

#include <QApplication>
#include <memory>

namespace bench {

// Offscreen unless the caller chose a platform; boxes are counted, not shown.
std::unique_ptr<QApplication> StartApp(int& argc, char** argv);
int PromptsShown();

struct Query {
    int country; // -1 "All Countries"
    int field;   // 0 "All Fields" .. 3 "Country"
    int match;   // 0 "Contains", 1 "Starts With", 2 "Exact Match"
    const char* criterion;
};

// The searches the benchmark times, all over "All Countries".
inline constexpr Query fewMatch{-1, 1, 0, "ross"};   // "Town" "Contains": well under 1 % of records
inline constexpr Query mostMatch{-1, 3, 0, "land"};  // "Country" "Contains": every list but one
inline constexpr Query listing{-1, 0, 0, "*"};       // every record

class BenchWindow {
public:
    BenchWindow();

    void Choose(const Query& query);
    // The button's push event, then the turn of the event loop that shows the
    // rows: the whole of a user's press of "Search".
    void PressSearch();
    // Back to an empty table, its removal shown.
    void ClearTable();
    int Rows() const { return window.array.GetCount(); }
    quorvel& Window() { return window; }

private:
    quorvel window;
};

} // namespace bench
