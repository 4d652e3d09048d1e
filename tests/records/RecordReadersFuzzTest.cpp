// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader of the record file, the archive, the configuration file and
// the player's history takes arbitrary bytes:
// random, truncated, oversized, and valid files with a few bytes changed.
// None may crash or read past its input; the sanitizer build
// (DORVANTA_SANITIZE) turns any such read into a failure. Each input lies in
// a buffer of exactly its own size, so that a read one byte too far is
// caught. Beyond surviving, each reader must keep its promises: a record
// file is only accepted with every field in range, the scan marks only
// records that match, and a record stored into whatever the files hold is
// found by the next start; a history yields only games it was given, and a
// game appended to whatever history file there is reads back after them.

#include "game/Identity.h"
#include "records/ArchiveFile.h"
#include "records/ConfigFile.h"
#include "records/HistoryFile.h"
#include "records/RecordFile.h"
#include "records/RecordKeeping.h"

#include "support/Files.h"
#include "support/FuzzInputs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using testing_support::ExactBuffer;
using testing_support::FuzzInputs;

const int recordGames[] = {1, 3, 6, 12, 18, 25, 49, 57, 87, 97, 98, 104, 109, 142, 169, 192};

// The archive of the built-in records: their 16 games present.
QByteArray validArchive(const RecordTable& table) {
    QByteArray bytes;
    for (const RecordEntry& e : table) {
        ArchivedGame g = archivedGameOf(e);
        g.present = e.bestScore != 0;
        bytes.append(encodeArchivedGame(g));
    }
    return bytes;
}

void expectEntryInRange(const RecordEntry& e) {
    EXPECT_GE(e.gameNumber, 1);
    EXPECT_LE(e.gameNumber, 192);
    EXPECT_GE(e.difficulty, 1);
    EXPECT_LE(e.difficulty, 13);
    EXPECT_LE(static_cast<std::int16_t>(e.bestRows), 15);
    EXPECT_LE(static_cast<std::int16_t>(e.bestScore), 9999);
    EXPECT_LE(e.bestTime.size(), 8);
    EXPECT_LE(e.holderName.size(), 10);
    EXPECT_LE(e.gameCode.size(), 8);
}

TEST(RecordReadersFuzz, RecordFile) {
    FuzzInputs in(6528);
    const QByteArray valid = encodeRecordFile(builtInRecords());
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0:
            bytes = in.bytes(in.below(7000));
            break;
        case 1:
            bytes = in.bytes(6528);
            break;
        default:
            bytes = in.mutated(valid);
            break;
        }
        const ExactBuffer buffer(bytes);
        const auto table = decodeRecordFile(buffer.view());
        for (qsizetype at = 0; at + 1 < bytes.size() && at < 80; at += 7)
            decodeRecord(buffer.view().sliced(at, std::min<qsizetype>(34, bytes.size() - at)));
        if (!table) continue;
        ++accepted;
        for (const RecordEntry& e : *table) expectEntryInRange(e);
        // What was accepted is written back as it was read.
        const auto again = decodeRecordFile(encodeRecordFile(*table));
        ASSERT_TRUE(again.has_value());
        for (size_t i = 0; i < table->size(); ++i) {
            EXPECT_EQ((*again)[i].bestTime, (*table)[i].bestTime);
            EXPECT_EQ((*again)[i].bestScore, (*table)[i].bestScore);
        }
    }
    EXPECT_GT(accepted, 0); // the mutations do reach the accepting path
}

TEST(RecordReadersFuzz, ConfigurationFile) {
    FuzzInputs in(324);
    StoredSettings sample;
    sample.settings.favourites[1].set = true;
    sample.settings.favourites[1].combinationNumber = 2688;
    sample.settings.favourites[1].gameNumberText = QStringLiteral("25 (8)");
    const QByteArray valid = encodeConfigFile(sample);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0:
            bytes = in.bytes(in.below(700));
            break;
        case 1:
            bytes = in.bytes(324);
            break;
        default:
            bytes = in.mutated(valid);
            break;
        }
        const ExactBuffer buffer(bytes);
        const ConfigRead read = decodeConfigFile(buffer.view());
        if (read.damaged) continue;
        ++accepted;
        const StoredSettings& s = read.stored;
        EXPECT_GE(s.config.positionCount, 2);
        EXPECT_LE(s.config.cubeCount, 25);
        EXPECT_LE(s.settings.currentFavourite, 4);
        for (const settings::FavouriteSlot& slot : s.settings.favourites) {
            EXPECT_LE(slot.gameNumberText.size(), 6);
            EXPECT_LE(slot.combinationNumber, 2688);
            if (slot.set) {
                EXPECT_GT(slot.combinationNumber, 0);
            }
        }
        // What was accepted is written so that it reads back the same.
        const ConfigRead again = decodeConfigFile(encodeConfigFile(s));
        ASSERT_FALSE(again.damaged);
        EXPECT_EQ(encodeConfigFile(again.stored), encodeConfigFile(s));
    }
    EXPECT_GT(accepted, 0);
}

