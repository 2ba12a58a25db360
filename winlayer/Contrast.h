#pragma once

#include <QColor>

// Contrast as the Web Content Accessibility Guidelines measure it: from 1:1
// (the same colour) to 21:1 (black on white).
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &first, const QColor &second);

// Body text needs at least 4.5:1 against its background.
constexpr double MinimumTextContrast = 4.5;

// The preferred text colour where it is readable on the background, black
// otherwise.
QColor readableTextColour(const QColor &preferred, const QColor &background);

// The preferred background where the text is readable on it; otherwise the
// same hue made darker under light text, or lighter under dark text, just
// enough for it to be.
QColor readableBackground(const QColor &preferred, const QColor &text);
