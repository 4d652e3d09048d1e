// SPDX-License-Identifier: GPL-3.0-or-later
// The windowing system the game runs on. A Wayland compositor places every
// window itself and tells no program where its windows stand: there the
// message boxes and dialogs cannot stand beside the main window where the
// design puts them, and the window's place cannot be kept between runs. So
// in a Wayland session that offers X11 too (Xwayland, which GNOME and KDE
// Plasma always bring) the game runs on X11, where every window stands where
// it is designed; without Xwayland, or when the player names a platform, it
// runs on Wayland itself and the compositor places its windows.
#pragma once

#include <QByteArray>

namespace platform {

// What the session tells about its displays.
struct DisplayEnvironment {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM: a platform the player named
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray x11Display;     // DISPLAY

    static DisplayEnvironment current();
};

// Qt's platforms to try, in order, for this session, or empty where Qt's own
// choice is already the game's.
QByteArray preferredPlatforms(const DisplayEnvironment& session);

// Hands preferredPlatforms() of this session to the application object made
// while it lives: made before it, and given back once it is made, so that
// the programs the game starts (the PDF viewer, the browser) choose their
// platform themselves.
class PlatformChoice {
public:
    PlatformChoice();
    ~PlatformChoice();
    PlatformChoice(const PlatformChoice&) = delete;
    PlatformChoice& operator=(const PlatformChoice&) = delete;

    // The environment as it was before; the application object chose its
    // platform already.
    void restore();

private:
    bool chose_ = false;
};

// Whether the windowing system places the windows where the program puts
// them and tells where they stand: not so under Wayland.
bool placesWindows();

} // namespace platform
