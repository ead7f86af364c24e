#include "Button.h"

#include "QtText.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace Upp {

namespace {

bool IsPushKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The handler may replace the event's callback while it runs; keep this one alive.
void Fire(const Callback& event)
{
    Callback running = event;
    running();
}

} // namespace

// The keys are handled here, not by QPushButton, so that Space and Enter act
// alike and a held key acts once.
//
// X11 repeats a held key as a release and a press with one timestamp. Qt flags
// both as repeats only when it has already read the press as it handles the
// release, so some repeats arrive unflagged. An unflagged release is therefore
// held back for a moment: a press of the same key with the same timestamp
// shows that the key is still held; otherwise the release acts. Input without
// timestamps (time 0) cannot be told apart this way: each of its presses
// pushes and each release acts at once.
class Button::Widget : public QPushButton {
public:
    explicit Widget(Button& owner) : owner(owner)
    {
        connect(this, &QPushButton::clicked, this, [this] { Fire(this->owner.WhenAction); });
        heldRelease.setSingleShot(true);
        heldRelease.setInterval(releaseWait);
        connect(&heldRelease, &QTimer::timeout, this, [this] { LetGo(); });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QPushButton::mousePressEvent(event);
        if(event->button() != Qt::LeftButton || !hitButton(event->position().toPoint()))
            return;
        Fire(owner.WhenPush);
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
                heldRelease.stop(); // the key never came up
            return;
        }
        if(heldRelease.isActive())
            LetGo();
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
        if(event->key() != heldKey || heldRelease.isActive())
            return;
        if(releasedAt == 0)
            LetGo();
        else
            heldRelease.start();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QPushButton::focusOutEvent(event);
        if(!isDown()) { // Qt raises a button that loses the focus: the key no longer holds it
            heldRelease.stop();
            heldKey = 0;
        }
    }

private:
    // X sends a repeat's press right after its release; this leaves ample
    // time for it to be read, and a person cannot tell.
    static constexpr int releaseWait = 30; // ms

    // The key came up: the button acts if it was still drawn down.
    void LetGo()
    {
        heldRelease.stop();
        heldKey = 0;
        if(!isDown())
            return;
        setDown(false);
        Fire(owner.WhenAction);
    }

    Button& owner;
    QTimer heldRelease;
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
