#include "winlayer/FontSpec.h"

#include <QString>

namespace {
void substituteMissingFamilies()
{
    static const bool done = [] {
        // Liberation Sans is a little narrower than the original face at
        // 13 pixels, so every text still fits where the layout put it.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}
}

QFont fontFromLayout(const QJsonObject &spec, const QFont &fallback)
{
    substituteMissingFamilies();
    QFont font = fallback;
    if (spec.contains(QStringLiteral("family")))
        font.setFamilies({spec.value(QStringLiteral("family")).toString()});
    if (spec.contains(QStringLiteral("pixelSize")))
        font.setPixelSize(spec.value(QStringLiteral("pixelSize")).toInt());
    font.setBold(spec.value(QStringLiteral("bold")).toBool(false));
    font.setItalic(false);
    return font;
}
