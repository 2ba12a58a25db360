#include "cli/output/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

namespace {

// Every temporary file of the process, for a signal that ends it.
std::mutex registryMutex;
std::set<std::string> &registry()
{
    static std::set<std::string> paths;
    return paths;
}

std::string folderOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is on the disk once its folder is.
bool syncFolderOf(const std::string &path)
{
    const int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder == -1)
        return false;
    const bool synced = fsync(folder) == 0 || errno == EINVAL;
    close(folder);
    return synced;
}

}  // namespace

std::unique_ptr<TemporaryFile> TemporaryFile::create(const std::string &folder, const std::string &name,
                                                     std::string &error)
{
    std::string pattern = folder + "/." + name + ".XXXXXX";
    // Made and registered at once: a signal between the two would leave it.
    std::lock_guard lock(registryMutex);
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd == -1) {
        error = std::strerror(errno);
        return nullptr;
    }
    registry().insert(pattern);
    return std::unique_ptr<TemporaryFile>(new TemporaryFile(fd, pattern));
}

TemporaryFile::~TemporaryFile()
{
    remove();
}

void TemporaryFile::remove()
{
    if (fd == -1)
        return;
    close(fd);
    fd = -1;
    std::lock_guard lock(registryMutex);
    unlink(path.c_str());
    registry().erase(path);
}

bool TemporaryFile::replace(const std::string &destination, mode_t mode, uid_t owner, gid_t group,
                            std::string &error)
{
    // The owner is kept where the process may keep it, as root may; a user
    // becomes the owner of what they replace, as with any editor.
    [[maybe_unused]] const int owned = fchown(fd, owner, group);
    const bool flushed = fchmod(fd, mode) == 0 && fsync(fd) == 0;
    const int flushError = errno;
    const bool closed = close(fd) == 0;
    const int closeError = errno;
    fd = -1;
    std::lock_guard lock(registryMutex);
    if (!flushed || !closed || rename(path.c_str(), destination.c_str()) != 0) {
        error = std::strerror(!flushed ? flushError : !closed ? closeError : errno);
        unlink(path.c_str());
        registry().erase(path);
        return false;
    }
    registry().erase(path);
    if (!syncFolderOf(destination)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void TemporaryFile::removeEveryTemporaryFile()
{
    std::lock_guard lock(registryMutex);
    for (const std::string &path : registry())
        unlink(path.c_str());
    registry().clear();
}
