#include <gtest/gtest.h>

#include <QColor>
#include <QFile>

#include <jpeglib.h>
#include <jerror.h>

#include "winlayer/EError.h"
#include "winlayer/JpegDecoder.h"

namespace {

QByteArray shippedPicture()
{
    QFile file(QStringLiteral(":/about.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The picture with a Huffman table segment whose code counts add up to far
// more than the 256 codes a table may hold, put just before its end marker:
// the library meets it only after the last scanline.
QByteArray withBadHuffmanTableAtTheEnd(QByteArray picture)
{
    QByteArray segment = QByteArray::fromHex("ffc40013" "00");
    segment.append(16, char(0xff));
    EXPECT_TRUE(picture.endsWith(QByteArray::fromHex("ffd9")));
    return picture.insert(picture.size() - 2, segment);
}

std::string errorOf(const QByteArray &data)
{
    try {
        decodeJpeg(data);
    } catch (const EError &error) {
        return error.what();
    }
    return "no error";
}

TEST(JpegDecoder, DecodesTheAboutPictureAsADarkBoardWithColouredLights)
{
    const QImage picture = decodeJpeg(shippedPicture());
    ASSERT_EQ(picture.size(), QSize(168, 100));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    EXPECT_EQ(picture.depth(), 24);

    double luminance = 0;
    int saturatedHues[6] = {};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            luminance += qGray(colour.rgb()) / 255.0;
            if (colour.hsvSaturationF() > 0.6 && colour.valueF() > 0.5)
                ++saturatedHues[colour.hsvHue() / 60];
        }
    }
    luminance /= picture.width() * picture.height();
    EXPECT_GT(luminance, 0.15);
    EXPECT_LT(luminance, 0.40);
    int huesPresent = 0;
    for (const int count : saturatedHues)
        huesPresent += count >= 10 ? 1 : 0;
    EXPECT_GE(huesPresent, 2);
}

TEST(JpegDecoder, TurnsFatalLibraryErrorsIntoNumberedErrors)
{
    const QByteArray picture = shippedPicture();
    struct Case {
        QByteArray data;
        int code;
    };
    const Case cases[] = {
        {QByteArray(), JERR_INPUT_EMPTY},
        {QByteArray("not a picture at all"), JERR_NO_SOI},
        {picture.left(2), JERR_NO_IMAGE},         // start marker only
        {picture.left(20), JERR_NO_IMAGE},        // cut after the JFIF header
        {picture.left(300), JERR_BAD_HUFF_TABLE}, // cut inside a Huffman table
        {withBadHuffmanTableAtTheEnd(picture), JERR_BAD_HUFF_TABLE},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf(c.data), "JPEG error #" + std::to_string(c.code)) << c.data.size() << " bytes";
}

TEST(JpegDecoder, ACutInTheScanDataStillGivesAPicture)
{
    // libjpeg only warns when the data ends early; warnings are dropped.
    const QByteArray picture = shippedPicture();
    const QImage partial = decodeJpeg(picture.left(picture.size() / 2));
    EXPECT_EQ(partial.size(), QSize(168, 100));
}

} // namespace
