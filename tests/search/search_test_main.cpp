#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>
#include <cstring>

namespace {

// The offscreen platform warns on every raise of a window; keep the output readable.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if(type == QtWarningMsg && message.startsWith("This plugin does not support"))
        return;
    fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(QuietOffscreenNotes);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
