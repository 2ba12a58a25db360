#include "cli/command_line/arguments.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char32_t FirstEscape = 0xDC80;
constexpr int ShownCharacters = 40;

// The length of the UTF-8 character at the start of the bytes, or 0 where
// none starts.
std::size_t utf8Length(const unsigned char *bytes, std::size_t available, char32_t &codePoint)
{
    const unsigned char lead = bytes[0];
    std::size_t length;
    char32_t smallest;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (length > available)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

QString argumentFromBytes(const std::string &bytes)
{
    QString text;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = utf8Length(data + at, bytes.size() - at, codePoint);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(FirstEscape + (data[at] & 0x7F)));
            ++at;
            continue;
        }
        text += QString::fromUcs4(&codePoint, 1);
        at += length;
    }
    return text;
}

QStringList argumentsFromBytes(const std::vector<std::string> &arguments)
{
    QStringList list;
    for (const std::string &argument : arguments)
        list.append(argumentFromBytes(argument));
    return list;
}

std::string bytesFromArgument(const QString &argument)
{
    std::string bytes;
    for (qsizetype at = 0; at < argument.size(); ++at) {
        const char16_t unit = argument[at].unicode();
        if (unit >= FirstEscape && unit <= FirstEscape + 0x7F) {
            bytes += static_cast<char>(0x80 + (unit - FirstEscape));
            continue;
        }
        const qsizetype length = argument[at].isHighSurrogate() && at + 1 < argument.size() ? 2 : 1;
        bytes += argument.mid(at, length).toStdString();
        at += length - 1;
    }
    return bytes;
}

namespace {

// A character's escape, where it needs one: a byte that is not UTF-8 (kept
// as a lone surrogate), a C0 control or DEL, or a C1 control, which some
// terminals obey as ESC sequences (written as its UTF-8 bytes).
bool appendEscape(std::string &shown, char32_t character)
{
    char escape[12];
    if (character >= FirstEscape && character <= FirstEscape + 0x7F)
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(0x80 + (character - FirstEscape)));
    else if (character < 0x20 || character == 0x7F)
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(character));
    else if (character >= 0x80 && character <= 0x9F)
        std::snprintf(escape, sizeof escape, "\\xC2\\x%02X", static_cast<unsigned>(character));
    else
        return false;
    shown += escape;
    return true;
}

std::string escapedArgument(const QString &argument, int maxCharacters)
{
    std::string shown;
    int characters = 0;
    for (qsizetype at = 0; at < argument.size(); ++at, ++characters) {
        if (characters == maxCharacters) {
            shown += "... (" + std::to_string(bytesFromArgument(argument).size()) + " bytes)";
            break;
        }
        if (!appendEscape(shown, argument[at].unicode())) {
            const qsizetype length = argument[at].isHighSurrogate() && at + 1 < argument.size() ? 2 : 1;
            shown += argument.mid(at, length).toStdString();
            at += length - 1;
        }
    }
    return shown;
}

}  // namespace

std::string printableArgument(const QString &argument)
{
    return escapedArgument(argument, -1);
}

std::string shownArgument(const QString &argument)
{
    return escapedArgument(argument, ShownCharacters);
}

// As printableArgument(argumentFromBytes(bytes)) writes it, in one pass over
// the bytes with no QString between, each stretch that needs no escape
// copied whole: a report's text may be 32 MiB.
std::string printableText(const std::string &bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t plain = 0;  // where the stretch not yet copied starts
    for (std::size_t at = 0; at < bytes.size();) {
        if (data[at] >= 0x20 && data[at] < 0x7F) {
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = utf8Length(data + at, bytes.size() - at, codePoint);
        const char32_t character = length == 0 ? FirstEscape + (data[at] & 0x7F) : codePoint;
        std::string escape;
        if (appendEscape(escape, character)) {
            shown.append(bytes, plain, at - plain);
            shown += escape;
            plain = at + std::max<std::size_t>(length, 1);
        }
        at += std::max<std::size_t>(length, 1);
    }
    shown.append(bytes, plain, bytes.size() - plain);
    return shown;
}
