#include "cli/output/utf8_text.h"

#include <QString>

std::string validUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}
