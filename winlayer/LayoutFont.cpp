#include "winlayer/LayoutFont.h"

#include <QFontInfo>
#include <QString>
#include <QStringList>

#include <cmath>

namespace {

const QString OriginalFace = QStringLiteral("MS Sans Serif");

// Three metric-compatible families, in the order they are most often
// installed. Each is a little narrower than the original face at 13 pixels,
// so every text still fits where the layout put it.
const QStringList MetricCompatibleFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                              QStringLiteral("Nimbus Sans")};

// Where none of them is installed, the generic fallback, DejaVu Sans, sets
// the introduction's first line 527 pixels wide from x = 16 in a window of
// 536; a twelfth smaller, every text fits again.
constexpr double FallbackScale = 12.0 / 13.0;

bool hasTheOriginalMetrics(const QFont &font)
{
    // Qt names the foundry too where two foundries make a family.
    const QString family = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    return MetricCompatibleFamilies.contains(family);
}

} // namespace

void substituteMissingFontFamilies()
{
    QFont::insertSubstitutions(OriginalFace, MetricCompatibleFamilies);
}

QFont fontFromLayout(const QJsonObject &properties, const QFont &fallback)
{
    QFont font = fallback;
    if (properties.contains(QStringLiteral("family")))
        font.setFamilies({properties.value(QStringLiteral("family")).toString()});
    if (properties.contains(QStringLiteral("pixelSize"))) {
        const int pixels = properties.value(QStringLiteral("pixelSize")).toInt();
        const bool wider = font.families().value(0) == OriginalFace && !hasTheOriginalMetrics(font);
        font.setPixelSize(wider ? static_cast<int>(std::lround(pixels * FallbackScale)) : pixels);
    }
    font.setBold(properties.value(QStringLiteral("bold")).toBool(false));
    font.setItalic(false);
    return font;
}
