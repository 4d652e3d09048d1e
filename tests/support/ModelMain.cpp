// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/PrivateHome.h"

// The model is tested without any widget: an application object of Qt Core
// serves its timers and text codecs.
int main(int argc, char** argv) {
    const PrivateHome home;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
