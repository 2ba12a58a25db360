#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG held in memory into a 24-bit RGB image with libjpeg. A fatal
// libjpeg error becomes an EError "JPEG error #<code>"; warnings are dropped.
QImage decodeJpeg(const QByteArray &data);
