#include "cli/output/outside_text.h"

#include <charconv>
#include <cstdio>

#include "cli/output/markup_document.h"
#include "cli/output/utf8_text.h"

namespace {

// One character of a text, or one byte that is not UTF-8 (length 0).
struct Character {
    std::string bytes;
    char32_t codePoint = 0;
    bool valid = false;
};

// A byte that is not UTF-8 moves the loop on by just one, so it never swallows the bytes after it.
template <class Each> void forEachCharacter(const std::string &text, Each each)
{
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        Character c;
        const std::size_t length = utf8CharacterAt(data + at, text.size() - at, c.codePoint);
        c.valid = length > 0;
        c.bytes = text.substr(at, c.valid ? length : 1);
        at += c.bytes.size();
        each(c);
    }
}

bool isControl(char32_t codePoint)
{
    // Covers the C0 controls, tab and line feed among them, DEL and the C1 range.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

std::string hexBytes(const std::string &bytes)
{
    std::string shown;
    for (unsigned char byte : bytes) {
        char escape[5];
        // Five bytes hold "\xNN" and the terminator: byte 0x1B is written as "\x1B".
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
        shown += escape;
    }
    return shown;
}

// The character as a terminal may be given it.
std::string shown(const Character &c)
{
    // The whole sequence is shown in hex, so U+202E is shown as "\xE2\x80\xAE".
    if (!c.valid || isControl(c.codePoint) || isBidiControl(c.codePoint))
        return hexBytes(c.bytes);
    return c.bytes;
}

std::string withLineEndsAsBlanks(const std::string &text)
{
    // oneLine runs first, so line ends become blanks rather than \x0A.
    return terminalText(oneLine(text));
}

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Whether AsciiDoc could read a formatting mark in the text: the mark
// doubled anywhere (unconstrained), or one that can open (after the start
// or a character of no word, before one that is not blank) with one that
// can close after it (after one that is not blank, before the end or a
// character of no word).
bool holdsAsciidocPair(const std::string &text, char mark)
{
    // In "a *b* c", the first star opens (a blank before it, a letter after) and the second closes
    // (a letter before, a blank after). In "2 * 3", the star has blanks on both sides and opens
    // nothing.
    bool opened = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != mark)
            continue;
        if (i + 1 < text.size() && text[i + 1] == mark)
            return true;
        const bool afterWord = i > 0 && isAsciiAlnum(text[i - 1]);
        const bool beforeWord = i + 1 < text.size() && isAsciiAlnum(text[i + 1]);
        const bool afterBlank = i == 0 || isBlank(text[i - 1]);
        const bool beforeBlank = i + 1 == text.size() || isBlank(text[i + 1]);
        if (opened && !afterBlank && !beforeWord)
            return true;
        opened = opened || (!afterWord && !beforeBlank);
    }
    return false;
}

bool needsAsciidocPassthrough(const std::string &text)
{
    // Any one of these characters alone sends the text through a passthrough.
    if (text.find_first_of("{[<\\^~&`") != std::string::npos)
        return true;
    for (const char *sequence : {"--", "...", "->", "=>", "(C)", "(R)", "(TM)", "://", "((", "$$"})
        if (text.find(sequence) != std::string::npos)
            return true;
    for (char mark : {'*', '_', '#', '+'})
        if (holdsAsciidocPair(text, mark))
            return true;
    // " +" at a line's end breaks the line; a@b.c is a link.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, " +") == 0)
        return true;
    // An '@' counts only when it has a non-blank character on both sides: "a@b" does, "a @ b" and
    // "@b" do not.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
        if (at > 0 && at + 1 < text.size() && !isBlank(text[at - 1]) && !isBlank(text[at + 1]))
            return true;
    return false;
}

bool isNumber(const std::string &text)
{
    // from_chars takes no leading '+', so it is skipped here: "+5" is a number, while "+" alone
    // leaves an empty range and is not.
    const char *first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0), *last = text.data() + text.size();
    double value;
    const auto [end, error] = std::from_chars(first, last, value);
    return first != last && error == std::errc() && end == last;
}

}  // namespace

bool isBidiControl(char32_t codePoint)
{
    // Covers the embeddings and overrides, the isolates, the left-to-right and right-to-left marks
    // and the Arabic letter mark.
    return (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069) ||
           codePoint == 0x200E || codePoint == 0x200F || codePoint == 0x061C;
}

