#include "Progress.h"

#include "Activation.h"
#include "ArrayModel.h"
#include "InputHold.h"
#include "QtText.h"

#include <upp/core/Lang.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <ctime>

namespace Upp {

namespace {

std::function<int64()>& ClockFunction()
{
    static std::function<int64()> clock;
    return clock;
}

Progress::Observer& ObserverFunction()
{
    static Progress::Observer observer;
    return observer;
}

} // namespace

void Progress::SetClock(std::function<int64()> clock)
{
    ClockFunction() = std::move(clock);
}

int64 Progress::Now()
{
    if(ClockFunction())
        return ClockFunction()();
#ifdef CLOCK_MONOTONIC_COARSE
    // A listing reads the clock for every line: the tick count costs a fifth
    // of the fine clock, and a 50 ms rule needs no finer tick.
    timespec now;
    if(clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return static_cast<int64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Progress::SetObserver(Observer observer)
{
    ObserverFunction() = std::move(observer);
}

Progress::Progress()
{
    lastSet = Now();
}

QDialog* Progress::Dialog() const
{
    if(made)
        return dialog.data();
    made = true;
    dialog = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(QStringFromString(t_("Working...")));
    dialog->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(dialog);
    // Its size follows the text: a frame the user cannot resize or maximize,
    // so it never comes back stretched over the screen.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    label = new QLabel(dialog);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(300);
    bar = new QProgressBar(dialog);
    bar->setTextVisible(false);
    layout->addWidget(label);
    layout->addWidget(bar);
    ShowState();
    return dialog.data();
}

Progress::~Progress()
{
    QPointer<QWidget> owner = CloseWindow();
    hold.reset();
    GiveActivationBack(owner);
}

void Progress::Notify(const char* event) const
{
    if(ObserverFunction())
        ObserverFunction()(event, pos, total);
}

void Progress::ShowState() const
{
    if(!dialog)
        return;
    label->setText(QStringFromString(text));
    bar->setRange(0, std::max(total, 1));
    bar->setValue(std::clamp(pos, 0, std::max(total, 1)));
}

void Progress::ProcessEvents()
{
    // Rows written so far must be on the screen when the window repaints.
    FlushPendingTableChanges();
    QCoreApplication::processEvents();
}

bool Progress::IsOpen() const
{
    return dialog && dialog->isVisible();
}

void Progress::Open()
{
    if(!Dialog())
        return;
    if(!dialog->parentWidget()) { // centre it over the window the user works in
        QWidget* owner = QApplication::activeWindow();
        if(owner && owner != dialog)
            dialog->setParent(owner, dialog->windowFlags());
    }
    if(!hold && !cancelled)
        hold = std::make_unique<InputHold>(dialog);
    dialog->show();
    dialog->activateWindow();
    Notify("open");
    ProcessEvents();
}

void Progress::Activate()
{
    if(IsOpen())
        dialog->activateWindow();
}

void Progress::Show()
{
    if(IsOpen())
        dialog->show();
}

void Progress::SetFocus()
{
    if(IsOpen() && !dialog->hasFocus())
        dialog->setFocus();
}

void Progress::SetText(const String& t)
{
    text = t;
    ShowState();
    Notify("text");
    if(IsOpen())
        ProcessEvents();
}

void Progress::Set(int p, int t)
{
    pos = p;
    total = t;
    int64 now = Now();
    if(now - lastSet < Granularity)
        return;
    lastSet = now;
    ShowState();
    FlushPendingTableChanges();
    Notify("set");
    if(IsOpen())
        QCoreApplication::processEvents();
    else if(!cancelled)
        Open(); // closed by the user (or never opened): a setting carried out shows it
}

void Progress::Cancel()
{
    cancelled = true;
    QPointer<QWidget> owner = CloseWindow();
    Notify("cancel");
    if(hold) {
        // Input that reached the other windows while no events were handled
        // waits in the queue: drop it now, or it would act once the work is done.
        ProcessEvents();
        hold.reset();
    }
    GiveActivationBack(owner);
}

QWidget* Progress::CloseWindow()
{
    made = true; // none is made after this
    if(!dialog)
        return nullptr;
    QWidget* owner = dialog->parentWidget(); // set when it first opened
    // Destroyed, not hidden: the window system may still report the window
    // mapped, focused or activated after it went, and Qt would take a hidden
    // window for the active one (an activation asked for before the window
    // manager mapped it is carried out once it does, and Qt takes its own
    // request to the window manager as the activation). Reports on a window
    // that no longer exists are dropped.
    delete dialog.data();
    return owner;
}

} // namespace Upp
