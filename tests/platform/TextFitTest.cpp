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

} // namespace
