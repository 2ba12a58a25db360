#include "winlayer/TImage.h"

#include <QFile>
#include <QMetaObject>
#include <QPainter>

#include <cmath>

#include "winlayer/EError.h"
#include "winlayer/ErrorBox.h"
#include "winlayer/JpegDecoder.h"

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPictureResource(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Cannot read the picture %1").arg(resourcePath));
    setPictureData(file.readAll());
}

void TImage::setPictureData(const QByteArray &data)
{
    jpeg = data;
    decoded = QImage();
    decodeTried = false;
    update();
}

void TImage::decode()
{
    decodeTried = true;
    try {
        decoded = decodeJpeg(jpeg);
        resize(decoded.size());
    } catch (const std::exception &error) {
        // Painting must not block in a message box; report once painting is done.
        const QString message = QString::fromUtf8(error.what());
        QMetaObject::invokeMethod(this, [message] { showErrorBox(message); }, Qt::QueuedConnection);
    }
}

void TImage::paintEvent(QPaintEvent *)
{
    if (!decodeTried)
        decode();
    if (decoded.isNull())
        return;
    QPainter painter(this);
    // At a fractional scale, unfiltered drawing doubles every few rows and
    // columns of the picture and tears it; at a whole one each pixel just
    // becomes a square, which stays sharp.
    const qreal ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    painter.drawImage(QRect(QPoint(0, 0), decoded.size()), decoded);
}
