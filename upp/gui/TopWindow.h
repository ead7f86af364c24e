#pragma once
// A top-level window. Its client area is its widget; controls added to it are
// placed inside that area. A close request (the close box or the system's close
// command) ends the window's run, unless the window is disabled.
#include "Ctrl.h"

class QEventLoop;

namespace Upp {

class TopWindow : public Ctrl {
public:
    TopWindow();
    ~TopWindow() override;

    TopWindow& Title(const String& title);
    String GetTitle() const;
    TopWindow& MinimizeBox(bool b = true);
    TopWindow& MaximizeBox(bool b = true);
    TopWindow& Sizeable(bool b = true);
    bool IsMinimizeBox() const { return minimizeBox; }
    bool IsMaximizeBox() const { return maximizeBox; }
    bool IsSizeable() const { return sizeable; }

    // Client-area sizes. A rectangle whose top-left corner is (0, 0) opens
    // centred in the screen's available area. A window wider or taller than
    // that area opens against its left or top edge, shrunk to fit it but never
    // below its minimum size: a fixed-size window keeps its size.
    void SetMinSize(Size sz);
    Size GetMinSize() const { return minSize; }
    void SetRect(const Rect& r);
    // The size grown by the frames the layer attaches inside a window; it attaches none.
    Size AddFrameSize(Size sz) const { return sz; }

    void Open();
    bool IsOpen() const;
    // Opens the window if needed and handles events until its run is ended.
    // appmodal blocks input to the other windows meanwhile.
    void Run(bool appmodal = false);
    bool InLoop() const { return loop != nullptr; }
    // Ends the run, if any, and hides the window.
    void Close();

private:
    class Widget;
    friend class Widget;

    bool CloseRequest(); // false: the request is refused
    void ApplyFlags();

    QEventLoop* loop = nullptr;
    Rect rect;
    Size minSize;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool sizeable = false;
};

} // namespace Upp
