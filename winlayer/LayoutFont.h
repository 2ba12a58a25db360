#pragma once

#include <QFont>
#include <QJsonObject>

// Maps the layouts' family, missing on Linux, to the metric-compatible free
// families that are installed. Part of the Qt set-up, before any form.
void substituteMissingFontFamilies();

// A font as a layout gives it: family, character height in pixels, bold.
// Where no metric-compatible family stands in for the layout's, the
// fallback's wider letters are set a little smaller, so the texts still fit.
QFont fontFromLayout(const QJsonObject &properties, const QFont &fallback);
