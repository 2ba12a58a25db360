#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// What a fuzz target holds of every input: a fault aborts, so that
// libFuzzer keeps the input that found it.
inline void require(bool holds, const char *what, const std::string &shown)
{
    if (holds)
        return;
    std::fprintf(stderr, "FAIL: %s: %s\n", what, shown.c_str());
    std::abort();
}

namespace fuzz_checks {

// The checks are not what is fuzzed: left out of the coverage that steers
// libFuzzer, and out of the time each input takes.
#define FUZZ_CHECK __attribute__((no_sanitize("coverage")))

// The code point of the UTF-8 character at "at" (shortest form, no
// surrogate, at most U+10FFFF) and its length, or 0 for a byte that is
// not UTF-8.
FUZZ_CHECK inline std::size_t characterAt(const std::string &text, std::size_t at, char32_t &codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) {
        codePoint = first;
        return 1;
    }
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (length == 0 || first > 0xF4 || at + length > text.size())
        return 0;
    char32_t value = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (byte(at + i) & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

FUZZ_CHECK inline bool isBidiControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

// The place and kind of the first character no output may hold: a byte
// that is not UTF-8, a C0 control but tab and line end (and, where the
// format ends its lines so, a carriage return before a line end), DEL, a
// C1 control or a bidirectional control. Empty where there is none.
FUZZ_CHECK inline std::string firstForbidden(const std::string &text, bool crlf = false)
{
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] >= 0x20 && text[at] < 0x7F) {
            ++at;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = characterAt(text, at, c);
        const auto where = [&](const char *kind) {
            return std::string(kind) + " at byte " + std::to_string(at) + ": ..." +
                   text.substr(at >= 40 ? at - 40 : 0, 80) + "...";
        };
        if (length == 0)
            return where("a byte that is not UTF-8");
        const bool lineEnd = c == '\n' || (crlf && c == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
        if ((c < 0x20 && c != '\t' && !lineEnd) || (c >= 0x7F && c <= 0x9F))
            return where("a control character");
        if (isBidiControl(c))
            return where("a bidirectional control");
        at += length;
    }
    return "";
}

// Whether the document is HTML5 that a strict parser takes, as the
// program writes it: the doctype first; every element closed in order (a
// void element never, an element of SVG by "/>" or its end tag); each
// attribute once, its value quoted; no "<" but a tag's and no "&" but a
// character reference's in text and values alike; the text of <style> up
// to its end tag. Empty where it is, else what is wrong and where.
FUZZ_CHECK inline std::string strictHtmlFault(const std::string &page)
{
    if (const std::string forbidden = firstForbidden(page); !forbidden.empty())
        return forbidden;
    // Noncharacters, which a strict parser refuses as well.
    for (std::size_t at = 0; at < page.size();) {
        char32_t c = 0;
        at += static_cast<unsigned char>(page[at]) < 0x80 ? 1 : characterAt(page, at, c);
        if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
            return "a noncharacter before byte " + std::to_string(at);
    }
    const std::string doctype = "<!DOCTYPE html>";
    if (page.compare(0, doctype.size(), doctype) != 0)
        return "no doctype first";
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isNameCharacter = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':'; };
    const auto fault = [&](const std::string &what, std::size_t at) {
        return what + " at byte " + std::to_string(at) + ": ..." + page.substr(at >= 40 ? at - 40 : 0, 80) + "...";
    };
    // "&" starts "&name;" of the few names that need no table, or "&#N;"/"&#xN;".
    const auto reference = [&](std::size_t at) -> std::size_t {
        const std::size_t end = page.find(';', at);
        if (end == std::string::npos || end - at > 10)
            return 0;
        const std::string name = page.substr(at + 1, end - at - 1);
        for (const char *known : {"amp", "lt", "gt", "quot", "apos", "nbsp"})
            if (name == known)
                return end + 1;
        const bool hex = name.size() > 2 && name[0] == '#' && (name[1] == 'x' || name[1] == 'X');
        const std::string digits = name.substr(hex ? 2 : 1);
        if (name.empty() || name[0] != '#' || digits.empty() ||
            digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
            return 0;
        const unsigned long value = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ||
            (value < 0x20 && value != '\t' && value != '\n') || (value >= 0x7F && value <= 0x9F))
            return 0;
        return end + 1;
    };
    const std::vector<std::string> voidElements{"area",  "base", "br",   "col",    "embed", "hr", "img",
                                                "input", "link", "meta", "source", "track", "wbr"};
    std::vector<std::pair<std::string, bool>> open;  // element, whether of SVG
    std::size_t at = doctype.size();
    while (at < page.size()) {
        const char c = page[at];
        if (c == '&') {
            const std::size_t after = reference(at);
            if (after == 0)
                return fault("an & that starts no character reference", at);
            at = after;
            continue;
        }
        if (c == '>')
            return fault("a > in text", at);
        if (c != '<') {
            ++at;
            continue;
        }
        if (page.compare(at, 4, "<!--") == 0) {
            const std::size_t end = page.find("-->", at + 4);
            if (end == std::string::npos)
                return fault("a comment never closed", at);
            at = end + 3;
            continue;
        }
        const bool closing = at + 1 < page.size() && page[at + 1] == '/';
        std::size_t i = at + (closing ? 2 : 1);
        if (i >= page.size() || !isLetter(page[i]))
            return fault("a < that starts no tag", at);
        const std::size_t nameStart = i;
        while (i < page.size() && isNameCharacter(page[i]))
            ++i;
        const std::string name = page.substr(nameStart, i - nameStart);
        if (closing) {
            if (i >= page.size() || page[i] != '>')
                return fault("an end tag with more than its name", at);
            if (open.empty() || open.back().first != name)
                return fault("</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back().first + ">"),
                             at);
            open.pop_back();
            at = i + 1;
            continue;
        }
        const bool inSvg = name == "svg" || (!open.empty() && open.back().second);
        std::vector<std::string> attributes;
        bool selfClosed = false;
        for (;;) {
            const std::size_t blanks = i;
            while (i < page.size() && (page[i] == ' ' || page[i] == '\n' || page[i] == '\t'))
                ++i;
            if (i >= page.size())
                return fault("a tag never closed", at);
            if (page[i] == '>') {
                ++i;
                break;
            }
            if (page.compare(i, 2, "/>") == 0) {
                selfClosed = true;
                i += 2;
                break;
            }
            if (i == blanks)
                return fault("an attribute with no blank before it", i);
            const std::size_t attributeStart = i;
            while (i < page.size() && isNameCharacter(page[i]))
                ++i;
            if (i == attributeStart)
                return fault("a tag holding what is no attribute", i);
            const std::string attribute = page.substr(attributeStart, i - attributeStart);
            for (const std::string &seen : attributes)
                if (seen == attribute)
                    return fault("the attribute " + attribute + " twice", i);
            attributes.push_back(attribute);
            if (i < page.size() && page[i] == '=') {
                if (i + 1 >= page.size() || page[i + 1] != '"')
                    return fault("an attribute's value not in double quotes", i);
                i += 2;
                while (i < page.size() && page[i] != '"') {
                    if (page[i] == '<')
                        return fault("a < in an attribute's value", i);
                    if (page[i] == '&') {
                        const std::size_t after = reference(i);
                        if (after == 0)
                            return fault("an & in an attribute's value that starts no character reference", i);
                        i = after;
                    } else {
                        ++i;
                    }
                }
                if (i >= page.size())
                    return fault("an attribute's value never closed", attributeStart);
                ++i;
            }
        }
        const bool isVoid = !inSvg && std::find(voidElements.begin(), voidElements.end(), name) != voidElements.end();
        if (selfClosed && !inSvg)
            return fault("<" + name + "/> outside SVG", at);
        at = i;
        if (name == "style" || name == "script") {
            const std::string end = "</" + name + ">";
            const std::size_t close = page.find(end, at);
            if (close == std::string::npos)
                return fault("<" + name + "> never closed", at);
            if (page.substr(at, close - at).find('<') != std::string::npos)
                return fault("a < inside <" + name + ">", at);
            at = close + end.size();
            continue;
        }
        if (!isVoid && !selfClosed)
            open.emplace_back(name, inSvg);
    }
    if (!open.empty())
        return fault("<" + open.back().first + "> never closed", page.size());
    return "";
}

}  // namespace fuzz_checks
