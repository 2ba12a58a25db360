#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

// A file made beside the one it is to replace, renamed over it once it is
// whole and on the disk, and removed on every other way out: a failure, its
// destruction, or removeEveryTemporaryFile() when a signal ends the process
// before any destructor runs.
class TemporaryFile {
public:
    // In the folder, hidden and with no known suffix (".NAME.XXXXXX"), so
    // that readers of the folder (a collector of *.prom files) never take it
    // for a report.
    static std::unique_ptr<TemporaryFile> create(const std::string &folder, const std::string &name,
                                                 std::string &error);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int descriptor() const { return fd; }

    // Gives the file the mode (and, where the process may, the owner), puts
    // it on the disk, renames it to path and puts the rename on the disk.
    // On a fault, says why in error (an errno text) and removes the file.
    bool replace(const std::string &path, mode_t mode, uid_t owner, gid_t group, std::string &error);

    // Removes every temporary file the process still has: for a signal
    // thread that ends the process at once.
    static void removeEveryTemporaryFile();

private:
    TemporaryFile(int fd, std::string path) : fd(fd), path(std::move(path)) {}
    void remove();

    int fd;
    std::string path;
};
