#include "cli/compare/report_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/words/words.h"

namespace {

std::string tooLarge()
{
    return filled(words("ReportReader", "too large: a report is at most %1 MiB"),
                  {std::to_string(LargestReportBytes >> 20)});
}

std::string cannotRead(int error)
{
    return filled(words("ReportReader", "cannot read: %1"), {std::strerror(error)});
}

// Up to the limit and one byte more, so that a larger input is known
// without reading it all. A descriptor left non-blocking by whoever opened
// it is waited on.
bool readUpToTheLimit(int fd, std::string &text, std::string &error)
{
    constexpr std::size_t Chunk = 64 << 10;
    for (;;) {
        const std::size_t room = LargestReportBytes + 1 - text.size();
        const std::size_t before = text.size();
        text.resize(before + std::min(Chunk, room));
        const ssize_t got = read(fd, text.data() + before, text.size() - before);
        text.resize(before + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd readable{fd, POLLIN, 0};
            poll(&readable, 1, -1);
            continue;
        }
        if (got < 0) {
            error = cannotRead(errno);
            return false;
        }
        if (text.size() > LargestReportBytes) {
            error = tooLarge();
            return false;
        }
        if (got == 0)
            return true;
    }
}

}  // namespace

std::optional<ReportFile> readReportFile(const std::string &name, bool standardInputClosed, std::string &error)
{
    const bool standardInput = name == "-";
    if (standardInput && standardInputClosed) {
        error = words("ReportReader", "cannot read: standard input is closed");
        return std::nullopt;
    }
    // A FIFO waits here for its writer; a signal ends the wait.
    const int fd = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd == -1) {
        error = cannotRead(errno);
        return std::nullopt;
    }
    ReportFile file;
    struct stat status;
    bool read = true;
    if (fstat(fd, &status) == 0) {
        file.identity =
            std::make_pair(static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino));
        // A sparse file of many GB is refused without reading a byte.
        if (S_ISREG(status.st_mode) && static_cast<std::uint64_t>(status.st_size) > LargestReportBytes) {
            error = tooLarge();
            read = false;
        } else if (S_ISDIR(status.st_mode)) {
            error = cannotRead(EISDIR);
            read = false;
        }
    }
    if (read)
        read = readUpToTheLimit(fd, file.text, error);
    if (!standardInput)
        close(fd);
    if (!read)
        return std::nullopt;
    return file;
}
