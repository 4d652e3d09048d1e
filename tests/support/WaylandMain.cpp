// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <gtest/gtest.h>

#include <cstdio>

#include "support/PrivateHome.h"

// The window's tests under a real Wayland compositor: Qt's Wayland platform
// on the compositor that WAYLAND_DISPLAY names (tests/wayland/under_weston.sh
// starts one), in a home of their own.
int main(int argc, char** argv) {
    constexpr int skipped = 77;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("SKIPPED: no Wayland compositor (WAYLAND_DISPLAY is not set)\n", stdout);
        return skipped;
    }
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFileInfo::exists(plugin)) {
        std::fputs("SKIPPED: Qt's Wayland platform is not installed (Debian package qt6-wayland)\n",
                   stdout);
        return skipped;
    }
    // The private home brings a runtime folder of its own: the compositor's
    // socket is named by its full path.
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (!display.startsWith('/'))
        qputenv("WAYLAND_DISPLAY", qgetenv("XDG_RUNTIME_DIR") + '/' + display);
    const PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "wayland");
    // Weston's headless screen has no seat: no keyboard, no pointer. Qt 6.4's
    // Wayland input method asks the missing seat for its text input as soon
    // as a line edit draws its cursor, and crashes; the compose input method
    // needs no seat. A desktop always has a seat.
    qputenv("QT_IM_MODULE", "compose");
    qunsetenv("DISPLAY");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
