/*
 * Lists a folder's ".tr" files, reads each one after checking its type and size, and hands its
 * whole text to LoadTranslations. Files load in sorted name order. A file that fails to read or to
 * parse is reported and skipped, and the next one is still tried.
 */
#include "TranslationFiles.h"
#include "Complain.h"
#include "Lang.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Upp {

namespace {

// Opens nothing but regular files (a FIFO would block, a device could react)
// and never reads more than the size limit.
bool ReadTranslationFile(const std::string& path, std::string& text, std::string& reason)
{
    struct stat info;
    // The type and size are checked before opening, so a FIFO or device is never opened and an
    // oversized file is never read.
    if(stat(path.c_str(), &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if(!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    if(static_cast<unsigned long long>(info.st_size) > maxTranslationFileSize) {
        reason = TranslationFileTooLarge();
        return false;
    }
    // O_NONBLOCK keeps open from blocking should the path have become a FIFO since stat, O_NOCTTY
    // keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out
    // of child processes.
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
        else if(text.size() + static_cast<size_t>(n) > maxTranslationFileSize) {
            reason = TranslationFileTooLarge();
            ok = false;
        }
        else
            text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return ok;
}

} // namespace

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
    // readdir gives entries in no set order; sorting makes the load order, and so which file's
    // entry wins, the same on every run.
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

} // namespace Upp
