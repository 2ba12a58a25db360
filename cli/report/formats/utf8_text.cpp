/*
 * Repairs invalid UTF-8 by a round trip through QString, and counts code points by skipping each
 * byte of the form 10xxxxxx.
 */
#include "cli/report/formats/utf8_text.h"

#include <QString>

std::string validUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::size_t shownLength(const std::string &text)
{
    std::size_t length = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++length;
    return length;
}
