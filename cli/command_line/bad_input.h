#pragma once

#include <stdexcept>
#include <string>

// A command line, or an input it names, that the program cannot take: it
// says so in one line on standard error and exits 2. The message says what
// is wrong and what is allowed.
class BadInput : public std::runtime_error {
public:
    explicit BadInput(const std::string &message) : std::runtime_error(message) {}
};
