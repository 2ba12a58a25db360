/*
 * Tests the contrast helpers and how both windows use them. The first three tests hold
 * contrastRatio, readableTextColour and readableBackground to worked ratios around the guidelines'
 * 4.5 minimum. The fixture then builds the main and About windows under light, dark and two-colour
 * palettes. Under each, the About lines must stay readable on their fixed cream, the table's
 * selected row must meet the minimum, and the main window must take the palette's colours. SetUp
 * and TearDown save and restore the application palette, so no case leaves its palette behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <memory>

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "winlayer/Contrast.h"

namespace {

// The About window's fixed background, which every About check compares against.
const QColor Cream(255, 251, 240);

// The guidelines' minimum for body text, stated here on its own so that the
// program's figure is checked against it rather than against itself.
constexpr double GuidelineMinimum = 4.5;

TEST(Contrast, MeasuresAsTheGuidelinesDo)
{
    struct Case {
        QColor first, second;
        double ratio;
    };
    // The ratio is the same in either order and runs from 1 for equal colours to 21 for black and
    // white; #767676 and #777777 on white give 4.54 and 4.48, either side of the minimum.
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Cream, Cream, 1.0},
        // The two greys either side of the 4.5:1 line on white.
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0xee, 0xee, 0xec), Cream, 1.12},
    };
    // A tolerance of 0.005 holds each ratio to its second decimal.
    for (const Case &c : cases)
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.005)
            << c.first.name().toStdString() << " on " << c.second.name().toStdString();
}

TEST(Contrast, KeepsAPreferredColourOnlyFromTheGuidelinesMinimumOn)
{
    struct Case {
        QColor preferred, background, text;
    };
    // The preferred colour is kept only when it reaches 4.5 on the background; otherwise black is
    // given, as for #777777 at 4.48, for a 3.0 grey and for white on cream.
    const Case cases[] = {
        {QColor(0x76, 0x76, 0x76), Qt::white, QColor(0x76, 0x76, 0x76)},  // 4.54
        {QColor(0x77, 0x77, 0x77), Qt::white, Qt::black},                   // 4.48
        {QColor(0x95, 0x95, 0x95), Qt::white, Qt::black},                   // 3.0
        {Qt::white, Cream, Qt::black},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readableTextColour(c.preferred, c.background), c.text) << c.preferred.name().toStdString();
}

TEST(Contrast, MakesABackgroundJustReadableUnderItsTextKeepingItsHue)
{
    struct Case {
        QColor preferred, text;
        bool kept;
    };
    // A preferred background that already meets 4.5 under its text is kept; otherwise it is moved
    // just past the minimum, darker under light text and lighter under black.
    const Case cases[] = {
        {QColor(0x30, 0x8c, 0xc6), Qt::white, false},                 // 3.7: darker
        {QColor(0x30, 0x8c, 0xc6), QColor(0xf0, 0xf0, 0xf0), false},  // 3.2: darker
        {QColor(0x30, 0x8c, 0xc6), Qt::black, true},                  // 5.7
        {QColor(0x00, 0x00, 0x80), Qt::white, true},
        {QColor(0x60, 0x60, 0x60), Qt::black, false},                 // 3.4: lighter
    };
    for (const Case &c : cases) {
        const QColor background = readableBackground(c.preferred, c.text);
        const std::string name = c.preferred.name().toStdString() + " under " + c.text.name().toStdString();
        EXPECT_GE(contrastRatio(background, c.text), GuidelineMinimum) << name;
        EXPECT_EQ(background == c.preferred, c.kept) << name << ": " << background.name().toStdString();
        // Just enough: a step back towards the preferred colour falls short.
        if (!c.kept) {
            // The bound of 4.8, 0.3 over the minimum, shows that the change went no further than
            // needed.
            EXPECT_LT(contrastRatio(background, c.text), GuidelineMinimum + 0.3) << name;
        }
        // Hue is compared only for coloured backgrounds, since Qt gives a grey no hue; #606060 may
        // only change its lightness.
        if (c.preferred.hslSaturation() > 0) {
            EXPECT_NEAR(background.hslHue(), c.preferred.hslHue(), 2) << name;
        }
    }
}

// As the GTK platform theme hands Adwaita's dark variant to Qt.
QPalette darkPalette()
{
    // The dark palette's highlight #308cc6 under #f0f0f0 text is the 3.2 case above, so its
    // selected row can only pass if the background is darkened.
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0));
    return palette;
}

QPalette twoColourPalette(const QColor &text, const QColor &background)
{
    // Every background role takes one colour and the three text roles the other, so each such
    // palette tests a single pair.
    QPalette palette(background, background);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, background);
    return palette;
}

struct PaletteCase {
    const char *name;
    QPalette palette;
    // What the About window's lines must be drawn in on their cream.
    QColor aboutText;
};

std::vector<PaletteCase> paletteCases()
{
    const QPalette light = QApplication::style()->standardPalette();
    // In the light palette the About text keeps the palette's own text colour; the dark palette
    // and white on black give black, since their light text falls short on cream; navy stays,
    // being readable there.
    return {
        {"light", light, light.color(QPalette::WindowText)},
        {"dark", darkPalette(), Qt::black},
        {"white on black", twoColourPalette(Qt::white, Qt::black), Qt::black},
        {"black on white", twoColourPalette(Qt::black, Qt::white), Qt::black},
        {"navy on white", twoColourPalette(QColor(0, 0, 128), Qt::white), QColor(0, 0, 128)},
    };
}

class FixedBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override { saved = QApplication::palette(); }
    void TearDown() override
    {
        about.reset();
        main.reset();
        QApplication::setPalette(saved);
    }

    void createWindows()
    {
        // Form1 and Form2 are set so that code reaching the windows through those globals finds
        // the two made here.
        main = std::make_unique<TForm1>();
        Form1 = main.get();
        about = std::make_unique<TForm2>();
        Form2 = about.get();
    }

    void expectReadableAbout(const PaletteCase &c)
    {
        for (TLabel *label : {about->Label1, about->Label2, about->Label3}) {
            // Both the focused and the unfocused colour groups are checked, since a label is drawn
            // from one or the other.
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const QColor text = label->palette().color(group, label->foregroundRole());
                const QColor background = label->palette().color(group, label->backgroundRole());
                EXPECT_EQ(background, Cream) << c.name;
                EXPECT_EQ(text, c.aboutText) << c.name << ": " << text.name().toStdString();
                EXPECT_GE(contrastRatio(text, background), GuidelineMinimum)
                    << c.name << ", " << label->objectName().toStdString();
            }
        }
    }

    // The table's selected row, in a window that has the focus and in one
    // that has not.
    void expectReadableSelectedRow(const PaletteCase &c)
    {
        const QPalette grid = main->StringGrid1->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = grid.color(group, QPalette::HighlightedText);
            const QColor background = grid.color(group, QPalette::Highlight);
            // The row's text must stay the palette's own highlighted text, so only the highlight
            // behind it may change to reach the minimum.
            EXPECT_EQ(text, c.palette.color(group, QPalette::HighlightedText)) << c.name;
            EXPECT_GE(contrastRatio(text, background), GuidelineMinimum)
                << c.name << ": " << text.name().toStdString() << " on " << background.name().toStdString();
        }
    }

    void expectMainWindowFollowsPalette(const PaletteCase &c)
    {
        // The main window's background is the palette's button colour, and its labels show window
        // text on that same background.
        EXPECT_EQ(main->palette().color(QPalette::Window), c.palette.color(QPalette::Button)) << c.name;
        for (TLabel *label : {main->Label1, main->Label13}) {
            EXPECT_EQ(label->palette().color(label->foregroundRole()), c.palette.color(QPalette::WindowText))
                << c.name;
            EXPECT_EQ(label->palette().color(label->backgroundRole()), main->palette().color(QPalette::Window))
                << c.name;
        }
    }

    QPalette saved;
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm2> about;
};

TEST_F(FixedBackgroundTest, AboutLinesAreReadableOnTheirCreamWhateverThePalette)
{
    // Each palette gets freshly created windows, so this covers how the windows start under a
    // palette that is already set.
    for (const PaletteCase &c : paletteCases()) {
        QApplication::setPalette(c.palette);
        createWindows();
        expectReadableAbout(c);
        expectReadableSelectedRow(c);
        expectMainWindowFollowsPalette(c);
        about.reset();
        main.reset();
    }
}

TEST_F(FixedBackgroundTest, BothWindowsFollowAPaletteChangedWhileTheProgramRuns)
{
    createWindows();
    about->show();
    // One pair of windows, the About one shown, goes through every palette in turn and must end
    // each time with the colours a fresh window would have.
    for (const PaletteCase &c : paletteCases()) {
        QApplication::setPalette(c.palette);
        // What the desktop's theme change brings each window.
        QEvent changed(QEvent::ApplicationPaletteChange);
        // Setting the application palette alone is not what is tested here: each window gets the
        // change event directly and must redo its colours from it.
        QCoreApplication::sendEvent(main.get(), &changed);
        QCoreApplication::sendEvent(about.get(), &changed);
        expectReadableAbout(c);
        expectReadableSelectedRow(c);
        expectMainWindowFollowsPalette(c);
    }
}

} // namespace
