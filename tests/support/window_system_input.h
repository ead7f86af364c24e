#pragma once
// User input queued the way a window system queues it: nothing happens when a
// function here returns; the events are handled at the program's next event
// turn, through Qt's own delivery (modal blocking, focus, the widget under the
// pointer), as real input would be.
#include <QPoint>
#include <QString>

class QWidget;

namespace WindowSystemInput {

// A left click (press and release) at `at` in target's coordinates; by default its centre.
void Click(QWidget* target);
void Click(QWidget* target, QPoint at);
// One notch of the mouse wheel over target's centre: down moves a chooser to its next entry.
void WheelDown(QWidget* target);
// A key pressed and released in window, reaching its focused control.
void Key(QWidget* window, int key, const QString& text = QString());
// Key pressed only, as a held key's first press or, with autoRepeat, one of its repeats.
void KeyDown(QWidget* window, int key, const QString& text, bool autoRepeat = false);
void KeyUp(QWidget* window, int key, const QString& text);
// The request a window's close box makes.
void CloseRequest(QWidget* window);

} // namespace WindowSystemInput
