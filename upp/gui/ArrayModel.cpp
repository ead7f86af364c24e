/*
 * Keeps a table's values in one row-major vector and shows them to Qt views as a table model.
 * Writes raise rowTotal at once, but views learn of new rows only when Flush announces the range
 * from announced up to rowTotal. Flush is queued once per burst by MarkPending, and a shared list
 * lets FlushPendingTableChanges run it early. Sort rebuilds the vector in the new order and moves
 * persistent indexes with it.
 */
#include "ArrayModel.h"

#include "QtText.h"

#include <QCollator>
#include <QMetaObject>
#include <algorithm>
#include <numeric>
#include <optional>

namespace Upp {

namespace {

// The models whose rows are not all announced yet. A function-local static exists from its first
// use.
std::vector<ArrayModel*>& PendingModels()
{
    static std::vector<ArrayModel*> models;
    return models;
}

void Unregister(ArrayModel* model)
{
    auto& models = PendingModels();
    // Erase-remove drops the model's entry; a model that is not listed leaves the list unchanged.
    models.erase(std::remove(models.begin(), models.end(), model), models.end());
}

QString DisplayText(const Value& v)
{
    if(v.IsVoid())
        return QString();
    if(v.IsNumber()) // plain digits, no locale grouping
        return QString::number(static_cast<qlonglong>(v.ToInt64()));
    if(v.Is<WString>())
        return QStringFromWString(v.ToWString());
    return QStringFromString(v.ToString());
}

// What a sort compares: void before numbers before texts.
struct SortKey {
    int rank = 0;
    int64 number = 0;
    std::optional<QCollatorSortKey> text;
};

// Void and any other kind keep rank 0. Each text gets its collator key once per row, so
// comparisons during the sort do not collate again.
SortKey MakeSortKey(const Value& v, const QCollator& collator)
{
    SortKey key;
    if(v.IsNumber()) {
        key.rank = 1;
        key.number = v.ToInt64();
    }
    else if(v.IsText()) {
        key.rank = 2;
        key.text = collator.sortKey(DisplayText(v));
    }
    return key;
}

int Compare(const SortKey& a, const SortKey& b)
{
    if(a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    if(a.rank == 1)
        return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    if(a.rank == 2)
        return a.text->compare(*b.text);
    return 0;
}

} // namespace

void FlushPendingTableChanges()
{
    // Flush unregisters the model, so work on a copy.
    std::vector<ArrayModel*> models = PendingModels();
    for(ArrayModel* model : models)
        model->Flush();
}

ArrayModel::ArrayModel(QObject* parent) : QAbstractTableModel(parent) {}

ArrayModel::~ArrayModel()
{
    Unregister(this);
}

int ArrayModel::AddIndex()
{
    int oldCount = indexCount++;
    // The row stride changes from oldCount to indexCount, so each old cell moves to a new slot.
    // With 2 rows of 2 indexes, cell (1,1) moves from 3 to 1*3+1 = 4.
    if(rowTotal > 0) { // widen every row by one void value
        std::vector<Value> wider(static_cast<size_t>(rowTotal) * indexCount);
        for(int r = 0; r < rowTotal; r++)
            for(int i = 0; i < oldCount; i++)
                wider[static_cast<size_t>(r) * indexCount + i] = std::move(cells[static_cast<size_t>(r) * oldCount + i]);
        cells = std::move(wider);
    }
    return oldCount;
}

int ArrayModel::AddColumn(const String& header, int index)
{
    int column = GetColumnCount();
    beginInsertColumns(QModelIndex(), column, column);
    columns.push_back({header, index, nullptr});
    endInsertColumns();
    return column;
}

void ArrayModel::SetConvert(int column, const Convert* convert)
{
    if(column < 0 || column >= GetColumnCount())
        return;
    columns[static_cast<size_t>(column)].convert = convert;
    // Only rows the views know of are refreshed; pending rows are read when they are announced.
    if(announced > 0)
        emit dataChanged(index(0, column), index(announced - 1, column));
}

void ArrayModel::MarkPending()
{
    auto& models = PendingModels();
    if(std::find(models.begin(), models.end(), this) == models.end())
        models.push_back(this);
    // flushQueued stays set until Flush runs, so a burst of added rows queues a single Flush.
    if(!flushQueued) {
        flushQueued = true;
        QMetaObject::invokeMethod(this, [this] { Flush(); }, Qt::QueuedConnection);
    }
}

void ArrayModel::Flush()
{
    flushQueued = false;
    Unregister(this);
    // With no unannounced rows, only the queued state and list entry are cleared.
    if(rowTotal <= announced)
        return;
    beginInsertRows(QModelIndex(), announced, rowTotal - 1);
    announced = rowTotal;
    endInsertRows();
}

void ArrayModel::SetCount(int n)
{
    n = std::max(n, 0);
    if(n == 0) {
        beginResetModel();
        cells.clear();
        rowTotal = announced = 0;
        endResetModel();
        Unregister(this);
        return;
    }
    // Announced rows are removed. The vector is first set back to exactly the announced rows,
    // dropping pending ones, so the views can still read every row during beginRemoveRows. Only
    // then is it cut to n. For example, 10 announced, 14 stored and SetCount(6) remove rows 6..9,
    // and both counts become 6.
    if(n < announced) {
        cells.resize(static_cast<size_t>(announced) * indexCount);
        rowTotal = announced;
        beginRemoveRows(QModelIndex(), n, announced - 1);
        cells.resize(static_cast<size_t>(n) * indexCount);
        rowTotal = announced = n;
        endRemoveRows();
        Unregister(this);
        return;
    }
    // This branch grows the table or cuts only unannounced rows, so no view needs telling now; any
    // rows above announced wait for Flush.
    cells.resize(static_cast<size_t>(n) * indexCount);
    rowTotal = n;
    if(rowTotal > announced)
        MarkPending();
    else
        Unregister(this);
}

Value* ArrayModel::CellToSet(int row, int index)
{
    if(row < 0 || index < 0 || index >= indexCount)
        return nullptr;
    if(row >= rowTotal) {
        // The table grows to row + 1 rows, so Set(5, ...) on an empty table adds six void rows,
        // announced together later.
        cells.resize(static_cast<size_t>(row + 1) * indexCount);
        rowTotal = row + 1;
        MarkPending();
    }
    return &Cell(row, index);
}

void ArrayModel::CellSet(int row)
{
    // A row not yet announced needs no signal. The whole row is refreshed because any column may
    // show this index, directly or converted.
    if(row < announced && !columns.empty())
        emit dataChanged(this->index(row, 0), this->index(row, GetColumnCount() - 1));
}

void ArrayModel::Set(int row, int index, const Value& v)
{
    if(Value* cell = CellToSet(row, index)) {
        *cell = v;
        CellSet(row);
    }
}

void ArrayModel::Set(int row, int index, Value&& v)
{
    if(Value* cell = CellToSet(row, index)) {
        *cell = std::move(v);
        CellSet(row);
    }
}

Value ArrayModel::Get(int row, int index) const
{
    if(row < 0 || row >= rowTotal || index < 0 || index >= indexCount)
        return Value();
    return Cell(row, index);
}

Value ArrayModel::GetShown(int row, int column) const
{
    if(row < 0 || row >= rowTotal || column < 0 || column >= GetColumnCount())
        return Value();
    const Column& c = columns[static_cast<size_t>(column)];
    // The row-number column shows the row's current position, which changes after a sort.
    Value v = c.index < 0 ? Value(row) : Cell(row, c.index);
    return c.convert ? c.convert->Format(v) : v;
}

void ArrayModel::Sort(int column, bool descending)
{
    if(column < 0 || column >= GetColumnCount())
        return;
    // Flushing first makes every stored row announced, so the layout change covers them all.
    Flush();
    QCollator collator; // the current locale's
    std::vector<SortKey> keys;
    keys.reserve(static_cast<size_t>(rowTotal));
    for(int r = 0; r < rowTotal; r++)
        keys.push_back(MakeSortKey(GetShown(r, column), collator));
    std::vector<int> order(static_cast<size_t>(rowTotal));
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps equal rows in their current order. descending reverses the test rather
    // than the result, so ties keep that order too.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        int c = Compare(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
        return descending ? c > 0 : c < 0;
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Value> sorted(cells.size());
    std::vector<int> newRow(static_cast<size_t>(rowTotal));
    for(int r = 0; r < rowTotal; r++) {
        int from = order[static_cast<size_t>(r)];
        // newRow maps each old row to its new position and is used to move persistent indexes,
        // such as the selection.
        newRow[static_cast<size_t>(from)] = r;
        for(int i = 0; i < indexCount; i++)
            sorted[static_cast<size_t>(r) * indexCount + i] = std::move(Cell(from, i));
    }
    cells = std::move(sorted);
    QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for(const QModelIndex& i : before)
        after.append(index(newRow[static_cast<size_t>(i.row())], i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ArrayModel::rowCount(const QModelIndex& parent) const
{
    // Views see only announced rows, however many are stored.
    return parent.isValid() ? 0 : announced;
}

int ArrayModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GetColumnCount();
}

QVariant ArrayModel::data(const QModelIndex& index, int role) const
{
    if(role != Qt::DisplayRole || !index.isValid() || index.row() >= announced)
        return QVariant();
    return DisplayText(GetShown(index.row(), index.column()));
}

QVariant ArrayModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if(orientation != Qt::Horizontal || section < 0 || section >= GetColumnCount())
        return QVariant();
    if(role == Qt::DisplayRole)
        return QStringFromString(columns[static_cast<size_t>(section)].header);
    if(role == Qt::InitialSortOrderRole)
        return Qt::AscendingOrder;
    return QVariant();
}

} // namespace Upp
