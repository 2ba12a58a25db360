#include "cli/output/destination_path.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// As the kernel allows in one path (MAXSYMLINKS).
constexpr int MostLinks = 40;

// The folder with every link in it resolved, and the name, for a file that
// does not stand yet; the path as given where the folder cannot be resolved.
std::string canonicalPath(const DestinationPath &destination)
{
    char *folder = realpath(folderOfPath(destination.path).c_str(), nullptr);
    if (!folder)
        return destination.path;
    std::string path = std::string(folder) + "/" + baseNameOfPath(destination.path);
    std::free(folder);
    return path;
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

std::optional<DestinationPath> followDestination(const std::string &name, std::string &error)
{
    DestinationPath destination{name, std::nullopt};
    for (int links = 0;; ++links) {
        struct stat status;
        if (lstat(destination.path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return destination;
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode)) {
            destination.status = status;
            return destination;
        }
        if (links == MostLinks) {
            error = std::strerror(ELOOP);
            return std::nullopt;
        }
        char target[PATH_MAX];
        const ssize_t length = readlink(destination.path.c_str(), target, sizeof target);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof target) {
            error = std::strerror(length < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        const std::string pointedAt(target, static_cast<std::size_t>(length));
        destination.path = pointedAt.front() == '/' ? pointedAt : folderOfPath(destination.path) + "/" + pointedAt;
    }
}

bool sameDestination(const std::string &first, const std::string &second)
{
    std::string error;
    const auto a = followDestination(first, error), b = followDestination(second, error);
    if (!a || !b)
        return first == second;
    if (a->status && b->status)
        return a->status->st_dev == b->status->st_dev && a->status->st_ino == b->status->st_ino;
    return !a->status && !b->status && canonicalPath(*a) == canonicalPath(*b);
}

bool destinationIsOpenAs(const std::string &name, int fd)
{
    std::string error;
    struct stat open;
    const auto destination = followDestination(name, error);
    return destination && destination->status && fstat(fd, &open) == 0 &&
           destination->status->st_dev == open.st_dev && destination->status->st_ino == open.st_ino;
}
