/*
 * Wraps a top-level QWidget whose close events are routed back to the TopWindow, which refuses
 * them while disabled. Run nests a QEventLoop and keeps the outer one, so nested runs unwind in
 * order. Close and the destructor exit the innermost loop. Flags, size limits and geometry are
 * applied to the widget again whenever the matching setting changes.
 */
#include "TopWindow.h"

#include "QtText.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace Upp {

class TopWindow::Widget : public QWidget {
public:
    explicit Widget(TopWindow* owner) : QWidget(nullptr, Qt::Window), owner(owner) {}
    // Called from the TopWindow destructor, so later close events are accepted without calling
    // back into it.
    void Detach() { owner = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps the window open; with no owner, the close goes through.
        if(owner && !owner->CloseRequest())
            event->ignore();
        else
            event->accept();
    }

private:
    TopWindow* owner;
};

TopWindow::TopWindow() : Ctrl(new Widget(this))
{
    ApplyFlags();
}

TopWindow::~TopWindow()
{
    // If the window is destroyed during its own run, this ends that run's loop.
    if(loop)
        loop->exit(0);
    if(auto* w = static_cast<Widget*>(GetWidget()))
        w->Detach();
}

void TopWindow::ApplyFlags()
{
    // The title and close box are always present; CustomizeWindowHint makes Qt show only the
    // buttons named here.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if(minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if(maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    QWidget* w = GetWidget();
    bool shown = w->isVisible();
    w->setWindowFlags(flags);
    if(shown) // setWindowFlags hides a shown window
        w->show();
}

TopWindow& TopWindow::Title(const String& title)
{
    GetWidget()->setWindowTitle(QStringFromString(title));
    return *this;
}

String TopWindow::GetTitle() const
{
    return StringFromQString(GetWidget()->windowTitle());
}

TopWindow& TopWindow::MinimizeBox(bool b)
{
    minimizeBox = b;
    ApplyFlags();
    return *this;
}

TopWindow& TopWindow::MaximizeBox(bool b)
{
    maximizeBox = b;
    ApplyFlags();
    return *this;
}

TopWindow& TopWindow::Sizeable(bool b)
{
    sizeable = b;
    QWidget* w = GetWidget();
    // Turning sizing on restores the stored minimum and lifts the maximum that setFixedSize left;
    // turning it off freezes the current size.
    if(sizeable) {
        w->setMinimumSize(minSize.cx, minSize.cy);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    else
        w->setFixedSize(w->size());
    return *this;
}

void TopWindow::SetMinSize(Size sz)
{
    minSize = sz;
    GetWidget()->setMinimumSize(sz.cx, sz.cy);
}

void TopWindow::SetRect(const Rect& r)
{
    rect = r;
    QWidget* w = GetWidget();
    // A fixed-size window takes the new size as its fixed size, so its old limits do not clamp the
    // new geometry.
    if(!sizeable)
        w->setFixedSize(r.Width(), r.Height());
    // A hidden window at (0, 0) is only resized, which leaves its position for Open to centre.
    if(w->isVisible() || r.TopLeft() != Point(0, 0))
        w->setGeometry(r.left, r.top, r.Width(), r.Height());
    else
        w->resize(r.Width(), r.Height());
    // A hidden widget gets its resize event only when shown; place the controls now.
    LayoutChildren();
}

void TopWindow::Open()
{
    QWidget* w = GetWidget();
    if(w->isVisible())
        return;
    // Example: a 1200 x 900 window on a 1920 x 1040 area starting at (0, 0) is placed at (360,
    // 70).
    if(rect.TopLeft() == Point(0, 0)) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if(screen) {
            QRect area = screen->availableGeometry();
            Size sz(std::min(w->width(), area.width()), std::min(w->height(), area.height()));
            w->setGeometry(area.x() + (area.width() - sz.cx) / 2, area.y() + (area.height() - sz.cy) / 2,
                           sz.cx, sz.cy);
        }
    }
    w->show();
    w->activateWindow();
}

bool TopWindow::IsOpen() const
{
    return GetWidget()->isVisible();
}

void TopWindow::Run(bool appmodal)
{
    QWidget* w = GetWidget();
    // Modality is set only while the window is hidden, because Qt applies it when the window is
    // shown; it is cleared after the run.
    if(appmodal && !w->isVisible())
        w->setWindowModality(Qt::ApplicationModal);
    Open();
    QEventLoop runLoop;
    // The outer loop is restored afterwards, so a Close during an inner run ends only that run.
    QEventLoop* outer = loop;
    loop = &runLoop;
    runLoop.exec();
    loop = outer;
    if(appmodal)
        w->setWindowModality(Qt::NonModal);
}

bool TopWindow::CloseRequest()
{
    // A disabled window refuses the close request and stays open.
    if(!IsEnabled())
        return false;
    Close();
    return true;
}

void TopWindow::Close()
{
    // Hiding alone does not end a run; the innermost loop must be exited.
    if(loop)
        loop->exit(0);
    GetWidget()->hide();
}

} // namespace Upp
