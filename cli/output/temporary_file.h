#pragma once

#include <memory>
#include <string>
#include <sys/stat.h>

#include "cli/output/file_descriptor.h"

// A file made in the folder of the one it is to replace, put in its place
// once it is whole and on the disk, and gone on every other way out: a
// failure, its destruction, or removeEveryTemporaryFile() when a signal ends
// the process before any destructor runs.
class TemporaryFile {
public:
    // Of no name (O_TMPFILE) where the file system allows, so that nothing
    // is left of it however the process ends; elsewhere hidden and with no
    // known suffix (".NAME.XXXXXX"), so that readers of the folder (a
    // collector of *.prom files) never take it for a document. Made at once,
    // so that a folder that cannot be written to is known at the start.
    static std::unique_ptr<TemporaryFile> create(int folder, const std::string &name, std::string &error);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int descriptor() const { return file.get(); }

    // Gives the file the mode (and, where the process may, the owner), puts
    // it on the disk and in the folder as name: over the file replaced,
    // which must still be the one that stands there, or where replaced is
    // none, where nothing stands yet. On a fault, says why in error (an
    // errno text) and removes the file.
    bool replace(const std::string &name, const struct stat *replaced, mode_t mode, uid_t owner, gid_t group,
                 std::string &error);

    // A file the process made at the start in place of a document it has not
    // written yet, removed with the temporary files by a signal.
    static void removeOnTermination(int folder, const std::string &name);
    static void keepOnTermination(int folder, const std::string &name);

    // Removes every temporary file the process still has: for a signal
    // thread that ends the process at once.
    static void removeEveryTemporaryFile();

private:
    TemporaryFile(FileDescriptor folder, FileDescriptor file, std::string hiddenName)
        : folder(std::move(folder)), file(std::move(file)), hiddenName(std::move(hiddenName))
    {
    }
    bool putInPlace(const std::string &name, const struct stat *replaced, std::string &error);
    void removeHidden();

    FileDescriptor folder;
    FileDescriptor file;
    std::string hiddenName;  // empty while the file has no name
};
