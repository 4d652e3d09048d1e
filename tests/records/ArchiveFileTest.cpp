// SPDX-License-Identifier: GPL-3.0-or-later
// The archive: one game's record and its shared layout, the start-up scan
// that marks archived records, storing a game in place or into a rebuilt
// archive, reading a game back for replay, and the first start from the
// shipped archive.
//
// As in the record-file tests, an archive that "cannot be opened for writing"
// is a directory at its path: tests run as root, where permission bits do not
// stop a write.

#include "records/ArchiveFile.h"
#include "records/TextShift.h"

#include "support/Files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using testing_support::readFile;
using testing_support::setWord16;
using testing_support::writeFile;

// The game of a table entry: the record fields from the entry, and a board
// with every kind of value the record holds (negated labels, displaced
// markers, no background).
ArchivedGame gameOf(const RecordEntry& e) {
    ArchivedGame g = archivedGameOf(e);
    g.environment = -1;
    g.reserved = 0;
    for (int k = 1; k <= 25; ++k) g.cubeLabels[k] = (k * 37) % 999 + 1;
    g.cubeLabels[3] = -g.cubeLabels[3];
    g.cubeLabels[4] = -colouredCubeLabel;
    g.secretCode = {3, 1, 4, 1, 5, 0, 0, 0};
    for (int r = 0; r < e.bestRows && r < maxRows; ++r) {
        g.rowCubes[r] = {r + 1, 2, 3, 4, 5, 0, 0, 0};
        g.rowPegs[r] = {1, 1, -1, 0, 0, 0, 0, 0};
    }
    g.oldRecordScore = 6000;
    return g;
}

// An archive holding the games of all 16 records of the built-in table.
QByteArray archiveOf(const RecordTable& table) {
    QByteArray bytes;
    for (const RecordEntry& e : table) {
        if (e.bestScore != 0) {
            bytes.append(encodeArchivedGame(gameOf(e)));
        } else {
            bytes.append('\0');
            bytes.append(encodeRecord(e));
            bytes.append(QByteArray(557, '\0'));
        }
    }
    return bytes;
}

std::vector<int> archivedGames(const RecordTable& table) {
    std::vector<int> games;
    for (const RecordEntry& e : table)
        if (e.archived) games.push_back(e.gameNumber);
    return games;
}

const std::vector<int> recordGames = {1,  3,  6,  12,  18,  25,  49,  57,
                                      87, 97, 98, 104, 109, 142, 169, 192};

TEST(ArchiveCodec, RoundTripAndTheRecordLayoutInside) {
    const RecordTable table = builtInRecords();
    ArchivedGame game = gameOf(table[191]);
    game.environment = 3;
    game.reserved = 200;
    game.rowPegs[13] = {1, 1, 1, 1, 1, 1, 1, 1};
    const QByteArray bytes = encodeArchivedGame(game);
    ASSERT_EQ(bytes.size(), 592);
    EXPECT_EQ(decodeArchivedGame(bytes), game);
    // Bytes 1..34 are the record file's 34-byte record of the same values.
    EXPECT_EQ(bytes.sliced(1, 34), encodeRecord(table[191]));
    // Labels at 44 (cube 4 blocked and coloured), markers at 350.
    EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 6]) | static_cast<unsigned char>(bytes[45 + 6])
                                                              << 8,
              0x10000 - 1000);
    EXPECT_EQ(static_cast<unsigned char>(bytes[350 + 13 * 16 + 14]), 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[37]), 200);
    EXPECT_FALSE(decodeArchivedGame(bytes.first(591)).has_value());
}

