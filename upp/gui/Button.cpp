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
            if(!event->isAutoRepeat())
                Copy(owner.WhenPush)();
            return;
        }
        if(key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            if(!event->isAutoRepeat())
                Copy(owner.WhenPush)();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    // The handler may replace the event's callback while it runs; keep this one alive.
    static Callback Copy(const Callback& c) { return c; }

    Button& owner;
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
