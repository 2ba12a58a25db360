/*
 * Opens the place a report goes and writes the report there in one piece. For standard output, it
 * checks at the start that the output is open for writing, has room and still has a reader, so
 * that a report that takes long to make is not lost at its end. For a file, the report goes into a
 * hidden temporary file in the same folder. That file is renamed over the target only after a
 * complete write, a change of mode and an fsync, so readers see either the old file or the whole
 * new one. The destructor removes a temporary file that was never completed.
 */
#include "cli/report/report_destination.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// If fstatvfs fails, this answers that there is room, so a file system it cannot query never stops
// the report.
bool noRoomLeft(int fd)
{
    struct statvfs space;
    if (fstatvfs(fd, &space) != 0)
        return false;
    // Root may write into the blocks kept back for it.
    return (geteuid() == 0 ? space.f_bfree : space.f_bavail) == 0;
}

// Writes to /dev/full always fail. Matching it by device number also catches another name for the
// same device.
bool isFullDevice(const struct stat &status)
{
    struct stat full;
    return S_ISCHR(status.st_mode) && stat("/dev/full", &full) == 0 && S_ISCHR(full.st_mode) &&
           status.st_rdev == full.st_rdev;
}

// "out/a.prom" gives "out", "a.prom" gives ".", and "/a.prom" gives "/".
std::string folderOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A closed descriptor 1 could be taken by a later open, and the report would then go to that file.
// Putting /dev/null there keeps descriptor 1 taken, and the true result tells the caller to refuse
// standard output.
bool standardOutputWasClosed()
{
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1)
        return false;
    const int placeholder = open("/dev/null", O_WRONLY);
    // open takes the lowest free descriptor, which is often 1 itself, so the dup2 is needed only
    // when a lower one was free too.
    if (placeholder != -1 && placeholder != STDOUT_FILENO) {
        dup2(placeholder, STDOUT_FILENO);
        close(placeholder);
    }
    return true;
}

std::unique_ptr<ReportDestination> ReportDestination::standardOutput(bool closedAtStart, std::string &error)
{
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    struct stat status;
    // closedAtStart carries the result of standardOutputWasClosed, since descriptor 1 is by now
    // open on /dev/null and would pass the other tests.
    if (closedAtStart || flags == -1 || fstat(STDOUT_FILENO, &status) != 0) {
        error = "standard output is closed";
        return nullptr;
    }
    if ((flags & O_ACCMODE) == O_RDONLY) {
        error = "standard output is not open for writing";
        return nullptr;
    }
    // Free space is checked only for a regular file; a pipe or a terminal has no such limit.
    if (isFullDevice(status) || (S_ISREG(status.st_mode) && noRoomLeft(STDOUT_FILENO))) {
        error = "no room left on standard output";
        return nullptr;
    }
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
        // The zero timeout makes this a check, not a wait. POLLERR or POLLHUP means the reading
        // end is gone.
        pollfd out{STDOUT_FILENO, POLLOUT, 0};
        if (poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP))) {
            error = "nothing reads standard output";
            return nullptr;
        }
    }
    std::unique_ptr<ReportDestination> destination(new ReportDestination);
    destination->shownName = "standard output";
    return destination;
}

std::unique_ptr<ReportDestination> ReportDestination::file(const std::string &path, std::string &error)
{
    std::unique_ptr<ReportDestination> destination(new ReportDestination);
    destination->path = path;
    destination->shownName = path;
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        error = "cannot write the report to " + path + ": it is a folder";
        return nullptr;
    }
    // The temporary name is hidden and ends in no known suffix, so readers
    // of the folder (a collector of *.prom files) never take it for a report.
    std::string pattern = folderOf(path) + "/." + baseNameOf(path) + ".XXXXXX";
    // mkstemp replaces the XXXXXX in pattern in place. Keeping the file in the target's folder
    // keeps the later rename on one file system.
    destination->fd = mkstemp(pattern.data());
    if (destination->fd == -1) {
        error = "cannot write the report to " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    destination->temporaryPath = pattern;
    // Returning null here lets the destructor close and unlink the temporary file, since fd and
    // temporaryPath are already set.
    if (noRoomLeft(destination->fd)) {
        error = "cannot write the report to " + path + ": " + std::strerror(ENOSPC);
        return nullptr;
    }
    // As a file made by a shell redirection: readable by others unless the
    // umask says otherwise.
    const mode_t mask = umask(0);
    umask(mask);
    destination->mode = 0666 & ~mask;
    return destination;
}

ReportDestination::~ReportDestination()
{
    if (fd != -1) {
        close(fd);
        unlink(temporaryPath.c_str());
    }
}

bool ReportDestination::writeWhole(const std::string &document, std::string &error)
{
    // fd is -1 after a completed write, so a second call fails instead of writing twice.
    if (fd == -1) {
        error = "the report to " + shownName + " was written already";
        return false;
    }
    const char *data = document.data();
    std::size_t left = document.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        // A write cut short by a signal is retried with the same bytes.
        if (written < 0 && errno == EINTR)
            continue;
        // A zero-byte write with bytes still left counts as a failure, so the loop cannot spin.
        if (written <= 0) {
            error = "cannot write the report to " + shownName + ": " + std::strerror(errno);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // mkstemp creates the file readable by its owner only, so the mode is set before the file
    // becomes visible under its own name.
    const bool flushed = fchmod(fd, mode) == 0 && fsync(fd) == 0;
    // errno is saved before close can change it, so the message names the error of fchmod or
    // fsync.
    const int flushError = errno;
    const bool closed = close(fd) == 0;
    // Set before the checks, so neither the destructor nor a second call closes the descriptor
    // again.
    fd = -1;
    if (!flushed || !closed) {
        error = "cannot write the report to " + shownName + ": " + std::strerror(flushed ? errno : flushError);
        unlink(temporaryPath.c_str());
        return false;
    }
    // rename replaces the target in one step, so a reader never sees a partial report.
    if (rename(temporaryPath.c_str(), path.c_str()) != 0) {
        error = "cannot write the report to " + shownName + ": " + std::strerror(errno);
        unlink(temporaryPath.c_str());
        return false;
    }
    return true;
}
