// SPDX-License-Identifier: GPL-3.0-or-later
// The archive delivered with the program (programfolder/Dorvanta.zar, made by
// tools/make_archive): every record the program carries is marked archived
// by it, and each of its games is a game the rules allow, won on the
// record's row. After a change of the text shifts or of the layout the file
// must be made again; this test says so.

#include "game/Identity.h"
#include "records/ArchiveFile.h"
#include "rules/Evaluation.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <span>

namespace {

// Holds the delivered archive against the built-in record table slot by slot, where slot i belongs
// to game i + 1. One test compares the marks left by a scan with the built-in scores, one replays
// each marked game through the rules, and one compares the raw bytes of the slots whose score is
// 0. The replay passes over unmarked entries, so a game absent from the archive shows up in the
// first test, not there.
const QString shippedPath = QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta.zar");

TEST(ShippedArchive, MarksExactlyTheBuiltInRecords) {
    const RecordTable builtIn = builtInRecords();
    ASSERT_EQ(QFileInfo(shippedPath).size(), archiveFileBytes) << "run tools/make_archive";
    RecordTable table = builtIn;
    scanArchiveFile(shippedPath, table);
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].archived, builtIn[i].bestScore != 0) << "game " << i + 1;
}

TEST(ShippedArchive, EveryGameFollowsTheRulesOfItsConfiguration) {
    RecordTable table = builtInRecords();
    scanArchiveFile(shippedPath, table);
    for (size_t i = 0; i < table.size(); ++i) {
        const RecordEntry& e = table[i];
        if (!e.archived) continue;
        SCOPED_TRACE(e.gameCode.toStdString());
        const ArchiveReadResult read = readArchivedGame(shippedPath, table, static_cast<int>(i));
        ASSERT_EQ(read.result, ArchiveRead::Loaded);
        const ArchivedGame& g = read.game;
        GameConfig config;
        applyGameCode(static_cast<int>(i), config);
        const int p = config.positionCount;
        // Serves the secret code and each played row alike. Positions from p on must be 0. The set
        // drops duplicates, so with p = 4 and cubeOnce the cubes 3, 5, 3, 1 leave three members
        // and fail.
        const auto validCubes = [&](const CodeCubes& cubes) {
            std::set<int> seen;
            for (int j = 0; j < maxPositions; ++j) {
                if (j >= p) {
                    EXPECT_EQ(cubes[j], 0);
                    continue;
                }
                EXPECT_GE(cubes[j], 1);
                EXPECT_LE(cubes[j], config.cubeCount);
                seen.insert(cubes[j]);
            }
            if (config.cubeOnce) {
                EXPECT_EQ(static_cast<int>(seen.size()), p);
            }
        };

        validCubes(g.secretCode);
        // Cut to p positions, so that the zeros behind them are neither scored nor counted as
        // cubes of the code.
        const std::span<const int> code(g.secretCode.data(), static_cast<size_t>(p));
        for (int r = 0; r < maxRows; ++r) {
            if (r >= e.bestRows) {
                EXPECT_EQ(g.rowCubes[r], CodeCubes{});
                EXPECT_EQ(g.rowPegs[r], CodeCubes{});
                continue;
            }
            validCubes(g.rowCubes[r]);
            const RowScore s = scoreRow(code, std::span<const int>(g.rowCubes[r].data(), p));
            // Pegs do not tell the position they belong to: hits come first as 1, then displaced
            // cubes as -1, then 0. Two hits and one displaced cube give 1, 1, -1, 0.
            CodeCubes pegs{};
            for (int j = 0; j < s.hits; ++j) pegs[j] = 1;
            for (int j = s.hits; j < s.hits + s.displaced; ++j) pegs[j] = -1;
            EXPECT_EQ(g.rowPegs[r], pegs) << "row " << r + 1;
            // Checked in both directions: the last played row hits every position, and no earlier
            // row does.
            EXPECT_EQ(s.hits == p, r + 1 == e.bestRows) << "row " << r + 1;
        }

        std::set<int> numbers;
        for (int k = 1; k <= maxCubes; ++k) {
            const int label = g.cubeLabels[k];
            if (k > config.cubeCount) {
                EXPECT_EQ(label, 0);
                continue;
            }
            EXPECT_NE(label, 0);
            if (label < 0) {
                // Blocked: only with option B, and never a cube of the code.
                EXPECT_TRUE(config.cubeBlocking);
                EXPECT_EQ(std::count(code.begin(), code.end(), k), 0);
            }
            // The sign only marks a blocked cube, so its number still counts. A number given to
            // two cubes enters the set once and makes the count below fall short.
            if (std::abs(label) != colouredCubeLabel) numbers.insert(std::abs(label));
        }
        const int look = archivedCubeLook(g.cubeLabels);
        if (config.randomNumbers) {
            EXPECT_NE(look, 1);
        }
        if (e.gameNumber == 192) {
            EXPECT_EQ(look, 0);
        }
        // Look 0 numbers all cubes, look 2 half of them rounded up, so 25 cubes give 13; any other
        // look numbers none.
        const int numbered = look == 0   ? config.cubeCount
                             : look == 2 ? (config.cubeCount + 1) / 2
                                         : 0;
        EXPECT_EQ(static_cast<int>(numbers.size()), numbered);
        EXPECT_GE(g.environment, 0);
        EXPECT_LE(g.environment, 3);
        EXPECT_EQ(g.oldRecordScore, 0);
        EXPECT_EQ(g.reserved, 0);
    }
}

TEST(ShippedArchive, SlotsWithoutAGameHoldOnlyTheirRecord) {
    QFile file(shippedPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), archiveFileBytes);
    const RecordTable table = builtInRecords();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].bestScore != 0) continue;
        const QByteArray r = bytes.sliced(static_cast<qsizetype>(i) * 592, 592);
        EXPECT_EQ(r[0], 0) << i;
        EXPECT_EQ(r.sliced(1, 34), encodeRecord(table[i])) << i;
        // One leading byte, 34 bytes of record and these 557 zeros make up the 592 bytes of a
        // slot.
        EXPECT_EQ(r.sliced(35), QByteArray(557, '\0')) << i;
    }
}

} // namespace
