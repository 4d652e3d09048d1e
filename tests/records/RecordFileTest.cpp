// SPDX-License-Identifier: GPL-3.0-or-later
// The record file: its layout and shifted texts, the all-or-nothing checks of
// reading, storing one record in place or into a rebuilt file, deleting, and
// files that cannot be written.
//
// Tests run as root, where permission bits do not stop a write. A file that
// "cannot be opened for writing" is therefore a directory standing at the
// file's path: it exists, and opening it for writing fails for every user.

#include "records/RecordFile.h"
#include "records/TextShift.h"
#include "system/Cp1250.h"

#include "support/Files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using testing_support::readFile;
using testing_support::setWord16;
using testing_support::writeFile;

auto fields(const RecordEntry& e) {
    return std::tie(e.gameNumber, e.difficulty, e.bestRows, e.bestTime, e.bestScore, e.holderName,
                    e.gameCode, e.archived);
}

void expectSameTable(const RecordTable& a, const RecordTable& b) {
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(fields(a[i]) == fields(b[i])) << "entry " << i;
}

// A table that differs from the built-in one in game 7: a new record with a
// name outside ASCII.
RecordTable tableWithGame7() {
    RecordTable t = builtInRecords();
    t[6].bestRows = 9;
    t[6].bestTime = QStringLiteral(" 0:12:34");
    t[6].bestScore = 6543;
    t[6].holderName = QStringLiteral("Ľubomír   ");
    return t;
}

class RecordFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Dorvanta.ldt"));
};

TEST(RecordCodec, RoundTripOfTheWholeTable) {
    RecordTable table = tableWithGame7();
    const QByteArray bytes = encodeRecordFile(table);
    ASSERT_EQ(bytes.size(), 6528);
    const auto decoded = decodeRecordFile(bytes);
    ASSERT_TRUE(decoded.has_value());
    expectSameTable(*decoded, table);
}

// The layout other readers rely on (the archive's bytes 1..34, the exchange
// with the shared folder): game 12 at offset 11 * 34, little-endian words,
// texts shifted byte by byte.
TEST(RecordCodec, RecordOfGame12SitsAtItsOffsetInFileLayout) {
    const RecordTable table = builtInRecords();
    const QByteArray bytes = encodeRecordFile(table);
    const QByteArray r = bytes.sliced(11 * 34, 34);
    EXPECT_EQ(r, encodeRecord(table[11]));
    EXPECT_EQ(static_cast<unsigned char>(r[0]), 12);
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(static_cast<unsigned char>(r[2]), table[11].difficulty);
    EXPECT_EQ(static_cast<unsigned char>(r[4]), 10); // rows
    EXPECT_EQ(static_cast<unsigned char>(r[14]) | static_cast<unsigned char>(r[15]) << 8, 7462);
    EXPECT_EQ(static_cast<unsigned char>(r[6]), (' ' + timeShift) & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(r[16]), (' ' + nameShift) & 0xFF); // " Glimwaver"
    EXPECT_EQ(static_cast<unsigned char>(r[26]), ('8' + codeShift) & 0xFF); // "825_AknB"
    EXPECT_EQ(encodeRecordHead(table[11]), r.first(26));
}

TEST(TextShift, FieldsArePaddedWithZerosAndReadUpToTheFirstZero) {
    EXPECT_EQ(shiftedField(QString(), 8, timeShift), QByteArray(8, '\0'));
    const QByteArray abc = shiftedField(QStringLiteral("abc"), 10, nameShift);
    EXPECT_EQ(abc.size(), 10);
    EXPECT_EQ(abc.sliced(3), QByteArray(7, '\0'));
    EXPECT_EQ(unshiftedText(abc, nameShift), QStringLiteral("abc"));
    // A text longer than its field is cut; a full field has no terminator.
    EXPECT_EQ(unshiftedText(shiftedField(QStringLiteral("Glimwaver-XY"), 10, nameShift), nameShift),
              QStringLiteral("Glimwaver-"));
    // Every character a name can hold survives; only a control character
    // could become the terminator.
    QByteArray printable;
    for (int c = 0x20; c <= 0xFF; ++c) printable.append(static_cast<char>(c));
    const QString all = sys::fromCp1250(printable);
    for (qsizetype i = 0; i < all.size(); i += 10) {
        const QString part = all.mid(i, 10);
        for (std::uint8_t shift : {timeShift, nameShift, codeShift})
            EXPECT_EQ(unshiftedText(shiftedField(part, 10, shift), shift), part);
    }
}

