// SPDX-License-Identifier: GPL-3.0-or-later
// The windows the picture tests compare, as a player sees them right after
// the start: the main window, the about box and the settings dialog, each
// pictured at the device pixel ratio of the screen the program runs on. The
// tests at twice the density compare them with the same windows pictured by
// tests/helpers/window_pictures on an ordinary screen.
#pragma once

#include "app/Hlavny.h"
#include "dialogs/About.h"
#include "dialogs/Setup.h"
#include "support/WindowProbe.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testing_support {

struct WindowPictures {
    QImage main;  // the main window's client area
    QImage about; // the about box
    QImage setup; // the settings dialog
};

// Pictures the modal dialog that `command` (a menu item of the main window)
// shows, and closes it with `close`.
template <typename Dialog>
QImage pictureDialog(Tfrm_Dorvanta& w, const char* command, QPushButton* Dialog::*close) {
    QImage picture;
    QTimer::singleShot(0, &w, [&picture, close] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (QTest::qWaitForWindowExposed(dialog)) picture = dialog->grab().toImage();
        (dialog->*close)->click();
    });
    item(w, command)->trigger();
    return picture;
}

// The window shown and active, after its first activation.
inline WindowPictures pictureWindows(Tfrm_Dorvanta& w) {
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) return {};
    WindowPictures pictures;
    pictures.main = w.ui().client->grab().toImage();
    pictures.about = pictureDialog<Tfrm_About>(w, "mm1_Oprograme", &Tfrm_About::btnOk);
    pictures.setup = pictureDialog<Tfrm_Setup>(w, "mm1_Nastav", &Tfrm_Setup::btnCancel);
    return pictures;
}

} // namespace testing_support
