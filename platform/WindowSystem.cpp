// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystem.h"

#include <QGuiApplication>

namespace platform {

namespace {

constexpr char platformVariable[] = "QT_QPA_PLATFORM";

} // namespace

DisplayEnvironment DisplayEnvironment::current() {
    return {qgetenv(platformVariable), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

QByteArray preferredPlatforms(const DisplayEnvironment& session) {
    if (!session.chosenPlatform.isEmpty()) return {};
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == "wayland";
    // Qt itself prefers Wayland in a Wayland session when its Wayland
    // platform is installed. X11 first, and Wayland when the X server cannot
    // be reached after all.
    if (wayland && !session.x11Display.isEmpty()) return QByteArrayLiteral("xcb;wayland");
    return {};
}

PlatformChoice::PlatformChoice() {
    const QByteArray platforms = preferredPlatforms(DisplayEnvironment::current());
    if (platforms.isEmpty()) return;
    qputenv(platformVariable, platforms);
    chose_ = true;
}

PlatformChoice::~PlatformChoice() {
    restore();
}

void PlatformChoice::restore() {
    // A choice is made only where the variable was empty or unset, and Qt
    // reads an empty one as unset.
    if (chose_) qunsetenv(platformVariable);
    chose_ = false;
}

bool placesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
