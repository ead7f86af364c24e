#pragma once
// A push button. WhenPush fires as the button goes down: a left mouse press
// over it, or Space or Enter pressed while it has the focus. WhenAction fires
// as it comes up again over it: the mouse released over it, or the key let go,
// even when the focus leaves right after.
//
// A key's push is raised without WhenAction when the key's release cannot
// reach the button: when the focus leaves while the key is still held, and
// when a modal window blocks the button's window (Qt drops key input aimed at
// a blocked window). A release that comes later acts on nothing.
//
// A held key fires each of them once when its repeats carry the autorepeat
// flag or timestamps; with neither, each press pushes. A key's WhenAction waits
// up to 30 ms for a repeat that would show the key still held. Either handler
// may destroy the button. An "&" in the label marks the access key.
#include "Ctrl.h"

#include <upp/core/Callback.h>

class QPushButton;

namespace Upp {

class Button : public Ctrl {
public:
    Button();

    Button& SetLabel(const String& text);
    String GetLabel() const;

    QPushButton* GetPushButton() const;

    Callback WhenPush;
    Callback WhenAction;

private:
    class Widget;
};

} // namespace Upp
