// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesignPicture.h"

#include "platform/Jpeg.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

QString densePicturePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? path + QStringLiteral("@2x")
                   : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap designPicture(const QString& path, qreal devicePixelRatio) {
    // Above ratio 1 the picture made at twice the size is the source, scaled
    // down in the decoding where the ratio is less than 2; the decoder scales
    // in eighths of the source.
    const bool dense = devicePixelRatio > 1;
    const int sourceScale = dense ? 2 : 1;
    const int eighths =
        std::clamp(static_cast<int>(std::lround(devicePixelRatio / sourceScale * 8)), 1, 16);
    QImage image = loadJpegResource(dense ? densePicturePath(path) : path, eighths);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(sourceScale * eighths / 8.0);
    return QPixmap::fromImage(std::move(image));
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {}

void PictureLabel::setPicture(const QString& path) {
    path_ = path;
    decodedFor_ = 0;
    clear();
    if (isVisible()) decode();
}

void PictureLabel::showEvent(QShowEvent* event) {
    if (decodedFor_ == 0) decode();
    QLabel::showEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    if (decodedFor_ != 0 && decodedFor_ != devicePixelRatioF()) decode();
    QLabel::paintEvent(event);
}

void PictureLabel::decode() {
    if (path_.isEmpty()) return;
    decodedFor_ = devicePixelRatioF();
    setPixmap(designPicture(path_, decodedFor_));
}

} // namespace platform
