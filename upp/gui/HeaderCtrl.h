#pragma once
// The column header of an ArrayCtrl. By default the columns' widths are
// proportions that share out the view's width; in absolute mode each column
// keeps its width in pixels and the header scrolls sideways when wider than the view.
#include <QPointer>
#include <memory>
#include <vector>

class QHeaderView;

namespace Upp {

class HeaderCtrl {
public:
    explicit HeaderCtrl(QHeaderView* view);
    ~HeaderCtrl();
    HeaderCtrl(const HeaderCtrl&) = delete;
    HeaderCtrl& operator=(const HeaderCtrl&) = delete;

    HeaderCtrl& Absolute();
    HeaderCtrl& Proportional();
    bool IsAbsolute() const { return absolute; }

    int GetCount() const { return static_cast<int>(widths.size()); }
    int GetTabWidth(int i) const; // current width in pixels

    // The table calls this once its model has the new column.
    void AddTab(int width);

private:
    class ResizeWatch;

    void SyncWidths();

    QPointer<QHeaderView> view;
    std::unique_ptr<ResizeWatch> watch;
    std::vector<int> widths;
    bool absolute = false;
};

} // namespace Upp
