// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include "app/Prompts.h"
#include "records/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

#ifdef Q_OS_WIN
const QString programFile = QStringLiteral("Dorvanta.exe");
#else
const QString programFile = QStringLiteral("Dorvanta");
#endif
// The subfolder of the start directory that may hold the program.
const QString programSubfolder = QStringLiteral("Dorvanta");

} // namespace

ProgramFolders prepareProgramFolders(const sys::Folders& system, Prompts& prompts) {
    ProgramFolders folders;
    folders.program = system.startDirectory();
    // On Linux the program and its own folder share the name "Dorvanta", so
    // only a file counts as the program.
    if (!QFileInfo(QDir(folders.program).filePath(programFile)).isFile()) {
        const QDir own(QDir(folders.program).filePath(programSubfolder));
        if (QFileInfo(own.filePath(programFile)).isFile())
            folders.program = own.absolutePath();
        else
            folders.program = system.executableFolder();
    }

    DataFolders prepared;
    const auto failed = [&prompts] { prompts.showMessage(Message::SettingsNotSaved); };
    if (!prepareDataFolder(DataFolderMode::User, folders.program, system, prepared, failed)) {
        folders.data = folders.program;
        return folders;
    }
    folders.data = prepared.dataFolder;
    if (prepareDataFolder(DataFolderMode::Shared, folders.program, system, prepared, failed)) {
        folders.shared = prepared.sharedFolder;
        folders.sharedInUse = true;
    }
    return folders;
}

QSize primaryScreenSize(const platform::Services& services) {
    if (services.screenSize) return *services.screenSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    return {};
}
