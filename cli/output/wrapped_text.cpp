#include "cli/output/wrapped_text.h"

#include <algorithm>
#include <vector>

#include "cli/output/utf8_text.h"
#include "cli/words/shown_width.h"

namespace {

bool isLetterOrDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000) || c >= 0x3000;
}

// Whether the word from the byte to the next blank has a letter or digit:
// one that has none ("%", "—", "(…)") is not put at the start of a line.
bool wordHasLetterOrDigit(const std::string &line, std::size_t at)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(line.data());
    while (at < line.size() && line[at] != ' ') {
        char32_t c = 0;
        std::size_t length = utf8CharacterAt(bytes + at, line.size() - at, c);
        if (length == 0)
            return true;  // a byte that is not UTF-8: no sign, as far as one can tell
        if (isLetterOrDigit(c))
            return true;
        at += length;
    }
    return false;
}

// A bracketed group no wider than this, "(compare --help)", reads as one
// reference: it is not broken, nor parted from the word before it.
constexpr std::size_t ShortGroupWidth = 20;

// The blanks of the line at which it may not end: those inside a short
// bracketed group and those just before one.
std::vector<bool> gluedBlanks(const std::string &line)
{
    std::vector<bool> glued(line.size(), false);
    for (std::size_t open = 0; open < line.size(); ++open) {
        if (line[open] != '(')
            continue;
        // A UTF-8 character is at most 4 bytes: no short group goes further.
        const std::size_t last = std::min(line.size(), open + 4 * ShortGroupWidth);
        std::size_t close = open;
        for (int depth = 0; close < last; ++close) {
            depth += line[close] == '(' ? 1 : line[close] == ')' ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (close == last || shownWidth(line.substr(open, close - open + 1)) > ShortGroupWidth)
            continue;
        for (std::size_t at = open + 1; at < close; ++at)
            glued[at] = true;
        for (std::size_t at = open; at > 0 && line[at - 1] == ' '; --at)
            glued[at - 1] = true;
    }
    return glued;
}

std::size_t indentationOf(const std::string &line)
{
    std::size_t at = 0;
    while (at < line.size() && line[at] == ' ')
        ++at;
    return at;
}

// How far a continuation of the line is indented.
std::size_t hangingIndentation(const std::string &line, std::size_t width)
{
    const std::size_t lead = indentationOf(line);
    std::size_t hang = lead + 2;
    if (lead > 0)
        if (const std::size_t gap = line.find("  ", lead); gap != std::string::npos) {
            const std::size_t resumes = line.find_first_not_of(' ', gap);
            if (resumes != std::string::npos)
                hang = shownWidth(line.substr(0, resumes));
        }
    // Room for words on every line, however deep the line is indented.
    return hang * 2 > width ? 2 : hang;
}

void appendWrappedLine(std::string &out, const std::string &line, std::size_t width)
{
    if (shownWidth(line) <= width) {
        out += line;
        return;
    }
    const std::string hang(hangingIndentation(line, width), ' ');
    // The places a line may end: at the start of each run of blanks after
    // the indentation, before a word with a letter or digit, outside a
    // short bracketed group.
    const std::vector<bool> glued = gluedBlanks(line);
    std::vector<std::size_t> breaks;
    for (std::size_t at = indentationOf(line); at < line.size(); ++at) {
        if (line[at] != ' ' || line[at - 1] == ' ' || glued[at])
            continue;
        const std::size_t next = line.find_first_not_of(' ', at);
        if (next != std::string::npos && wordHasLetterOrDigit(line, next))
            breaks.push_back(at);
    }
    std::string prefix;
    std::size_t start = 0;
    std::size_t b = 0;
    while (true) {
        const std::size_t room = width > shownWidth(prefix) ? width - shownWidth(prefix) : 0;
        if (shownWidth(line.substr(start)) <= room)
            break;
        // The last break that fits, or else the first one: a word wider
        // than the line stays whole.
        std::size_t chosen = std::string::npos;
        for (std::size_t i = b; i < breaks.size(); ++i) {
            if (chosen != std::string::npos && shownWidth(line.substr(start, breaks[i] - start)) > room)
                break;
            chosen = i;
        }
        if (chosen == std::string::npos)
            break;
        out += prefix + line.substr(start, breaks[chosen] - start) + "\n";
        start = line.find_first_not_of(' ', breaks[chosen]);
        b = chosen + 1;
        prefix = hang;
    }
    out += prefix + line.substr(start);
}

}  // namespace

std::string wrappedText(const std::string &text, std::size_t width)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        appendWrappedLine(out, text.substr(start, end == std::string::npos ? std::string::npos : end - start), width);
        if (end == std::string::npos)
            break;
        out += '\n';
        start = end + 1;
    }
    return out;
}
