#pragma once
// User input queued the way a window system queues it: nothing happens when a
// function here returns; the events are handled at the program's next event
// turn, through Qt's own delivery (modal blocking, focus, the widget under the
// pointer), as real input would be.
#include <QPoint>
#include <QString>
#include <Qt>

class QHeaderView;
class QWidget;

namespace WindowSystemInput {

// Events carry the window system's timestamps: separate gestures come more
// than a double-click interval apart, as a person's do.

// A left click (press and release) at `at` in target's coordinates; by default its centre.
void Click(QWidget* target);
void Click(QWidget* target, QPoint at);
// The left button pressed or released alone over target's centre, at a time of
// the caller's: a press, then later its release.
void MouseDown(QWidget* target, unsigned long time);
void MouseUp(QWidget* target, unsigned long time);
// A left click in the middle of a header section.
void ClickSection(QHeaderView* header, int section);
// One notch of the mouse wheel over target's centre: down moves a chooser to its next entry.
void WheelDown(QWidget* target);
// A key pressed and released in window, reaching its focused control.
void Key(QWidget* window, int key, const QString& text = QString());
// A key pressed and released with modifiers held, as a shortcut is typed
// (Ctrl+R: ControlModifier, Key_R); the modifier keys send no events of their own.
void Key(QWidget* window, Qt::KeyboardModifiers modifiers, int key, const QString& text = QString());
// A key pressed or released alone, at a time of the caller's: a held key is a
// press, then repeats, then a release. X11 repeats a held key as a release and
// a press with one timestamp, and Qt does not flag every such press as a
// repeat: autoRepeat false with the release's time gives one it missed. Time 0
// is input without timestamps, as some devices and input methods give it.
void KeyDown(QWidget* window, int key, const QString& text, unsigned long time, bool autoRepeat = false);
void KeyUp(QWidget* window, int key, const QString& text, unsigned long time, bool autoRepeat = false);
// A time later than any event queued here so far, at the caller's time or
// not, by more than a double-click interval.
unsigned long NextGestureTime();
// The window manager making window the active one, as when the user clicks its
// title bar or switches to it: keyboard shortcuts act only in an active window.
void Activate(QWidget* window);
// The request a window's close box makes.
void CloseRequest(QWidget* window);
// Text dragged in from another program onto target's centre and held there:
// at the next event turn the platform reports the drag over the window.
void DragText(QWidget* target, const QString& text);
// Whether the window took the drag DragText brought in, once that has been
// handled: what the platform tells the drag's source.
bool DragTaken();
// That drag let go: at the next event turn the platform reports the drop if
// the window took the drag when it came, else the drag leaving the window.
void Drop(QWidget* target);
// Both: text dragged in and dropped on target's centre.
void DropText(QWidget* target, const QString& text);
// An input method's commit of text, sent at the next event turn to target as
// the platform's input context sends it to the focus object.
void CommitText(QWidget* target, const QString& text);

} // namespace WindowSystemInput
