#include "QtStart.h"
#include "GuiApp.h"

#include <upp/core/Complain.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

namespace Upp {

namespace {

bool HasEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

QtMessageHandler previousHandler = nullptr;

// Installed only while QApplication is constructed: a fatal message there means
// the window system could not be started, and Qt would abort right after.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if(type == QtFatalMsg) {
        Complain("cannot open a display: " + Printable(message.section(u'\n', 0, 0).toStdString()));
        _exit(startFailure);
    }
    if(previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// Qt aborts when its platform plugin cannot connect, so the common case of
// no display at all is caught here first. QT_QPA_PLATFORM may list several
// candidates ("wayland;xcb"), each with options after ':'.
bool DisplayConfigured()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::string_view list = platform ? platform : "";
    bool anyCandidate = false;
    while(!list.empty()) {
        size_t end = list.find(';');
        std::string_view candidate = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        std::string_view name = candidate.substr(0, candidate.find(':'));
        if(name.empty())
            continue;
        anyCandidate = true;
        if(name == "xcb") {
            if(HasEnv("DISPLAY"))
                return true;
        }
        else if(name.starts_with("wayland")) {
            if(HasEnv("WAYLAND_DISPLAY"))
                return true;
        }
        else
            return true; // offscreen, minimal, vnc, eglfs...: Qt's to judge
    }
    return !anyCandidate && (HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY"));
}

std::unique_ptr<QApplication> StartQt(char* argv0)
{
    // Qt sees only the program's name, so no argument is taken as a Qt option.
    static int qtArgc = 1;
    static char* qtArgv[] = { argv0, nullptr };
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    auto app = std::make_unique<QApplication>(qtArgc, qtArgv);
    qInstallMessageHandler(previousHandler);
    return app;
}

} // namespace Upp
