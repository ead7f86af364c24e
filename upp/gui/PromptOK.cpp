/*
 * Shows an information box with a translated OK button and a beep. When a test hook is set, it
 * passes the caption, text and icon name to the hook and shows no box.
 */
#include "PromptOK.h"

#include "Activation.h"
#include "QtText.h"

#include <upp/core/Lang.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace Upp {

namespace {

PromptHook& Hook()
{
    static PromptHook hook;
    return hook;
}

} // namespace

void SetPromptHook(PromptHook hook)
{
    Hook() = std::move(hook);
}

void PromptOK(const String& text)
{
    QString caption = QCoreApplication::applicationName();
    if(Hook()) {
        Hook()(StringFromQString(caption), text, "information");
        return;
    }
    // QPointer becomes null if the owner window is destroyed while the box runs, so activation is
    // never handed to a freed window.
    QPointer<QWidget> owner = QApplication::activeWindow();
    {
        QMessageBox box(QMessageBox::Information, caption, QStringFromString(text), QMessageBox::NoButton, owner);
        box.setTextFormat(Qt::PlainText);
        box.addButton(QStringFromString(t_("OK")), QMessageBox::AcceptRole);
        QApplication::beep();
        box.exec();
    }
    GiveActivationBack(owner);
}

} // namespace Upp
