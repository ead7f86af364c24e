#pragma once
// A small application-modal progress window: title "Working...", a line of
// text and a bar; it has no Cancel button and no minimize or maximize box. Its
// size is fixed: 300 px wide, or wider when its text needs it. Its close box
// only hides it: the next position setting carried out opens it again.
//
// From its first opening until it is cancelled or destroyed, the program's
// other windows take no input, even while the close box has it hidden; input
// they were sent meanwhile is dropped when it is cancelled, not handled later.
// Cancelled or destroyed, it asks for the window it was shown over to be
// active again, for Qt and the window manager alike; Qt then gives the focus
// back to the control that had it there.
//
// A position setting is carried out only when Granularity milliseconds have
// passed since the window was created or since the last one carried out; one
// carried out redraws the bar and the text and, while the window is open,
// handles the pending window events. Opening the window, setting its text
// while it is open and the first Cancel after an opening handle pending events
// too; nothing else does.
#include <upp/core/String.h>
#include <upp/core/Types.h>

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;

namespace Upp {

class InputHold;

class Progress {
public:
    static constexpr int Granularity = 50; // ms

    Progress();
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Create() { Open(); }
    void Open();
    void Activate();
    void Show();
    void SetFocus();
    void SetText(const String& text);
    String GetText() const { return text; }
    void Set(int pos, int total);
    int GetPos() const { return pos; }
    int GetTotal() const { return total; }
    // Sets the cancelled state and destroys the window. The first time after
    // an opening it then handles the pending window events once, dropping the
    // input the other windows were sent meanwhile, and gives them their input
    // back.
    void Cancel();
    bool Canceled() const { return cancelled; }
    bool IsOpen() const;

    // The window, made on first use: a Progress that is never opened (a list
    // searched inside an all-countries run) costs no window at all. Null once
    // cancelled.
    QDialog* GetDialog() const { return Dialog(); }

    // Milliseconds of a monotonic clock, read at every position setting; tests
    // may put in their own (empty: the system's coarse monotonic clock, a tick
    // of a few milliseconds, or the steady clock where there is none).
    static void SetClock(std::function<int64()> clock);
    static int64 Now();

    // Test seam: told of "open", "text", "set" (only settings carried out) and
    // "cancel", with the position and total at that moment.
    using Observer = std::function<void(const char* event, int pos, int total)>;
    static void SetObserver(Observer observer);

private:
    QDialog* Dialog() const;
    void Notify(const char* event) const;
    void ProcessEvents();
    void ShowState() const;
    // Destroys the window; returns the window it was shown over, if any.
    QWidget* CloseWindow();

    mutable bool made = false; // the window was made; it may be gone since
    mutable QPointer<QDialog> dialog;
    mutable QLabel* label = nullptr;
    mutable QProgressBar* bar = nullptr;
    std::unique_ptr<InputHold> hold;
    String text;
    int pos = 0;
    int total = 0;
    int64 lastSet = 0;
    bool cancelled = false;
};

} // namespace Upp