TEST(RecordCodec, ChecksRejectTheWholeFile) {
    const QByteArray good = encodeRecordFile(builtInRecords());
    ASSERT_TRUE(decodeRecordFile(good).has_value());

    struct Case {
        const char* what;
        int record;
        qsizetype offset;
        int value;
    };
    const Case cases[] = {
        {"difficulty 14 in the first record", 0, 2, 14},
        {"difficulty 14 in the middle", 95, 2, 14},
        {"difficulty 14 in the last record", 191, 2, 14},
        {"difficulty 0", 40, 2, 0},
        {"game number 0", 0, 0, 0},
        {"game number 193", 191, 0, 193},
        {"rows 16", 3, 4, 16},
        {"score 10000", 100, 14, 10000},
    };
    for (const Case& c : cases) {
        QByteArray bad = good;
        setWord16(bad, c.record * 34 + c.offset, c.value);
        EXPECT_FALSE(decodeRecordFile(bad).has_value()) << c.what;
    }
    EXPECT_FALSE(decodeRecordFile(good.first(6527)).has_value());
    EXPECT_FALSE(decodeRecordFile(good + '\0').has_value());
    EXPECT_FALSE(decodeRecordFile(QByteArray()).has_value());
}

TEST(RecordCodec, LimitsApplyToSignedValuesAndTheEntryKeepsThe16Bits) {
    QByteArray bytes = encodeRecordFile(builtInRecords());
    setWord16(bytes, 4, 15);        // rows 15: the highest row
    setWord16(bytes, 14, 9999);     // the highest score
    setWord16(bytes, 34 + 4, -1);   // read as signed: not above 15
    setWord16(bytes, 34 + 14, -20); // read as signed: not above 9999
    const auto table = decodeRecordFile(bytes);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ((*table)[0].bestRows, 15);
    EXPECT_EQ((*table)[0].bestScore, 9999);
    EXPECT_EQ((*table)[1].bestRows, 0xFFFF);
    EXPECT_EQ(encodeRecordFile(*table), bytes);
}

TEST_F(RecordFileTest, LoadTakesAValidFileAndLeavesTheTableOtherwise) {
    RecordTable onDisk = tableWithGame7();
    onDisk[6].archived = true; // not stored: reading clears it
    writeFile(path, encodeRecordFile(onDisk));
    RecordTable table = builtInRecords();
    EXPECT_EQ(loadRecordFile(path, table), RecordFileLoad::Loaded);
    onDisk[6].archived = false;
    expectSameTable(table, onDisk);

    // A rejected or wrongly sized file changes nothing, not even the records
    // before the bad one.
    const RecordTable before = table;
    QByteArray bad = encodeRecordFile(builtInRecords());
    setWord16(bad, 150 * 34 + 2, 14);
    writeFile(path, bad);
    EXPECT_EQ(loadRecordFile(path, table), RecordFileLoad::Rejected);
    expectSameTable(table, before);
    writeFile(path, encodeRecordFile(builtInRecords()) + 'x');
    EXPECT_EQ(loadRecordFile(path, table), RecordFileLoad::WrongSize);
    expectSameTable(table, before);
    EXPECT_EQ(loadRecordFile(dir.filePath(QStringLiteral("none.ldt")), table),
              RecordFileLoad::Missing);
    expectSameTable(table, before);
}

// Storing a record rewrites only the first 26 bytes of its record: a game
// code edited in the file survives, and no other byte changes.
TEST_F(RecordFileTest, StoringInPlaceKeepsTheStoredCode) {
    QByteArray original = encodeRecordFile(builtInRecords());
    original.replace(6 * 34 + 26, 8, shiftedField(QStringLiteral("EDITED!!"), 8, codeShift));
    writeFile(path, original);

    const RecordTable table = tableWithGame7();
    EXPECT_EQ(writeRecord(path, table, 6), FileWrite::Written);
    const QByteArray after = readFile(path);
    ASSERT_EQ(after.size(), 6528);
    QByteArray expected = original;
    expected.replace(6 * 34, 26, encodeRecordHead(table[6]));
    EXPECT_EQ(after, expected);
}

TEST_F(RecordFileTest, MissingOrWronglySizedFileIsRebuiltFromTheTable) {
    const RecordTable table = tableWithGame7();
    for (const QByteArray& old : {QByteArray(6527, 'x'), QByteArray(6529, 'y'), QByteArray()}) {
        if (old.isEmpty())
            QFile::remove(path);
        else
            writeFile(path, old);
        EXPECT_EQ(writeRecord(path, table, 6), FileWrite::Written);
        EXPECT_EQ(readFile(path), encodeRecordFile(table)) << "old size " << old.size();
    }
}