TEST(RecordReadersFuzz, ArchiveRecordAndScan) {
    FuzzInputs in(113664);
    const RecordTable table = builtInRecords();
    const QByteArray valid = validArchive(table);
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0:
            bytes = in.bytes(in.below(1300));
            break;
        case 1:
            bytes = in.bytes(archiveFileBytes);
            break;
        default:
            bytes = in.mutated(valid);
            break;
        }
        const ExactBuffer buffer(bytes);
        const QByteArrayView view = buffer.view();
        // One record of a game the table holds, cut anywhere: its own entry
        // makes the comparison read as far as the record goes.
        const int game = recordGames[static_cast<size_t>(in.below(16))];
        QByteArray one = valid.sliced((game - 1) * 592, 592);
        if (in.below(2)) one[in.below(592)] = static_cast<char>(in.below(256));
        const ExactBuffer cut(one.first(in.below(593)));
        matchArchiveRecord(cut.view(), table[static_cast<size_t>(game - 1)]);
        decodeArchivedGame(cut.view());
        const ExactBuffer whole(one);
        matchArchiveRecord(whole.view(), table[static_cast<size_t>(game - 1)]);
        decodeArchivedGame(whole.view());

        RecordTable scanned = table;
        scanArchive(view, scanned);
        for (size_t i = 0; i < scanned.size(); ++i) {
            if (!scanned[i].archived) continue;
            EXPECT_EQ(
                matchArchiveRecord(view.sliced(static_cast<qsizetype>(i) * 592, 592), table[i]),
                ArchiveMatch::Matches);
        }
    }
}

