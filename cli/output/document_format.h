#pragma once

#include <string>
#include <vector>

#include <QJsonDocument>

#include "cli/output/wrapped_text.h"
#include "cli/output/outside_text.h"

// One way to write a document of the program's results: a measurement's
// report or compare's result.
template <class Source> class DocumentFormat {
public:
    virtual ~DocumentFormat() = default;

    // The name the format goes by, as --format takes it: "json".
    virtual const char *name() const = 0;
    // A name it went by before, which --format still takes and the help no
    // longer gives; none for most.
    virtual const char *formerName() const { return nullptr; }
    // The extension of a file that holds it, by which -o FILE picks the
    // format: ".json".
    virtual const char *extension() const = 0;
    // The whole document.
    virtual std::string document(const Source &source) const = 0;
    // Whether it is text for people, wrapped at blanks to the width of the
    // terminal that shows it.
    virtual bool isText() const { return false; }
};

// The document as a file holds it: a line each, as off a terminal.
template <class Source> std::string documentForFile(const DocumentFormat<Source> &format, const Source &source)
{
    return format.document(source);
}

// The format of the name, or of its former name, among the formats, or none.
template <class AFormat>
const AFormat *formatNamed(const std::vector<const AFormat *> &formats, const std::string &name)
{
    for (const AFormat *format : formats)
        if (name == format->name() || (format->formerName() && name == format->formerName()))
            return format;
    return nullptr;
}

// "text|json|csv": the formats' names, as the help gives them.
template <class AFormat> std::string formatNames(const std::vector<const AFormat *> &formats)
{
    std::string names;
    for (const AFormat *format : formats)
        names += (names.empty() ? "" : "|") + std::string(format->name());
    return names;
}

// ".txt .json": the formats' extensions, as the help gives them.
template <class AFormat> std::string formatExtensions(const std::vector<const AFormat *> &formats)
{
    std::string extensions;
    for (const AFormat *format : formats)
        extensions += (extensions.empty() ? "" : " ") + std::string(format->extension());
    return extensions;
}

// A JSON document, indented, made by a function of the source.
template <class Source, QJsonDocument (*JsonOf)(const Source &), class Base = DocumentFormat<Source>>
class JsonFormat final : public Base {
public:
    const char *name() const override { return "json"; }
    const char *extension() const override { return ".json"; }
    std::string document(const Source &source) const override
    {
        return jsonControlsEscaped(JsonOf(source).toJson(QJsonDocument::Indented).toStdString());
    }
};
