// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcon.h"

#include <QImage>
#include <gtest/gtest.h>

// Every size of the icon is drawn, not scaled from another: the window system
// gets each from its own picture, and each picture is an opaque board with
// round corners, through which the desktop shows.
TEST(ProgramIcon, HoldsEveryDrawnSize) {
    const QIcon icon = platform::programIcon();
    const QList<QSize> available = icon.availableSizes();
    for (int size : platform::programIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(available.contains(QSize(size, size)));
        const QImage drawn(QStringLiteral(":/icons/dorvanta-%1.png").arg(size));
        ASSERT_EQ(drawn.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(drawn.pixel(size / 2, size / 2)), 255);
        EXPECT_LT(qAlpha(drawn.pixel(0, 0)), 128);
        // Compared in the pixmap's own format: converting it back would round
        // the translucent corners differently on different processors.
        const QImage shown = icon.pixmap(size, size).toImage();
        EXPECT_EQ(shown, drawn.convertToFormat(shown.format()));
    }
}