// Each case changes one archive record and names the games that end up
// marked; every record not named in `lost` keeps its mark.
TEST(ArchiveScan, EachRecordIsComparedOnItsOwnAndDamageStopsTheScan) {
    const RecordTable table = builtInRecords();
    const QByteArray good = archiveOf(table);

    struct Case {
        const char* what;
        int game;
        std::function<void(QByteArray&)> change;
        std::vector<int> lost;
    };
    const auto at = [](int game, qsizetype offset) { return (game - 1) * 592 + offset; };
    const auto name = [&](int game, const char* text) {
        return [=](QByteArray& b) {
            b.replace(at(game, 17), 10, shiftedField(QString::fromLatin1(text), 10, nameShift));
        };
    };
    const Case cases[] = {
        {"nothing changed", 1, [](QByteArray&) {}, {}},
        {"name differs only in characters 9 and 10", 3, name(3, "GlimwaveXY"), {}},
        {"name differs in character 8", 3, name(3, "GlimwavXr "), {3}},
        {"name shorter than 8 characters", 3, name(3, "Glimwav"), {3}},
        {"time differs: only its own mark is lost",
         6,
         [&](QByteArray& b) {
             b.replace(at(6, 7), 8, shiftedField(QStringLiteral(" 0:03:21"), 8, timeShift));
         },
         {6}},
        {"code differs",
         12,
         [&](QByteArray& b) {
             b.replace(at(12, 27), 8, shiftedField(QStringLiteral("825_AknX"), 8, codeShift));
         },
         {12}},
        {"score differs", 18, [&](QByteArray& b) { setWord16(b, at(18, 15), 8124); }, {18}},
        {"not present", 25, [&](QByteArray& b) { b[at(25, 0)] = 0; }, {25}},
        {"present flag 2 counts as present", 25, [&](QByteArray& b) { b[at(25, 0)] = 2; }, {}},
        // A valid but different game number decides before the damaged
        // difficulty behind it is read.
        {"other game number, then damage",
         49,
         [&](QByteArray& b) {
             setWord16(b, at(49, 1), 50);
             setWord16(b, at(49, 3), 99);
         },
         {49}},
        {"difficulty 14 stops the scan",
         87,
         [&](QByteArray& b) { setWord16(b, at(87, 3), 14); },
         {87, 97, 98, 104, 109, 142, 169, 192}},
        {"game number 0 stops the scan",
         142,
         [&](QByteArray& b) { setWord16(b, at(142, 1), 0); },
         {142, 169, 192}},
        {"rows 16 stop the scan", 1, [&](QByteArray& b) { setWord16(b, at(1, 5), 16); },
         recordGames},
        {"score 10000 stops the scan",
         192,
         [&](QByteArray& b) { setWord16(b, at(192, 15), 10000); },
         {192}},
        {"damage in an empty record is never read",
         2,
         [&](QByteArray& b) { setWord16(b, at(2, 3), 99); },
         {}},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        c.change(bytes);
        RecordTable scanned = table;
        scanArchive(bytes, scanned);
        std::vector<int> expected;
        for (int g : recordGames)
            if (std::find(c.lost.begin(), c.lost.end(), g) == c.lost.end()) expected.push_back(g);
        EXPECT_EQ(archivedGames(scanned), expected) << c.what;
    }
}

TEST(ArchiveScan, WrongSizeMarksNothing) {
    const RecordTable table = builtInRecords();
    const QByteArray good = archiveOf(table);
    for (const QByteArray& bytes : {good.first(113663), good + '\0', QByteArray()}) {
        RecordTable scanned = table;
        scanArchive(bytes, scanned);
        EXPECT_TRUE(archivedGames(scanned).empty()) << bytes.size();
    }
}

class ArchiveFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Dorvanta.lar"));
};

// Storing a record for game 7 into a missing archive: a full-size archive
// whose record 7 holds the game and whose other records hold only their 35
// record bytes. An entry marked archived whose game is nowhere to be had is
// not marked present: a slot never claims a game it does not hold.
TEST_F(ArchiveFileTest, StoringIntoAMissingArchiveRebuildsItFromTheTable) {
    RecordTable table = builtInRecords();
    table[2].archived = true;
    table[6].bestRows = 5;
    table[6].bestTime = QStringLiteral(" 0:02:00");
    table[6].bestScore = 8000;
    table[6].holderName = QStringLiteral("Eva       ");
    const ArchivedGame game = gameOf(table[6]);

    EXPECT_EQ(writeArchiveRecord(path, table, game), FileWrite::Written);
    const QByteArray bytes = readFile(path);
    ASSERT_EQ(bytes.size(), 113664);
    EXPECT_EQ(decodeArchivedGame(bytes.sliced(6 * 592, 592)), game);
    for (int i = 0; i < 192; ++i) {
        if (i == 6) continue;
        EXPECT_EQ(bytes.sliced(i * 592, 592), emptyArchiveRecord(table[i])) << i;
        EXPECT_EQ(bytes[i * 592], 0) << i;
        EXPECT_EQ(bytes.sliced(i * 592 + 1, 34), encodeRecord(table[i])) << i;
    }
    EXPECT_EQ(archivedGames(table), std::vector<int>{7});
    EXPECT_EQ(readArchivedGame(path, table, 6).result, ArchiveRead::Loaded);
}