// A folder at the record file's name is no record file to write.
TEST_F(RecordFileTest, AFolderAtItsNameIsNotTouched) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dorvanta.ldt")));
    RecordTable table = tableWithGame7();
    const RecordTable before = table;
    EXPECT_EQ(writeRecord(path, table, 6), FileWrite::NotAFile);
    EXPECT_EQ(deleteRecords(path, table, 6, false), FileWrite::NotAFile);
    EXPECT_EQ(deleteRecords(path, table, 0, true), FileWrite::NotAFile);
    expectSameTable(table, before);
    EXPECT_TRUE(QDir(path).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// The data folder is not a folder (a file named "Dorvanta.dat", say): there
// is no file and none can be made. Nothing counts as stored.
TEST_F(RecordFileTest, AFileThatCannotBeCreatedIsNotCreated) {
    writeFile(dir.filePath(QStringLiteral("Dorvanta.dat")), "not a folder");
    RecordTable table = tableWithGame7();
    const RecordTable before = table;
    for (const char* name : {"no folder/Dorvanta.ldt", "Dorvanta.dat/Dorvanta.ldt"}) {
        const QString nowhere = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(writeRecord(nowhere, table, 6), FileWrite::NotCreated) << name;
        EXPECT_EQ(deleteRecords(nowhere, table, 6, false), FileWrite::NotCreated) << name;
        EXPECT_EQ(deleteRecords(nowhere, table, 0, true), FileWrite::NotCreated) << name;
    }
    expectSameTable(table, before);
}

TEST_F(RecordFileTest, DeletingClearsTheRecordButKeepsItsIdentity) {
    RecordTable table = tableWithGame7();
    table[6].archived = true;
    writeFile(path, encodeRecordFile(table));
    const QByteArray before = readFile(path);

    EXPECT_EQ(deleteRecords(path, table, 6, false), FileWrite::Written);
    const QByteArray after = readFile(path);
    QByteArray expected = before;
    expected.replace(6 * 34 + 4, 22, QByteArray(22, '\0'));
    EXPECT_EQ(after, expected);
    EXPECT_EQ(table[6].bestRows, 0);
    EXPECT_EQ(table[6].bestScore, 0);
    EXPECT_EQ(table[6].bestTime, QString(8, ' '));
    EXPECT_EQ(table[6].holderName, QString(10, ' '));
    EXPECT_FALSE(table[6].archived);
    EXPECT_EQ(table[6].gameCode, QStringLiteral("711_AknB"));

    // After a restart the cleared texts read back empty; the file stays valid.
    RecordTable reread = builtInRecords();
    ASSERT_EQ(loadRecordFile(path, reread), RecordFileLoad::Loaded);
    EXPECT_EQ(reread[6].bestTime, QString());
    EXPECT_EQ(reread[6].holderName, QString());
    EXPECT_EQ(reread[6].gameNumber, 7);
    EXPECT_EQ(reread[0].bestScore, 8779);
}

TEST_F(RecordFileTest, DeletingAllIntoAWronglySizedFileRebuildsItFirst) {
    writeFile(path, QByteArray(100, 'z'));
    RecordTable table = tableWithGame7();
    EXPECT_EQ(deleteRecords(path, table, -1, true), FileWrite::Written);
    const QByteArray after = readFile(path);
    ASSERT_EQ(after.size(), 6528);
    for (int i = 0; i < 192; ++i) {
        const QByteArray r = after.sliced(i * 34, 34);
        EXPECT_EQ(r.first(4), encodeRecord(table[i]).first(4)) << i;
        EXPECT_EQ(r.sliced(4, 22), QByteArray(22, '\0')) << i;
        EXPECT_EQ(r.sliced(26), encodeRecord(table[i]).sliced(26)) << i;
        EXPECT_EQ(table[i].bestScore, 0);
    }
}

TEST(RecordTexts, PaddingOfTimeAndName) {
    EXPECT_EQ(recordTimeText(QStringLiteral("0:00:21")), QStringLiteral(" 0:00:21"));
    EXPECT_EQ(recordTimeText(QStringLiteral("10:00:00")), QStringLiteral("10:00:00"));
    EXPECT_EQ(recordNameText(QStringLiteral("Eva")), QStringLiteral("Eva       "));
    EXPECT_EQ(recordNameText(QStringLiteral("Glimwaver ")), QStringLiteral("Glimwaver "));
}

} // namespace
