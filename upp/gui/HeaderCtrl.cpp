/*
 * Keeps each column's requested width and pushes it to the header view: as pixels in absolute
 * mode, or otherwise as shares of the view's width. In proportional mode the watch applies the
 * shares again on every resize of the view.
 */
#include "HeaderCtrl.h"

#include <QEvent>
#include <QHeaderView>
#include <numeric>

namespace Upp {

// Proportional widths follow the header's width.
class HeaderCtrl::ResizeWatch : public QObject {
public:
    explicit ResizeWatch(HeaderCtrl& owner) : owner(owner) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if(event->type() == QEvent::Resize && !owner.absolute)
            owner.SyncWidths();
        return false;
    }

private:
    HeaderCtrl& owner;
};

HeaderCtrl::HeaderCtrl(QHeaderView* v) : view(v), watch(std::make_unique<ResizeWatch>(*this))
{
    view->setStretchLastSection(false);
    view->setSectionResizeMode(QHeaderView::Interactive);
    view->installEventFilter(watch.get());
}

HeaderCtrl::~HeaderCtrl()
{
    if(view)
        view->removeEventFilter(watch.get());
}

HeaderCtrl& HeaderCtrl::Absolute()
{
    absolute = true;
    SyncWidths();
    return *this;
}

HeaderCtrl& HeaderCtrl::Proportional()
{
    absolute = false;
    SyncWidths();
    return *this;
}

int HeaderCtrl::GetTabWidth(int i) const
{
    return view ? view->sectionSize(i) : 0;
}

void HeaderCtrl::AddTab(int width)
{
    widths.push_back(width);
    SyncWidths();
}

void HeaderCtrl::SyncWidths()
{
    if(!view)
        return;
    // Only columns the view already has are sized; widths beyond its count wait for a later sync.
    int n = std::min(GetCount(), view->count());
    if(absolute) {
        for(int i = 0; i < n; i++)
            view->resizeSection(i, widths[i]);
        return;
    }
    int sum = std::accumulate(widths.begin(), widths.begin() + n, 0);
    int area = view->width();
    if(sum <= 0 || area <= 0)
        return;
    int used = 0;
    for(int i = 0; i < n; i++) {
        // Widths 1, 1, 1 over 100 pixels give 33, 33 and the rest, 34, so the columns fill the
        // view exactly; the product is taken in long long so it cannot overflow int.
        int w = i + 1 < n ? static_cast<int>(static_cast<long long>(widths[i]) * area / sum) : area - used;
        view->resizeSection(i, w);
        used += w;
    }
}

} // namespace Upp
