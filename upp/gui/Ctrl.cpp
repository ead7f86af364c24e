/*
 * Each control wraps one widget and records its children both in its own list and through Qt's
 * parenting. A place is stored per direction and turned into geometry by Place only when the
 * control and its parent both have widgets. Add applies it, and the first child added installs a
 * ResizeWatch on the parent's widget, so every later resize places all the children again.
 */
#include "Ctrl.h"

#include "QtText.h"

#include <QEvent>
#include <QObject>
#include <algorithm>

namespace Upp {

// Re-places the children when the control's widget changes size.
class Ctrl::ResizeWatch : public QObject {
public:
    explicit ResizeWatch(Ctrl& owner) : owner(owner) {}

    // Returns false so the resize still reaches the widget; the check on watched skips any other
    // object the filter sees.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if(event->type() == QEvent::Resize && watched == owner.GetWidget())
            owner.LayoutChildren();
        return false;
    }

private:
    Ctrl& owner;
};

namespace {

// Offset and extent of one direction inside a parent of the given extent.
std::pair<int, int> Place(const Ctrl::Logc& pos, int parentExtent)
{
    // END with a parent 200 wide, a 10 and b 50 gives offset 140, extent 50. SIZE with a 10 and b
    // 20 gives offset 10, extent 170, clamped to 0 when the margins exceed the parent.
    switch(pos.align) {
    case Ctrl::Logc::END:
        return {parentExtent - pos.a - pos.b, pos.b};
    case Ctrl::Logc::SIZE:
        return {pos.a, std::max(0, parentExtent - pos.a - pos.b)};
    case Ctrl::Logc::BEGIN:
    default:
        return {pos.a, pos.b};
    }
}

} // namespace

Ctrl::Ctrl(QWidget* w) : widget(w) {}

Ctrl::~Ctrl()
{
    // Children own their widgets: take them out before this widget goes.
    for(Ctrl* child : children) {
        // A cleared parent keeps the child, when it is destroyed later, from reaching back into
        // this control.
        child->parent = nullptr;
        if(child->widget)
            child->widget->setParent(nullptr);
    }
    if(parent)
        parent->RemoveChild(this);
    if(widget && resizeWatch)
        widget->removeEventFilter(resizeWatch.get());
    // widget is a QPointer: if Qt already deleted the widget, it reads null and this delete does
    // nothing.
    delete widget.data();
}

void Ctrl::RemoveChild(Ctrl* child)
{
    children.erase(std::remove(children.begin(), children.end(), child), children.end());
}

Ctrl& Ctrl::LeftPos(int x, int cx)
{
    hpos = {Logc::BEGIN, x, cx};
    ApplyPos();
    return *this;
}

Ctrl& Ctrl::RightPos(int x, int cx)
{
    hpos = {Logc::END, x, cx};
    ApplyPos();
    return *this;
}

Ctrl& Ctrl::HSizePos(int left, int right)
{
    hpos = {Logc::SIZE, left, right};
    ApplyPos();
    return *this;
}

Ctrl& Ctrl::TopPos(int y, int cy)
{
    vpos = {Logc::BEGIN, y, cy};
    ApplyPos();
    return *this;
}

Ctrl& Ctrl::BottomPos(int y, int cy)
{
    vpos = {Logc::END, y, cy};
    ApplyPos();
    return *this;
}

Ctrl& Ctrl::VSizePos(int top, int bottom)
{
    vpos = {Logc::SIZE, top, bottom};
    ApplyPos();
    return *this;
}

void Ctrl::ApplyPos()
{
    // A place set before Add is only stored; Add applies it.
    if(!parent || !widget || !parent->widget)
        return;
    QSize area = parent->widget->size();
    auto [x, cx] = Place(hpos, area.width());
    auto [y, cy] = Place(vpos, area.height());
    widget->setGeometry(x, y, cx, cy);
}

void Ctrl::LayoutChildren()
{
    for(Ctrl* child : children)
        child->ApplyPos();
}

Ctrl& Ctrl::LayoutId(const String& id)
{
    layoutId = id;
    if(widget)
        widget->setObjectName(QStringFromString(id));
    return *this;
}

Ctrl& Ctrl::Tip(const String& text)
{
    if(widget)
        widget->setToolTip(QStringFromString(text));
    return *this;
}

String Ctrl::GetTip() const
{
    return widget ? StringFromQString(widget->toolTip()) : String();
}

void Ctrl::Add(Ctrl& child)
{
    if(&child == this || !widget || !child.widget)
        return;
    // Adding a child again, even to the same parent, removes it first, so it appears once and
    // last.
    if(child.parent)
        child.parent->RemoveChild(&child);
    child.parent = this;
    children.push_back(&child);
    child.widget->setParent(widget);
    if(!resizeWatch) {
        resizeWatch = std::make_unique<ResizeWatch>(*this);
        widget->installEventFilter(resizeWatch.get());
    }
    child.ApplyPos();
    child.widget->show();
}

Rect Ctrl::GetRect() const
{
    if(!widget)
        return Rect();
    // A window's geometry carries its place on the screen, which is not a place in a parent.
    if(!parent && widget->isWindow())
        return Rect(Point(0, 0), GetSize());
    QRect r = widget->geometry();
    return Rect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

Size Ctrl::GetSize() const
{
    return widget ? Size(widget->width(), widget->height()) : Size();
}

void Ctrl::Enable(bool enable)
{
    if(widget)
        widget->setEnabled(enable);
}

bool Ctrl::IsEnabled() const
{
    return widget && widget->isEnabled();
}

bool Ctrl::IsVisible() const
{
    return widget && widget->isVisible();
}

} // namespace Upp
