#include "main_window_fixture.h"

#include <QFontInfo>

namespace {

// The layouts' widths hold for the families that share the original face's
// stand-in metrics; the fallback a machine picks for a missing family is
// wider. Run on the machine's fonts and on fixtures without the Liberation
// fonts, where SKOROSCHET_EXPECTED_FAMILY names the family that must stand in.
class FontFallbackTest : public BothWindowsTest {
protected:
    void expectEveryLabelInsideItsWindow(const char *stage)
    {
        for (TForm *window : {static_cast<TForm *>(form.get()), static_cast<TForm *>(about.get())}) {
            for (TLabel *label : window->findChildren<TLabel *>()) {
                EXPECT_LE(label->geometry().right(), window->width() - 1)
                    << stage << ": " << window->objectName().toStdString() << "."
                    << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
            }
        }
    }
};

TEST_F(FontFallbackTest, EveryTextTheWindowsCanShowStaysInsideThem)
{
    // Qt names the foundry too where two foundries make a family.
    const QString family = QFontInfo(form->Label1->font()).family().section(QStringLiteral(" ["), 0, 0);
    const QString expected = qEnvironmentVariable("SKOROSCHET_EXPECTED_FAMILY");
    if (expected.isEmpty())
        EXPECT_TRUE(QStringList({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")})
                        .contains(family))
            << family.toStdString();
    else
        EXPECT_EQ(family, expected);

    expectEveryLabelInsideItsWindow("start");
    // Ten digits: a count well past today's fastest processors.
    run(9'999'999'999);
    ASSERT_TRUE(form->Label10->text().contains(QStringLiteral("806452")));
    expectEveryLabelInsideItsWindow("first result");
    run(9'999'999'999);
    ASSERT_TRUE(form->Label14->isVisible());
    expectEveryLabelInsideItsWindow("history");
}

} // namespace
