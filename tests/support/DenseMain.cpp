// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <gtest/gtest.h>

#include "support/PrivateHome.h"

// The widgets on the offscreen platform, as on a screen of twice the density
// (192 dots per inch): every window is drawn at a device pixel ratio of 2.
int main(int argc, char** argv) {
    const PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
