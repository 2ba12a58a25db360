/*
 * Carries command-line bytes into a QString and back without loss: valid UTF-8 becomes code
 * points, and each other byte becomes one of 128 lone surrogates from U+DC80. bytesFromArgument
 * turns those surrogates back into the bytes they stand for and re-encodes the rest as UTF-8. The
 * printable and shown forms convert back to bytes first, then escape them for a terminal.
 */
#include "cli/command_line/arguments.h"

#include "cli/output/outside_text.h"
#include "cli/output/utf8_text.h"

namespace {

constexpr char32_t FirstEscape = 0xDC80;

}  // namespace

QString argumentFromBytes(const std::string &bytes)
{
    QString text;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = utf8CharacterAt(data + at, bytes.size() - at, codePoint);
        if (length == 0) {
            // The byte's low seven bits are added to U+DC80: byte 0xFF gives U+DCFF.
            text += QChar(static_cast<char16_t>(FirstEscape + (data[at] & 0x7F)));
            // Only the one byte is escaped and decoding resumes at the next, so a broken sequence
            // costs just its own bytes.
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
            // 0x80 plus the offset from U+DC80: U+DCFF gives back byte 0xFF.
            bytes += static_cast<char>(0x80 + (unit - FirstEscape));
            continue;
        }
        // A high surrogate with a unit after it is converted together with that unit, so a
        // character beyond U+FFFF reaches toStdString whole; at then skips the second unit.
        const qsizetype length = argument[at].isHighSurrogate() && at + 1 < argument.size() ? 2 : 1;
        bytes += argument.mid(at, length).toStdString();
        at += length - 1;
    }
    return bytes;
}

std::string printableArgument(const QString &argument)
{
    return terminalText(bytesFromArgument(argument));
}

std::string shownArgument(const QString &argument)
{
    return cutTerminalText(bytesFromArgument(argument), ShownArgumentCharacters);
}

std::string printableText(const std::string &bytes)
{
    return terminalText(bytes);
}
