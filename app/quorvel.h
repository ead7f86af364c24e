#pragma once
// The main window: the layout's controls, the result table's set-up, the
// choosers and the search handlers the button "Search" runs.
#include "quorvel.lay.h"

class quorvel : public WithquorvelLayout<Upp::TopWindow> {
public:
    // Shows a row's index n as the 64-bit number n + 1.
    class LineNumber : public Upp::Convert {
    public:
        ~LineNumber() override = default;
        Upp::Value Format(const Upp::Value& q) const override;
    };

    quorvel();
    ~quorvel() override;

    void Search();
    void SearchContains(int country);
    void SearchStartsWith(int country);
    void SearchExact(int country);
    void SearchAllCountries();
    void ListAll();

    // Total of an outer run's progress window; 0 when no outer run holds one.
    int batchTotal = 0;

private:
    void AddTextColumns();
    void FillCountries();
    void FillFields();
    void FillMatchModes();
};

// The one row-number converter: created on first use, destroyed at exit.
quorvel::LineNumber& RowNumberConverter();

// A new callback object running method on window; the handle holds its one reference.
Upp::Callback BindSearchAction(quorvel* window, void (quorvel::*method)());
