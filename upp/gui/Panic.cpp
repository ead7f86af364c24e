/*
 * Logs the fatal message, falling back to Complain, then shows a blocking critical box over the
 * active window and aborts once the box is dismissed.
 */
#include "Panic.h"

#include <upp/core/Complain.h>
#include <upp/core/FileWrite.h>

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace Upp {

void Panic(const String& message, const std::string& logPath)
{
    std::string error;
    if(!AppendLine(logPath, "****************** PANIC: " + message.ToStd() + "\n", error))
        Complain("cannot write the log " + Printable(logPath) + " (" + error + "); PANIC: " + Printable(message.ToStd()));

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fatal error"), QString::fromUtf8(message.Begin(), message.GetLength()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // a message is never markup
    box.exec();

    // Flushes every open C stream so buffered output reaches its files; abort need not flush them.
    std::fflush(nullptr);
    std::abort();
}

} // namespace Upp
