// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of Dorvanta.

#include "app/Hlavny.h"
#include "app/Program.h"
#include "platform/Application.h"
#include "platform/ProgramIcon.h"
#include "platform/QtTranslation.h"
#include "platform/WindowSystem.h"

#include <cstdio>

namespace {

// Without a display Qt would only fail with a terse plugin error.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs("Dorvanta is a desktop game and needs a graphical display, but none was found\n"
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop\n"
                   "session, or on a machine without one under a virtual display:\n"
                   "    xvfb-run ./Dorvanta\n",
                   stderr);
        return 1;
    }
    // In a Wayland session with Xwayland the game runs on X11, where its
    // windows stand where they are designed.
    platform::PlatformChoice platformChoice;
    platform::Application app(argc, argv);
    platformChoice.restore();
    QApplication::setApplicationName(QStringLiteral("Dorvanta"));
    QApplication::setWindowIcon(platform::programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("example.dorvanta.Dorvanta"));
    // Standard buttons and dialogs speak the desktop's language.
    platform::installQtTranslation(platform::desktopMessagesLocale());

    auto main = createProgramWindows();
    if (main->isClosing()) return 0; // the screen check ended the program
    QObject::connect(main.get(), &Tfrm_Dorvanta::terminateRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    main->show();
    try {
        QApplication::exec();
    } catch (...) {
        platform::reportException(std::current_exception());
    }
    return 0;
}
