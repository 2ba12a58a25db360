#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <memory>

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "winlayer/Contrast.h"

namespace {

const QColor Cream(255, 251, 240);

TEST(Contrast, MeasuresAsTheGuidelinesDo)
{
    struct Case {
        QColor first, second;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Cream, Cream, 1.0},
        // The two greys either side of the 4.5:1 line on white.
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0xee, 0xee, 0xec), Cream, 1.12},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.005)
            << c.first.name().toStdString() << " on " << c.second.name().toStdString();
}

QPalette darkPalette()
{
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    return palette;
}

QPalette twoColourPalette(const QColor &text, const QColor &background)
{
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
        main = std::make_unique<TForm1>();
        Form1 = main.get();
        about = std::make_unique<TForm2>();
        Form2 = about.get();
    }

    void expectReadableAbout(const PaletteCase &c)
    {
        for (TLabel *label : {about->Label1, about->Label2, about->Label3}) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const QColor text = label->palette().color(group, label->foregroundRole());
                const QColor background = label->palette().color(group, label->backgroundRole());
                EXPECT_EQ(background, Cream) << c.name;
                EXPECT_EQ(text, c.aboutText) << c.name << ": " << text.name().toStdString();
                EXPECT_GE(contrastRatio(text, background), MinimumTextContrast)
                    << c.name << ", " << label->objectName().toStdString();
            }
        }
    }

    void expectMainWindowFollowsPalette(const PaletteCase &c)
    {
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
    for (const PaletteCase &c : paletteCases()) {
        QApplication::setPalette(c.palette);
        createWindows();
        expectReadableAbout(c);
        expectMainWindowFollowsPalette(c);
        about.reset();
        main.reset();
    }
}

TEST_F(FixedBackgroundTest, BothWindowsFollowAPaletteChangedWhileTheProgramRuns)
{
    createWindows();
    about->show();
    for (const PaletteCase &c : paletteCases()) {
        QApplication::setPalette(c.palette);
        // What the desktop's theme change brings each window.
        QEvent changed(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(main.get(), &changed);
        QCoreApplication::sendEvent(about.get(), &changed);
        expectReadableAbout(c);
        expectMainWindowFollowsPalette(c);
    }
}

} // namespace
