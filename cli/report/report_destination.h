#pragma once

#include <memory>
#include <optional>
#include <string>

// Whether standard output was closed when the program started. Called
// first of all: a file opened later would otherwise take its place and
// receive the report. A closed standard output is held open on /dev/null,
// so that it stays the closed one.
bool standardOutputWasClosed();

// Where the report goes, checked before the first run so that a
// measurement is never taken for a report that cannot be written.
class ReportDestination {
public:
    // Standard output: open for writing, with room, and read by someone.
    static std::unique_ptr<ReportDestination> standardOutput(bool closedAtStart, std::string &error);
    // A file, written whole or not at all: the document goes to a temporary
    // file in the same folder, which is flushed to disk and renamed to the
    // name at the end. The temporary file is made at once, so a folder that
    // cannot be written to is known before the first run.
    static std::unique_ptr<ReportDestination> file(const std::string &path, std::string &error);

    ~ReportDestination();
    ReportDestination(const ReportDestination &) = delete;
    ReportDestination &operator=(const ReportDestination &) = delete;

    bool isStandardOutput() const { return path.empty(); }

    // For a file: writes the document and renames it into place. Standard
    // output is written through the console, not here.
    bool writeWhole(const std::string &document, std::string &error);

private:
    ReportDestination() = default;

    std::string path;  // empty for standard output
    std::string temporaryPath;
    std::string shownName;
    int fd = -1;
    unsigned mode = 0644;
};
