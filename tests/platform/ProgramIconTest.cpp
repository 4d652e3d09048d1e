// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramIcon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage drawnIcon(int size) {
    return QImage(QStringLiteral(":/icons/dorvanta-%1.png").arg(size));
}

} // namespace

// Every size of the icon is drawn, not scaled from another: the window system
// gets each from its own picture, and each picture is an opaque board with
// round corners, through which the desktop shows.
TEST(ProgramIcon, ShowsEveryDrawnSizeAsDrawn) {
    const QIcon icon = platform::programIcon();
    for (int size : platform::programIconSizes) {
        SCOPED_TRACE(size);
        const QImage drawn = drawnIcon(size);
        ASSERT_EQ(drawn.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(drawn.pixel(size / 2, size / 2)), 255);
        EXPECT_LT(qAlpha(drawn.pixel(0, 0)), 128);
        // Compared in the pixmap's own format: converting it back would round
        // the translucent corners differently on different processors.
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_EQ(shown, drawn.convertToFormat(shown.format()));
    }
}

// The window system is offered the sizes of a window's icon; a screen of
// twice the density gets each from the drawn size twice as large.
TEST(ProgramIcon, OffersTheWindowSizesAndDrawsThemAtTwiceTheDensity) {
    const QIcon icon = platform::programIcon();
    QList<QSize> offered;
    for (int size : platform::windowIconSizes) offered.append(QSize(size, size));
    EXPECT_EQ(icon.availableSizes(), offered);

    for (int size : {16, 24, 32, 64}) {
        SCOPED_TRACE(size);
        const QPixmap dense = icon.pixmap(QSize(size, size), 2.0);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        const QImage shown = dense.toImage();
        const QImage drawn = drawnIcon(2 * size);
        EXPECT_EQ(shown.size(), drawn.size());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // Between the drawn sizes, the next larger one scaled down.
    EXPECT_EQ(icon.pixmap(QSize(40, 40), 1.0).size(), QSize(40, 40));
    EXPECT_EQ(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
}

// The about box's picture is the window icon's own, not a second decoding.
TEST(ProgramIcon, TheAboutBoxPictureSharesTheWindowIconsPixels) {
    const QPixmap windowIcon = platform::programIcon().pixmap(QSize(32, 32), 1.0);
    const QPixmap about = platform::programIconPicture(32, 1.0);
    EXPECT_EQ(about.cacheKey(), windowIcon.cacheKey());
    EXPECT_EQ(about.cacheKey(), platform::programIconPicture(32, 1.0).cacheKey());

    const QPixmap dense = platform::programIconPicture(32, 2.0);
    EXPECT_EQ(dense.size(), QSize(64, 64));
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(32, 32));
}
