#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// What a fuzz target holds of every input: a fault aborts, so that
// libFuzzer keeps the input that found it.
inline void require(bool holds, const char *what, const std::string &shown)
{
    if (holds)
        return;
    std::fprintf(stderr, "FAIL: %s: %s\n", what, shown.c_str());
    std::abort();
}
