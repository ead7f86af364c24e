#include "InputLock.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace Upp {

namespace {

bool IsUserRequest(const QEvent* event)
{
    if(!event->spontaneous()) // sent by the program itself, not by the user
        return false;
    switch(event->type()) {
    case QEvent::KeyRelease:
        // A release acts only on what its own press began, which came before
        // the lock; and a button needs it to tell a held key's repeats from
        // new presses once the lock is gone.
        return false;
    case QEvent::Close:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return event->isInputEvent();
    }
}

} // namespace

InputLock::InputLock(QWidget* keep)
{
    for(QWidget* w : QApplication::topLevelWidgets())
        if(w->isVisible() && w != keep)
            held.emplace_back(w);
    qApp->installEventFilter(this);
}

InputLock::~InputLock()
{
    qApp->removeEventFilter(this);
}

bool InputLock::IsHeld(QObject* receiver) const
{
    QWidget* window = nullptr;
    if(receiver->isWidgetType())
        window = static_cast<QWidget*>(receiver)->window();
    for(const QPointer<QWidget>& w : held)
        if(w && (w == window || (receiver->isWindowType() && w->windowHandle() == receiver)))
            return true;
    return false;
}

bool InputLock::eventFilter(QObject* receiver, QEvent* event)
{
    if(!IsUserRequest(event) || !IsHeld(receiver))
        return false;
    event->ignore(); // a close request ignored leaves the window open
    return true;
}

} // namespace Upp
