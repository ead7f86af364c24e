// Runs the GoogleTest suites inside a QApplication, on the offscreen platform
// unless the environment names another.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The offscreen platform warns on every raise of a window; keep the output readable.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if(type == QtWarningMsg && message.startsWith("This plugin does not support"))
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    if(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreenNotes);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
