// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// What fitting found, by the font, the text and its room: the pixel size
// that fits, or 0 when the text fits as it is. A language switch fits the
// same texts in the same places again; every size tried loads a font of its
// own.
QHash<QString, int>& fittedSizes() {
    static QHash<QString, int> sizes;
    return sizes;
}

int widthOf(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

int fittedPixelSize(const QFont& font, const QString& text, int room) {
    const int natural = widthOf(font, text);
    if (natural <= room) return 0;
    const int own = QFontInfo(font).pixelSize();
    if (own <= kSmallestFittedPixelSize) return 0;
    QFont smaller = font;
    const auto fits = [&](int size) {
        smaller.setPixelSize(size);
        return widthOf(smaller, text) <= room;
    };
    // A text grows about in proportion to its font: first the size in
    // proportion to the room, then a step at a time to the largest size
    // below the font's own that fits.
    int size = std::clamp(own * std::max(room, 0) / natural, kSmallestFittedPixelSize, own - 1);
    if (fits(size)) {
        while (size + 1 < own && fits(size + 1)) ++size;
    } else {
        while (size > kSmallestFittedPixelSize && !fits(--size)) {
        }
    }
    return size;
}

} // namespace

void fitFontToRoom(QWidget* widget, const QString& text, int room) {
    QFont font = widget->font();
    const QString key = font.key() + QChar(0x1f) + QString::number(room) + QChar(0x1f) + text;
    auto found = fittedSizes().constFind(key);
    if (found == fittedSizes().constEnd())
        found = fittedSizes().insert(key, fittedPixelSize(font, text, room));
    if (*found == 0) return;
    font.setPixelSize(*found);
    widget->setFont(font);
}

} // namespace platform
