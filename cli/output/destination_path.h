#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

#include "cli/output/file_descriptor.h"

// What a file name given for a document leads to, opened as a shell's
// redirection opens it: the kernel follows the links, so that its checks of
// links, FIFOs and files in shared folders (fs.protected_symlinks,
// protected_fifos, protected_regular) refuse what they would refuse a
// shell's '>'.
struct OpenedDestination {
    enum class Kind {
        Nothing,  // nothing stands at the name yet
        Regular,  // a regular file, to be replaced in its own folder
        Through,  // a device or a FIFO, written through
        Socket,   // a socket's listener, connected to by the name
    };
    Kind kind = Kind::Nothing;
    // Nothing and Regular: the folder that holds the file's entry, and the
    // entry's name, links followed, so that the file is made or replaced
    // there and nowhere else.
    FileDescriptor folder;
    std::string entry;
    // Regular: the file opened; Through: the descriptor written through.
    FileDescriptor file;
    struct stat status {};
    // The open made the file, at the end of a link that led nowhere, as
    // '>' makes it; it is removed again if no document reaches it.
    bool madeHere = false;
};

// None, with the reason in error (an errno text), where the name cannot be
// opened for writing: a folder that cannot be searched, a link that the
// kernel will not follow, a file that may not be written.
std::optional<OpenedDestination> openDestination(const std::string &name, std::string &error);

// Whether two names lead to one file: the same device and inode where it
// stands, the same folder and name where it does not stand yet.
bool sameDestination(const std::string &first, const std::string &second);

// Whether the name leads to the file already open as fd.
bool destinationIsOpenAs(const std::string &name, int fd);

// "reports/a.json": "reports" and "a.json"; "a.json": "." and "a.json".
std::string folderOfPath(const std::string &path);
std::string baseNameOfPath(const std::string &path);
