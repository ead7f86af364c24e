/*
 * Declares the main window's controls as members of a template mixin and places them on a window,
 * with every offset and size scaled by the layout zoom. The window passed to ApplyMainLayout
 * serves as both the parent and the holder of the controls, so BuildMainLayout receives it twice.
 * After building, the window's client size becomes the zoomed design size, and the frame is added
 * to it; the captioned overload also sets the title.
 */
#pragma once
// quorvelLayout: the main window's design, 596 x 424 design units, turned into
// pixels by the layout zoom.
#include <upp/gui/Gui.h>

// Tags the classes that hold the layout's controls.
struct quorvelLayout__layid {};

// T is the window base; the window that derives from this mixin is also the control holder that
// BuildMainLayout fills.
template <class T>
struct WithquorvelLayout : public T, public quorvelLayout__layid {
    Upp::ArrayCtrl array;
    Upp::EditField criteria;
    Upp::DropList searchfield;
    Upp::Label countylabel;
    Upp::Label searchfieldlabel;
    Upp::Label criterialabel;
    Upp::Label provincelabel;
    Upp::Button searchbutton;
    Upp::DropList county;
    Upp::DropList match;

    // Static, so ApplyMainLayout reads the size through WithquorvelLayout<TopWindow> without
    // needing an instance.
    static Upp::Size MainLayoutSize() { return Upp::LayoutZoom(596, 424); }
};

// Gives each control its texts, settings, place and id and adds it to parent,
// in the design's order.
template <class L>
void BuildMainLayout(Upp::Ctrl& parent, L& layout)
{
    using Upp::HorzLayoutZoom;
    using Upp::VertLayoutZoom;
    parent.LayoutId("quorvelLayout");
    layout.array.MultiSelect().NoAskRemove();
    // Anchored to all four edges so the table grows with the window: 8 units left, 12 right, 64
    // top and 40 bottom, in design units.
    layout.array.HSizePos(HorzLayoutZoom(8), HorzLayoutZoom(12)).VSizePos(VertLayoutZoom(64), VertLayoutZoom(40));
    parent.Add(layout.array.LayoutId("array"));
    // LeftPos and TopPos fix both place and size: x 348, width 144, y 32, height 19, so the field
    // keeps its size when the window is resized.
    layout.criteria.LeftPos(HorzLayoutZoom(348), HorzLayoutZoom(144)).TopPos(VertLayoutZoom(32), VertLayoutZoom(19));
    parent.Add(layout.criteria.LayoutId("criteria"));
    layout.searchfield.LeftPos(HorzLayoutZoom(140), HorzLayoutZoom(96)).TopPos(VertLayoutZoom(32), VertLayoutZoom(19));
    parent.Add(layout.searchfield.LayoutId("searchfield"));
    layout.countylabel.SetText(t_("Country"));
    layout.countylabel.LeftPos(HorzLayoutZoom(8), HorzLayoutZoom(108)).TopPos(VertLayoutZoom(16), VertLayoutZoom(15));
    parent.Add(layout.countylabel.LayoutId("countylabel"));
    layout.searchfieldlabel.SetText(t_("Search Field"));
    layout.searchfieldlabel.LeftPos(HorzLayoutZoom(140), HorzLayoutZoom(92)).TopPos(VertLayoutZoom(16), VertLayoutZoom(15));
    parent.Add(layout.searchfieldlabel.LayoutId("searchfieldlabel"));
    layout.criterialabel.SetText(t_("Criteria"));
    layout.criterialabel.LeftPos(HorzLayoutZoom(348), HorzLayoutZoom(108)).TopPos(VertLayoutZoom(16), VertLayoutZoom(15));
    parent.Add(layout.criterialabel.LayoutId("criterialabel"));
    layout.provincelabel.SetText(t_("Match"));
    layout.provincelabel.LeftPos(HorzLayoutZoom(248), HorzLayoutZoom(80)).TopPos(VertLayoutZoom(16), VertLayoutZoom(15));
    parent.Add(layout.provincelabel.LayoutId("provincelabel"));
    layout.searchbutton.SetLabel(t_("\vSearch"));
    layout.searchbutton.Tip(t_("Open Spreadsheet"));
    layout.searchbutton.LeftPos(HorzLayoutZoom(504), HorzLayoutZoom(60)).TopPos(VertLayoutZoom(16), VertLayoutZoom(36));
    parent.Add(layout.searchbutton.LayoutId("searchbutton"));
    layout.county.LeftPos(HorzLayoutZoom(8), HorzLayoutZoom(124)).TopPos(VertLayoutZoom(32), VertLayoutZoom(19));
    parent.Add(layout.county.LayoutId("county"));
    layout.match.LeftPos(HorzLayoutZoom(244), HorzLayoutZoom(96)).TopPos(VertLayoutZoom(32), VertLayoutZoom(19));
    parent.Add(layout.match.LayoutId("match"));
}

// Builds the layout into window, whose client area (and minimum size) becomes
// the zoomed design size; the window opens centred.
template <class W>
void ApplyMainLayout(W& window)
{
    BuildMainLayout(window, window);
    // AddFrameSize adds the window's frame to the zoomed client size; the result serves as both
    // the minimum size and the first rectangle.
    Upp::Size size = window.AddFrameSize(WithquorvelLayout<Upp::TopWindow>::MainLayoutSize());
    window.SetMinSize(size);
    window.SetRect(Upp::Rect(Upp::Point(0, 0), size));
}

template <class W>
void ApplyMainLayout(W& window, const Upp::String& caption)
{
    // Builds the layout first and sets the caption afterwards.
    ApplyMainLayout(window);
    window.Title(caption);
}
