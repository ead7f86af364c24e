// A stand-in program for the runner's tests: its main function does what the
// argument "probe:<mode>" asks and reports on stdout what it saw.
#include <upp/core/App.h>
#include <upp/core/Exc.h>
#include <upp/core/Lang.h>
#include <upp/gui/GuiApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>

namespace {

// Flushes after every line so the parent sees it even when the process ends by SIGABRT.
void Say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The first argument starting with "probe:" chooses the mode, minus its six-character prefix; with
// none the main function simply returns.
std::string Mode()
{
    for(const Upp::WString& arg : Upp::CommandLine()) {
        std::string text = arg.ToString().ToStd();
        if(text.starts_with("probe:"))
            return text.substr(6);
    }
    return "return";
}

class ProbeWindow : public QWidget {
public:
    // Printed only when the window is destroyed, which a test reads as the runner deleting it.
    ~ProbeWindow() override { Say("window deleted"); }

protected:
    // Accepting lets the close go on, and with WA_DeleteOnClose it then deletes the window.
    void closeEvent(QCloseEvent* event) override
    {
        Say("window closed");
        event->accept();
    }
};

// Left open on purpose: the runner must close it, or own a box with it.
QWidget* OpenWindow()
{
    auto* window = new ProbeWindow;
    // Makes closing the window also delete it, so both report lines follow one close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("probe window");
    window->resize(200, 100);
    window->show();
    window->activateWindow();
    QElapsedTimer waited;
    waited.start();
    // Waits up to 5000 ms, handling events in 20 ms slices, for the window to become active; it
    // returns the window either way.
    while(QApplication::activeWindow() != window && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return window;
}

// Reports the first message box that shows up and presses its first button.
void AnswerNextBox()
{
    // Polls every 20 ms, because the box is shown only after the exception leaves the main
    // function.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for(QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if(!box || !box->isVisible())
                continue;
            // Stops at the first visible box, so it is reported only once.
            timer->stop();
            Say("box title=" + box->windowTitle().toStdString());
            Say("box text=" + box->text().toStdString());
            Say(std::string("box format=") + (box->textFormat() == Qt::PlainText ? "plain" : "other"));
            Say(std::string("box icon=") + (box->icon() == QMessageBox::Critical ? "critical" : "other"));
            std::string buttons;
            for(QAbstractButton* button : box->buttons())
                buttons += (buttons.empty() ? "" : ",") + button->text().remove('&').toStdString();
            Say("box buttons=" + buttons);
            Say("box owner=" + (box->parentWidget() ? box->parentWidget()->windowTitle().toStdString() : std::string("none")));
            // Pressing a button closes the box, letting the runner go on to abort.
            if(!box->buttons().isEmpty())
                box->buttons().first()->click();
            return;
        }
    });
    timer->start(20);
}

void ProbeMain()
{
    Say("main ran");
    std::string mode = Mode();
    if(mode == "print") {
        // t_ looks the text up in the loaded translations; the translation tests read this line.
        Say("translation=" + t_("Probe text").ToStd());
        for(const Upp::WString& arg : Upp::CommandLine())
            Say("arg=" + arg.ToString().ToStd());
        for(const auto& [name, value] : Upp::Environment())
            if(name == "PROBE_ENV")
                Say("env=" + value.ToStd());
    }
    else if(mode == "exit")
        throw Upp::ExitExc();
    else if(mode == "setexit")
        Upp::SetExitCode(3);
    else if(mode == "window")
        OpenWindow();
    else if(mode.starts_with("exc=")) {
        // The window is opened first, so the runner has a window to own the box.
        OpenWindow();
        AnswerNextBox();
        throw Upp::Exc(mode.substr(4));
    }
}

} // namespace

int main(int argc, char** argv, char** envp)
{
    // The runner calls ProbeMain and then does what the tests check after it.
    return Upp::RunGuiApp(argc, argv, envp, ProbeMain);
}
