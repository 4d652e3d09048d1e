// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

#include <optional>

using platform::DisplayEnvironment;
using platform::preferredPlatforms;

TEST(WindowSystem, AWaylandSessionWithXwaylandRunsOnX11) {
    struct Case {
        DisplayEnvironment session;
        QByteArray platforms;
    };
    const Case cases[] = {
        // Wayland with Xwayland, told by the display or only by the session.
        {{"", "wayland-0", "wayland", ":0"}, "xcb;wayland"},
        {{"", "", "wayland", ":1"}, "xcb;wayland"},
        {{"", "/run/user/1000/wayland-1", "", ":0"}, "xcb;wayland"},
        // Wayland alone: Qt's Wayland platform, which Qt chooses itself.
        {{"", "wayland-0", "wayland", ""}, ""},
        // An X11 session, even one that left a Wayland session type behind.
        {{"", "", "x11", ":0"}, ""},
        {{"", "", "", ":0"}, ""},
        // A platform the player named is kept.
        {{"wayland", "wayland-0", "wayland", ":0"}, ""},
        {{"offscreen", "", "", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preferredPlatforms(c.session), c.platforms)
            << c.session.chosenPlatform.constData() << " | " << c.session.waylandDisplay.constData()
            << " | " << c.session.sessionType.constData() << " | "
            << c.session.x11Display.constData();
}

namespace {

// Sets the session's variables for one test and gives back those of the
// test program afterwards.
class SessionVariables {
public:
    SessionVariables() {
        for (size_t i = 0; i < std::size(names); ++i)
            if (qEnvironmentVariableIsSet(names[i])) saved_[i] = qgetenv(names[i]);
    }
    ~SessionVariables() {
        for (size_t i = 0; i < std::size(names); ++i)
            if (saved_[i]) qputenv(names[i], *saved_[i]);
            else qunsetenv(names[i]);
    }
    static constexpr const char* names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                                            "XDG_SESSION_TYPE", "DISPLAY"};

private:
    std::optional<QByteArray> saved_[std::size(names)];
};

} // namespace

TEST(WindowSystem, TheChoiceHoldsOnlyUntilTheApplicationIsMade) {
    const SessionVariables keep;
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    {
        platform::PlatformChoice choice;
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb;wayland");
        choice.restore();
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            << "the programs the game starts choose their own platform";
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

    // A platform the player named stays named, also after the choice.
    qputenv("QT_QPA_PLATFORM", "wayland");
    {
        platform::PlatformChoice choice;
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
    }
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
}
