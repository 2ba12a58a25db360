/*
 * Repairs text to valid UTF-8 through Qt's decoder, and decodes one strict UTF-8 character at a
 * time by hand.
 */
#include "cli/output/utf8_text.h"

#include <QString>

std::string validUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::size_t utf8CharacterAt(const unsigned char *bytes, std::size_t available, char32_t &codePoint)
{
    const unsigned char lead = bytes[0];
    std::size_t length;
    char32_t smallest;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // From C3 A9: lead 3, then (3 << 6) | 0x29 gives 0xE9 with length 2.
        length = 2, smallest = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, codePoint = lead & 0x07;
    } else {
        // A continuation byte (10xxxxxx) or a lead of F8 and up begins no character.
        return 0;
    }
    if (length > available)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), surrogates and code points above
    // U+10FFFF.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}
