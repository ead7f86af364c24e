/*
 * Gives the benchmark its own memory figures from /proc/self and glibc's mallinfo2, finds its
 * executable and the files beside it, and runs a child whose standard output comes back through a
 * pipe as key=value pairs. Each call reads its source afresh, and no state is kept between calls.
 */
#include "process_tools.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace bench {

bool ResetPeakResident()
{
    // "5" resets VmHWM to the current resident size (Linux 4.0 and later).
    int fd = open("/proc/self/clear_refs", O_WRONLY);
    if(fd < 0)
        return false;
    bool done = write(fd, "5", 1) == 1;
    close(fd);
    return done;
}

long StatusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon keeps a key from matching a longer key that begins with it.
    const std::string prefix = std::string(key) + ":";
    // rfind at 0 tests for the prefix only; strtol skips the spaces after the colon and stops at "
    // kB", so "VmRSS:   1234 kB" gives 1234.
    while(std::getline(in, line))
        if(line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

std::int64_t HeapInUse()
{
    struct mallinfo2 info = mallinfo2();
    // Small blocks in use plus mmapped blocks, so large allocations count too.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::string SelfPath()
{
    char path[4096];
    // readlink writes no terminating zero, so n alone bounds the text; -1 or 0 gives an empty
    // path.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

std::string BesidesSelf(const std::string& name)
{
    std::string self = SelfPath();
    size_t slash = self.rfind('/');
    // For example "/opt/b/quorvel_bench" and "x" give "/opt/b/x"; with no slash the bare name is
    // returned.
    return slash == std::string::npos ? name : self.substr(0, slash + 1) + name;
}

std::map<std::string, std::string> RunChild(const std::string& path, const std::vector<std::string>& args)
{
    std::map<std::string, std::string> figures;
    int pipefd[2];
    if(pipe(pipefd) != 0)
        return figures;
    pid_t pid = fork();
    if(pid < 0) {
        close(pipefd[0]);
        close(pipefd[1]);
        return figures;
    }
    if(pid == 0) {
        // Only the duplicated descriptor stays open in the child, so once the child exits the
        // parent's read sees end of file.
        dup2(pipefd[1], STDOUT_FILENO);
        close(pipefd[0]);
        close(pipefd[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for(const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv returns only on failure; exit code 127 then makes the parent give an empty map.
        execv(path.c_str(), argv.data());
        std::fprintf(stderr, "cannot run %s: %s\n", path.c_str(), std::strerror(errno));
        _exit(127);
    }
    // The parent must close its write end, or read would never see end of file.
    close(pipefd[1]);
    std::string output;
    char buffer[4096];
    ssize_t n;
    // Draining the pipe before waitpid keeps a child with long output from blocking on a full
    // pipe.
    while((n = read(pipefd[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal or a nonzero exit discards any output already read.
    if(!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return figures;
    std::istringstream lines(output);
    std::string line;
    while(std::getline(lines, line)) {
        // Splitting at the first "=" lets a value contain "="; lines without one are skipped, and
        // a repeated key keeps its last value.
        size_t eq = line.find('=');
        if(eq != std::string::npos)
            figures[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return figures;
}

} // namespace bench
