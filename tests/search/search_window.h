#pragma once
// A main window with its message boxes and progress windows recorded instead
// of shown, and helpers to set the choosers and read the result table.
#include <gtest/gtest.h>
#include "quorvel.h"
#include <QApplication>
#include <functional>
#include <string>
#include <vector>

enum Country { ALL = -1, ENGLAND = 0, NORTHERN_IRELAND = 1, SCOTLAND = 2, WALES = 3 };
enum Field { ALL_FIELDS = 0, TOWN = 1, COUNTY = 2, COUNTRY = 3 };
enum Match { CONTAINS = 0, STARTS_WITH = 1, EXACT = 2 };

struct Row {
    std::string town, county, country;
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& row, std::ostream* os);

struct ProgressEvent {
    std::string event;
    int pos, total;
};

// The stored lines of a committed list, in order.
std::vector<std::string> ListLines(int country);
// Every stored line of every list, in list order.
std::vector<std::string> AllLines();
std::string Lower(std::string s); // ASCII letters only, as the lists need
std::vector<std::string> Lower(std::vector<std::string> lines);

class SearchWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Choose(int country, int field, int match, const Upp::WString& criterion);
    void Choose(int country, int field, int match, const char* utf8Criterion);
    void Press(); // the button's push event, as a user pressing it fires it

    std::vector<Row> Rows() const;
    // Rows as lower-cased "town|county|country", to set beside lower-cased stored lines.
    std::vector<std::string> Stored(const std::vector<Row>& rows) const;
    void ExpectNumberedFromOne() const;
    void FillWithRows(int n); // leftovers of an earlier search
    int CountEvents(const char* event) const;
    // From here on a position setting is carried out at every `clockStep`-th
    // reading of the clock (100: every setting; 2: every 25th), and `act` runs
    // at each of the progress window's moments ("open", "text", "set" for a
    // setting carried out, "cancel") before that moment handles its events.
    void AtProgressMoments(std::function<void(const std::string& moment)> act, int clockStep = 100);
    // The progress window while it is on the screen, else null.
    static QWidget* ShownProgressWindow();
    // From here on every position setting is carried out, and at the first
    // `times` of them that find the progress window shown the user closes it
    // by its close box: the request is handled during that setting, and the
    // window stays hidden until the next setting carried out.
    void CloseProgressWindowAtSettings(int times);
    int closes = 0;

    quorvel window;
    std::vector<std::string> prompts;
    std::vector<ProgressEvent> progress;

private:
    std::function<void(const std::string&)> atMoment;
};
