#pragma once
// While it exists, it holds every window that was open when it was made,
// except the one it leaves free: user input (mouse, keys, wheel, touch, drops,
// input-method text, shortcuts) and close requests reach no held window. Held
// input is dropped, never delivered later. Key releases and a drag leaving
// pass: alone they start nothing.
//
// Qt's application modality holds the other windows only while the modal
// window is on the screen; this holds them for as long as it lives, whether
// that window is shown or was hidden by its close box.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace Upp {

class InputHold : public QObject {
public:
    explicit InputHold(QWidget* freeWindow);
    ~InputHold() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsHeld(QObject* receiver) const;

    std::vector<QPointer<QWidget>> held;
};

} // namespace Upp
