// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures through libjpeg's own interface: the pictures of the window
// designs (logo, board backgrounds, about box) are decoded with it, and the
// picture export of the main window is encoded with it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace platform {

// Decodes a baseline or progressive JPEG (grey, YCbCr/RGB or CMYK) into an
// image of Format_RGB32. Damaged, truncated or foreign data gives a null
// image; nothing is printed and nothing aborts.
QImage decodeJpeg(QByteArrayView data);

// The same, scaled by eighths/8 (1..16, clamped) in the decoding itself: the
// picture comes out at that size without a full-size image first. Each side
// becomes its size times eighths/8, rounded up.
QImage decodeJpeg(QByteArrayView data, int eighths);

// Encodes the image as a colour JPEG of the given quality (clamped to 1..100).
// A null image gives an empty array; any alpha channel is dropped.
QByteArray encodeJpeg(const QImage& image, int quality = 90);

// Reads a file, usually a resource such as ":/pictures/logo.jpg", and decodes
// it, scaled by eighths/8 as above; a missing or damaged file gives a null
// image.
QImage loadJpegResource(const QString& path, int eighths = 8);

} // namespace platform