// A rebuild keeps every whole game it can find for its records: first from
// the earlier, wrongly sized archive, then from the archives it is given
// (the one beside the program, the shipped one); games that no longer match
// their records are not taken.
TEST_F(ArchiveFileTest, ARebuildKeepsEveryWholeGameItCanRead) {
    const RecordTable builtIn = builtInRecords();
    const QString shippedPath = dir.filePath(QStringLiteral("Dorvanta.zar"));
    writeFile(shippedPath, archiveOf(builtIn));

    RecordTable table = builtIn;
    // Game 1 holds the player's own record, whose game the earlier archive
    // holds; that archive is cut short in the middle of record 5.
    table[0].bestRows = 2;
    table[0].bestScore = 9500;
    table[0].holderName = QStringLiteral("Eva       ");
    ArchivedGame own = gameOf(table[0]);
    own.environment = 2;
    QByteArray earlier = archiveOf(table);
    earlier.replace(0, 592, encodeArchivedGame(own));
    writeFile(path, earlier.first(4 * 592 + 300));
    // Game 3's record was deleted: its shipped game no longer belongs to it.
    table[2].bestRows = 0;
    table[2].bestScore = 0;
    table[2].bestTime = QString(8, u' ');
    table[2].holderName = QString(10, u' ');

    table[6].bestRows = 4;
    table[6].bestTime = QStringLiteral(" 0:01:00");
    table[6].bestScore = 8100;
    table[6].holderName = QStringLiteral("Jana      ");
    const ArchivedGame game = gameOf(table[6]);
    ASSERT_EQ(writeArchiveRecord(path, table, game,
                                 {dir.filePath(QStringLiteral("none.lar")), shippedPath}),
              FileWrite::Written);

    std::vector<int> expected = {1, 6, 7};
    for (int g : recordGames)
        if (g > 6) expected.push_back(g);
    EXPECT_EQ(archivedGames(table), expected);
    RecordTable rescanned = table;
    for (RecordEntry& e : rescanned) e.archived = false;
    scanArchiveFile(path, rescanned);
    EXPECT_EQ(archivedGames(rescanned), expected);

    // Each game reads back whole: not an empty board.
    EXPECT_EQ(readArchivedGame(path, table, 0).game, own);
    EXPECT_EQ(readArchivedGame(path, table, 6).game, game);
    for (int g : expected) {
        if (g == 1 || g == 7) continue;
        const ArchiveReadResult read = readArchivedGame(path, table, g - 1);
        ASSERT_EQ(read.result, ArchiveRead::Loaded) << g;
        EXPECT_EQ(read.game, gameOf(builtIn[static_cast<size_t>(g - 1)])) << g;
        EXPECT_NE(read.game.secretCode[0], 0) << g;
    }
    EXPECT_EQ(readFile(path).sliced(2 * 592, 592), emptyArchiveRecord(table[2]));
}

TEST_F(ArchiveFileTest, StoringInPlaceKeepsTheStoredCodeAndOtherRecords) {
    RecordTable table = builtInRecords();
    QByteArray original = archiveOf(table);
    original.replace(27, 8, shiftedField(QStringLiteral("EDITED!!"), 8, codeShift));
    writeFile(path, original);

    table[0].bestRows = 3;
    table[0].bestScore = 9000;
    ArchivedGame game = gameOf(table[0]);
    game.record.gameCode = QStringLiteral("ignored!");
    game.record.bestTime = QStringLiteral("0:00:09"); // padded on the way in
    table[0].bestTime = QStringLiteral(" 0:00:09");
    EXPECT_EQ(writeArchiveRecord(path, table, game), FileWrite::Written);

    const QByteArray after = readFile(path);
    ASSERT_EQ(after.size(), 113664);
    EXPECT_EQ(after.sliced(592), original.sliced(592));
    EXPECT_EQ(after.sliced(27, 8), original.sliced(27, 8));
    ArchivedGame expected = game;
    expected.record.gameCode = QStringLiteral("EDITED!!");
    expected.record.bestTime = QStringLiteral(" 0:00:09");
    EXPECT_EQ(decodeArchivedGame(after.first(592)), expected);
    EXPECT_TRUE(table[0].archived);
}

// A folder at the archive's name is no archive to write; a missing folder
// holds none to make.
TEST_F(ArchiveFileTest, AnArchiveThatCannotBeWrittenIsNotTouched) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dorvanta.lar")));
    RecordTable table = builtInRecords();
    EXPECT_EQ(writeArchiveRecord(path, table, gameOf(table[0])), FileWrite::NotAFile);
    EXPECT_FALSE(table[0].archived);
    EXPECT_TRUE(QDir(path).isEmpty());

    RecordTable other = builtInRecords();
    EXPECT_EQ(writeArchiveRecord(dir.filePath(QStringLiteral("none/Dorvanta.lar")), other,
                                 gameOf(other[0])),
              FileWrite::NotCreated);
    EXPECT_FALSE(other[0].archived);
}

