#include "window_system_input.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace WindowSystemInput {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// The latest time of an event queued here.
ulong latest = 0;

ulong Stamp(ulong time)
{
    latest = std::max(latest, time);
    return time;
}

QWindow* TopLevel(QWidget* widget)
{
    return widget->window()->windowHandle();
}

void Mouse(QWidget* target, QPoint at, ulong time, Qt::MouseButtons state, QEvent::Type type)
{
    const QPoint local = target->mapTo(target->window(), at);
    QWindowSystemInterface::handleMouseEvent<Queued>(TopLevel(target), Stamp(time), local, target->mapToGlobal(at), state,
                                                     Qt::LeftButton, type);
}

} // namespace

void Click(QWidget* target)
{
    Click(target, target->rect().center());
}

void Click(QWidget* target, QPoint at)
{
    const ulong time = NextGestureTime();
    Mouse(target, at, time, Qt::LeftButton, QEvent::MouseButtonPress);
    Mouse(target, at, time, Qt::NoButton, QEvent::MouseButtonRelease);
}

void MouseDown(QWidget* target, ulong time)
{
    Mouse(target, target->rect().center(), time, Qt::LeftButton, QEvent::MouseButtonPress);
}

void MouseUp(QWidget* target, ulong time)
{
    Mouse(target, target->rect().center(), time, Qt::NoButton, QEvent::MouseButtonRelease);
}

void ClickSection(QHeaderView* header, int section)
{
    Click(header->viewport(), SectionCentre(header, section));
}

QPoint SectionCentre(QHeaderView* header, int section)
{
    return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
}

void WheelDown(QWidget* target)
{
    const QPoint at = target->rect().center();
    // Wheel events have no delivery choice: they are queued unless the whole
    // interface was made synchronous, which nothing here does.
    QWindowSystemInterface::handleWheelEvent(TopLevel(target), target->mapTo(target->window(), at),
                                             target->mapToGlobal(at), QPoint(), QPoint(0, -120));
}

void Key(QWidget* window, int key, const QString& text)
{
    const ulong time = NextGestureTime();
    KeyDown(window, key, text, time);
    KeyUp(window, key, text, time);
}

void KeyDown(QWidget* window, int key, const QString& text, ulong time, bool autoRepeat)
{
    QWindowSystemInterface::handleKeyEvent<Queued>(TopLevel(window), Stamp(time), QEvent::KeyPress, key, Qt::NoModifier,
                                                   text, autoRepeat);
}

void KeyUp(QWidget* window, int key, const QString& text, ulong time, bool autoRepeat)
{
    QWindowSystemInterface::handleKeyEvent<Queued>(TopLevel(window), Stamp(time), QEvent::KeyRelease, key, Qt::NoModifier,
                                                   text, autoRepeat);
}

ulong NextGestureTime()
{
    // Qt would take two quick clicks on one spot for a double click, even
    // when the first was held back.
    return Stamp(latest + static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1);
}

void CloseRequest(QWidget* window)
{
    QWindowSystemInterface::handleCloseEvent<Queued>(TopLevel(window));
}

} // namespace WindowSystemInput
