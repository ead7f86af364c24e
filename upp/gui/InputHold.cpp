#include "InputHold.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace Upp {

namespace {

bool IsUserRequest(const QEvent* event)
{
    switch(event->type()) {
    case QEvent::KeyRelease:
        // A release acts only on what its own press began, which came before
        // the hold; and a button needs it to tell a held key's repeats from
        // new presses once the hold ends.
    case QEvent::DragLeave:
        // Ends only a drag that entered before the hold.
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Qt sends these on from the user's input itself, not always as
        // spontaneous events; the program sends none of them.
        return true;
    case QEvent::Close:
        return event->spontaneous(); // the program may close its own windows
    default: // input the program sends itself is not spontaneous
        return event->spontaneous() && event->isInputEvent();
    }
}

} // namespace

InputHold::InputHold(QWidget* freeWindow)
{
    for(QWidget* w : QApplication::topLevelWidgets())
        if(w->isVisible() && w != freeWindow)
            held.emplace_back(w);
    qApp->installEventFilter(this);
}

InputHold::~InputHold()
{
    qApp->removeEventFilter(this);
}

bool InputHold::IsHeld(QObject* receiver) const
{
    QWidget* window = nullptr;
    if(receiver->isWidgetType())
        window = static_cast<QWidget*>(receiver)->window();
    for(const QPointer<QWidget>& w : held)
        if(w && (w == window || (receiver->isWindowType() && w->windowHandle() == receiver)))
            return true;
    return false;
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event)
{
    if(!IsUserRequest(event) || !IsHeld(receiver))
        return false;
    // An override taken stops Qt from trying the shortcuts: the key comes as a
    // plain press, which is held. Ignored, a close request leaves the window
    // open and a drag is refused.
    if(event->type() == QEvent::ShortcutOverride)
        event->accept();
    else
        event->ignore();
    return true;
}

} // namespace Upp
