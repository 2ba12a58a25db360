/*
 * Checks where a report will go before measuring, and later writes the report there.
 * standardOutput only vets the descriptor already open. file opens the named path through
 * openDestination. For a socket, FIFO or device it keeps a descriptor to write through; for a
 * regular file, or none, it makes a temporary file in the same folder for writeWhole to fill and
 * put in place. writeWhole works once, and the destructor drops the temporary file and removes any
 * empty file made at the start that no document replaced.
 */
#include "cli/output/destination.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/output/destination_path.h"
#include "cli/output/temporary_file.h"
#include "cli/words/words.h"

namespace {

bool noRoomLeft(int fd)
{
    struct statvfs space;
    // When the filesystem cannot be queried, room is assumed, so this check never refuses a file
    // because of its own failure.
    if (fstatvfs(fd, &space) != 0)
        return false;
    // Root may write into the blocks kept back for it.
    return (geteuid() == 0 ? space.f_bfree : space.f_bavail) == 0;
}

// A character device is taken for /dev/full when its device number matches that node's. Writes to
// /dev/full fail for lack of space, so it is refused before any run.
bool isFullDevice(const struct stat &status)
{
    struct stat full;
    return S_ISCHR(status.st_mode) && stat("/dev/full", &full) == 0 && S_ISCHR(full.st_mode) &&
           status.st_rdev == full.st_rdev;
}

// A stream socket's listener, connected to as a file of the folder.
int connectedSocket(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating null, so a path exactly as long as sun_path is
    // refused too.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // On a failed connect, the socket is closed, but connect's errno is kept for the caller's
    // message. If socket() itself fails, its -1 and errno pass straight through.
    if (fd != -1 && connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Loops because write may take only part of the data. EINTR retries the write, and a write of zero
// bytes is reported as ENOSPC so that the caller always has an errno to show.
bool writeAll(int fd, const std::string &document)
{
    const char *data = document.data();
    std::size_t left = document.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::unique_ptr<Destination> Destination::standardOutput(bool closedAtStart, std::string &error)
{
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    struct stat status;
    // Besides closedAtStart from the caller, a failing F_GETFL or fstat also means descriptor 1 is
    // not open.
    if (closedAtStart || flags == -1 || fstat(STDOUT_FILENO, &status) != 0) {
        error = words("Destination", "standard output is closed");
        return nullptr;
    }
    if ((flags & O_ACCMODE) == O_RDONLY) {
        error = words("Destination", "standard output is not open for writing");
        return nullptr;
    }
    // Free space can be checked only on a regular file; other kinds are left to the write itself.
    if (isFullDevice(status) || (S_ISREG(status.st_mode) && noRoomLeft(STDOUT_FILENO))) {
        error = words("Destination", "no room left on standard output");
        return nullptr;
    }
    // A pipe or socket whose reader is gone reports POLLERR or POLLHUP at once, and a timeout of 0
    // keeps poll from waiting.
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
        pollfd out{STDOUT_FILENO, POLLOUT, 0};
        if (poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP))) {
            error = words("Destination", "nothing reads standard output");
            return nullptr;
        }
    }
    // An empty shownName marks standard output. Nothing is opened here, because the console writes
    // it.
    return std::unique_ptr<Destination>(new Destination);
}

std::unique_ptr<Destination> Destination::file(const std::string &name, std::string &error)
{
    std::unique_ptr<Destination> destination(new Destination);
    destination->shownName = name;
    std::string reason;
    std::optional<OpenedDestination> opened = openDestination(name, reason);
    if (!opened) {
        error = destination->cannotWrite(reason);
        return nullptr;
    }
    switch (opened->kind) {
    case OpenedDestination::Kind::Socket:
        // The socket is connected to by its name here, not taken from openDestination's result.
        destination->through = FileDescriptor(connectedSocket(name));
        if (!destination->through.isOpen()) {
            error = destination->cannotWrite(std::strerror(errno));
            return nullptr;
        }
        return destination;
    case OpenedDestination::Kind::Through:
        if (isFullDevice(opened->status)) {
            error = destination->cannotWrite(std::strerror(ENOSPC));
            return nullptr;
        }
        destination->through = std::move(opened->file);
        // Block devices get an fsync after the write, so the data is on the device before success
        // is reported.
        destination->syncThrough = S_ISBLK(opened->status.st_mode);
        return destination;
    case OpenedDestination::Kind::Regular:
        // The file keeps its mode, and its owner where the process may.
        destination->replaced = opened->status;
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
        destination->mode = opened->status.st_mode & 07777;
        destination->owner = opened->status.st_uid;
        destination->group = opened->status.st_gid;
        destination->madeHere = opened->madeHere;
        break;
    case OpenedDestination::Kind::Nothing: {
        // As a shell's redirection makes it: readable by others unless the
        // umask says otherwise.
        const mode_t mask = umask(0);
        umask(mask);
        destination->mode = 0666 & ~mask;
        break;
    }
    }
    destination->folder = std::move(opened->folder);
    destination->entry = opened->entry;
    // The empty file made at the start stays registered for removal on termination until
    // writeWhole or removeWhatWasMadeHere calls keepOnTermination.
    if (destination->madeHere)
        TemporaryFile::removeOnTermination(destination->folder.get(), destination->entry);
    destination->temporary = TemporaryFile::create(destination->folder.get(), destination->entry, reason);
    if (!destination->temporary) {
        error = destination->cannotWrite(reason);
        return nullptr;
    }
    // The room check goes through the temporary file's descriptor, so it tests the filesystem of
    // the folder the report will land in.
    if (noRoomLeft(destination->temporary->descriptor())) {
        error = destination->cannotWrite(std::strerror(ENOSPC));
        return nullptr;
    }
    return destination;
}

Destination::~Destination()
{
    // Drops any temporary file that writeWhole did not put in place.
    temporary.reset();
    removeWhatWasMadeHere();
}

// The empty file made at the end of a link, where no document replaced it.
void Destination::removeWhatWasMadeHere()
{
    if (!madeHere)
        return;
    madeHere = false;
    struct stat standing;
    // The entry is removed only if it is still the same empty file, matched by inode and device,
    // so a file put there in the meantime is left alone.
    if (fstatat(folder.get(), entry.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
        standing.st_ino == replaced->st_ino && standing.st_dev == replaced->st_dev && standing.st_size == 0)
        unlinkat(folder.get(), entry.c_str(), 0);
    // Whether or not it was removed, the entry comes off the termination list.
    TemporaryFile::keepOnTermination(folder.get(), entry);
}

std::string Destination::cannotWrite(const std::string &reason) const
{
    //: %2 is why: "it is a folder", or the system's words.
    return filled(words("Destination", "cannot write the report to %1: %2"), {shownName, reason});
}

bool Destination::writeWhole(const std::string &document, std::string &error)
{
    // A second call is refused even after a failed first one, since written is set before any
    // write.
    if (written) {
        error = filled(words("Destination", "the report to %1 was written already"), {shownName});
        return false;
    }
    written = true;
    if (through.isOpen())
        return writeThrough(document, error);
    std::string reason;
    if (!writeAll(temporary->descriptor(), document)) {
        error = cannotWrite(std::strerror(errno));
        temporary.reset();
        return false;
    }
    // replace gets the old file's status, or null where there was none, along with the mode, owner
    // and group to give the new file.
    const bool replacedWhole = temporary->replace(entry, replaced ? &*replaced : nullptr, mode, owner, group, reason);
    temporary.reset();
    if (!replacedWhole) {
        error = cannotWrite(reason);
        return false;
    }
    // Once the document has replaced the empty file made at the start, that file must no longer be
    // removed on termination.
    if (madeHere) {
        madeHere = false;
        TemporaryFile::keepOnTermination(folder.get(), entry);
    }
    return true;
}

bool Destination::writeThrough(const std::string &document, std::string &error)
{
    // errno is saved before close so that a write or fsync failure is reported instead of close's
    // errno. A close failure is reported only when the write succeeded.
    const bool whole = writeAll(through.get(), document) && (!syncThrough || fsync(through.get()) == 0);
    const int writeError = errno;
    const bool closed = close(through.release()) == 0;
    if (!whole || !closed) {
        error = cannotWrite(std::strerror(!whole ? writeError : errno));
        return false;
    }
    return true;
}
