// SPDX-License-Identifier: GPL-3.0-or-later
// Players who exchange records through a shared folder: each with a data
// folder of their own holding a record file and an archive, and the shared
// folder as a fresh installation leaves it (the records of the built-in
// table with their games, open to every user).
#pragma once

#include "records/ArchiveFile.h"
#include "records/RecordFile.h"
#include "records/RecordKeeping.h"
#include "records/Synchronisation.h"
#include "support/ArchivedGames.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace testing_support {

// A game for the record of `entry`, with a board that tells it apart.
inline ArchivedGame exchangeGameOf(const RecordEntry& entry) {
    return markedGameOf(entry, entry.bestScore + static_cast<int>(entry.holderName.size()));
}

// The archive of a table: the game of every archived entry.
inline QByteArray archiveOf(const RecordTable& table) {
    QByteArray bytes;
    for (const RecordEntry& e : table)
        bytes.append(e.archived ? encodeArchivedGame(exchangeGameOf(e)) : emptyArchiveRecord(e));
    return bytes;
}

// The built-in records, every one of them with its game.
inline RecordTable installedRecords() {
    RecordTable table = builtInRecords();
    for (RecordEntry& e : table) e.archived = e.bestScore != 0;
    return table;
}

// The record of standard game `game` set by `holder` with `score`.
inline RecordEntry recordOf(int game, int score, const QString& holder, bool archived = true) {
    RecordEntry e = builtInRecords()[static_cast<size_t>(game - 1)];
    e.bestRows = 6;
    e.bestTime = QStringLiteral(" 0:04:12");
    e.bestScore = score;
    e.holderName = recordNameText(holder);
    e.archived = archived;
    return e;
}

inline QString sharedPath(const QString& folder, const char* name) {
    return QDir(folder).filePath(QString::fromLatin1(name));
}

// The shared folder of all users, seeded as an installation seeds it.
struct SharedFolder {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("shared"));

    SharedFolder() {
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), 01777);
        writeFile(records(), encodeRecordFile(installedRecords()));
        writeFile(archive(), archiveOf(installedRecords()));
    }
    QString records() const { return sharedPath(path, "Dorvanta.ldt"); }
    QString archive() const { return sharedPath(path, "Dorvanta.lar"); }
};

// One player: the data folder and the record table the game shows.
struct Player {
    QTemporaryDir dir;
    QString folder = dir.path();
    QString sharedFolder;
    RecordTable table = installedRecords();

    explicit Player(QString shared) : sharedFolder(std::move(shared)) { save(); }

    QString records() const { return sharedPath(folder, "Dorvanta.ldt"); }
    QString archive() const { return sharedPath(folder, "Dorvanta.lar"); }
    RecordFiles files() const { return {records(), archive(), {}}; }
    ExchangePlaces places() const { return {files(), folder, sharedFolder}; }

    // The player's files hold the table.
    void save() {
        writeFile(records(), encodeRecordFile(table));
        writeFile(archive(), archiveOf(table));
    }
    void holds(const RecordEntry& entry) {
        table[static_cast<size_t>(entry.gameNumber - 1)] = entry;
        save();
    }
    const RecordEntry& entry(int game) const { return table[static_cast<size_t>(game - 1)]; }

    ExchangeResult synchronise(int n, sys::Clock& clock) {
        ExchangeProgress progress;
        return synchroniseRecords(n, places(), table, clock, progress);
    }
};

} // namespace testing_support
