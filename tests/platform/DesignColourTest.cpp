// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesignColour.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::contrastRatio;

// On a light desktop a design colour is the design's; on a dark one its
// counterpart stands out as much, lighter than the face, and keeps its hue.
TEST(DesignColour, ACounterpartStandsOutAsTheDesignColourDoes) {
    const QColor light(0xEF, 0xEF, 0xEF), dark(49, 54, 59);
    const struct {
        QColor design;
        bool hued;
    } cases[] = {{QColor(0x64, 0x64, 0x64), false}, {QColor(0xC0, 0xC0, 0xC0), false},
                 {QColor(0x80, 0x00, 0x00), true},  {QColor(0x00, 0x00, 0x80), true},
                 {QColor(0xFF, 0x00, 0x00), true},  {QColor(160, 160, 164), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design.name().toStdString());
        EXPECT_EQ(platform::designTextOn(c.design, light), c.design);
        const QColor shown = platform::designTextOn(c.design, dark);
        EXPECT_GT(shown.lightness(), dark.lightness());
        const double designed = contrastRatio(c.design, QColor(platform::designFace));
        EXPECT_NEAR(contrastRatio(shown, dark), std::min(designed, c.hued ? 7.0 : 21.0), 0.25);
        if (c.hued) {
            EXPECT_NEAR(shown.hslHue(), c.design.hslHue(), 2);
        }
    }
    EXPECT_EQ(platform::bevelColours(light).light, QColor(Qt::white));
    EXPECT_EQ(platform::bevelColours(light).shadow, QColor(0x80, 0x80, 0x80));
    EXPECT_GT(platform::bevelColours(dark).light.lightness(), dark.lightness());
    EXPECT_LT(platform::bevelColours(dark).shadow.lightness(), dark.lightness());
}
