/*
 * Runs a program as a child process for whole-process tests. The constructor builds argv and the
 * environment before fork, so after fork the child only redirects descriptors, sets limits,
 * optionally drops to nobody and calls execve. Output goes to two anonymous temporary files shared
 * with the parent and read back once the child has ended. Wait polls against a deadline, kills the
 * child's whole process group on timeout and sets pid to -1. The destructor kills the group only
 * when pid is still positive, that is when Wait was never called. TempFolder and the small file
 * helpers serve the same tests.
 */
#include "child_process.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Used as both the group id and the user id when dropping privileges.
constexpr uid_t nobodyId = 65534;

// Changes are applied in order, the QT_QPA_PLATFORM default first and then options.env, so a later
// entry for the same name wins. Each change first erases every inherited "NAME=" entry and then
// adds the new value, so nullopt leaves the variable unset; for example {"QT_QPA_PLATFORM",
// nullopt} removes the default.
std::vector<std::string> ChildEnvironment(const ChildOptions& options)
{
    std::vector<std::pair<std::string, std::optional<std::string>>> changes = {{"QT_QPA_PLATFORM", "offscreen"}};
    changes.insert(changes.end(), options.env.begin(), options.env.end());
    std::vector<std::string> env;
    for(char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for(const auto& [name, value] : changes) {
        std::erase_if(env, [&name](const std::string& entry) { return entry.starts_with(name + "="); });
        if(value)
            env.push_back(name + "=" + *value);
    }
    return env;
}

// The child wrote through a descriptor that shares this file's offset, which now sits at the end,
// so the file is rewound before reading from the start.
std::string ReadAll(FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    size_t n;
    while((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    return text;
}

// The pointers address the strings' own buffers, so texts must stay unchanged until execve. The
// trailing null terminates the array as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for(std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const fs::path& program, const ChildOptions& options)
{
    // argv[0] is also the path given to execve, which does no PATH search, so program must name
    // the file itself.
    std::vector<std::string> argTexts = {program.string()};
    argTexts.insert(argTexts.end(), options.args.begin(), options.args.end());
    std::vector<std::string> envTexts = ChildEnvironment(options);
    std::vector<char*> argv = Pointers(argTexts);
    std::vector<char*> envp = Pointers(envTexts);
    // Only an effective root can change user and group; for anyone else, asNobody is ignored.
    bool dropToNobody = options.asNobody && geteuid() == 0;

    // Created before fork so the child inherits them; the files have no name and disappear when
    // closed.
    out = std::tmpfile();
    err = std::tmpfile();
    if(!out || !err)
        throw std::runtime_error("tmpfile failed");

    // The deadline is counted from before fork, so timeoutMs covers start-up as well.
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
    pid = fork();
    if(pid < 0)
        throw std::runtime_error("fork failed");
    if(pid == 0) {
        // Only async-signal-safe calls from here on.
        setpgid(0, 0);
        int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        dup2(fileno(out), 1);
        dup2(fileno(err), 2);
        // Core size 0 for the child only.
        rlimit noCore = {0, 0}; // an expected abort leaves no core file
        setrlimit(RLIMIT_CORE, &noCore);
        // Supplementary groups and the group are dropped before the user, since after setuid the
        // process could no longer change them. Exit code 126 marks a failed drop, and 127 a failed
        // execve.
        if(dropToNobody && (setgroups(0, nullptr) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0))
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        // _exit rather than exit, so the parent's copied stdio buffers and exit handlers do not
        // run a second time in the child.
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    // A positive pid means the child has not been reaped by Wait.
    if(pid > 0) {
        // Kills the whole group, then reaps the child so that no zombie is left.
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if(out)
        std::fclose(out);
    if(err)
        std::fclose(err);
}

ChildResult ChildProcess::Wait()
{
    ChildResult result;
    int status = 0;
    // WNOHANG returns 0 while the child runs; with a 10 ms sleep between polls, the timeout is
    // detected at most about 10 ms late.
    while(waitpid(pid, &status, WNOHANG) == 0) {
        if(std::chrono::steady_clock::now() >= deadline) {
            result.timedOut = true;
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Reaped, or killed and reaped, so the destructor must not signal this pid again.
    pid = -1;
    // On timeout, the status fields keep their defaults: exited false, exitCode -1 and signal 0.
    if(!result.timedOut) {
        result.exited = WIFEXITED(status);
        result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    // Read only after the child has ended, so all of its output is in the files.
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    return result;
}

ChildResult RunChild(const fs::path& program, const ChildOptions& options)
{
    // The temporary ChildProcess is destroyed after Wait, which closes both files; its pid is
    // already -1, so nothing is killed.
    return ChildProcess(program, options).Wait();
}

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X's with a unique suffix and creates the folder for the owner only;
    // the permissions are then widened to rwxr-xr-x, so other users, such as nobody, can read and
    // enter the folder but not write in it.
    std::string pattern = "/tmp/quorvel-runner-XXXXXX";
    if(!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path = pattern;
    fs::permissions(path, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
}

TempFolder::~TempFolder()
{
    // Every error is ignored, so the destructor never throws.
    std::error_code ignored;
    // A test may have made a folder read-only.
    for(auto it = fs::recursive_directory_iterator(path, ignored); it != fs::recursive_directory_iterator(); it.increment(ignored))
        if(it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    // The iterator visits only the contents, so the top folder is handled separately.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path, ignored);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    // The stream is unchecked, so a path that cannot be opened is silently left unwritten.
    std::ofstream(path, std::ios::binary) << text;
}

fs::path CopyProgram(const fs::path& program, const fs::path& folder)
{
    fs::path copy = folder / program.filename();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    // rwxr-xr-x, so a child run as nobody can still execute the copy.
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return copy;
}


bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string Describe(const ChildResult& r)
{
    // The cases are tested in this order: a timeout is reported before the other fields, which
    // keep their defaults on timeout, and a normal exit is reported before a signal.
    std::string end = r.timedOut ? "still running at its time limit, then killed"
                      : r.exited ? "exited with code " + std::to_string(r.exitCode)
                      : r.signal ? "ended by signal " + std::to_string(r.signal) + " (" + strsignal(r.signal) + ")"
                                 : "ended in an unknown way";
    return end + "\n--- stdout\n" + r.out + "--- stderr\n" + r.err;
}
