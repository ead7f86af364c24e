#include "ArrayCtrl.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace Upp {

namespace {

// Qt's item views repaint every row they show whenever their window is
// activated or deactivated. Qt's widgets already repaint on such a change
// when the palette's inactive colours differ from the active ones, which is
// all the rows' look depends on here; with the same colours (as in the Fusion
// style) the view painted the same rows again: a whole table after every
// search, as the main window gets the activation back from the progress window.
class TableView : public QTableView {
protected:
    bool viewportEvent(QEvent* event) override
    {
        if(event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            return QAbstractScrollArea::viewportEvent(event);
        return QTableView::viewportEvent(event);
    }
};

} // namespace

ArrayCtrl::ArrayCtrl() : Ctrl(new TableView)
{
    QTableView* view = GetTableView();
    model = new ArrayModel(view);
    view->setModel(model);
    view->verticalHeader()->hide();
    // Rows as high as a line of text, not the style's roomier default.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setSortingEnabled(false); // sorting follows our own header-click rule
    QHeaderView* h = view->horizontalHeader();
    h->setSortIndicator(-1, Qt::AscendingOrder);
    h->setSortIndicatorShown(false);
    h->setSectionsClickable(false);
    header = std::make_unique<HeaderCtrl>(h);
    QObject::connect(h, &QHeaderView::sectionClicked, model, [this](int column) { HeaderClicked(column); });
}

ArrayCtrl::~ArrayCtrl() = default;

QTableView* ArrayCtrl::GetTableView() const
{
    return static_cast<QTableView*>(GetWidget());
}

ArrayCtrl& ArrayCtrl::MultiSelect(bool b)
{
    multiSelect = b;
    GetTableView()->setSelectionMode(b ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    return *this;
}

ArrayCtrl& ArrayCtrl::AutoHideSb(bool b)
{
    GetTableView()->setVerticalScrollBarPolicy(b ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
    return *this;
}

ArrayCtrl::Column& ArrayCtrl::NewColumn(const String& text, int index, int width)
{
    int position = model->AddColumn(text, index);
    header->AddTab(width);
    columns.push_back(Column(*this, position));
    return columns.back();
}

ArrayCtrl::Column& ArrayCtrl::AddRowNo(const String& text, int width)
{
    return NewColumn(text, -1, width);
}

ArrayCtrl::Column& ArrayCtrl::AddColumn(const String& text, int width)
{
    return NewColumn(text, model->AddIndex(), width);
}

ArrayCtrl::Column& ArrayCtrl::Column::SetConvert(const Convert& c)
{
    convert = &c;
    owner.model->SetConvert(position, convert);
    return *this;
}

int ArrayCtrl::Column::GetIndex() const
{
    return owner.model->GetColumnIndex(position);
}

String ArrayCtrl::Column::GetHeader() const
{
    return owner.model->GetHeader(position);
}

ArrayCtrl& ArrayCtrl::AllSorting()
{
    sorting = true;
    QHeaderView* h = GetTableView()->horizontalHeader();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    return *this;
}

void ArrayCtrl::HeaderClicked(int column)
{
    if(!sorting || column < 0 || column >= GetColumnCount())
        return;
    sortDescending = column == sortColumn ? !sortDescending : false;
    sortColumn = column;
    GetTableView()->horizontalHeader()->setSortIndicator(column, sortDescending ? Qt::DescendingOrder
                                                                                : Qt::AscendingOrder);
    model->Sort(column, sortDescending);
}

void ArrayCtrl::Set(int row, int index, const Value& v)
{
    model->Set(row, index, v);
}

void ArrayCtrl::Set(int row, int index, Value&& v)
{
    model->Set(row, index, std::move(v));
}

} // namespace Upp
