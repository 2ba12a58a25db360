#pragma once

#include <QFont>
#include <QJsonObject>

// A font as a layout gives it: family, character height in pixels, bold.
// Families missing on Linux are mapped to metric-compatible free fonts.
QFont fontFromLayout(const QJsonObject &properties, const QFont &fallback);
