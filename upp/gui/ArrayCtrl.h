#pragma once
// A table of rows of values. Columns show a value index, or the row's
// position (the row-number column), optionally through a Convert. A click on
// the header of a sortable column sorts the rows: a new column ascending, the
// same column again in the reverse order. Rows written later keep the order
// in which they are written. The table offers the user no command to remove rows.
#include "ArrayModel.h"
#include "Ctrl.h"
#include "HeaderCtrl.h"

#include <deque>
#include <memory>

class QTableView;

namespace Upp {

class ArrayCtrl : public Ctrl {
public:
    class Column {
    public:
        // The column keeps a reference: the converter must outlive the table.
        Column& SetConvert(const Convert& convert);
        const Convert* GetConvert() const { return convert; }
        int GetIndex() const; // -1 for the row-number column
        String GetHeader() const;

    private:
        friend class ArrayCtrl;
        Column(ArrayCtrl& owner, int position) : owner(owner), position(position) {}

        ArrayCtrl& owner;
        int position;
        const Convert* convert = nullptr;
    };

    ArrayCtrl();
    ~ArrayCtrl() override;

    ArrayCtrl& MultiSelect(bool b = true);
    bool IsMultiSelect() const { return multiSelect; }
    ArrayCtrl& AskRemove(bool b = true) { askRemove = b; return *this; }
    ArrayCtrl& NoAskRemove() { return AskRemove(false); }
    bool IsAskRemove() const { return askRemove; }
    ArrayCtrl& AutoHideSb(bool b = true);
    ArrayCtrl& NoAutoHideSb() { return AutoHideSb(false); }
    HeaderCtrl& HeaderObject() { return *header; }

    Column& AddRowNo(const String& header, int width);
    // Adds a new value index and a column showing it.
    Column& AddColumn(const String& header, int width);
    Column& GetColumn(int i) { return columns[static_cast<size_t>(i)]; }
    int GetColumnCount() const { return model->GetColumnCount(); }
    int GetIndexCount() const { return model->GetIndexCount(); }

    // Every column sorts the rows on a header click.
    ArrayCtrl& AllSorting();
    bool IsSorting() const { return sorting; }
    int GetSortColumn() const { return sortColumn; } // -1 before the first sort
    bool IsSortDescending() const { return sortDescending; }

    // Grows the table to row + 1 rows when needed (new rows hold void values).
    void Set(int row, int index, const Value& v);
    void Set(int row, int index, Value&& v); // takes the value over
    Value Get(int row, int index) const { return model->Get(row, index); }
    // What column shows in row, e.g. the row number.
    Value GetShown(int row, int column) const { return model->GetShown(row, column); }
    int GetCount() const { return model->GetCount(); }
    void SetCount(int n) { model->SetCount(n); }
    void Clear() { model->SetCount(0); }
    // Shows the rows added so far; the event loop does this on its own.
    void Flush() { model->Flush(); }

    QTableView* GetTableView() const;
    ArrayModel& GetModel() { return *model; }

private:
    Column& NewColumn(const String& header, int index, int width);
    void HeaderClicked(int column);

    ArrayModel* model; // owned by the view
    std::unique_ptr<HeaderCtrl> header;
    std::deque<Column> columns;
    bool multiSelect = false;
    bool askRemove = true;
    bool sorting = false;
    int sortColumn = -1;
    bool sortDescending = false;
};

} // namespace Upp
