#pragma once
// Giving the activation back when a window of the program goes.
class QWidget;

namespace Upp {

// Asks for owner, the window that a window now gone was shown over, to be the
// active window again, for Qt and the window manager alike; Qt then gives the
// focus to the control that had it there. Without a window manager the focus
// falls to the screen's root when the focused window goes, and nothing else
// gives it back. Asked for once the window is destroyed and the events that
// came meanwhile are handled, no report on it can undo the request.
void GiveActivationBack(QWidget* owner);

} // namespace Upp
