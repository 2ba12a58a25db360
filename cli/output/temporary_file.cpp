#include "cli/output/temporary_file.h"

#include <climits>
#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "cli/words/words.h"

namespace {

// Every name the process made and still has, by folder, for a signal that
// ends it.
std::mutex registryMutex;
std::set<std::pair<int, std::string>> &registry()
{
    static std::set<std::pair<int, std::string>> names;
    return names;
}

// ".NAME.XXXXXX", the name cut so that the whole fits in a folder's entry.
std::string hiddenNameBeside(const std::string &name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6] = {};
    if (getrandom(random, sizeof random, 0) != sizeof random)
        for (unsigned char &byte : random)
            byte = static_cast<unsigned char>(std::rand());
    std::string hidden = "." + name.substr(0, NAME_MAX - 8) + ".";
    for (unsigned char byte : random)
        hidden += letters[byte % (sizeof letters - 1)];
    return hidden;
}

// The rename is on the disk once its folder is; a folder open only for
// searching cannot be synced, and a file system may not sync folders.
bool syncFolder(int folder)
{
    return fsync(folder) == 0 || errno == EINVAL || errno == EBADF;
}

bool isStill(int folder, const std::string &name, const struct stat &replaced)
{
    struct stat standing;
    return fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(standing.st_mode) &&
           standing.st_dev == replaced.st_dev && standing.st_ino == replaced.st_ino;
}

// Gives the file of no name a name in the folder: by its descriptor where
// the process may (root may), through /proc elsewhere.
bool linkUnnamed(int file, int folder, const std::string &name)
{
    if (linkat(file, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    return linkat(AT_FDCWD, path.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Where a file system cannot rename without replacing, a second name given
// and the first taken away does the same.
bool renameWithoutReplacing(int folder, const std::string &from, const std::string &to)
{
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL || linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return false;
    unlinkat(folder, from.c_str(), 0);
    return true;
}

}  // namespace

std::unique_ptr<TemporaryFile> TemporaryFile::create(int folder, const std::string &name, std::string &error)
{
    FileDescriptor own(fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!own.isOpen()) {
        error = std::strerror(errno);
        return nullptr;
    }
    FileDescriptor unnamed(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (unnamed.isOpen())
        return std::unique_ptr<TemporaryFile>(new TemporaryFile(std::move(own), std::move(unnamed), {}));
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Made and registered at once: a signal between the two would leave it.
    std::lock_guard lock(registryMutex);
    for (;;) {
        const std::string hidden = hiddenNameBeside(name);
        FileDescriptor named(
            openat(folder, hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (named.isOpen()) {
            registry().emplace(own.get(), hidden);
            return std::unique_ptr<TemporaryFile>(new TemporaryFile(std::move(own), std::move(named), hidden));
        }
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return nullptr;
        }
    }
}

TemporaryFile::~TemporaryFile()
{
    removeHidden();
}

void TemporaryFile::removeHidden()
{
    file.reset();
    if (hiddenName.empty())
        return;
    std::lock_guard lock(registryMutex);
    unlinkat(folder.get(), hiddenName.c_str(), 0);
    registry().erase({folder.get(), hiddenName});
    hiddenName.clear();
}

bool TemporaryFile::replace(const std::string &name, const struct stat *replaced, mode_t mode, uid_t owner, gid_t group,
                            std::string &error)
{
    // The owner is kept where the process may keep it, as root may; a user
    // becomes the owner of what they replace, as with any editor.
    [[maybe_unused]] const int owned = fchown(file.get(), owner, group);
    if (fchmod(file.get(), mode) != 0 || fsync(file.get()) != 0 || !putInPlace(name, replaced, error)) {
        if (error.empty())
            error = std::strerror(errno);
        removeHidden();
        return false;
    }
    if (!syncFolder(folder.get())) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool TemporaryFile::putInPlace(const std::string &name, const struct stat *replaced, std::string &error)
{
    std::lock_guard lock(registryMutex);
    if (hiddenName.empty()) {
        if (!replaced) {
            // Where nothing stands yet, the file takes its name in one step
            // and never over what came to stand there meanwhile.
            if (!linkUnnamed(file.get(), folder.get(), name))
                return false;
            const int fd = file.release();
            if (close(fd) != 0) {
                error = std::strerror(errno);
                unlinkat(folder.get(), name.c_str(), 0);
                return false;
            }
            return true;
        }
        for (;;) {
            const std::string hidden = hiddenNameBeside(name);
            if (linkUnnamed(file.get(), folder.get(), hidden)) {
                hiddenName = hidden;
                registry().emplace(folder.get(), hidden);
                break;
            }
            if (errno != EEXIST)
                return false;
        }
    }
    const int fd = file.release();
    if (close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // Only over the file that was opened at the start: what another user
    // put in its place meanwhile is left alone.
    if (replaced && !isStill(folder.get(), name, *replaced)) {
        error = words("Destination", "another file was put in its place meanwhile");
        return false;
    }
    if (replaced ? renameat(folder.get(), hiddenName.c_str(), folder.get(), name.c_str()) != 0
                 : !renameWithoutReplacing(folder.get(), hiddenName, name))
        return false;
    registry().erase({folder.get(), hiddenName});
    hiddenName.clear();
    return true;
}

void TemporaryFile::removeOnTermination(int folder, const std::string &name)
{
    std::lock_guard lock(registryMutex);
    registry().emplace(folder, name);
}

void TemporaryFile::keepOnTermination(int folder, const std::string &name)
{
    std::lock_guard lock(registryMutex);
    registry().erase({folder, name});
}

void TemporaryFile::removeEveryTemporaryFile()
{
    std::lock_guard lock(registryMutex);
    for (const auto &[folder, name] : registry())
        unlinkat(folder, name.c_str(), 0);
    registry().clear();
}
