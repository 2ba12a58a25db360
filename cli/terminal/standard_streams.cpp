#include "cli/terminal/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

bool holdIfClosed(int fd, int mode)
{
    if (fcntl(fd, F_GETFD) != -1)
        return false;
    // Taken in order, the lowest free number first: a closed fd is the one
    // open() gives.
    const int placeholder = open("/dev/null", mode);
    if (placeholder != -1 && placeholder != fd) {
        dup2(placeholder, fd);
        close(placeholder);
    }
    return true;
}

}  // namespace

StandardStreams holdClosedStandardStreams()
{
    StandardStreams streams;
    streams.inputClosed = holdIfClosed(STDIN_FILENO, O_RDONLY);
    streams.outputClosed = holdIfClosed(STDOUT_FILENO, O_WRONLY);
    streams.errorClosed = holdIfClosed(STDERR_FILENO, O_WRONLY);
    return streams;
}
