// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows pictured as the window tests start the game (the fakes
// of tests/support), on the offscreen platform at the device pixel ratio the
// environment gives (QT_SCALE_FACTOR), for the tests that compare windows of
// two densities:
//
//     window_pictures FOLDER
//
// writes FOLDER/main.png, FOLDER/about.png and FOLDER/setup.png
// (tests/support/WindowPictures.h) and ends with 0 when all three are written.

#include "app/Program.h"
#include "support/PrivateHome.h"
#include "support/WindowFakes.h"
#include "support/WindowPictures.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    const PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: window_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(app.arguments()[1]);
    testing_support::FakeServices fakes;
    auto window = createProgramWindows(fakes.services());
    const testing_support::WindowPictures pictures = testing_support::pictureWindows(*window);
    const bool written = !pictures.main.isNull() && !pictures.about.isNull() &&
                         !pictures.setup.isNull() &&
                         pictures.main.save(folder.filePath(QStringLiteral("main.png"))) &&
                         pictures.about.save(folder.filePath(QStringLiteral("about.png"))) &&
                         pictures.setup.save(folder.filePath(QStringLiteral("setup.png")));
    return written ? 0 : 1;
}
