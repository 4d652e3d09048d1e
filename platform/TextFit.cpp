// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace platform {

void fitFontToRoom(QWidget* widget, const QString& text, int room) {
    QFont font = widget->font();
    if (QFontMetrics(font).horizontalAdvance(text) <= room) return;
    // QFontInfo yields pixels even for a font set in points, where QFont::pixelSize() returns -1.
    // A font already at the smallest size or below skips the loop unchanged.
    int pixelSize = QFontInfo(font).pixelSize();
    while (pixelSize > kSmallestFittedPixelSize &&
           QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(--pixelSize);
    widget->setFont(font);
}

} // namespace platform