// In one pass over the bytes, each stretch that needs no escape copied
// whole: a text read from a report may be 32 MiB.
std::string terminalText(const std::string &text)
{
    std::string result;
    result.reserve(text.size());
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    std::size_t plain = 0;  // where the stretch not yet copied starts
    for (std::size_t at = 0; at < text.size();) {
        // Printable ASCII stays in the plain stretch without being decoded.
        if (data[at] >= 0x20 && data[at] < 0x7F) {
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = utf8CharacterAt(data + at, text.size() - at, codePoint);
        const std::size_t taken = length > 0 ? length : 1;
        // Tab and line feed are controls here too, so they come out as "\x09" and "\x0A"; a valid
        // non-control character stays in the plain stretch.
        if (length == 0 || isControl(codePoint) || isBidiControl(codePoint)) {
            result.append(text, plain, at - plain);
            result += hexBytes(text.substr(at, taken));
            plain = at + taken;
        }
        at += taken;
    }
    result.append(text, plain, text.size() - plain);
    return result;
}

std::string cutTerminalText(const std::string &text, std::size_t characters)
{
    std::string result;
    std::size_t count = 0;
    bool cut = false;
    forEachCharacter(text, [&](const Character &c) {
        if (cut)
            return;
        // cut is set only when a character exists past the limit, so a text of exactly that length
        // is not marked. "abcdef" at 3 gives "abc... (6 bytes)", the count being of the whole
        // text's bytes. An escaped byte counts as one character though it is shown as four.
        if (count == characters) {
            cut = true;
            return;
        }
        result += shown(c);
        ++count;
    });
    return cut ? result + "... (" + std::to_string(text.size()) + " bytes)" : result;
}

std::string longWordsCut(const std::string &text, std::size_t characters)
{
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // Splits on single blanks and cuts each word on its own, so runs of blanks survive as
        // empty words: "aaaa bb" at 2 gives "aa... (4 bytes) bb".
        const std::size_t blank = text.find(' ', at);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        result += cutTerminalText(text.substr(at, end - at), characters);
        if (blank == std::string::npos)
            break;
        result += ' ';
        at = blank + 1;
    }
    return result;
}

std::string markdownText(const std::string &text)
{
    const std::string line = withLineEndsAsBlanks(text);
    std::string result;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // An underscore inside a word (cpu_share) opens no emphasis.
        const bool inWord = i > 0 && i + 1 < line.size() && isAsciiAlnum(line[i - 1]) && isAsciiAlnum(line[i + 1]);
        // "cpu_share" keeps its underscore; "_x" and "x_" get a backslash.
        const bool markup = std::string("\\`*[]<&~#$").find(c) != std::string::npos || (c == '_' && !inWord);
        result += markup ? std::string("\\") + c : std::string(1, c);
    }
    return result;
}

std::string markdownItem(const std::string &text)
{
    std::string item = markdownText(text);
    // A backslash before a leading '-', '+', '>' or '=' keeps the item's start from being read as
    // markup.
    if (!item.empty() && (item[0] == '-' || item[0] == '+' || item[0] == '>' || item[0] == '='))
        return "\\" + item;
    const std::size_t digits = item.find_first_not_of("0123456789");
    // "1. done" becomes "1\. done". A text of digits only finds npos and is left as it is.
    if (digits > 0 && digits != std::string::npos && (item[digits] == '.' || item[digits] == ')'))
        item.insert(digits, "\\");
    return item;
}

std::string asciidocText(const std::string &text)
{
    const std::string line = withLineEndsAsBlanks(text);
    if (!needsAsciidocPassthrough(line))
        return line;
    // "a]b" is written as "pass:c[a\]b]".
    std::string passed = "pass:c[";
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ']')
            passed += "\\]";
        else if (line[i] == '\\' && (i + 1 == line.size() || line[i + 1] == ']'))
            passed += "\\x5C";  // a backslash there would escape the bracket
        else
            passed += line[i];
    }
    return passed + "]";
}

std::string csvField(const std::string &text)
{
    // terminalText runs first, so controls and line ends are already \xNN escapes and cannot break
    // a row.
    std::string field = terminalText(text);
    // A field starting with = + - @ that is not a number gets a leading apostrophe: "=SUM(A1)"
    // becomes "'=SUM(A1)", while "-3.5" stays as it is.
    if (!field.empty() && std::string("=+-@").find(field[0]) != std::string::npos && !isNumber(field))
        field = "'" + field;
    if (field.find_first_of(",\"") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char c : field)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string metricLabelValue(const std::string &text)
{
    std::string result;
    forEachCharacter(text, [&result](const Character &c) {
        // Only the line feed becomes "\n"; any other control comes out of shown() as "\x0D" and
        // the like, and its backslash is then doubled to "\\x0D".
        if (c.valid && c.codePoint == '\n') {
            result += "\\n";
            return;
        }
        for (char byte : shown(c))
            result += byte == '\\' ? "\\\\" : byte == '"' ? "\\\"" : std::string(1, byte);
    });
    return result;
}

std::string jsonControlsEscaped(const std::string &json)
{
    std::string result;
    result.reserve(json.size());
    const auto *data = reinterpret_cast<const unsigned char *>(json.data());
    std::size_t plain = 0;
    for (std::size_t at = 0; at < json.size();) {
        // Bytes below 0x7F are copied as they are; only DEL and bytes above it are decoded.
        if (data[at] < 0x7F) {
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = utf8CharacterAt(data + at, json.size() - at, codePoint);
        const std::size_t taken = length > 0 ? length : 1;
        if (length > 0 && (isControl(codePoint) || isBidiControl(codePoint))) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(codePoint));
            result.append(json, plain, at - plain);
            result += escape;
            plain = at + taken;
        }
        at += taken;
    }
    result.append(json, plain, json.size() - plain);
    return result;
}
