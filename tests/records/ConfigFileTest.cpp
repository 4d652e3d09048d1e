// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file: its layout, the check of every field, what a
// damaged file still yields, and writing it so that a failed write leaves
// the earlier file whole.

#include "records/ConfigFile.h"

#include "support/Files.h"
#include "support/FullDisk.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using testing_support::readFile;
using testing_support::setWord32;
using testing_support::writeFile;

// Builds a signed word from four bytes, lowest byte first. Each byte is cast to unsigned char
// before it is widened, because a plain char may be signed and a byte of 0x80 or more would then
// fill the higher bits with ones. 3840 (0x0F00) lies in the file as 00 0F 00 00, and four FF bytes
// come back as -1. The offset is not checked here: it may be at most the size less 4.
int wordAt(const QByteArray& bytes, qsizetype offset) {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<int>(v);
}

// Start of favourite slot `s`, counted from 0: 140, 186, 232 and 278, so the last slot ends at
// 324, the size of the whole file. The label takes six bytes at 12 within the slot, which puts the
// word behind it at 18 and not at a multiple of four.
constexpr qsizetype slotAt(int s) { return 140 + 46 * s; }

// Settings far from the defaults, with two favourites: a game outside the
// standard games and game 1.
StoredSettings sample() {
    // The favourites go to indexes 2 and 3, which leaves slots 0 and 1 empty for the checks that
    // need an empty slot. The layout test repeats these values as plain numbers, so a change here
    // has to be made there too.
    StoredSettings stored;
    settings::Settings& s = stored.settings;
    s.windowLeft = 3840;
    s.windowTop = 17;
    s.environment = settings::Environment::None;
    s.chosenLanguage = settings::Language::Czech;
    s.hintsShown = false;
    s.autoSave = false;
    s.totalTimeShown = true;
    s.exitWarning = false;
    s.chaosMarking = true;
    s.currentFavourite = 3;
    settings::FavouriteSlot& a = s.favourites[2];
    a.set = true;
    a.combinationNumber = 59;
    a.gameNumberText = QStringLiteral("12 (4)");
    a.gameType = 3;
    a.cubeLook = 2;
    a.environment = 1;
    a.rowMarking = true;
    a.numbersFromZero = true;
    settings::FavouriteSlot& b = s.favourites[3];
    b.set = true;
    b.combinationNumber = 1532;
    b.gameNumber = 1;
    b.gameNumberText = QStringLiteral("EASY");
    b.gameType = 1;
    b.timeMeasured = true;
    GameConfig& c = stored.config;
    c.positionCount = 4;
    c.cubeCount = 12;
    c.gameForm = GameForm::Gold;
    c.cubeLook = CubeLook::Mix;
    c.gameType = GameType::Trening;
    c.cubeOnce = false;
    c.randomNumbers = true;
    stored.nonStandard = true;
    return stored;
}

TEST(ConfigFile, WritesTheLayoutAndReadsItBack) {
    const StoredSettings stored = sample();
    const QByteArray bytes = encodeConfigFile(stored);
    ASSERT_EQ(bytes.size(), 324);
    // Plain offsets pin each field to its place: a field moved in the encoder and the decoder
    // alike would still survive the round trip further down.
    EXPECT_EQ(wordAt(bytes, 0), 3840);
    EXPECT_EQ(wordAt(bytes, 8), 4);
    EXPECT_EQ(wordAt(bytes, 16), 2);  // GOLD
    EXPECT_EQ(wordAt(bytes, 24), -1); // no background
    EXPECT_EQ(wordAt(bytes, 28), 2);  // Czech
    EXPECT_EQ(wordAt(bytes, 32), 2);  // Tréning
    EXPECT_EQ(wordAt(bytes, 40), 0);  // cubes more than once
    EXPECT_EQ(wordAt(bytes, 52), 0);  // hints off
    EXPECT_EQ(wordAt(bytes, 80), 1);  // random numbers
    EXPECT_EQ(wordAt(bytes, 100), 1); // Chaos marking
    EXPECT_EQ(wordAt(bytes, 104), 1); // not a standard game
    // Bytes 108 to 135 are seven reserved words, written as zero. Another value there is no
    // damage, as the case at offset 120 in the next test shows.
    EXPECT_EQ(bytes.mid(108, 28), QByteArray(28, '\0'));
    EXPECT_EQ(wordAt(bytes, 136), 3);
    // An empty slot: its label is six spaces.
    EXPECT_EQ(wordAt(bytes, slotAt(0)), 0);
    EXPECT_EQ(bytes.mid(slotAt(0) + 12, 6), QByteArray("      "));
    EXPECT_EQ(wordAt(bytes, slotAt(2) + 4), 59);
    // This label fills all six bytes, so no zero byte ends it and the next word follows directly
    // at 18.
    EXPECT_EQ(bytes.mid(slotAt(2) + 12, 6), QByteArray("12 (4)"));
    EXPECT_EQ(wordAt(bytes, slotAt(2) + 18), 3);
    EXPECT_EQ(wordAt(bytes, slotAt(2) + 38), 1);
    // A shorter label ends with a zero byte.
    EXPECT_EQ(bytes.mid(slotAt(3) + 12, 5), QByteArray("EASY\0", 5));
    EXPECT_EQ(wordAt(bytes, slotAt(3) + 30), 1);

    const ConfigRead read = decodeConfigFile(bytes);
    EXPECT_FALSE(read.damaged);
    // Encoding the result again compares all the stored fields at once. A field the decoder
    // dropped would fall back to its default and change the bytes, which is why the sample stays
    // away from the defaults.
    EXPECT_EQ(encodeConfigFile(read.stored), bytes);
    EXPECT_EQ(read.stored.settings.favourites, stored.settings.favourites);
    EXPECT_EQ(read.stored.settings.windowLeft, 3840);
    EXPECT_EQ(read.stored.config.cubeCount, 12);
    EXPECT_EQ(read.stored.settings.environment, settings::Environment::None);
}

