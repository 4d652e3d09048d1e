// SPDX-License-Identifier: GPL-3.0-or-later
// Storing a record with its game, as the player sees it across a restart:
// whatever the record file and the archive hold (damaged contents of the
// right size, random bytes), the new record and its game are found by the
// next start, and nothing shown before is lost; what is no plain file is
// refused and reported, and stays; and a second game of the same player on
// the same data folder never has its better record replaced.

#include "records/RecordKeeping.h"
#include "records/RecordFile.h"

#include "support/ArchivedGames.h"
#include "support/Fifos.h"
#include "support/Files.h"
#include "support/Nodes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using testing_support::markedGameOf;
using testing_support::readFile;
using testing_support::setWord16;
using testing_support::writeFile;

// The archive of the built-in table: the games of its 16 records.
QByteArray builtInArchive() {
    QByteArray bytes;
    for (const RecordEntry& e : builtInRecords())
        bytes.append(e.bestScore != 0 ? encodeArchivedGame(markedGameOf(e, e.gameNumber))
                                      : emptyArchiveRecord(e));
    return bytes;
}

// A won game of `game` with its record fields: `score` by `holder`.
ArchivedGame wonGame(int game, int score, const QString& holder, int mark) {
    RecordEntry e = builtInRecords()[static_cast<size_t>(game - 1)];
    e.bestRows = 5;
    e.bestTime = QStringLiteral(" 0:01:40");
    e.bestScore = score;
    e.holderName = holder;
    ArchivedGame g = markedGameOf(e, mark);
    g.record.holderName = holder; // padded when stored
    return g;
}

struct DataFolder {
    QTemporaryDir dir;
    QString ldt = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    QString lar = dir.filePath(QStringLiteral("Dorvanta.lar"));
    RecordFiles files{ldt, lar, {}};

    DataFolder() {
        writeFile(ldt, encodeRecordFile(builtInRecords()));
        writeFile(lar, builtInArchive());
    }
    // The table a start shows.
    RecordTable start() const {
        RecordTable table = builtInRecords();
        loadRecordTable(ldt, lar, dir.filePath(QStringLiteral("none")), table);
        return table;
    }
    QStringList names() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot);
    }
};

QByteArray randomBytes(qsizetype size, unsigned seed) {
    std::mt19937 gen(seed);
    QByteArray b(size, '\0');
    for (char& c : b) c = static_cast<char>(gen());
    return b;
}

