// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesignPicture.h"

#include "platform/Jpeg.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

using platform::designPicture;

namespace {

const QString logo = QStringLiteral(":/pictures/logo.jpg");
constexpr QSize logoSize{230, 114};

} // namespace

TEST(DesignPicture, TheDensePictureLiesBesideTheDesignOne) {
    EXPECT_EQ(platform::densePicturePath(logo), QStringLiteral(":/pictures/logo@2x.jpg"));
}

// At every ratio the picture takes the design's place in the window and is
// decoded at the size it is drawn at: nothing is enlarged up to ratio 2, and
// the screen of ratio 1 reads only the design's own picture.
TEST(DesignPicture, IsDecodedAtTheSizeItIsDrawnAt) {
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap picture = designPicture(logo, ratio);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), QSize(std::lround(logoSize.width() * ratio),
                                        std::lround(logoSize.height() * ratio)));
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), logoSize);
    }
    EXPECT_EQ(designPicture(logo, 1).toImage(), platform::loadJpegResource(logo));
    QImage dense = platform::loadJpegResource(platform::densePicturePath(logo));
    dense.setDevicePixelRatio(2);
    EXPECT_EQ(designPicture(logo, 2).toImage(), dense);
    EXPECT_TRUE(designPicture(QStringLiteral(":/pictures/none.jpg"), 1).isNull());
}

// A picture label decodes when it comes to be shown, and a hidden one never.
TEST(DesignPicture, ALabelDecodesWhenShown) {
    QWidget window;
    auto* shown = new platform::PictureLabel(&window);
    auto* hidden = new platform::PictureLabel(&window);
    hidden->hide();
    shown->setPicture(logo);
    hidden->setPicture(logo);
    EXPECT_TRUE(shown->pixmap().isNull()) << "the window is not shown yet";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(shown->pixmap().deviceIndependentSize().toSize(), logoSize);
    EXPECT_TRUE(hidden->pixmap().isNull());

    hidden->show();
    EXPECT_FALSE(hidden->pixmap().isNull());
    // Shown again, it keeps what it decoded.
    const qint64 decoded = hidden->pixmap().cacheKey();
    hidden->hide();
    hidden->show();
    EXPECT_EQ(hidden->pixmap().cacheKey(), decoded);
}
