#include "winlayer/LayoutFont.h"

#include <QString>

namespace {
void substituteMissingFamilies()
{
    static const bool done = [] {
        // Three metric-compatible families, in the order they are most
        // often installed. Each is a little narrower than the original face
        // at 13 pixels, so every text still fits where the layout put it;
        // the generic fallback, DejaVu Sans, is wider and does not.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Nimbus Sans")});
        return true;
    }();
    (void)done;
}
}

QFont fontFromLayout(const QJsonObject &properties, const QFont &fallback)
{
    substituteMissingFamilies();
    QFont font = fallback;
    if (properties.contains(QStringLiteral("family")))
        font.setFamilies({properties.value(QStringLiteral("family")).toString()});
    if (properties.contains(QStringLiteral("pixelSize")))
        font.setPixelSize(properties.value(QStringLiteral("pixelSize")).toInt());
    font.setBold(properties.value(QStringLiteral("bold")).toBool(false));
    font.setItalic(false);
    return font;
}
