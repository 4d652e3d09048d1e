// SPDX-License-Identifier: GPL-3.0-or-later
// A text that would be cut off in its fixed place is set smaller; one that
// fits keeps its font.

#include "platform/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(TextFit, ShrinksOnlyATextThatWouldBeCut) {
    QLabel label(QStringLiteral("Mimo"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    label.setFont(font);
    const int natural = QFontMetrics(font).horizontalAdvance(label.text());

    platform::fitFontToRoom(&label, label.text(), natural);
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 13);

    platform::fitFontToRoom(&label, label.text(), natural - 4);
    EXPECT_LT(QFontInfo(label.font()).pixelSize(), 13);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), natural - 4);
    EXPECT_TRUE(label.font().bold());

    // No room at all: it stops at the smallest size.
    platform::fitFontToRoom(&label, label.text(), 1);
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), platform::kSmallestFittedPixelSize);
}

// Whatever the room, the size is the largest below the font's own at which
// the text fits, as a search one size at a time finds it.
TEST(TextFit, TheSizeIsTheLargestThatFits) {
    const QString text = QStringLiteral("Nová hra - počítač");
    for (const bool bold : {false, true}) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(15);
        font.setBold(bold);
        const int natural = QFontMetrics(font).horizontalAdvance(text);
        for (int room = natural - 1; room > natural / 3; room -= 3) {
            SCOPED_TRACE(room);
            int largest = 14;
            QFont step = font;
            for (; largest > platform::kSmallestFittedPixelSize; --largest) {
                step.setPixelSize(largest);
                if (QFontMetrics(step).horizontalAdvance(text) <= room) break;
            }
            for (int again = 0; again < 2; ++again) {
                QLabel label(text);
                label.setFont(font);
                platform::fitFontToRoom(&label, text, room);
                EXPECT_EQ(QFontInfo(label.font()).pixelSize(), largest);
                EXPECT_EQ(label.font().bold(), bold);
            }
        }
    }
}

} // namespace