// Each case damages the files of a data folder holding the built-in records
// and their games. The game starts (the table it shows), a record for game
// 104 is stored, and the game starts again: the new record is there with its
// game, every record shown at the first start is shown again, every game
// archived then still is, and only the two files are left in the folder.
TEST(DamagedFiles, ANewRecordAndEverythingShownSurviveARestart) {
    struct Case {
        const char* what;
        std::function<void(DataFolder&, testing_support::Fifos&)> damage;
    };
    const auto damagedRecordFile = [](DataFolder& f, auto&) {
        QByteArray bytes = encodeRecordFile(builtInRecords());
        setWord16(bytes, 49 * 34 + 14, 10000); // the score of game 50
        writeFile(f.ldt, bytes);
    };
    const auto damagedArchive = [](DataFolder& f, auto&) {
        QByteArray bytes = builtInArchive();
        setWord16(bytes, 48 * 592 + 15, 10000); // the score of game 49's game
        writeFile(f.lar, bytes);
    };
    const Case cases[] = {
        {"record file of random bytes",
         [](DataFolder& f, auto&) { writeFile(f.ldt, randomBytes(6528, 1)); }},
        {"record file with score 10000 in game 50", damagedRecordFile},
        {"archive of random bytes",
         [](DataFolder& f, auto&) { writeFile(f.lar, randomBytes(113664, 2)); }},
        {"archive with score 10000 in the game of 49", damagedArchive},
        {"both damaged",
         [&](DataFolder& f, testing_support::Fifos& fifos) {
             damagedRecordFile(f, fifos);
             damagedArchive(f, fifos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder folder;
        testing_support::Fifos fifos;
        c.damage(folder, fifos);
        fifos.watch();
        const RecordTable shown = folder.start();

        RecordTable table = shown;
        const ArchivedGame game = wonGame(104, 9000, QStringLiteral("Zuzka"), 11);
        EXPECT_EQ(storeRecordAndGame(folder.files, table, game), RecordStore::Stored);
        const RecordTable restarted = folder.start();
        EXPECT_FALSE(fifos.stop()) << "a reader waited on a named pipe";

        const RecordEntry& record = restarted[103];
        EXPECT_EQ(record.bestScore, 9000);
        EXPECT_EQ(record.holderName, QStringLiteral("Zuzka     "));
        EXPECT_EQ(record.bestTime, QStringLiteral(" 0:01:40"));
        EXPECT_TRUE(record.archived);
        const ArchiveReadResult replay = readArchivedGame(folder.lar, restarted, 103);
        ASSERT_EQ(replay.result, ArchiveRead::Loaded);
        EXPECT_EQ(replay.game.rowCubes, game.rowCubes);
        EXPECT_EQ(replay.game.cubeLabels, game.cubeLabels);
        EXPECT_EQ(replay.game.oldRecordScore, shown[103].bestScore);

        for (size_t i = 0; i < shown.size(); ++i) {
            if (i == 103) continue;
            EXPECT_EQ(restarted[i].bestScore, shown[i].bestScore) << "game " << i + 1;
            EXPECT_EQ(restarted[i].holderName, shown[i].holderName) << "game " << i + 1;
            EXPECT_EQ(restarted[i].bestTime, shown[i].bestTime) << "game " << i + 1;
            if (shown[i].archived) {
                EXPECT_TRUE(restarted[i].archived) << "game " << i + 1;
            }
        }
        EXPECT_EQ(folder.names().join(' ').toStdString(), "Dorvanta.lar Dorvanta.ldt");
        EXPECT_TRUE(QFileInfo(folder.ldt).isFile());
        EXPECT_TRUE(QFileInfo(folder.lar).isFile());
    }
}

// Deleting a record from a damaged record file must hold across a restart
// too: the deleted record does not come back from the built-in table.
TEST(DamagedFiles, ADeletionFromADamagedRecordFileHoldsAfterARestart) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all records" : "one record");
        DataFolder folder;
        writeFile(folder.ldt, randomBytes(6528, 3));
        RecordTable table = folder.start();
        ASSERT_EQ(table[0].bestScore, 8779);
        ASSERT_EQ(deleteRecords(folder.ldt, table, 0, all), FileWrite::Written);
        const RecordTable restarted = folder.start();
        EXPECT_EQ(restarted[0].bestScore, 0);
        EXPECT_EQ(restarted[2].bestScore, all ? 0 : 7519);
    }
}

// Two games of the same player on one data folder, each with the table it
// read at its start. The second stores 9975 for game 192; the first, won
// later with 9970, must not replace it, and then holds the stored record.
TEST(TwoGamesOfOnePlayer, ABetterStoredRecordIsNeverReplaced) {
    DataFolder folder;
    RecordTable first = folder.start();
    RecordTable second = folder.start();

    const ArchivedGame secondGame = wonGame(192, 9975, QStringLiteral("Druhá"), 2);
    ASSERT_EQ(storeRecordAndGame(folder.files, second, secondGame), RecordStore::Stored);

    for (const int score : {9970, 9975}) {
        SCOPED_TRACE(score);
        const ArchivedGame worse = wonGame(192, score, QStringLiteral("Prvá"), 1);
        EXPECT_EQ(storeRecordAndGame(folder.files, first, worse), RecordStore::BeatenMeanwhile);
        EXPECT_EQ(first[191].bestScore, 9975);
        EXPECT_EQ(first[191].holderName, QStringLiteral("Druhá     "));
        EXPECT_TRUE(first[191].archived);
        const RecordTable restarted = folder.start();
        EXPECT_EQ(restarted[191].bestScore, 9975);
        const ArchiveReadResult replay = readArchivedGame(folder.lar, restarted, 191);
        ASSERT_EQ(replay.result, ArchiveRead::Loaded);
        EXPECT_EQ(replay.game.cubeLabels, secondGame.cubeLabels);
    }

    // A better one replaces it, and its game says which record it beat.
    const ArchivedGame better = wonGame(192, 9980, QStringLiteral("Prvá"), 1);
    EXPECT_EQ(storeRecordAndGame(folder.files, first, better), RecordStore::Stored);
    const RecordTable restarted = folder.start();
    EXPECT_EQ(restarted[191].bestScore, 9980);
    const ArchiveReadResult replay = readArchivedGame(folder.lar, restarted, 191);
    ASSERT_EQ(replay.result, ArchiveRead::Loaded);
    EXPECT_EQ(replay.game.cubeLabels, better.cubeLabels);
    EXPECT_EQ(replay.game.oldRecordScore, 9975);
}

// Reading the table again takes what the files hold when they can be read,
// and keeps what was shown when they cannot.
TEST(TwoGamesOfOnePlayer, ReloadingTakesTheFilesOnlyWhenTheyCanBeRead) {
    DataFolder folder;
    RecordTable other = folder.start();
    ASSERT_EQ(storeRecordAndGame(folder.files, other,
                                 wonGame(7, 9100, QStringLiteral("Iná"), 3)),
              RecordStore::Stored);

    RecordTable table = builtInRecords();
    reloadRecordTable(folder.files, table);
    EXPECT_EQ(table[6].bestScore, 9100);
    EXPECT_TRUE(table[6].archived);
    EXPECT_TRUE(table[0].archived) << "the archive is scanned again";

    writeFile(folder.ldt, readFile(folder.ldt).first(6527));
    RecordTable kept = builtInRecords();
    kept[1].bestScore = 42;
    reloadRecordTable(folder.files, kept);
    EXPECT_EQ(kept[1].bestScore, 42);
    EXPECT_EQ(kept[6].bestScore, 0);
}

// A record that cannot be written leaves the table as the files hold it; a
// game that cannot be archived leaves the record without its "A". Neither
// file is ever replaced by one of the game's when it is no plain file (a
// named pipe, a folder, a socket, a device, or a link to one): it stays what
// it was, the next start passes over it without waiting on it, and every
// store is refused again.
TEST(StoringARecord, FailuresSayWhatWasNotStored) {
    testing_support::Fifos fifos;
    fifos.watch();
    for (const testing_support::NotAFile& thing : testing_support::notAFiles()) {
        SCOPED_TRACE(thing.what);
        {
            DataFolder folder;
            QFile::remove(folder.ldt);
            const QString node = testing_support::makeNotAFile(thing, folder.ldt, fifos);
            ASSERT_FALSE(node.isEmpty());
            RecordTable table = folder.start();
            EXPECT_EQ(storeRecordAndGame(folder.files, table, wonGame(7, 9000, "A", 1)),
                      RecordStore::NotStored);
            EXPECT_EQ(table[6].bestScore, 0);
            EXPECT_EQ(folder.start()[6].bestScore, 0);
            EXPECT_TRUE(testing_support::standsAsMade(thing, folder.ldt, node));
        }
        {
            DataFolder folder;
            QFile::remove(folder.lar);
            const QString node = testing_support::makeNotAFile(thing, folder.lar, fifos);
            ASSERT_FALSE(node.isEmpty());
            RecordTable table = folder.start();
            // Game 1 had its game archived; the new record's game cannot be.
            table[0].archived = true;
            EXPECT_EQ(storeRecordAndGame(folder.files, table, wonGame(1, 9000, "A", 1)),
                      RecordStore::GameNotStored);
            EXPECT_EQ(table[0].bestScore, 9000);
            EXPECT_FALSE(table[0].archived);
            EXPECT_TRUE(testing_support::standsAsMade(thing, folder.lar, node));
        }
    }
    EXPECT_FALSE(fifos.stop()) << "a reader or writer waited on a named pipe";
}

} // namespace
