/*
 * Measures colour contrast and picks colours that reach MinimumTextContrast. relativeLuminance
 * linearises each sRGB channel and weights them; contrastRatio compares two luminances; the two
 * readable functions keep a preferred colour where it passes and replace it otherwise.
 */
#include "winlayer/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {
double linearChannel(double encoded)
{
    // A channel of 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4, about 0.214; at or below 0.03928 the
    // curve is a straight line.
    return encoded <= 0.03928 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter luminance always goes on top, so the order of arguments does not matter; white
    // against black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextColour(const QColor &preferred, const QColor &background)
{
    if (contrastRatio(preferred, background) >= MinimumTextContrast)
        return preferred;
    return QColor(Qt::black);
}

QColor readableBackground(const QColor &preferred, const QColor &text)
{
    // Light text pushes the background darker, dark text pushes it lighter; hue and saturation
    // stay.
    const bool darken = relativeLuminance(text) > relativeLuminance(preferred);
    QColor background = preferred.toHsl();
    // Steps of about 1% of the lightness: the smallest change the eye notices
    // before the contrast is reached.
    constexpr int Step = 3;
    while (contrastRatio(text, background) < MinimumTextContrast) {
        const int lightness = background.lightness() + (darken ? -Step : Step);
        // Where the lightness runs out before the contrast is reached, pure black or white is
        // returned instead.
        if (lightness <= 0 || lightness >= 255)
            return QColor(darken ? Qt::black : Qt::white);
        background.setHsl(background.hslHue(), background.hslSaturation(), lightness);
    }
    return background.toRgb();
}
