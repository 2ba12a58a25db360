#pragma once

#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

#include "cli/output/file_descriptor.h"

class TemporaryFile;

// Where the report goes, checked before the first run so that a
// measurement is never taken for a report that cannot be written.
class Destination {
public:
    // Standard output: open for writing, with room, and read by someone.
    static std::unique_ptr<Destination> standardOutput(bool closedAtStart, std::string &error);
    // A file, written whole or not at all, opened as a shell's '>' opens
    // it: the kernel follows the links and refuses what it would refuse the
    // shell. A regular file, or none yet, is replaced: the document goes to
    // a temporary file in that file's own folder, made at once so that a
    // folder that cannot be written to is known before the first run, which
    // is put on the disk and in the file's place at the end. Anything else
    // that stands there (a device, a FIFO, a socket) is opened now and
    // written through, as a shell's redirection writes through it; a FIFO
    // waits here for its reader.
    static std::unique_ptr<Destination> file(const std::string &name, std::string &error);

    ~Destination();
    Destination(const Destination &) = delete;
    Destination &operator=(const Destination &) = delete;

    bool isStandardOutput() const { return shownName.empty(); }

    // For a file: writes the document and puts it in place. Standard
    // output is written through the console, not here.
    bool writeWhole(const std::string &document, std::string &error);

private:
    Destination() = default;
    bool writeThrough(const std::string &document, std::string &error);
    std::string cannotWrite(const std::string &reason) const;
    void removeWhatWasMadeHere();

    std::string shownName;  // as given; empty for standard output
    // A regular file, or none yet: where it is, and what stood there.
    FileDescriptor folder;
    std::string entry;
    std::optional<struct stat> replaced;
    bool madeHere = false;  // made at the start at the end of a link, empty
    std::unique_ptr<TemporaryFile> temporary;
    FileDescriptor through;    // a device, FIFO or socket written through
    bool syncThrough = false;  // a block device holds what is written to it
    mode_t mode = 0644;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
    bool written = false;
};
