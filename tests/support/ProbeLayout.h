// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of one small world of the game under a single root, shared by
// the write probe (tests/helpers/write_probe.cpp) and the tests that kill it:
//
//     ROOT/program                       the program folder
//     ROOT/home/Tolvex/Dorvanta.dat      the player's data folder
//     ROOT/home/Tolvex/Dorvanta.dat/Data its saved games and pictures
//     ROOT/all/Tolvex/Dorvanta.dat       the folder shared by all users
//     ROOT/elsewhere                     a folder of the player's choice
//
// Only the program folder, the home and the folder of all users exist to
// begin with; the start-up makes the rest, as it does on a real computer.
#pragma once

#include "records/DataFolder.h"
#include "rules/GameModel.h"
#include "system/Services.h"

#include <QDir>
#include <QString>

namespace testing_support {

struct ProbeLayout {
    explicit ProbeLayout(const QString& rootPath)
        : root(rootPath),
          program(QDir(root).filePath(QStringLiteral("program"))),
          home(QDir(root).filePath(QStringLiteral("home"))),
          data(QDir(home).filePath(QStringLiteral("%1/%2").arg(
              QLatin1StringView(kCompanyFolderName), QLatin1StringView(kDataFolderName)))),
          games(QDir(data).filePath(QLatin1StringView(kSavedGamesFolderName))),
          allUsers(QDir(root).filePath(QStringLiteral("all"))),
          shared(QDir(allUsers).filePath(QStringLiteral("%1/%2").arg(
              QLatin1StringView(kCompanyFolderName), QLatin1StringView(kDataFolderName)))),
          elsewhere(QDir(root).filePath(QStringLiteral("elsewhere"))) {}

    // The folders that exist before the first start.
    bool make() const {
        for (const QString& folder : {program, home, allUsers, elsewhere})
            if (!QDir().mkpath(folder)) return false;
        return true;
    }
    QString dataFile(const char* name) const { return QDir(data).filePath(QLatin1StringView(name)); }

    QString root, program, home, data, games, allUsers, shared, elsewhere;
};

// The system's folders as the layout places them.
class ProbeFolders final : public sys::Folders {
public:
    explicit ProbeFolders(const ProbeLayout& layout) : layout_(layout) {}
    QString startDirectory() const override { return layout_.program; }
    QString executableFolder() const override { return layout_.program; }
    QString userDataFolder() const override { return layout_.home; }
    QString sharedFolder() const override { return layout_.allUsers; }

private:
    ProbeLayout layout_;
};

// What a start of the game does with its files before the window shows
// (app/StartUp.cpp and the start-up of the window): the data folder and the
// shared one made and seeded from the program folder, the settings read and
// the record table read with its archive. True when the shared folder is in
// use.
inline bool startGame(const ProbeLayout& layout, GameModel& model) {
    const ProbeFolders folders(layout);
    DataFolders prepared;
    prepareDataFolder(DataFolderMode::User, layout.program, folders, prepared);
    const bool sharing =
        prepareDataFolder(DataFolderMode::Shared, layout.program, folders, prepared);
    model.loadSettings(layout.data);
    model.openRecords({layout.program, layout.data, sharing ? layout.shared : QString()});
    return sharing;
}

} // namespace testing_support
