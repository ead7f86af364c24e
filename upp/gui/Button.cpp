#include "Button.h"

#include "QtText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace Upp {

class Button::Widget : public QPushButton {
public:
    explicit Widget(Button& owner) : owner(owner)
    {
        connect(this, &QPushButton::clicked, this, [this] { Copy(this->owner.WhenAction)(); });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QPushButton::mousePressEvent(event);
        if(event->button() == Qt::LeftButton && hitButton(event->position().toPoint()))
            Copy(owner.WhenPush)();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        int key = event->key();
        if(key == Qt::Key_Space) {
            QPushButton::keyPressEvent(event);
            if(!IsRepeat(event))
                Copy(owner.WhenPush)();
            return;
        }
        if(key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            if(!IsRepeat(event))
                Copy(owner.WhenPush)();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        if(!event->isAutoRepeat()) {
            releasedKey = event->key();
            releasedAt = event->timestamp();
        }
        QPushButton::keyReleaseEvent(event);
    }

private:
    // X11 repeats a held key as a release and a press with one timestamp. Qt
    // flags such a press as a repeat only when it has already read it when the
    // release comes, so some repeats arrive unflagged; a held key must push once.
    bool IsRepeat(const QKeyEvent* event) const
    {
        return event->isAutoRepeat() || (event->key() == releasedKey && event->timestamp() == releasedAt);
    }

    // The handler may replace the event's callback while it runs; keep this one alive.
    static Callback Copy(const Callback& c) { return c; }

    Button& owner;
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
