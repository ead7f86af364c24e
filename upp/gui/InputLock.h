#pragma once
// While it exists, user input (mouse, key presses, wheel, touch) and close
// requests reach none of the windows that were open when it was made, except
// the one it was made for. Input held back is dropped, never delivered later.
// Key releases pass: alone they start nothing.
//
// Qt's application modality holds the other windows only while the modal
// window is on the screen; this holds them for as long as the lock lives,
// whether that window is shown or was hidden by its close box.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace Upp {

class InputLock : public QObject {
public:
    explicit InputLock(QWidget* keep);
    ~InputLock() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsHeld(QObject* receiver) const;

    std::vector<QPointer<QWidget>> held;
};

} // namespace Upp
