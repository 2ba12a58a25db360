#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>

// The width the texts for people written to the descriptor are wrapped to:
// its terminal's (DefaultTextWidth where the terminal gives none); no limit
// off a terminal.
std::size_t textWidthOf(int descriptor);

// Standard output and standard error, shared by the measuring thread, the
// progress thread and the signal thread: a line is written whole, and the
// progress line is wiped before anything else is written over it. The
// progress line is drawn where the cursor is and wiped by going back over
// its own columns, so that it never erases what another program wrote.
// What people read (the lines, the texts and the warnings) is wrapped at
// blanks to the width of the terminal it goes to (wrappedText).
class Console {
public:
    // How long a signal waits for a write under way to end. A write that
    // takes longer is blocked (a pipe that nobody reads), and the signal
    // ends the program without it.
    static constexpr std::chrono::milliseconds WriteGrace{200};

    // A line on standard output, flushed at once so that the runs ended so
    // far are out when the program is interrupted.
    void printLine(const std::string &line);
    // A whole document for people on standard output, in one piece,
    // wrapped: the help, a report of --format text.
    void printText(const std::string &text);
    // A whole document for programs on standard output, in one piece, as
    // it is: JSON, CSV, a completion script.
    void printDocument(const std::string &text);
    // A message on standard error, wrapped.
    void warn(const std::string &line);

    // Redraws the one progress line on standard error.
    void showProgress(const std::string &line);
    void clearProgress();

    // Wipes the progress line and ends the process at once; nothing else is
    // written after it. A write blocked for longer than WriteGrace is left
    // as it is.
    [[noreturn]] void exitNow(int code);

    // Standard output was closed when the program started: nothing written
    // to it reaches anyone.
    void outputClosedAtStart();
    // Whether everything written reached standard output.
    bool outputFailed();

private:
    void wipeProgress();

    std::timed_mutex mutex;
    // How many columns the progress line took where it was drawn: the
    // ones it may wipe.
    std::size_t progressColumns = 0;
    bool outputClosed = false;
};