TEST(ConfigFile, ChecksEveryField) {
    const QByteArray valid = encodeConfigFile(sample());
    struct Case {
        const char* what;
        qsizetype offset;
        int value;
        bool damaged;
    };
    // Several cases stand on both sides of a limit: game number 192 passes and 193 does not,
    // favourite 4 passes and 5 does not. The upper limit of the left edge needs only 3841, since
    // the sample itself holds 3840. Slots 0 and 1 are empty, so their cases show that the set word
    // and the combination are checked even there, while the game number of an empty slot is not.
    const Case cases[] = {
        {"left beyond 3840", 0, 3841, true},
        {"negative top", 4, -1, true},
        {"top 2160", 4, 2160, false},
        {"one position", 8, 1, true},
        {"26 cubes", 12, 26, true},
        {"form 3", 16, 3, true},
        {"look -1", 20, -1, true},
        {"environment -2", 24, -2, true},
        {"environment 4", 24, 4, true},
        {"language 3", 28, 3, false},
        {"language 4", 28, 4, true},
        {"game type 0", 32, 0, true},
        {"game type 4", 32, 4, true},
        {"a flag of 2", 40, 2, true},
        {"the last flag -1", 104, -1, true},
        {"a reserved word", 120, 12345, false},
        {"current favourite 4", 136, 4, false},
        {"current favourite 5", 136, 5, true},
        {"slot set 2", slotAt(0), 2, true},
        {"empty slot with any game number", slotAt(0) + 8, 999, false},
        {"slot game number 193", slotAt(3) + 8, 193, true},
        {"slot game number 192", slotAt(3) + 8, 192, false},
        {"slot combination 2689", slotAt(1) + 4, 2689, true},
        {"slot combination -1", slotAt(1) + 4, -1, true},
        {"slot game type not checked", slotAt(2) + 18, 77, false},
        {"slot look not checked", slotAt(2) + 22, -5, false},
        {"slot environment not checked", slotAt(2) + 26, 9, false},
        {"slot Chaos marking 2", slotAt(3) + 42, 2, true},
    };
    // Each case starts from the valid bytes and overwrites one word, so the verdict can come from
    // that word alone.
    for (const Case& c : cases) {
        QByteArray bytes = valid;
        setWord32(bytes, c.offset, c.value);
        EXPECT_EQ(decodeConfigFile(bytes).damaged, c.damaged) << c.what;
    }
    // Only 324 bytes make a configuration. For 325, left() returns the whole 324 bytes and one
    // zero byte is added.
    for (qsizetype size : {0, 323, 325})
        EXPECT_TRUE(decodeConfigFile(valid.left(size) + QByteArray(size > 324 ? 1 : 0, '\0')).damaged)
            << size;
}

// Damage does not end the reading. The bad game type at 32 is kept as it was read, the bad
// combination in slot 2 becomes 0 and so leaves that slot empty, and slot 3 behind both is still
// read.
TEST(ConfigFile, StoresEachFieldAsItReadsIt) {
    QByteArray bytes = encodeConfigFile(sample());
    setWord32(bytes, 32, 0);              // game type 0: damage
    setWord32(bytes, slotAt(2) + 4, 9999); // combination out of range: read as 0
    const ConfigRead read = decodeConfigFile(bytes);
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(static_cast<int>(read.stored.config.gameType), 0);
    EXPECT_EQ(read.stored.config.cubeCount, 12);
    EXPECT_EQ(read.stored.settings.favourites[2].combinationNumber, 0);
    EXPECT_FALSE(read.stored.settings.favourites[2].set);
    EXPECT_TRUE(read.stored.settings.favourites[3].set);
}

