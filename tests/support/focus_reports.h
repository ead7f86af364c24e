#pragma once
// The window system's reports of which window has the focus, held back while
// one of these lives, as from a window manager that has not acted yet; the
// test hands them on, or not, when it likes. Qt activates a window only when
// such a report comes (on the offscreen platform, as it shows the window or
// is asked to activate it).
#include <QPointer>
#include <QWindow>
#include <vector>

class FocusReports {
public:
    FocusReports(); // holds every report from now on
    ~FocusReports(); // drops what it holds and stops holding
    FocusReports(const FocusReports&) = delete;
    FocusReports& operator=(const FocusReports&) = delete;

    // Stops holding and queues what it held, in order, for the next event
    // turn. Reports on windows that no longer exist are dropped, as Qt's X11
    // platform drops whatever the server says of a window it has destroyed.
    void Deliver();
    // Stops holding, dropping what it held: the window manager never acted on it.
    void Drop();
    // How many reports it holds.
    size_t HeldCount() const { return held.size(); }

    // Queues the report that no window of the program has the focus, as when
    // it falls to the screen's root with no window manager to give it on.
    static void FocusToNoWindow();

private:
    class Handler;
    struct Report {
        QPointer<QWindow> window;
        bool toNoWindow;
        Qt::FocusReason reason;
    };
    Handler* handler;
    std::vector<Report> held;
};
