/*
 * Holds back window-activation events from Qt's window-system queue while a FocusReports lives.
 * The constructor installs a Handler that records each activation as a Report in the shared held
 * vector and passes every other event on. Deliver takes the held reports, removes the handler
 * through Drop and queues them again.
 */
#include "focus_reports.h"

#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

using Queued = QWindowSystemInterface::AsynchronousDelivery;

class FocusReports::Handler : public QWindowSystemEventHandler {
public:
    explicit Handler(std::vector<Report>& held) : held(held) {}

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if(event->type != QWindowSystemInterfacePrivate::ActivatedWindow)
            return QWindowSystemEventHandler::sendEvent(event);
        auto* activated = static_cast<QWindowSystemInterfacePrivate::ActivatedWindowEvent*>(event);
        // toNoWindow is recorded now because at delivery a null pointer could also mean the window
        // was destroyed since, which Deliver must drop.
        held.push_back({activated->activated, activated->activated.isNull(), activated->reason});
        return true;
    }

private:
    std::vector<Report>& held;
};

FocusReports::FocusReports() : handler(new Handler(held))
{
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(handler);
}

FocusReports::~FocusReports()
{
    Drop();
}

void FocusReports::Drop()
{
    if(handler) {
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(handler);
        delete handler;
        handler = nullptr;
    }
    held.clear();
}

void FocusReports::Deliver()
{
    std::vector<Report> reports = std::move(held);
    // Moved out first, since Drop clears held; the handler must be gone before re-queuing, or it
    // would catch these reports again.
    Drop();
    for(const Report& r : reports) {
        if(r.toNoWindow)
            QWindowSystemInterface::handleWindowActivated<Queued>(nullptr, r.reason);
        else if(r.window)
            QWindowSystemInterface::handleWindowActivated<Queued>(r.window, r.reason);
    }
}

void FocusReports::FocusToNoWindow()
{
    QWindowSystemInterface::handleWindowActivated<Queued>(nullptr, Qt::ActiveWindowFocusReason);
}
