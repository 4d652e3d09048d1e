// SPDX-License-Identifier: GPL-3.0-or-later
// Players who exchange records through a shared folder: each with a data
// folder of their own holding a record file and an archive, and the shared
// folder as a fresh installation leaves it (the records of the built-in
// table with their games, open to every user).
#pragma once

#include "game/Identity.h"
#include "records/ArchiveFile.h"
#include "records/RecordFile.h"
#include "records/RecordKeeping.h"
#include "records/Synchronisation.h"
#include "rules/Evaluation.h"
#include "rules/RecordConsistency.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <span>

#include <sys/stat.h>

namespace testing_support {

// The markers the played rows of `g` (those up to its record's row) give
// against its code; none in the rows after them.
inline void giveMarkers(ArchivedGame& g) {
    GameConfig c;
    applyGameCode(g.record.gameNumber - 1, c);
    const auto positions = static_cast<size_t>(c.positionCount);
    for (int r = 0; r < maxRows; ++r) {
        const size_t at = static_cast<size_t>(r);
        g.rowPegs[at] = {};
        if (r >= g.record.bestRows) continue;
        const RowScore s = scoreRow(std::span<const int>(g.secretCode.data(), positions),
                                    std::span<const int>(g.rowCubes[at].data(), positions));
        for (int i = 0; i < maxPositions; ++i)
            g.rowPegs[at][static_cast<size_t>(i)] = i < s.hits                 ? 1
                                                    : i < s.hits + s.displaced ? -1
                                                                               : 0;
    }
}

// A game that sets the record of `entry` as a won game of its standard game
// does: cubes numbered as the configuration draws them, a code of its
// cubes, rows that miss it on every position up to the record's row, which
// solves it, and the markers each row gives. The score tells boards apart.
inline ArchivedGame exchangeGameOf(const RecordEntry& entry) {
    ArchivedGame g = archivedGameOf(entry);
    GameConfig c;
    applyGameCode(entry.gameNumber - 1, c);
    const int mark = entry.bestScore;
    const int positions = c.positionCount;
    const int cubes = c.cubeCount;
    // 37 k differs for every two cubes below 1000.
    for (int k = 1; k <= cubes; ++k)
        g.cubeLabels[static_cast<size_t>(k)] = c.randomNumbers ? (k * 37 + mark) % 999 + 1 : k;
    for (int i = 0; i < positions; ++i)
        g.secretCode[static_cast<size_t>(i)] = (mark + i) % cubes + 1;
    const int rows = std::clamp(entry.bestRows, 0, maxRows);
    for (int r = 0; r < rows; ++r) {
        const size_t at = static_cast<size_t>(r);
        // Each earlier row is the code turned by 1..cubes - 1 places.
        const int turn = r == rows - 1 ? 0 : r % (cubes - 1) + 1;
        for (int i = 0; i < positions; ++i)
            g.rowCubes[at][static_cast<size_t>(i)] = (mark + i + turn) % cubes + 1;
    }
    giveMarkers(g);
    return g;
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

// The record of standard game `game` set by `holder` with `score`: won on
// row 6 after a minute and a half, which allows up to 8611 points.
inline RecordEntry recordOf(int game, int score, const QString& holder, bool archived = true) {
    RecordEntry e = builtInRecords()[static_cast<size_t>(game - 1)];
    e.bestRows = 6;
    e.bestTime = QStringLiteral(" 0:01:30");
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

    // One exchange as the game makes it, with one try of the lock.
    ExchangeResult synchronise(int n) {
        ExchangeProgress progress;
        return synchroniseRecords(n, places(), table, consistentRecord, progress);
    }
};

} // namespace testing_support
