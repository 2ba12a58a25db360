#include "cli/output/destination_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "cli/words/words.h"

namespace {

// The reason a file cannot be written, in the reader's language where the
// program has its own words for it.
std::string reasonOf(int error)
{
    return error == EISDIR ? words("Destination", "it is a folder") : std::strerror(error);
}

// As the kernel allows in one path (MAXSYMLINKS).
constexpr int MostLinks = 40;

// A folder to make or replace a file in: readable where it may be, so that
// a rename in it can be put on the disk; searchable at least.
FileDescriptor openFolder(int from, const std::string &path)
{
    FileDescriptor folder(openat(from, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() && errno == EACCES)
        folder = FileDescriptor(openat(from, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return folder;
}

// The folder and entry of the file the link in folder leads to, which the
// kernel has already opened as file: the links are read only to find where
// the file is, and the entry found must be that file.
bool findLinkedFile(OpenedDestination &destination, std::string &error)
{
    for (int links = 0; links < MostLinks; ++links) {
        char target[PATH_MAX];
        const ssize_t length = readlinkat(destination.folder.get(), destination.entry.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) {
            error = std::strerror(length < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        const std::string pointedAt(target, static_cast<std::size_t>(length));
        FileDescriptor folder = openFolder(destination.folder.get(), folderOfPath(pointedAt));
        if (!folder.isOpen()) {
            error = std::strerror(errno);
            return false;
        }
        destination.folder = std::move(folder);
        destination.entry = baseNameOfPath(pointedAt);
        struct stat status;
        if (destination.entry.empty() ||
            fstatat(destination.folder.get(), destination.entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            break;
        if (S_ISLNK(status.st_mode))
            continue;
        if (status.st_dev == destination.status.st_dev && status.st_ino == destination.status.st_ino)
            return true;
        break;
    }
    // The links changed while they were followed, or lead too far.
    error = std::strerror(ELOOP);
    return false;
}

// In a folder with the sticky bit, as /tmp, only the file's owner, the
// folder's and root may put another file in its place: known at the start,
// not after the runs.
bool mayReplace(const OpenedDestination &destination)
{
    struct stat folder;
    const uid_t user = geteuid();
    return fstat(destination.folder.get(), &folder) != 0 || !(folder.st_mode & S_ISVTX) || user == 0 ||
           destination.status.st_uid == user || folder.st_uid == user;
}

// Where a name leads, every link followed in user space: only to tell
// whether two names are one file, never to open one.
std::string followedPath(const std::string &name, std::optional<struct stat> &status)
{
    std::string path = name;
    for (int links = 0; links <= MostLinks; ++links) {
        struct stat found;
        if (lstat(path.c_str(), &found) != 0)
            return path;
        if (!S_ISLNK(found.st_mode)) {
            status = found;
            return path;
        }
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof target)
            return path;
        const std::string pointedAt(target, static_cast<std::size_t>(length));
        path = pointedAt.front() == '/' ? pointedAt : folderOfPath(path) + "/" + pointedAt;
    }
    return path;
}

// The folder with every link in it resolved, and the name, for a file that
// does not stand yet; the path as given where the folder cannot be resolved.
std::string canonicalPath(const std::string &path)
{
    char *folder = realpath(folderOfPath(path).c_str(), nullptr);
    if (!folder)
        return path;
    std::string canonical = std::string(folder) + "/" + baseNameOfPath(path);
    std::free(folder);
    return canonical;
}

}  // namespace

std::string folderOfPath(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOfPath(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<OpenedDestination> openDestination(const std::string &name, std::string &error)
{
    OpenedDestination destination;
    destination.entry = baseNameOfPath(name);
    if (destination.entry.empty()) {
        // "reports/": a folder, or the kernel's reason why not.
        const int fd = open(name.c_str(), O_WRONLY | O_CLOEXEC);
        error = reasonOf(fd == -1 ? errno : EISDIR);
        if (fd != -1)
            close(fd);
        return std::nullopt;
    }
    destination.folder = openFolder(AT_FDCWD, folderOfPath(name));
    if (!destination.folder.isOpen()) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    const int folder = destination.folder.get();
    const char *entry = destination.entry.c_str();
    struct stat standing;
    if (fstatat(folder, entry, &standing, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        return destination;
    }
    if (S_ISSOCK(standing.st_mode)) {
        destination.kind = OpenedDestination::Kind::Socket;
        return destination;
    }
    // The flags of a shell's '>', but for the truncation: a regular file is
    // replaced whole at the end, not emptied now. O_CREAT is what makes the
    // kernel refuse another user's FIFO or file in a shared folder; a link
    // is followed by the kernel alone, which may refuse it too.
    const bool link = S_ISLNK(standing.st_mode);
    struct stat linked;
    const bool ledNowhere = link && fstatat(folder, entry, &linked, 0) != 0 && errno == ENOENT;
    destination.file = FileDescriptor(
        openat(folder, entry, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC | (link ? 0 : O_NOFOLLOW), 0666));
    if (!destination.file.isOpen()) {
        if (link && errno == ENXIO) {
            destination.kind = OpenedDestination::Kind::Socket;
            return destination;
        }
        error = reasonOf(errno);
        return std::nullopt;
    }
    if (fstat(destination.file.get(), &destination.status) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(destination.status.st_mode)) {
        destination.kind = OpenedDestination::Kind::Through;
        destination.folder.reset();
        return destination;
    }
    destination.kind = OpenedDestination::Kind::Regular;
    destination.madeHere = ledNowhere;
    if (link && !findLinkedFile(destination, error)) {
        if (ledNowhere)
            unlinkat(destination.folder.get(), destination.entry.c_str(), 0);
        return std::nullopt;
    }
    if (!mayReplace(destination)) {
        error = std::strerror(EPERM);
        return std::nullopt;
    }
    return destination;
}

bool sameDestination(const std::string &first, const std::string &second)
{
    std::optional<struct stat> a, b;
    const std::string pathA = followedPath(first, a), pathB = followedPath(second, b);
    if (a && b)
        return a->st_dev == b->st_dev && a->st_ino == b->st_ino;
    return !a && !b && canonicalPath(pathA) == canonicalPath(pathB);
}

bool destinationIsOpenAs(const std::string &name, int fd)
{
    struct stat named, open;
    return stat(name.c_str(), &named) == 0 && fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}
