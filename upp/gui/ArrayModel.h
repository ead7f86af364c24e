#pragma once
// The table's rows as plain values, row-major, one value per value index.
// Rows added by Set or SetCount are announced to the views in one burst: at
// the next Flush, which runs on its own once control is back in the event loop.
#include <upp/core/Convert.h>
#include <upp/core/Value.h>

#include <QAbstractTableModel>
#include <vector>

namespace Upp {

class ArrayModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ArrayModel(QObject* parent = nullptr);
    ~ArrayModel() override;

    int AddIndex();
    int GetIndexCount() const { return indexCount; }
    // A column shows the value at index, or the row's position when index is -1,
    // through convert when it has one.
    int AddColumn(const String& header, int index);
    void SetConvert(int column, const Convert* convert);
    int GetColumnCount() const { return static_cast<int>(columns.size()); }
    String GetHeader(int column) const { return columns[static_cast<size_t>(column)].header; }
    int GetColumnIndex(int column) const { return columns[static_cast<size_t>(column)].index; }

    // Every row, announced or not.
    int GetCount() const { return rowTotal; }
    // Grows with void rows or drops rows from the end.
    void SetCount(int n);
    // Adds void rows up to row when needed, then sets the cell. Out-of-range
    // value indexes and negative rows are ignored.
    void Set(int row, int index, const Value& v);
    // The same, taking the value over: no copy of its text.
    void Set(int row, int index, Value&& v);
    Value Get(int row, int index) const;
    // What the column shows in that row.
    Value GetShown(int row, int column) const;

    // Reorders whole rows by what the column shows: void first, then numbers by
    // value, then texts by the current locale's collation.
    void Sort(int column, bool descending);

    // Announces rows added since the last flush.
    void Flush();
    bool HasPending() const { return rowTotal > announced; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Column {
        String header;
        int index;
        const Convert* convert;
    };

    void MarkPending();
    // The cell to write, the row added first when needed; null when ignored.
    Value* CellToSet(int row, int index);
    void CellSet(int row);
    Value& Cell(int row, int index) { return cells[static_cast<size_t>(row) * indexCount + index]; }
    const Value& Cell(int row, int index) const { return cells[static_cast<size_t>(row) * indexCount + index]; }

    std::vector<Column> columns;
    std::vector<Value> cells;
    int indexCount = 0;
    int rowTotal = 0;
    int announced = 0; // rows the views know of
    bool flushQueued = false;
};

// Announces the pending rows of every table; run before window events are handled.
void FlushPendingTableChanges();

} // namespace Upp
