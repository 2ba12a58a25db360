#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "winlayer/JpegDecoder.h"
#include "winlayer/TImage.h"

namespace {

QByteArray aboutPicture()
{
    QFile file(QStringLiteral(":/about.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Neighbouring columns and rows with the same pixels: where unfiltered
// scaling by a fraction has doubled them.
int doubledLines(const QImage &image)
{
    int doubled = 0;
    for (int x = 0; x + 1 < image.width(); ++x) {
        bool same = true;
        for (int y = 0; y < image.height() && same; ++y)
            same = image.pixel(x, y) == image.pixel(x + 1, y);
        doubled += same;
    }
    for (int y = 0; y + 1 < image.height(); ++y) {
        bool same = true;
        for (int x = 0; x < image.width() && same; ++x)
            same = image.pixel(x, y) == image.pixel(x, y + 1);
        doubled += same;
    }
    return doubled;
}

// Run at QT_SCALE_FACTOR 1 and, as its own test entry, at 1.25.
TEST(ImageScale, ThePictureIsExactAtScaleOneAndNotTornAtAFraction)
{
    QWidget window;
    window.resize(200, 120);
    TImage image(&window);
    image.setPictureData(aboutPicture());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Decoded, and sized to the picture, when first drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return image.size() == QSize(168, 100); }, 2000)) << image.width();

    const QImage drawn = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = window.devicePixelRatioF();
    ASSERT_EQ(drawn.size(), (QSizeF(168, 100) * ratio).toSize());
    if (ratio == 1.0)
        EXPECT_EQ(drawn, decodeJpeg(aboutPicture()).convertToFormat(QImage::Format_RGB32));
    else
        EXPECT_LT(doubledLines(drawn), 5) << "at " << ratio;
}

} // namespace