TEST_F(ArchiveFileTest, ReadingAGameForReplay) {
    RecordTable table = builtInRecords();
    EXPECT_EQ(readArchivedGame(path, table, 0).result, ArchiveRead::Missing);

    QByteArray bytes = archiveOf(table);
    writeFile(path, bytes.first(113663));
    EXPECT_EQ(readArchivedGame(path, table, 0).result, ArchiveRead::Damaged);

    writeFile(path, bytes);
    const ArchiveReadResult read = readArchivedGame(path, table, 191);
    ASSERT_EQ(read.result, ArchiveRead::Loaded);
    EXPECT_EQ(read.game, gameOf(table[191]));
    // An empty slot, and a record the table no longer agrees with (the record
    // was deleted), cannot be replayed; neither can a position off the list.
    EXPECT_EQ(readArchivedGame(path, table, 1).result, ArchiveRead::Damaged);
    table[191].bestScore = 0;
    EXPECT_EQ(readArchivedGame(path, table, 191).result, ArchiveRead::Damaged);
    EXPECT_EQ(readArchivedGame(path, table, 192).result, ArchiveRead::Damaged);
    EXPECT_EQ(readArchivedGame(path, table, -1).result, ArchiveRead::Damaged);
}

TEST(ArchiveCubeLook, FromTheFirstTwoLabels) {
    std::array<int, 26> labels{};
    labels.fill(7);
    EXPECT_EQ(archivedCubeLook(labels), 0);
    labels[2] = -1000; // blocked coloured cube 2: mix
    EXPECT_EQ(archivedCubeLook(labels), 2);
    labels[1] = 1000;
    EXPECT_EQ(archivedCubeLook(labels), 1);
    labels[1] = -1000;
    EXPECT_EQ(archivedCubeLook(labels), 1);
}

// A first start with only the shipped archive in the program folder: it
// seeds the data folder's archive, which is read at once, so its matching
// games are marked; the program folder stays as it was. A later start never
// seeds over the player's archive.
TEST(FirstStart, ShippedArchiveSeedsTheDataFolder) {
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("program"));
    QDir(root.path()).mkpath(QStringLiteral("data"));
    const QString zar = root.filePath(QStringLiteral("program/Dorvanta.zar"));
    const QString ldt = root.filePath(QStringLiteral("data/Dorvanta.ldt"));
    const QString lar = root.filePath(QStringLiteral("data/Dorvanta.lar"));
    const QByteArray shipped = archiveOf(builtInRecords());
    writeFile(zar, shipped);

    RecordTable table = builtInRecords();
    loadRecordTable(ldt, lar, zar, table);
    EXPECT_EQ(readFile(lar), shipped);
    EXPECT_EQ(archivedGames(table), recordGames);
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("program")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("Dorvanta.zar")});

    writeFile(lar, QByteArray("kept"));
    table = builtInRecords();
    loadRecordTable(ldt, lar, zar, table);
    EXPECT_EQ(readFile(lar), QByteArray("kept"));
    EXPECT_TRUE(archivedGames(table).empty());

    // Without a shipped archive nothing is copied.
    EXPECT_FALSE(seedArchiveFromShipped(root.filePath(QStringLiteral("program/none.zar")),
                                        root.filePath(QStringLiteral("data/x.lar"))));
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("data/x.lar"))));
}

// A record file with the right size that fails a check leaves every mark off,
// even against a matching archive; a wrongly sized one does not stop the
// scan.
TEST(FirstStart, RejectedRecordFileMeansNoScan) {
    QTemporaryDir root;
    const QString ldt = root.filePath(QStringLiteral("Dorvanta.ldt"));
    const QString lar = root.filePath(QStringLiteral("Dorvanta.lar"));
    const QString none = root.filePath(QStringLiteral("none"));
    writeFile(lar, archiveOf(builtInRecords()));

    QByteArray records = encodeRecordFile(builtInRecords());
    setWord16(records, 191 * 34 + 2, 14);
    writeFile(ldt, records);
    RecordTable table = builtInRecords();
    loadRecordTable(ldt, lar, none, table);
    EXPECT_TRUE(archivedGames(table).empty());

    writeFile(ldt, records.first(6527));
    loadRecordTable(ldt, lar, none, table);
    EXPECT_EQ(archivedGames(table), recordGames);
}

} // namespace
