// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StatusBar.h"

#include <QImage>
#include <gtest/gtest.h>

using platform::Panel;
using platform::StatusBar;
using platform::StatusPanel;

namespace {

QList<StatusPanel> threePanels() {
    return {{58, Panel::Bevel::None, Qt::AlignLeft, " Číslo hry:"},
            {60, Panel::Bevel::None, Qt::AlignLeft, "EASY"},
            {20, Panel::Bevel::Lowered, Qt::AlignHCenter, "12"}};
}

} // namespace

TEST(StatusBar, PanelsLieSideBySideWithTheirWidths) {
    StatusBar bar;
    bar.resize(772, 22);
    bar.setPanels(threePanels());
    ASSERT_EQ(bar.panelCount(), 3);
    // Each panel starts where the one before ends: 0, then 58, then 58 + 60 = 118. The top 2
    // pixels stay free, leaving 22 - 2 = 20 for the height, and the last panel keeps its width of
    // 20 although the bar is 772 wide.
    EXPECT_EQ(bar.panelRect(0), QRect(0, 2, 58, 20));
    EXPECT_EQ(bar.panelRect(1), QRect(58, 2, 60, 20));
    EXPECT_EQ(bar.panelRect(2), QRect(118, 2, 20, 20));
    // Index 3 is one past the last panel and gives a null rectangle.
    EXPECT_EQ(bar.panelRect(3), QRect());
    EXPECT_EQ(bar.panel(2).bevel, Panel::Bevel::Lowered);
    EXPECT_EQ(bar.panel(2).alignment, Qt::AlignHCenter);
}

TEST(StatusBar, TextsChangeByIndexAndOutOfRangeIsIgnored) {
    StatusBar bar;
    bar.setPanels(threePanels());
    EXPECT_EQ(bar.panelText(0), " Číslo hry:");
    bar.setPanelText(1, "GOLD");
    bar.setPanelText(2, "");
    // Writes just past the end and before the start must neither add a panel nor change one;
    // reading index 3 gives an empty text.
    bar.setPanelText(3, "x");
    bar.setPanelText(-1, "x");
    EXPECT_EQ(bar.panelText(1), "GOLD");
    EXPECT_EQ(bar.panelText(2), "");
    EXPECT_EQ(bar.panelText(3), "");
    EXPECT_EQ(bar.panelCount(), 3);
}

TEST(StatusBar, LoweredPanelHasAFrameAndTheBarIsButtonFace) {
    StatusBar bar;
    bar.resize(200, 22);
    bar.setPanels(threePanels());
    // Without this the centred "12" could cover the centre pixel, which is compared with the
    // background below.
    bar.setPanelText(2, "");
    const QImage image = bar.grab().toImage();
    const QRect r = bar.panelRect(2);
    EXPECT_EQ(image.pixelColor(r.left(), r.center().y()).toRgb(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(r.center().x(), r.top()).toRgb(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(r.center().x(), r.bottom()).toRgb(), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(r.center()).toRgb(), Panel::buttonFace().toRgb());
    // The last panel covers x 118 to 137, so x 190 is bare bar.
    EXPECT_EQ(image.pixelColor(190, 10).toRgb(), Panel::buttonFace().toRgb());
}
