#pragma once
// User input queued the way a window system queues it: nothing happens when a
// function here returns; the events are handled at the program's next event
// turn, through Qt's own delivery (modal blocking, focus, the widget under the
// pointer), as real input would be.
#include <QPoint>
#include <QString>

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
// The middle of a header section, in its viewport's coordinates.
QPoint SectionCentre(QHeaderView* header, int section);
// One notch of the mouse wheel over target's centre: down moves a chooser to its next entry.
void WheelDown(QWidget* target);
// A key pressed and released in window, reaching its focused control.
void Key(QWidget* window, int key, const QString& text = QString());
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
// The request a window's close box makes.
void CloseRequest(QWidget* window);

} // namespace WindowSystemInput