TEST(RecordReadersFuzz, FilesOnDisk) {
    FuzzInputs in(592);
    QTemporaryDir dir;
    const QString ldt = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    const QString lar = dir.filePath(QStringLiteral("Dorvanta.lar"));
    const RecordTable builtIn = builtInRecords();
    const QByteArray validRecords = encodeRecordFile(builtIn);
    const QByteArray validArchiveBytes = validArchive(builtIn);
    for (int round = 0; round < 150; ++round) {
        const bool randomBytes = round % 2 == 0;
        const QByteArray records =
            randomBytes ? in.bytes(in.below(2) ? 6528 : in.below(7000)) : in.mutated(validRecords);
        const QByteArray archive =
            randomBytes ? in.bytes(in.below(2) ? archiveFileBytes : in.below(120000))
                        : in.mutated(validArchiveBytes);
        for (const auto& [path, bytes] : {std::pair{ldt, records}, std::pair{lar, archive}}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        RecordTable table = builtIn;
        loadRecordTable(ldt, lar, dir.filePath(QStringLiteral("none")), table);
        for (int index : {-1, 0, in.below(192), 191, 192}) {
            const ArchiveReadResult read = readArchivedGame(lar, table, index);
            if (read.result == ArchiveRead::Loaded) {
                EXPECT_EQ(read.game.record.gameNumber,
                          table[static_cast<size_t>(index)].gameNumber);
                EXPECT_TRUE(read.game.present);
            }
        }

        // Whatever the files hold, a record stored into them is found with
        // its game by the next start, beside every record shown before.
        const size_t game = static_cast<size_t>(in.below(192));
        ArchivedGame won = archivedGameOf(table[game]);
        won.record.bestRows = 3;
        won.record.bestTime = QStringLiteral(" 0:00:30");
        won.record.bestScore = 9999;
        won.record.holderName = QStringLiteral("Fuzz");
        won.secretCode = {1, 2, 3, 0, 0, 0, 0, 0};
        RecordTable stored = table;
        const RecordStore result = storeRecordAndGame({ldt, lar, {}}, stored, won);
        if (result == RecordStore::BeatenMeanwhile) {
            // A score stored as a negative number reads as above 9999.
            EXPECT_GE(table[game].bestScore, 9999);
            continue;
        }
        ASSERT_EQ(result, RecordStore::Stored) << "round " << round;
        RecordTable restarted = builtIn;
        loadRecordTable(ldt, lar, dir.filePath(QStringLiteral("none")), restarted);
        EXPECT_EQ(restarted[game].bestScore, 9999) << "round " << round;
        EXPECT_TRUE(restarted[game].archived) << "round " << round;
        for (size_t i = 0; i < table.size(); ++i) {
            if (i == game) continue;
            EXPECT_EQ(restarted[i].bestScore, table[i].bestScore) << "round " << round;
        }
    }
}

// 40 games of every kind, ended a few minutes apart.
std::vector<HistoryEntry> sampleHistory() {
    std::vector<HistoryEntry> games;
    for (int i = 0; i < 40; ++i) {
        HistoryEntry e;
        e.endedAt = 1773478800 + 300LL * i;
        e.utcOffsetMinutes = i % 2 ? 60 : 120;
        e.combinationNumber = i % 4 ? 1 + 67 * i : 2688;
        GameConfig config;
        decodeCombination(e.combinationNumber, config);
        e.gameNumber = identify(config).gameNumber;
        e.gameType = static_cast<GameType>(1 + i % 3);
        e.codeSetter = static_cast<CodeSetter>(i % 3);
        e.result = static_cast<GameResult>(1 + i % 4);
        e.rows = i % 16;
        e.seconds = 17 * i;
        e.scored = i % 4 == 0;
        e.score = e.scored ? 9000 - i : 0;
        e.recordSet = e.scored && e.won();
        e.coachUsed = i % 5 == 0;
        games.push_back(e);
    }
    return games;
}

bool isOneOf(const HistoryEntry& e, const std::vector<HistoryEntry>& games) {
    return std::find(games.begin(), games.end(), e) != games.end();
}

TEST(RecordReadersFuzz, HistoryFile) {
    FuzzInputs in(32);
    const std::vector<HistoryEntry> games = sampleHistory();
    const QByteArray valid = encodeHistoryFile(games);
    ASSERT_EQ(decodeHistoryFile(valid).entries, games);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0:
            bytes = in.bytes(in.below(2000));
            break;
        case 1:
            bytes = historyHeader() + in.bytes(in.below(2000));
            break;
        default:
            bytes = in.mutated(valid);
            break;
        }
        const ExactBuffer buffer(bytes);
        for (bool midway : {false, true}) {
            const HistoryRead read = decodeHistoryFile(buffer.view(), midway);
            for (const HistoryEntry& e : read.entries) {
                EXPECT_TRUE(isOneOf(e, games)) << "round " << round << ": a game never written";
                EXPECT_EQ(decodeHistoryEntry(encodeHistoryEntry(e)), e);
            }
            accepted += static_cast<int>(read.entries.size());
        }
        const qsizetype at = in.below(static_cast<int>(bytes.size()) + 1);
        const ExactBuffer cut(bytes.sliced(at, std::min<qsizetype>(in.below(40), bytes.size() - at)));
        decodeHistoryEntry(cut.view());
    }
    EXPECT_GT(accepted, 0);
}

TEST(RecordReadersFuzz, HistoryFileOnDisk) {
    FuzzInputs in(1000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const std::vector<HistoryEntry> games = sampleHistory();
    const QByteArray valid = encodeHistoryFile(games);
    HistoryEntry fresh = games[4];
    fresh.endedAt += 86400;
    for (int round = 0; round < 150; ++round) {
        const QByteArray bytes = round % 2 ? in.mutated(valid) : in.bytes(in.below(1500));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        const HistoryRead before = readHistoryFile(path);
        const FileWrite appended = appendHistoryEntry(path, fresh);
        const HistoryRead after = readHistoryFile(path);
        if (before.status != HistoryStatus::Read) {
            EXPECT_EQ(appended, FileWrite::NotCreated) << "round " << round;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), bytes) << "round " << round << ": refused and left alone";
            continue;
        }
        ASSERT_EQ(appended, FileWrite::Written) << "round " << round;
        std::vector<HistoryEntry> expected = before.entries;
        expected.push_back(fresh);
        EXPECT_EQ(after.entries, expected) << "round " << round;
    }
}

} // namespace
