#include "GuiApp.h"

#include <upp/core/App.h>
#include <upp/core/Exc.h>
#include <upp/core/Lang.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace Upp {

namespace {

constexpr int startFailure = 1;
constexpr off_t maxTranslationFileSize = 16 << 20;

std::string programName = "quorvel"; // prefix of our lines on stderr

// Keeps a stderr line one line, whatever a file name holds.
std::string Printable(std::string_view text)
{
    std::string out(text);
    for(char& c : out)
        if(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

void Complain(const std::string& what)
{
    std::string line = programName + ": " + what + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

std::string FileName(std::string_view path)
{
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A leading dot starts a hidden name, not an extension.
std::string WithoutExtension(std::string_view name)
{
    size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool HasEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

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

bool WriteAll(int fd, std::string_view data)
{
    while(!data.empty()) {
        ssize_t n = write(fd, data.data(), data.size());
        if(n < 0) {
            if(errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Opens nothing but regular files (a FIFO would block, a device could react)
// and never reads more than the size limit.
bool ReadTranslationFile(const std::string& path, std::string& text, std::string& reason)
{
    struct stat info;
    if(stat(path.c_str(), &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if(!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    if(info.st_size > maxTranslationFileSize) {
        reason = "larger than 16 MiB";
        return false;
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if(fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode); // it may have been swapped since stat
    if(!ok)
        reason = "not a regular file";
    text.clear();
    char buffer[65536];
    while(ok) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if(n < 0 && errno == EINTR)
            continue;
        if(n < 0) {
            reason = std::strerror(errno);
            ok = false;
        }
        else if(n == 0)
            break;
        else if(text.size() + static_cast<size_t>(n) > static_cast<size_t>(maxTranslationFileSize)) {
            reason = "larger than 16 MiB";
            ok = false;
        }
        else
            text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return ok;
}

// Each file loads whole or not at all; a bad one is reported and skipped.
void LoadTranslationFiles(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if(!dir) {
        Complain("cannot list the translation files in " + Printable(folder) + ": " + std::strerror(errno));
        return;
    }
    std::vector<std::string> names;
    while(dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if(name.ends_with(".tr"))
            names.emplace_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());

    for(const std::string& name : names) {
        std::string path = folder + "/" + name;
        std::string text, reason;
        String error;
        if(!ReadTranslationFile(path, text, reason))
            Complain("skipped translation file " + Printable(path) + ": " + reason);
        else if(!LoadTranslations(String(std::move(text)), &error))
            Complain("skipped translation file " + Printable(path) + ": " + Printable(error.ToStd()));
    }
}

bool ExportRequested(int argc, char** argv)
{
    for(int i = 1; i < argc; ++i)
        if(argv[i] && std::strcmp(argv[i], "--export-tr") == 0)
            return true;
    return false;
}

// Writes a temporary file beside the target and renames it over the target,
// so the target is either the old file or the whole new one. A symlink at the
// target is replaced, not written through.
bool ReplaceFile(const std::string& folder, const std::string& name, std::string_view data, std::string& error)
{
    std::string target = folder + "/" + name;
    std::string temp;
    int fd = -1;
    for(int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + name + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if(fd < 0 && errno != EEXIST)
            break;
    }
    if(fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int failure = 0;
    if(!WriteAll(fd, data) || fsync(fd) != 0)
        failure = errno;
    if(close(fd) != 0 && !failure)
        failure = errno;
    if(!failure && rename(temp.c_str(), target.c_str()) != 0)
        failure = errno;
    if(failure) {
        unlink(temp.c_str());
        error = std::strerror(failure);
        return false;
    }
    return true;
}

int ExportTranslations(const std::string& folder, const std::string& name)
{
    std::string error;
    if(!ReplaceFile(folder, name, SaveTranslations().View(), error)) {
        Complain("cannot write the translation file " + Printable(folder + "/" + name) + ": " + error);
        return startFailure;
    }
    return 0;
}

// The line goes out in one write so that appends of other processes cannot
// split it.
bool AppendLine(const std::string& path, std::string_view line, std::string& error)
{
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if(fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, line);
    int failure = errno;
    if(close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if(!ok)
        error = std::strerror(failure);
    return ok;
}

[[noreturn]] void Panic(const String& message, const std::string& logPath)
{
    std::string error;
    if(!AppendLine(logPath, "****************** PANIC: " + message.ToStd() + "\n", error))
        Complain("cannot write the log " + Printable(logPath) + " (" + error + "); PANIC: " + message.ToStd());

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fatal error"), QString::fromUtf8(message.Begin(), message.GetLength()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // a message is never markup
    box.exec();

    std::fflush(nullptr);
    std::abort();
}

} // namespace

int RunGuiApp(int argc, char** argv, char** envp, void (*mainFunction)())
{
    char fallbackName[] = "quorvel";
    char* argv0 = argc > 0 && argv[0] && *argv[0] ? argv[0] : fallbackName;
    programName = WithoutExtension(FileName(argv0));

    // 1. The GUI layer.
    if(!DisplayConfigured()) {
        Complain("cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
        return startFailure;
    }
    std::unique_ptr<QApplication> app = StartQt(argv0);
    std::string exePath = LocalPath(QCoreApplication::applicationFilePath());
    std::string folder = LocalPath(QCoreApplication::applicationDirPath());
    std::string exeName = WithoutExtension(FileName(exePath));
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(exeName.c_str()));

    // 2. Command line and environment, kept for the layer.
    Vector<WString> args;
    for(int i = 1; i < argc; ++i)
        args.Add(ToUtf32(argv[i] ? argv[i] : ""));
    SetCommandLine(args);
    LoadEnvironment(envp ? envp : environ);

    // 3. Translations beside the executable.
    LoadTranslationFiles(folder);

    // 4. The layer's own option; no window is shown.
    if(ExportRequested(argc, argv))
        return ExportTranslations(folder, exeName + ".tr");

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();

    // 7.
    return GetExitCode();
}

} // namespace Upp
