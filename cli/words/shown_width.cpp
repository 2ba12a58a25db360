/*
 * Counts and cuts UTF-8 text by characters, telling the first byte of a character from its
 * continuation bytes, those of the form 10xxxxxx.
 */
#include "cli/words/shown_width.h"

namespace {

// The bytes after the first of a character.
bool continues(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t shownWidth(const std::string &text)
{
    std::size_t width = 0;
    for (char byte : text)
        width += continues(byte) ? 0 : 1;
    return width;
}

std::string cutToWidth(const std::string &text, std::size_t width)
{
    std::size_t shown = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continues(text[at]))
            continue;
        // Cuts before the first character past the width, so its continuation bytes leave with it.
        if (shown == width)
            return text.substr(0, at);
        ++shown;
    }
    return text;
}
