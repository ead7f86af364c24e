#include "FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace Upp {

namespace {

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

} // namespace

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

// O_APPEND puts every write at the end of the file; a short write is carried
// on with the rest of the line.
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

} // namespace Upp
