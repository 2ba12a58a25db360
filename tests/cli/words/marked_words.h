#pragma once

#include <string>

#include "cli/words/words.h"

// While one lives, every text looked up comes back in a language of its
// own: behind a Cyrillic mark, "ру:", with %n filled in as Qt fills it. A
// text that reaches what scripts read shows by its mark, and a column
// padded by bytes rather than characters by its ragged edge.
class MarkedWords {
public:
    MarkedWords() { installWordsLookup(marked); }
    ~MarkedWords() { installWordsLookup(nullptr); }
    MarkedWords(const MarkedWords &) = delete;
    MarkedWords &operator=(const MarkedWords &) = delete;

    static constexpr const char *Mark = "ру:";

private:
    static std::string marked(const char *, const char *text, const char *, int count)
    {
        std::string translated = std::string(Mark) + text;
        if (count >= 0)
            for (std::size_t at = translated.find("%n"); at != std::string::npos; at = translated.find("%n", at))
                translated.replace(at, 2, std::to_string(count));
        return translated;
    }
};
