#pragma once
// Base of the layer's controls: wraps one QWidget, which the control owns.
// Places are kept as the framework gives them (offset and extent, or distances
// from both edges) and applied again whenever the parent changes its size.
#include "Geometry.h"

#include <upp/core/String.h>

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QObject;

namespace Upp {

class Ctrl {
public:
    // One direction of a place: an offset and an extent from one edge, or the
    // distances from both edges.
    struct Logc {
        enum Align { BEGIN, END, SIZE };
        Align align = BEGIN;
        int a = 0;
        int b = 0;
    };

    virtual ~Ctrl();
    Ctrl(const Ctrl&) = delete;
    Ctrl& operator=(const Ctrl&) = delete;

    Ctrl& LeftPos(int x, int cx);
    Ctrl& RightPos(int x, int cx);
    Ctrl& HSizePos(int left = 0, int right = 0);
    Ctrl& TopPos(int y, int cy);
    Ctrl& BottomPos(int y, int cy);
    Ctrl& VSizePos(int top = 0, int bottom = 0);
    Logc GetHPos() const { return hpos; }
    Logc GetVPos() const { return vpos; }

    Ctrl& LayoutId(const String& id);
    String GetLayoutId() const { return layoutId; }

    Ctrl& Tip(const String& text);
    String GetTip() const;

    // Makes child the last of this control's children and places it.
    void Add(Ctrl& child);
    Ctrl* GetParent() const { return parent; }
    const std::vector<Ctrl*>& GetChildren() const { return children; }

    // Place in the parent's client area (for a top-level window: its client size at 0, 0).
    Rect GetRect() const;
    Size GetSize() const;

    void Enable(bool enable = true);
    void Disable() { Enable(false); }
    bool IsEnabled() const;
    bool IsVisible() const;

    QWidget* GetWidget() const { return widget.data(); }

protected:
    explicit Ctrl(QWidget* widget);
    // Places every child again from this control's current size.
    void LayoutChildren();

private:
    class ResizeWatch;

    void ApplyPos();
    void RemoveChild(Ctrl* child);

    QPointer<QWidget> widget;
    Ctrl* parent = nullptr;
    std::vector<Ctrl*> children;
    std::unique_ptr<ResizeWatch> resizeWatch;
    Logc hpos;
    Logc vpos;
    String layoutId;
};

} // namespace Upp
