#pragma once
// A main window with its message boxes and progress windows recorded instead
// of shown, and helpers to set the choosers and read the result table.
#include <gtest/gtest.h>
#include "quorvel.h"
#include <QApplication>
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
    // From here on every position setting is carried out, and the first
    // `times` of them close the progress window as its close box would.
    void CloseProgressWindowAtSettings(int times);
    int closes = 0;

    quorvel window;
    std::vector<std::string> prompts;
    std::vector<ProgressEvent> progress;
};
