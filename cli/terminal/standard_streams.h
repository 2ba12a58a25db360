#pragma once

// Which of standard input, output and error were closed when the program
// started. Called first of all: a file opened later would otherwise take
// the closed one's number, and a report read as standard input, or a
// message written to standard error, would be that file. Each closed one
// is held open on /dev/null, so that it stays the closed one.
struct StandardStreams {
    bool inputClosed = false;
    bool outputClosed = false;
    bool errorClosed = false;
};

StandardStreams holdClosedStandardStreams();
