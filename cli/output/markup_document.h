#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/output/document_format.h"
#include "cli/output/markup_table.h"

// A document for people as a markup language writes it: blocks one after
// another, a blank line apart. What a document says is made once, of
// these; each language only writes the blocks (markup_document.cpp says
// which languages there are).

// A heading of a level from 1, the document's own.
struct MarkupHeading {
    int level = 1;
    std::string text;
};
// A paragraph of the program's own words, which may hold **strong**
// words, as Markdown and AsciiDoc alike read them.
struct MarkupParagraph {
    std::string text;
};
// Lines shown as they are, in a fixed-width font: the sparkline.
struct MarkupLiteral {
    std::vector<std::string> lines;
};
// A list of items, each plain text.
struct MarkupList {
    std::vector<std::string> items;
};
using MarkupBlock = std::variant<MarkupHeading, MarkupParagraph, MarkupTable, MarkupLiteral, MarkupList>;
using MarkupDocument = std::vector<MarkupBlock>;

// One markup language: its name and extension, as a format's, and how it
// writes each block, each ending in a line end.
class MarkupLanguage {
public:
    virtual ~MarkupLanguage() = default;
    virtual const char *name() const = 0;
    virtual const char *extension() const = 0;
    virtual std::string heading(const MarkupHeading &heading) const = 0;
    virtual std::string paragraph(const MarkupParagraph &paragraph) const { return paragraph.text + "\n"; }
    virtual std::string table(const MarkupTable &table) const = 0;
    virtual std::string literal(const MarkupLiteral &literal) const = 0;
    virtual std::string list(const MarkupList &list) const = 0;
};

// The document in the language.
std::string markupText(const MarkupDocument &document, const MarkupLanguage &language);

// The pieces the languages share. A text on one line: each line end a
// blank. A cell of a table written with bars: on one line, and a bar in it
// escaped, so that it cannot end the cell. Lines between two fences. Items
// a line each after their mark.
std::string oneLine(const std::string &text);
std::string barredCell(const std::string &text);
std::string fenced(const std::string &fence, const std::vector<std::string> &lines);
std::string marked(const std::string &mark, const std::vector<std::string> &items);

const MarkupLanguage &markdownLanguage();
const MarkupLanguage &asciidocLanguage();

// A document of the source, made by a function of it, in a markup
// language, which gives the format its name and extension.
template <class Source, MarkupDocument (*DocumentOf)(const Source &), class Base = DocumentFormat<Source>>
class MarkupFormat final : public Base {
public:
    explicit MarkupFormat(const MarkupLanguage &language) : language_(language) {}
    const char *name() const override { return language_.name(); }
    const char *extension() const override { return language_.extension(); }
    std::string document(const Source &source) const override { return markupText(DocumentOf(source), language_); }

private:
    const MarkupLanguage &language_;
};
