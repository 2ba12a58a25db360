/*
 * Checks that TLabel resizes to each new text in a fixed 13-pixel font, and that it shows one
 * opaque line of plain text.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "winlayer/TLabel.h"

namespace {

TEST(Label, SizesItselfToEachNewTextWithLeftAndTopFixed)
{
    QWidget parent;
    TLabel label(&parent);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    label.setFont(font);
    label.move(16, 40);
    const QFontMetrics metrics(font);

    // An empty label is measured as one space, so its width never drops to zero.
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QLatin1Char(' ')));  // empty: one blank
    // The texts go from long Cyrillic to one letter and back to empty, so both growing and
    // shrinking are checked.
    for (const QString &text : {QStringLiteral("примерно 750 МГЦ."), QStringLiteral("x"), QString()}) {
        label.setText(text);
        const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
        EXPECT_EQ(label.width(), metrics.horizontalAdvance(measured)) << text.toStdString();
        EXPECT_EQ(label.height(), metrics.height());
        // Only the size changes on each new text; the top-left corner stays where move put it.
        EXPECT_EQ(label.pos(), QPoint(16, 40));
    }
}

TEST(Label, IsOneOpaquePlainLine)
{
    QWidget parent;
    TLabel label(&parent);
    // Markup and a tab check that nothing in the text is read as rich text.
    label.setText(QStringLiteral("<b>не разметка</b>\tи табуляция"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_FALSE(label.wordWrap());
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(label.alignment() & Qt::AlignLeft);
}

} // namespace
