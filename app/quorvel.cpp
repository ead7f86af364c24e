/*
 * Builds the main window from the layout, then sets up the result table with a row-number column
 * and three text columns, fills the country, field and match choosers, and binds Search to the
 * button.
 */
#include "quorvel.h"

#include <embedded_lists.h>

Upp::Value quorvel::LineNumber::Format(const Upp::Value& q) const
{
    return Upp::Value(static_cast<Upp::int64>(q) + 1);
}

quorvel::LineNumber& RowNumberConverter()
{
    static quorvel::LineNumber converter;
    return converter;
}

Upp::Callback BindSearchAction(quorvel* window, void (quorvel::*method)())
{
    return Upp::Callback(new Upp::CallbackMethodAction<quorvel, void (quorvel::*)()>(window, method));
}

quorvel::quorvel()
{
    ApplyMainLayout(*this, "Quorvel");
    MinimizeBox().MaximizeBox();
    Sizeable();
    // Replaces the layout's zoomed placement: the table keeps 90 pixels above it and 5 on each
    // other side.
    array.VSizePos(90, 5).HSizePos(5, 5); // plain pixels, not zoomed
    array.HeaderObject().Absolute();
    array.NoAutoHideSb();
    // The row-number column counts among the table's columns, so WriteRecord writes to one fewer
    // than GetColumnCount.
    array.AddRowNo("", 60).SetConvert(RowNumberConverter());
    AddTextColumns();
    array.AllSorting();
    searchbutton.WhenPush = BindSearchAction(this, &quorvel::Search);
    FillCountries();
    FillFields();
    FillMatchModes();
}

quorvel::~quorvel() = default;

// Value indexes 0, 1 and 2.
void quorvel::AddTextColumns()
{
    array.AddColumn("Town", 200);
    array.AddColumn("County", 150);
    array.AddColumn("Country", 150);
}

void quorvel::FillCountries()
{
    // Key -1 makes Search run over every list; the other keys are positions in EmbeddedListTable.
    county.Add(-1, "All Countries");
    for(int i = 0; i < EmbeddedListTable.count; i++)
        county.Add(i, EmbeddedListTable.names[i]);
    county.SetIndex(0);
}

void quorvel::FillFields()
{
    // The keys are the field codes RecordMatcher takes: 0 is the whole record, and 1 to 3 are the
    // field of that number.
    searchfield.Add(0, "All Fields");
    searchfield.Add(1, "Town");
    searchfield.Add(2, "County");
    searchfield.Add(3, "Country");
    searchfield.SetIndex(0);
}

void quorvel::FillMatchModes()
{
    // SearchOneList reads these keys: 1 is StartsWith, 2 is Exact, and any other key is Contains.
    match.Add(0, "Contains");
    match.Add(1, "Starts With");
    match.Add(2, "Exact Match");
    match.SetIndex(0);
}
