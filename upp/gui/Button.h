#pragma once
// A push button. WhenPush fires as the button goes down: a left mouse press
// over it, or Space or Enter pressed while it has the focus. WhenAction fires
// as it comes up again over it: the mouse released over it, or the key let go.
// A held key fires each of them once, however its repeats arrive. An "&" in
// the label marks the access key.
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
