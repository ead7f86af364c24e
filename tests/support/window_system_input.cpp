#include "window_system_input.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <qpa/qplatformdrag.h>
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

void KeyStroke(QWidget* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
               ulong time, bool autoRepeat)
{
    QWindowSystemInterface::handleKeyEvent<Queued>(TopLevel(window), Stamp(time), type, key, modifiers, text,
                                                   autoRepeat);
}

// The middle of a header section, in its viewport's coordinates.
QPoint SectionCentre(QHeaderView* header, int section)
{
    return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
}

QPoint WindowCentre(QWidget* target)
{
    return target->mapTo(target->window(), target->rect().center());
}

// Runs act at the next event turn, once the window-system input queued so far
// has been handled: a platform reports drags and input-method commits from its
// own event handling, after the input that came before them.
template <class Act>
void AtNextEventTurn(QWidget* target, Act act)
{
    QMetaObject::invokeMethod(
        qApp,
        [to = QPointer<QWidget>(target), act] {
            QWindowSystemInterface::flushWindowSystemEvents();
            if(to)
                act(to.data());
        },
        Qt::QueuedConnection);
}

// The drag DragText brought in, until it is let go.
struct Drag {
    QMimeData data;
    bool taken = false; // the window took it: the source will drop it
};
std::unique_ptr<Drag> drag;

const Qt::DropActions DRAG_ACTIONS = Qt::CopyAction | Qt::MoveAction;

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

void WheelDown(QWidget* target)
{
    const QPoint at = target->rect().center();
    // Wheel events have no delivery choice: they are queued unless the whole
    // interface was made synchronous, which nothing here does.
    QWindowSystemInterface::handleWheelEvent(TopLevel(target), WindowCentre(target), target->mapToGlobal(at), QPoint(),
                                             QPoint(0, -120));
}

void Key(QWidget* window, int key, const QString& text)
{
    Key(window, Qt::NoModifier, key, text);
}

void Key(QWidget* window, Qt::KeyboardModifiers modifiers, int key, const QString& text)
{
    const ulong time = NextGestureTime();
    KeyStroke(window, QEvent::KeyPress, key, modifiers, text, time, false);
    KeyStroke(window, QEvent::KeyRelease, key, modifiers, text, time, false);
}

void KeyDown(QWidget* window, int key, const QString& text, ulong time, bool autoRepeat)
{
    KeyStroke(window, QEvent::KeyPress, key, Qt::NoModifier, text, time, autoRepeat);
}

void KeyUp(QWidget* window, int key, const QString& text, ulong time, bool autoRepeat)
{
    KeyStroke(window, QEvent::KeyRelease, key, Qt::NoModifier, text, time, autoRepeat);
}

ulong NextGestureTime()
{
    // Qt would take two quick clicks on one spot for a double click, even
    // when the first was held back.
    return Stamp(latest + static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1);
}

void Activate(QWidget* window)
{
    QWindowSystemInterface::handleWindowActivated<Queued>(TopLevel(window), Qt::ActiveWindowFocusReason);
}

void CloseRequest(QWidget* window)
{
    QWindowSystemInterface::handleCloseEvent<Queued>(TopLevel(window));
}

void DragText(QWidget* target, const QString& text)
{
    AtNextEventTurn(target, [text](QWidget* to) {
        drag = std::make_unique<Drag>();
        drag->data.setText(text);
        drag->taken = QWindowSystemInterface::handleDrag(TopLevel(to), &drag->data, WindowCentre(to), DRAG_ACTIONS,
                                                         Qt::LeftButton, Qt::NoModifier)
                          .isAccepted();
    });
}

bool DragTaken()
{
    return drag && drag->taken;
}

void Drop(QWidget* target)
{
    AtNextEventTurn(target, [](QWidget* to) {
        if(!drag)
            return;
        if(drag->taken)
            QWindowSystemInterface::handleDrop(TopLevel(to), &drag->data, WindowCentre(to), DRAG_ACTIONS, Qt::NoButton,
                                               Qt::NoModifier);
        else // refused: the drag moves on and leaves the window
            QWindowSystemInterface::handleDrag(TopLevel(to), nullptr, WindowCentre(to), DRAG_ACTIONS, Qt::NoButton,
                                               Qt::NoModifier);
        drag.reset();
    });
}

void DropText(QWidget* target, const QString& text)
{
    DragText(target, text);
    Drop(target);
}

void CommitText(QWidget* target, const QString& text)
{
    AtNextEventTurn(target, [text](QWidget* to) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(to, &commit);
    });
}

} // namespace WindowSystemInput
