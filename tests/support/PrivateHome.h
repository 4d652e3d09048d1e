// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program runs in a home of its own: a fresh temporary folder
// stands for HOME and for each XDG base folder, so that nothing a test does
// (Qt's file-dialog history, font caches, standard paths) reaches the home
// of whoever runs the tests. Made before the application object, removed
// when the program ends.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

class PrivateHome {
public:
    PrivateHome() {
        if (!home_.isValid()) {
            std::fprintf(stderr, "no temporary folder for the tests' home\n");
            std::exit(2);
        }
        const QString root = home_.path();
        set("HOME", root);
        set("XDG_CONFIG_HOME", root + QStringLiteral("/.config"));
        set("XDG_DATA_HOME", root + QStringLiteral("/.local/share"));
        set("XDG_STATE_HOME", root + QStringLiteral("/.local/state"));
        set("XDG_CACHE_HOME", root + QStringLiteral("/.cache"));
        const QString runtime = root + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        set("XDG_RUNTIME_DIR", runtime);
    }

private:
    static void set(const char* name, const QString& value) {
        qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir home_{QDir::tempPath() + QStringLiteral("/dorvanta-test-home-XXXXXX")};
};