// A slot is stored exactly when it holds a combination: a hand-edited set
// word 0 does not empty a slot with one, and a set word 1 without one (which
// no recall could decode) stays empty.
TEST(ConfigFile, ASlotIsStoredWhenItHoldsACombination) {
    struct Case {
        const char* what;
        int setWord;
        int combination;
        bool stored;
    };
    // The combination decides and the set word follows it when the file is written again: the
    // second case goes in with set word 0 and comes out with 1, the third goes in with 1 and comes
    // out with 0.
    for (const Case& c : {Case{"set with a combination", 1, 59, true},
                          Case{"set word 0 with a combination", 0, 59, true},
                          Case{"set word 1 without a combination", 1, 0, false},
                          Case{"empty", 0, 0, false}}) {
        QByteArray bytes = encodeConfigFile(sample());
        setWord32(bytes, slotAt(2), c.setWord);
        setWord32(bytes, slotAt(2) + 4, c.combination);
        const ConfigRead read = decodeConfigFile(bytes);
        // Two words that disagree are not damage as long as each is within its own range.
        EXPECT_FALSE(read.damaged) << c.what;
        EXPECT_EQ(read.stored.settings.favourites[2].set, c.stored) << c.what;
        EXPECT_EQ(wordAt(encodeConfigFile(read.stored), slotAt(2)), c.stored ? 1 : 0) << c.what;
    }
}

TEST(ConfigFile, ReadsWhatStandsAtItsName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lcf"));
    EXPECT_EQ(readConfigFile(path).load, ConfigLoad::Missing);
    ASSERT_EQ(writeConfigFile(path, sample()), FileWrite::Written);
    const ConfigFileRead read = readConfigFile(path);
    EXPECT_EQ(read.load, ConfigLoad::Loaded);
    EXPECT_EQ(encodeConfigFile(read.stored), encodeConfigFile(sample()));
    // One byte too many, 325 in all, already makes the file damaged.
    writeFile(path, encodeConfigFile(sample()) + "x");
    EXPECT_EQ(readConfigFile(path).load, ConfigLoad::Damaged);
    // A folder standing at the name is there, but no configuration.
    QFile::remove(path);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dorvanta.lcf")));
    // Missing is kept for a name at which nothing stands.
    EXPECT_EQ(readConfigFile(path).load, ConfigLoad::Damaged);
}

TEST(ConfigFile, AFailedWriteLeavesTheEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lcf"));
    const QByteArray earlier = encodeConfigFile(StoredSettings{});
    writeFile(path, earlier);
    // The hook is asked about each step and answers true for the one that is to fail, so every
    // round breaks the write at a different point while the same earlier file stands at the path.
    for (FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Sync,
                             FileStep::Close}) {
        const FileWrite result =
            writeConfigFile(path, sample(), [failing](FileStep s) { return s == failing; });
        EXPECT_NE(result, FileWrite::Written) << static_cast<int>(failing);
        EXPECT_EQ(readFile(path), earlier) << static_cast<int>(failing);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Dorvanta.lcf")})
        << "nothing is left beside it";
}

// A disk that takes no more bytes: the write fails, is reported, and the
// earlier settings stay byte for byte.
TEST(ConfigFile, ADiskWithoutRoomKeepsTheEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lcf"));
    StoredSettings earlier = sample();
    // The earlier settings must differ from the ones being written (7 against 3840), or an
    // overwritten file would look like a kept one.
    earlier.settings.windowLeft = 7;
    writeFile(path, encodeConfigFile(earlier));
    {
        // 100 bytes are less than the 324 the file needs. The block ends the life of the limit
        // before the file is read back.
        const testing_support::FileSizeLimit full(100);
        EXPECT_EQ(writeConfigFile(path, sample()), FileWrite::Failed);
    }
    EXPECT_EQ(readFile(path), encodeConfigFile(earlier));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Dorvanta.lcf"});
}

TEST(ConfigFile, AReadOnlyFolderAndFileStayAsTheyWere) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lcf"));
    const QByteArray earlier = encodeConfigFile(StoredSettings{});
    writeFile(path, earlier);
    // The file refuses writing, and the folder without its write bit refuses new, renamed and
    // removed names, so neither writing in place nor replacing the file can work.
    QFile::setPermissions(path, QFile::ReadOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_NE(writeConfigFile(path, sample()), FileWrite::Written);
    EXPECT_EQ(readFile(path), earlier);
    // The folder needs its write bit back, or QTemporaryDir could not remove the file inside it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
