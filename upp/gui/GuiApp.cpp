/*
 * Runs a GUI program in a fixed order. Qt must be up before the executable's own path and folder
 * can be read, and that folder is where translations load, where the export writes and where a
 * fatal error's log goes.
 */
#include "GuiApp.h"
#include "Panic.h"
#include "QtStart.h"

#include <upp/core/App.h>
#include <upp/core/Complain.h>
#include <upp/core/Exc.h>
#include <upp/core/PathName.h>
#include <upp/core/TranslationExport.h>
#include <upp/core/TranslationFiles.h>

#include <QApplication>
#include <QFile>

#include <memory>
#include <string>

extern char** environ;

namespace Upp {

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

int RunGuiApp(int argc, char** argv, char** envp, void (*mainFunction)())
{
    char fallbackName[] = "quorvel";
    // With no arguments or an empty argv[0], the fallback name is used for the program name and
    // for Qt.
    char* argv0 = argc > 0 && argv[0] && *argv[0] ? argv[0] : fallbackName;
    SetProgramName(WithoutExtension(FileName(argv0)));

    // 1. The GUI layer.
    if(!DisplayConfigured()) {
        Complain("cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
        return startFailure;
    }
    std::unique_ptr<QApplication> app = StartQt(argv0);
    // Paths come from Qt rather than argv[0], so they name the running executable wherever it was
    // started from.
    std::string exePath = LocalPath(QCoreApplication::applicationFilePath());
    std::string folder = LocalPath(QCoreApplication::applicationDirPath());
    std::string exeName = WithoutExtension(FileName(exePath));
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(exeName.c_str()));

    // 2. Command line and environment, kept for the layer.
    Vector<WString> args;
    for(int i = 1; i < argc; ++i)
        args.Add(ToUtf32(argv[i] ? argv[i] : ""));
    SetCommandLine(args);
    // A null envp falls back to the process environment.
    LoadEnvironment(envp ? envp : environ);

    // 3. Translations beside the executable.
    LoadTranslationFiles(folder);

    // 4. The layer's own option; no window is shown.
    if(ExportRequested(argc, argv))
        return ExportTranslations(folder, exeName + ".tr") ? 0 : startFailure;

    // 5. The main function.
    try {
        mainFunction();
    }
    catch(const ExitExc&) {
    }
    catch(const Exc& e) {
        Panic(e, folder + "/" + exeName + ".log");
    }

    // 6. Shut-down; windows that delete themselves on close go now.
    QApplication::closeAllWindows();
    // Windows closed with deferred deletion are destroyed here while QApplication still exists;
    // app.reset then ends Qt before the exit code is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();

    // 7.
    return GetExitCode();
}

} // namespace Upp
