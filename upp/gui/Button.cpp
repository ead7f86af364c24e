#include "Button.h"

#include "QtText.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace Upp {

namespace {

bool IsPushKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The keys are handled here, not by QPushButton, so that Space and Enter act
// alike and a held key acts once.
//
// X11 repeats a held key as a release and a press with one timestamp. Qt flags
// both as repeats only when it has already read the press as it handles the
// release, so some repeats arrive unflagged. An unflagged release is therefore
// held back for a moment: a press of the same key with the same timestamp
// shows that the key is still held; anything else (the wait ending, another
// press, the focus leaving) lets the release act. Input without timestamps
// (time 0) cannot be told apart this way: each of its presses pushes and each
// release acts at once.
//
// A handler may destroy the button (a window closed from its own button):
// nothing of the button is touched after a handler that did.
class Button::Widget : public QPushButton {
public:
    explicit Widget(Button& owner) : owner(owner)
    {
        connect(this, &QPushButton::clicked, this, [this] { Fire(this->owner.WhenAction); });
        releaseAwaitingRepeat.setSingleShot(true);
        releaseAwaitingRepeat.setInterval(repeatWait);
        connect(&releaseAwaitingRepeat, &QTimer::timeout, this, [this] { LetGo(); });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QPushButton::mousePressEvent(event);
        if(event->button() != Qt::LeftButton || !hitButton(event->position().toPoint()))
            return;
        if(!Fire(owner.WhenPush))
            return;
        // The push may run a whole search, during which the release can be
        // dropped or go to the progress window: a button the mouse no longer
        // holds must not stay drawn down.
        if(isDown() && !(QGuiApplication::mouseButtons() & Qt::LeftButton))
            setDown(false);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if(!IsPushKey(event->key())) {
            QPushButton::keyPressEvent(event);
            return;
        }
        event->accept();
        const bool unflaggedRepeat = event->timestamp() != 0 && event->key() == releasedKey &&
                                     event->timestamp() == releasedAt;
        if(event->isAutoRepeat() || unflaggedRepeat) {
            if(event->key() == heldKey)
                releaseAwaitingRepeat.stop(); // the key never came up
            return;
        }
        if(releaseAwaitingRepeat.isActive() && !LetGo())
            return;
        heldKey = event->key();
        setDown(true);
        Fire(owner.WhenPush);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        if(!IsPushKey(event->key())) {
            QPushButton::keyReleaseEvent(event);
            return;
        }
        event->accept();
        if(event->isAutoRepeat())
            return;
        releasedKey = event->key();
        releasedAt = event->timestamp();
        if(event->key() != heldKey || releaseAwaitingRepeat.isActive())
            return;
        if(releasedAt == 0)
            LetGo();
        else
            releaseAwaitingRepeat.start();
    }

    bool event(QEvent* event) override
    {
        // Qt drops key input aimed at a window that a modal one blocks: the
        // release of a key still down would never come, and nothing else
        // would raise the button while the focus stays in this window.
        if(event->type() == QEvent::WindowBlocked && heldKey && !releaseAwaitingRepeat.isActive())
            KeyRaises();
        return QPushButton::event(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        // A key that came up acts, though the focus leaves before its wait
        // ends: at the next event turn, as no handler may run inside Qt's
        // change of focus (one that closed the window would leave Qt focusing
        // a control that is gone).
        if(releaseAwaitingRepeat.isActive() && KeyRaises())
            QMetaObject::invokeMethod(this, [this] { Fire(owner.WhenAction); }, Qt::QueuedConnection);
        QPushButton::focusOutEvent(event);
        if(!isDown()) { // Qt raises a button that loses the focus: the key no longer holds it
            releaseAwaitingRepeat.stop();
            heldKey = 0;
        }
    }

private:
    // X sends a repeat's press right after its release; this leaves ample
    // time for it to be read, and a person cannot tell.
    static constexpr int repeatWait = 30; // ms

    // Runs a handler of the owner; false when the handler destroyed this
    // button, or the window holding it, which must then be left alone.
    bool Fire(const Callback& event)
    {
        QPointer<Widget> alive(this);
        Callback running = event; // the handler may replace the event's callback
        running();
        return alive;
    }

    // The key came up: the button comes up; true when it was drawn down.
    bool KeyRaises()
    {
        releaseAwaitingRepeat.stop();
        heldKey = 0;
        if(!isDown())
            return false;
        setDown(false);
        return true;
    }

    // The key came up: the button acts if it was still drawn down. False when
    // the action destroyed the button.
    bool LetGo()
    {
        return !KeyRaises() || Fire(owner.WhenAction);
    }

    Button& owner;
    QTimer releaseAwaitingRepeat; // a release of the held key that may be one of its repeats
    int heldKey = 0; // the key that holds the button down, 0 for none
    // The last release of Space or Enter: a press of the same key with the
    // same timestamp is one of its repeats. It outlives the held-back
    // release, so a repeat read late still pushes nothing.
    int releasedKey = 0;
    quint64 releasedAt = 0;
};

Button::Button() : Ctrl(new Widget(*this)) {}

QPushButton* Button::GetPushButton() const
{
    return static_cast<QPushButton*>(GetWidget());
}

Button& Button::SetLabel(const String& text)
{
    GetPushButton()->setText(QStringFromString(text));
    return *this;
}

String Button::GetLabel() const
{
    return StringFromQString(GetPushButton()->text());
}

} // namespace Upp
