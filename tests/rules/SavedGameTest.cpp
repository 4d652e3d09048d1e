// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/SavedGame.h"

#include "game/Identity.h"
#include "support/Fakes.h"
#include "support/Fifos.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/Nodes.h"
#include "system/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

namespace {

using testing_support::ScriptedRandom;
using testing_support::SeededRandom;

// Checks how a game is saved to and loaded from a .dvt file, from single records up to files on
// disk. The fixtures are turned into saved games by gameOf, which goes through the same
// savedGameOf call a running game would use. layoutOf then spells out the expected record order by
// hand, so the encoder is measured against a second description and not against itself.
// recordTexts and fileOf go the other way: they build a file from plain texts, which lets a test
// spoil one record and see the decoder refuse it. The last tests add file names, replacement of an
// existing file and failing writes.
struct Fixture {
    const char* name;
    GameConfig config;
    std::vector<int> code;
    QString password;
    QString authText;
    std::vector<int> labels; // cube labels 1..cubeCount as the running game shows them
};

// Builds count consecutive numbers: numberedFrom(0, 12) gives 0 to 11, the labels of 12 cubes when
// numbering starts at zero.
std::vector<int> numberedFrom(int first, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(first + i);
    return v;
}

// Random-looking distinct numbers for option N, the coloured ones marked.
std::vector<int> randomLabels(int cubes, int look) {
    // Index 0 of the result belongs to cube 1, as in Fixture::labels.
    std::vector<int> v;
    for (int k = 1; k <= cubes; ++k) {
        // Look 1 marks every cube as coloured, look 2 the even ones, look 0 none.
        const bool coloured = look == 1 || (look == 2 && k % 2 == 0);
        // 397 shares no factor with 1000, so the remainders cannot repeat within 1000 cubes and
        // stay in 0..999. Cube 1 gets 408, cube 2 would get 805, cube 3 gets 202. Distinct labels
        // let a test notice numbers stored under the wrong cube.
        v.push_back(coloured ? colouredCubeLabel : (k * 397 + 11) % 1000);
    }
    return v;
}

// Tests pick entries by index, and some rely on the exact sizes of entry 1 or 2, so a new fixture
// belongs at the end. The list is built on the first call and shared afterwards, which keeps the
// returned reference valid.
const std::vector<Fixture>& fixtures() {
    static const std::vector<Fixture> all = {
        {"grey, no password",
         GameConfig{.positionCount = 5,
                    .cubeCount = 11,
                    .revealHits = true,
                    .cubeOnce = true,
                    .randomNumbers = false,
                    .cubeBlocking = true,
                    .cubeLook = CubeLook::Grey},
         {3, 7, 1, 10, 5},
         "",
         "",
         numberedFrom(1, 11)},
        {"mix with N, repeats, password",
         GameConfig{.positionCount = 7,
                    .cubeCount = 25,
                    .revealHits = false,
                    .cubeOnce = false,
                    .randomNumbers = true,
                    .cubeBlocking = true,
                    .cubeLook = CubeLook::Mix},
         {25, 25, 2, 13, 1, 13, 24},
         "Tajné123",
         "Gratulujem, Ľubo!",
         randomLabels(25, 2)},
        {"mix with N, even cube count",
         GameConfig{.positionCount = 6,
                    .cubeCount = 24,
                    .revealHits = true,
                    .cubeOnce = true,
                    .randomNumbers = true,
                    .cubeBlocking = false,
                    .cubeLook = CubeLook::Mix},
         {24, 1, 2, 3, 23, 22},
         "x",
         "y",
         randomLabels(24, 2)},
        {"grey with N from zero, longest texts",
         GameConfig{.positionCount = 8,
                    .cubeCount = 19,
                    .revealHits = false,
                    .cubeOnce = true,
                    .randomNumbers = true,
                    .cubeBlocking = false,
                    .numbersFromZero = true,
                    .cubeLook = CubeLook::Grey},
         {19, 18, 17, 16, 15, 14, 13, 12},
         QString(20, u'ž'),
         QString(30, u'Š'),
         randomLabels(19, 0)},
        {"coloured, smallest",
         GameConfig{.positionCount = 2,
                    .cubeCount = 2,
                    .revealHits = true,
                    .cubeOnce = false,
                    .randomNumbers = false,
                    .cubeBlocking = true,
                    .cubeLook = CubeLook::Coloured},
         {2, 2},
         "ab",
         "cd",
         std::vector<int>(2, colouredCubeLabel)},
        {"grey from zero, four positions",
         GameConfig{.positionCount = 4,
                    .cubeCount = 12,
                    .revealHits = true,
                    .cubeOnce = true,
                    .randomNumbers = false,
                    .cubeBlocking = true,
                    .numbersFromZero = true,
                    .cubeLook = CubeLook::Grey},
         {12, 1, 6, 2},
         "",
         "",
         numberedFrom(0, 12)},
    };
    return all;
}

// Takes the three flags that a saved game carries from the settings; the other settings keep their
// defaults.
settings::Settings settingsOf(bool time, bool rows, bool chaos) {
    settings::Settings s;
    s.timeMeasured = time;
    s.rowMarking = rows;
    s.chaosMarking = chaos;
    return s;
}

// Puts the fixture into a GameState and lets savedGameOf take the game from there. Code positions
// and labels beyond the fixture's sizes keep the values a new GameState has.
SavedGame gameOf(const Fixture& f) {
    GameState state;
    // The secret code is counted from 0, so position 1 goes to index 0.
    std::copy(f.code.begin(), f.code.end(), state.secretCode.begin());
    // Cube labels are counted from 1: the first label of the fixture goes to index 1 and index 0
    // is left alone.
    std::copy(f.labels.begin(), f.labels.end(), state.cubeLabels.begin() + 1);
    state.password = f.password;
    state.authText = f.authText;
    // Row marking is off between two flags that are on, so a mix-up of row marking with a
    // neighbour shows in TakesTheRunningGame.
    return savedGameOf(f.config, state, settingsOf(true, false, true));
}

// --- the layout, independently of the writer -------------------------------

// One record of the layout: a value, a filler with its range, or the decoy.
struct Expected {
    enum Kind { Value, Filler, Decoy } kind;
    QString text;    // Value
    int most = 0;    // Filler: 1..most
    int sameAs = -1; // Filler: the index of the filler whose value it repeats
};

Expected value(const QString& t) {
    return {Expected::Value, t, 0, -1};
}
// Flags come through here too: a bool becomes an int, so true is expected as "1" and false as "0".
Expected value(int v) {
    return value(QString::number(v));
}
// With sameAs left at -1 the filler is free and just has to lie in 1..most. Otherwise sameAs is an
// index into the list layoutOf returns, so it must name a filler already pushed.
Expected filler(int most, int sameAs = -1) {
    return {Expected::Filler, {}, most, sameAs};
}
Expected decoy() {
    return {Expected::Decoy, {}, 0, -1};
}

// The records a reader reads, in file order.
std::vector<Expected> layoutOf(const SavedGame& g) {
    // The two layouts differ in three places: the text of record 2, the number in record 3, and
    // the three flags that the current layout alone has as records 10 to 12.
    const bool earlier = g.layout == SavedGameLayout::Earlier;
    std::vector<Expected> r = {decoy(),
                               value(earlier ? QString("old") : QString(kSavedGameMarker)),
                               value(earlier ? g.gameNumber : g.combinationNumber),
                               value(g.cubeLook),
                               value(g.positionCount),
                               filler(999),
                               value(g.cubeCount),
                               value(g.randomNumbers),
                               value(g.timeMeasured)};
    // These three records move everything behind them: the password is record 13 in the current
    // layout and record 10 in the earlier one.
    if (!earlier) {
        r.push_back(value(g.numbersFromZero));
        r.push_back(value(g.rowMarking));
        r.push_back(value(g.chaosMarking));
    }
    r.push_back(value(g.password));
    r.push_back(value(kSavedGameMarker));
    for (int i = 1; i <= g.positionCount; ++i) {
        // Fillers stand before positions 1 and 5. A code of 7 positions therefore takes 9 records,
        // one of 4 positions takes 5.
        if (i == 1 || i == 5) r.push_back(filler(25));
        r.push_back(value(g.secretCode[i - 1]));
    }
    r.push_back(decoy());
    r.push_back(value(g.authText));
    // Cube numbers are in the file only with random numbers on. Grey cubes have a number each,
    // with a filler before cubes 1, 4, 7 and so on: 19 cubes take 19 numbers and 7 fillers, 26
    // records.
    if (g.randomNumbers && g.cubeLook == 0) {
        for (int k = 1; k <= g.cubeCount; ++k) {
            if (k % 3 == 1) r.push_back(filler(999));
            r.push_back(value(g.cubeNumbers[k]));
        }
    } else if (g.randomNumbers) {
        // Mix: fillers before cubes 1, 7, 13, 19, 25; each even cube is one
        // filler, the value of its step's filler where that step has one.
        for (int k = 1; k <= g.cubeCount; k += 2) {
            // Stays -1 in a step without its own filler, which leaves the even cube's filler free.
            // In the step of cubes 1 and 2 both fillers must agree; in the step of cubes 3 and 4
            // there is just the one for cube 4.
            int stepFiller = -1;
            if (k == 1 || k == 7 || k == 13 || k == 19 || k == 25) {
                // The index is taken before the push, so it is the place the filler is about to
                // get.
                stepFiller = static_cast<int>(r.size());
                r.push_back(filler(999));
            }
            r.push_back(value(g.cubeNumbers[k]));
            // An odd cube count ends on a step without an even cube: with 25 cubes the last step
            // has a filler and a number and nothing more.
            if (k + 1 <= g.cubeCount) r.push_back(filler(999, stepFiller));
        }
    }
    return r;
}

// A file of the given records, each written as a text record; 11 trailing
// fillers.
QByteArray fileOf(const QStringList& records, sys::RandomSource& random) {
    QByteArray out;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one.
    for (const QString& t : records)
        EXPECT_TRUE(writeTextRecord(out, t, random)) << t.toStdString();
    // Eleven is the fewest trailing fillers RecordsFollowTheLayout accepts from the encoder.
    for (int i = 0; i < 11; ++i) writeIntRecord(out, 500, random);
    return out;
}

// The records of layoutOf with fixed fillers and decoys.
QStringList recordTexts(const SavedGame& g) {
    // The filler "7" fits both ranges, 1..25 and 1..999, and since it is the same throughout,
    // fillers that must repeat another one agree as well. The decoy text has nothing to do with
    // the password, and the decoder takes the file all the same.
    QStringList texts;
    for (const Expected& e : layoutOf(g))
        texts << (e.kind == Expected::Value    ? e.text
                  : e.kind == Expected::Filler ? QString("7")
                                               : QString("decoy#1"));
    return texts;
}

// Reads from offset, which must be the start of a record, until the end or the first record that
// cannot be read. In the second case offset stays before that record, so a caller learns whether
// the whole file was read by comparing offset with the file size.
std::vector<QString> readAll(const QByteArray& file, qsizetype& offset) {
    std::vector<QString> records;
    while (offset < file.size()) {
        const auto r = readRecord(file, offset);
        if (!r) break;
        records.push_back(*r);
    }
    return records;
}

// --- records --------------------------------------------------------------

TEST(Records, TwoCopiesWithDifferentKeysEachEndedByAZeroByte) {
    // The drawn keys are queued by hand because equal draws are the case to test: two copies under
    // one key would be written alike.
    ScriptedRandom random;
    // Both keys drawn as 4: the second copy takes key 5.
    random.queue({4, 4});
    QByteArray out;
    ASSERT_TRUE(writeIntRecord(out, 2688, random));
    // Exactly two zero bytes in the record mean that no scrambled character became a zero byte,
    // which would end its copy too early.
    ASSERT_EQ(out.count('\0'), 2);
    ASSERT_TRUE(out.endsWith('\0'));
    const qsizetype split = out.indexOf('\0');
    // The first byte of a copy tells its key: the remainder by 7 is 4 in the first copy and 5 in
    // the second.
    EXPECT_EQ(static_cast<std::uint8_t>(out[0]) % 7, 4);
    EXPECT_EQ(static_cast<std::uint8_t>(out[split + 1]) % 7, 5);

    qsizetype offset = 0;
    EXPECT_EQ(readRecord(out, offset), QString("2688"));
    // Reading moves the offset past both copies, to where the next record would begin.
    EXPECT_EQ(offset, out.size());
}

// Both copies are empty and just their closing zero bytes remain. Reading must give an empty text
// and not a missing one, since a missing one means a damaged record.
TEST(Records, AnEmptyTextIsTwoZeroBytes) {
    SeededRandom random(7);
    QByteArray out;
    ASSERT_TRUE(writeTextRecord(out, "", random));
    EXPECT_EQ(out, QByteArray(2, '\0'));
    qsizetype offset = 0;
    EXPECT_EQ(readRecord(out, offset), QString(""));
}

TEST(Records, KeepSlovakTextsAndRefuseWhatWindows1250Lacks) {
    SeededRandom random(8);
    QByteArray out;
    ASSERT_TRUE(writeTextRecord(out, "Ľutujem, Ťažký Účet", random));
    qsizetype offset = 0;
    EXPECT_EQ(readRecord(out, offset), QString("Ľutujem, Ťažký Účet"));

    // A refused text must leave the buffer as it was, or half a record would stay behind and shift
    // whatever is written next. The Cyrillic text has no place in Windows-1250; the line break is
    // refused although the code page has it.
    const QByteArray before = out;
    EXPECT_FALSE(writeTextRecord(out, "Пароль", random));
    EXPECT_FALSE(writeTextRecord(out, "line\nbreak", random));
    EXPECT_EQ(out, before);
}

// A record is accepted only when both copies can be read and say the same. On a refusal the offset
// does not move, so the caller still knows where the bad record starts.
TEST(Records, CopiesThatDisagreeOrFailAreRefused) {
    SeededRandom random(9);
    // The copies are made one at a time under different keys, so they can be joined into pairs
    // that writeTextRecord would not produce.
    const QByteArray seven = *scrambleText("7", 1, random);
    const QByteArray eight = *scrambleText("8", 2, random);
    const QByteArray zero = *scrambleText("0", 3, random);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"copies differ", seven + '\0' + eight + '\0'},
        {"one copy empty", seven + '\0' + '\0'},
        // A damaged copy must not pass for the text "0".
        {"damaged copy beside a real 0", zero + '\0' + "garbage" + '\0'},
        {"second copy without its zero byte", seven + '\0' + seven},
        {"nothing at all", QByteArray()},
    };
    for (const Case& c : cases) {
        qsizetype offset = 0;
        EXPECT_FALSE(readRecord(c.bytes, offset).has_value()) << c.what;
        EXPECT_EQ(offset, 0) << c.what;
    }
}

// --- the whole file -------------------------------------------------------

TEST(SavedGame, TakesTheRunningGame) {
    // Fixture 1 has the most to carry over: mixed cubes, random numbers, repeated code cubes, a
    // password and an authorisation text.
    const Fixture& f = fixtures()[1];
    const SavedGame g = gameOf(f);
    EXPECT_EQ(g.layout, SavedGameLayout::Current);
    EXPECT_EQ(g.combinationNumber, combinationNumber(f.config));
    EXPECT_EQ(g.cubeLook, 2);
    EXPECT_EQ(g.positionCount, 7);
    EXPECT_EQ(g.cubeCount, 25);
    EXPECT_TRUE(g.randomNumbers);
    EXPECT_TRUE(g.timeMeasured);
    EXPECT_FALSE(g.rowMarking);
    EXPECT_TRUE(g.chaosMarking);
    EXPECT_EQ(g.password, "Tajné123");
    EXPECT_EQ(g.authText, "Gratulujem, Ľubo!");
    // The code array holds eight positions; with seven in play the eighth must be 0, and the
    // encoder refuses anything else there.
    EXPECT_EQ(g.secretCode, (CodeCubes{25, 25, 2, 13, 1, 13, 24, 0}));
    // Only the odd cubes of the mix carry numbers.
    EXPECT_EQ(g.cubeNumbers[1], f.labels[0]);
    // Cube 2 of the mix is coloured. The running game marks it with colouredCubeLabel, but the
    // saved game keeps 0 for it.
    EXPECT_EQ(g.cubeNumbers[2], 0);
    EXPECT_EQ(g.cubeNumbers[25], f.labels[24]);
}

// Keys, fillers and decoys are drawn anew for each save, so the bytes differ while the game does
// not. Comparing files byte by byte therefore says nothing about whether they hold the same game.
TEST(SavedGame, SavedTwiceGivesTwoDifferentFilesThatReadBackTheSameGame) {
    ScriptedRandom random;
    for (const Fixture& f : fixtures()) {
        const SavedGame game = gameOf(f);
        const auto first = encodeSavedGame(game, random);
        const auto second = encodeSavedGame(game, random);
        ASSERT_TRUE(first && second) << f.name;
        EXPECT_NE(*first, *second) << f.name;
        EXPECT_EQ(decodeSavedGame(*first), game) << f.name;
        EXPECT_EQ(decodeSavedGame(*second), game) << f.name;
    }
}

TEST(SavedGame, RecordsFollowTheLayout) {
    SeededRandom random(10);
    for (const Fixture& f : fixtures()) {
        SCOPED_TRACE(f.name);
        const SavedGame game = gameOf(f);
        const QByteArray file = *encodeSavedGame(game, random);
        qsizetype offset = 0;
        const std::vector<QString> records = readAll(file, offset);
        // Reaching the end means that each record was readable, the trailing fillers included, and
        // that no bytes are left over.
        EXPECT_EQ(offset, file.size());
        const std::vector<Expected> layout = layoutOf(game);
        // The encoder ends the file with 11 to 35 fillers. Too few and too many both fail here,
        // before the loop uses layout indices on the records.
        ASSERT_GE(records.size(), layout.size() + 11);
        ASSERT_LE(records.size(), layout.size() + 35);

        for (size_t i = 0; i < records.size(); ++i) {
            const QString& r = records[i];
            // Records behind the layout are the trailing fillers, which lie in 1..999.
            const Expected e = i < layout.size() ? layout[i] : filler(999);
            if (e.kind == Expected::Value) {
                EXPECT_EQ(r, e.text) << "record " << i + 1;
            } else if (e.kind == Expected::Filler) {
                bool ok = false;
                const int v = r.toInt(&ok);
                EXPECT_TRUE(ok && v >= 1 && v <= e.most) << "record " << i + 1 << ": " << v;
                if (e.sameAs >= 0) {
                    // The texts are compared, so the repeated filler must be the same number as
                    // the one at the start of its step.
                    EXPECT_EQ(r, records[e.sameAs]) << "record " << i + 1;
                }
            }
        }
        // The decoy: the password with 1..n characters 32..121 inserted among
        // its first n, or 8..15 such characters; the same text twice.
        const QString decoy = records[0];
        // The search starts behind record 1, which is the first decoy, and so finds the second
        // one, before the authorisation text.
        const auto decoyAgain = std::find_if(layout.begin() + 1, layout.end(),
                                             [](auto& e) { return e.kind == Expected::Decoy; });
        EXPECT_EQ(records[decoyAgain - layout.begin()], decoy);
        // Characters of the password are left out of the range check because they may lie outside
        // it, as the letter ž of the longest password does.
        for (QChar c : decoy)
            if (!f.password.contains(c)) {
                EXPECT_TRUE(c >= u' ' && c <= u'y') << int(c.unicode());
            }
        const qsizetype n = f.password.size();
        if (n == 0) {
            EXPECT_GE(decoy.size(), 8);
            EXPECT_LE(decoy.size(), 15);
        } else {
            // At least one character is inserted and at most n. For the password "x" the decoy has
            // exactly 2 characters, for "ab" it has 3 or 4.
            EXPECT_GT(decoy.size(), n);
            EXPECT_LE(decoy.size(), 2 * n);
            // The password stays in order, and its last character ends the
            // decoy: nothing is inserted after the first n characters.
            qsizetype at = 0;
            for (QChar c : f.password) at = decoy.indexOf(c, at) + 1;
            EXPECT_GT(at, 0);
            EXPECT_TRUE(decoy.endsWith(f.password.back()));
        }
    }
}

TEST(SavedGame, WithoutPasswordRecord13IsEmptyAndTheDecoysAreRandomCharacters) {
    SeededRandom random(11);
    const SavedGame game = gameOf(fixtures()[0]);
    ASSERT_TRUE(game.password.isEmpty());
    std::set<QString> decoys;
    // Thirty saves of one game: one file could meet the limits by chance, and the number of
    // different decoys can be judged only over many.
    for (int round = 0; round < 30; ++round) {
        const QByteArray file = *encodeSavedGame(game, random);
        // Records 1..12 are read past; record 13 is then just its two zero
        // bytes.
        qsizetype offset = 0;
        std::vector<QString> first12;
        for (int i = 0; i < 12; ++i) first12.push_back(*readRecord(file, offset));
        EXPECT_EQ(file.mid(offset, 2), QByteArray(2, '\0'));
        const QString decoy = first12[0];
        EXPECT_GE(decoy.size(), 8);
        EXPECT_LE(decoy.size(), 15);
        decoys.insert(decoy);
        for (QChar c : decoy) EXPECT_TRUE(c >= u' ' && c <= u'y');
    }
    // A few equal decoys are tolerated, since they are random; at least 26 of the 30 must differ.
    EXPECT_GT(decoys.size(), 25u);
}

// Every byte of every record the reader reads: changed, the file is refused.
TEST(SavedGame, ChangingAnyByteOfARecordThatIsReadRefusesTheFile) {
    // Each byte belongs to one of the two copies of a record, so a single change leaves the copies
    // unequal or one of them unreadable. The three fixtures cover mixed cubes with numbers, grey
    // cubes with numbers, and coloured cubes without any.
    SeededRandom random(12);
    for (const Fixture& f : {fixtures()[1], fixtures()[3], fixtures()[4]}) {
        SCOPED_TRACE(f.name);
        const SavedGame game = gameOf(f);
        const QByteArray file = *encodeSavedGame(game, random);
        // The end of the last record read: the trailing fillers follow.
        qsizetype readEnd = 0;
        // Reading as many records as the layout has leaves readEnd just behind the last one the
        // decoder needs.
        for (size_t i = 0; i < layoutOf(game).size(); ++i) ASSERT_TRUE(readRecord(file, readEnd));

        for (qsizetype i = 0; i < readEnd; ++i) {
            const auto b = static_cast<std::uint8_t>(file[i]);
            // Any other value (each value is tried on every byte of single
            // copies in UnscrambleText), and a 0 byte that splits a copy.
            for (int v : {b ^ (1 + random.below(255)), 0}) {
                // The first value is the byte with at least one bit flipped and so differs from
                // it. The second is 0, which is no change where a closing zero byte already
                // stands.
                if (v == b) continue;
                QByteArray changed = file;
                changed[i] = static_cast<char>(v);
                ASSERT_FALSE(decodeSavedGame(changed).has_value()) << "byte " << i << " to " << v;
            }
        }
        // The trailing fillers are never read: a change there keeps the game.
        for (qsizetype i = readEnd; i < file.size(); i += 5) {
            QByteArray changed = file;
            // Flipping the bits of 0x55 changes any byte, so the file really differs at this
            // place.
            changed[i] = static_cast<char>(changed[i] ^ 0x55);
            EXPECT_EQ(decodeSavedGame(changed), game) << "byte " << i;
        }
    }
}

TEST(SavedGame, ValuesOutOfRangeOrAtOddsWithTheConfigurationAreRefused) {
    SeededRandom random(13);
    const SavedGame base = gameOf(fixtures()[1]); // 7 positions, 25 cubes, N, mix, cubes repeat
    const SavedGame once = gameOf(fixtures()[2]); // 6 positions, 24 cubes, "Kocka len raz"
    const QStringList good = recordTexts(base);
    // Both untouched files must load first. Otherwise the refusals below could come from the way
    // the files are built and not from the one record each case changes.
    ASSERT_EQ(decodeSavedGame(fileOf(good, random)), base);
    ASSERT_EQ(decodeSavedGame(fileOf(recordTexts(once), random)), once);

    // Indices from 0: record 15 (index 14) is the filler before position 1,
    // then positions 1..4, a filler, positions 5..7, the decoy, the
    // authorisation text, the filler before cube 1 and cube 1's number.
    const int firstCube = 15;
    // Counted on from 15: seven positions and the filler before position 5 end at index 22, the
    // decoy is 23, the authorisation text 24, the filler 25, and cube 1's number 26. Cube 2 has a
    // filler at 27, so index 28 is the number of cube 3.
    const int firstNumber = 26;
    struct Case {
        const char* what;
        int index;
        QString text;
        bool withOnce = false;
    };
    // The combination number already fixes the sizes and the options, so a value that is valid
    // alone is refused when it disagrees: 6 positions are allowed, but not with a combination for
    // 7. A sign is refused too, although "+7" would name the right count. The repeated cube turns
    // the code 24, 1, 2 into 24, 24, 2 in a game whose cubes may be used once.
    const Case cases[] = {
        {"combination 2689", 2, "2689"},
        {"combination 0", 2, "0"},
        {"combination of other sizes", 2,
         QString::number(combinationNumber(GameConfig{.positionCount = 6,
                                                      .cubeCount = 25,
                                                      .revealHits = false,
                                                      .cubeOnce = false,
                                                      .randomNumbers = true,
                                                      .cubeBlocking = true,
                                                      .cubeLook = CubeLook::Mix}))},
        {"combination without N", 2,
         QString::number(combinationNumber(GameConfig{.positionCount = 7,
                                                      .cubeCount = 25,
                                                      .revealHits = false,
                                                      .cubeOnce = false,
                                                      .randomNumbers = false,
                                                      .cubeBlocking = true,
                                                      .cubeLook = CubeLook::Mix}))},
        {"cube look 3", 3, "3"},
        {"cube look -1", 3, "-1"},
        {"coloured cubes with N", 3, "1"},
        {"9 positions", 4, "9"},
        {"positions other than the combination's", 4, "6"},
        {"26 cubes", 6, "26"},
        {"cubes other than the combination's", 6, "24"},
        {"option N off against the combination", 7, "0"},
        {"positions not a number", 4, "seven"},
        {"positions with a sign", 4, "+7"},
        {"code cube above the cube count", firstCube, "26"},
        {"code cube 0", firstCube + 2, "0"},
        {"code cube not a number", firstCube + 2, ""},
        {"cube number above 999", firstNumber, "1000"},
        {"cube number below 0", firstNumber + 2, "-1"},
        {"a repeated cube with \"Kocka len raz\"", firstCube + 1, "24", true},
        {"flag not a number", 8, "yes"},
        // Longer than the password dialog takes: a password that could never
        // be typed, a text that could not be shown whole.
        {"password of 21 characters", 12, QString(21, u'p')},
        {"authorisation text of 31 characters", 24, QString(31, u'a')},
    };
    for (const Case& c : cases) {
        // Each case gets its own copy of the good records, so one change cannot cover up another.
        QStringList records = c.withOnce ? recordTexts(once) : good;
        records[c.index] = c.text;
        EXPECT_FALSE(decodeSavedGame(fileOf(records, random)).has_value()) << c.what;
    }
    // Any non-zero flag is on.
    QStringList records = good;
    // Flags are read more loosely than sizes: a negative number is accepted and counts as on.
    // Index 9 is the stronger check, because numbering from zero is off in the base game and must
    // turn on.
    records[8] = "-3";
    records[9] = "12";
    const auto read = decodeSavedGame(fileOf(records, random));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->timeMeasured);
    EXPECT_TRUE(read->numbersFromZero);
}

// Every length short of the last needed record is tried, cuts between two records included, where
// the rest is readable but incomplete.
TEST(SavedGame, AFileCutShortIsRefused) {
    SeededRandom random(14);
    const SavedGame game = gameOf(fixtures()[1]);
    const QByteArray file = *encodeSavedGame(game, random);
    qsizetype readEnd = 0;
    for (size_t i = 0; i < layoutOf(game).size(); ++i) readRecord(file, readEnd);
    for (qsizetype cut = 0; cut < readEnd; ++cut)
        ASSERT_FALSE(decodeSavedGame(file.left(cut)).has_value()) << cut;
    // A file that ends right behind the last needed record still loads: the trailing fillers are
    // not required.
    EXPECT_EQ(decodeSavedGame(file.left(readEnd)), game);
}

TEST(SavedGame, EarlierLayoutReadsItsGameNumberWithoutRecords10To12) {
    SeededRandom random(15);
    // Game 74, "5 19 AKNB": 5 positions, 19 cubes, A, K, N, B; grey cubes.
    GameConfig config;
    // applyGameCode counts from 0, so game 74 is asked for as 73. The check after it confirms that
    // the sizes and options written into the saved game by hand belong to that game.
    applyGameCode(73, config);
    ASSERT_EQ(gameCode(config), "519_AKNB");
    SavedGame game;
    game.layout = SavedGameLayout::Earlier;
    game.gameNumber = 74;
    game.cubeLook = 0;
    game.positionCount = 5;
    game.cubeCount = 19;
    game.randomNumbers = true;
    game.timeMeasured = false;
    game.password = "Staré";
    game.authText = "Dobre!";
    // Cube 4 stands twice, which game 74 allows; the three unused positions stay 0.
    game.secretCode = {4, 4, 19, 1, 7, 0, 0, 0};
    // Gives 993 for cube 1 down to 867 for cube 19, all different and within 0..999.
    for (int k = 1; k <= 19; ++k) game.cubeNumbers[k] = 1000 - 7 * k;

    // The file is put together from texts because encodeSavedGame refuses the earlier layout; it
    // can be read but not written.
    const auto read = decodeSavedGame(fileOf(recordTexts(game), random));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, game);

    // The loaded configuration comes from the game number; numbers from zero
    // are not in the file and stay as they were.
    GameConfig current;
    // Set to true so that a value carried over from the current configuration can be told from the
    // default of the saved game.
    current.numbersFromZero = true;
    current.gameType = GameType::Chaos;
    const GameConfig loaded = configOfSavedGame(*read, current);
    EXPECT_EQ(identify(loaded).gameNumber, 74);
    EXPECT_TRUE(loaded.numbersFromZero);
    EXPECT_EQ(loaded.cubeLook, CubeLook::Grey);

    // In the earlier layout record 3 is a game number 1..192.
    QStringList records = recordTexts(game);
    records[2] = "193";
    EXPECT_FALSE(decodeSavedGame(fileOf(records, random)).has_value());
    // Read as the current layout, a file without records 10..12 is refused.
    records = recordTexts(game);
    // Record 2 alone decides which layout is read. With the marker there, record 10 is expected to
    // be a flag, but this file has the password in that place.
    records[1] = kSavedGameMarker;
    EXPECT_FALSE(decodeSavedGame(fileOf(records, random)).has_value());
}

// The encoder applies the same kinds of limits as the decoder, so a game that could not be loaded
// again is refused at saving, while the player still has it.
TEST(SavedGame, TheWriterRefusesAGameTheFileCannotHold) {
    SeededRandom random(16);
    const SavedGame base = gameOf(fixtures()[1]);
    ASSERT_TRUE(encodeSavedGame(base, random).has_value());
    struct Case {
        const char* what;
        std::function<void(SavedGame&)> change;
    };
    // Positions 6 and 7 of the code array are the last one in use and the first one beyond the
    // seven: the former must not be empty, the latter must be. Likewise cube 3 of the mix needs a
    // real number and not the coloured mark, and cube 2 must have none.
    const Case cases[] = {
        {"combination 2689", [](SavedGame& g) { g.combinationNumber = 2689; }},
        {"sizes other than the combination's", [](SavedGame& g) { g.positionCount = 6; }},
        {"cube look 3", [](SavedGame& g) { g.cubeLook = 3; }},
        {"coloured cubes with N", [](SavedGame& g) { g.cubeLook = 1; }},
        {"empty code position", [](SavedGame& g) { g.secretCode[6] = 0; }},
        {"code beyond the positions", [](SavedGame& g) { g.secretCode[7] = 1; }},
        {"cube number 1000", [](SavedGame& g) { g.cubeNumbers[3] = colouredCubeLabel; }},
        {"a number on a coloured cube", [](SavedGame& g) { g.cubeNumbers[2] = 5; }},
        {"password outside Windows-1250", [](SavedGame& g) { g.password = "密码"; }},
        {"password of 21 characters", [](SavedGame& g) { g.password = QString(21, u'p'); }},
        {"authorisation text of 31 characters",
         [](SavedGame& g) { g.authText = QString(31, u'a'); }},
        {"earlier layout", [](SavedGame& g) { g.layout = SavedGameLayout::Earlier; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the one change is the sole reason for the refusal.
        SavedGame g = base;
        c.change(g);
        EXPECT_FALSE(encodeSavedGame(g, random).has_value()) << c.what;
    }
}

TEST(SavedGame, LoadedCubesCarryTheFileNumbersOrTheirOwn) {
    const SavedGame mix = gameOf(fixtures()[1]);
    // A default configuration stands in for the current one, so the look and the combination
    // number checked next must come from the saved game.
    const GameConfig mixConfig = configOfSavedGame(mix, GameConfig{});
    EXPECT_EQ(mixConfig.cubeLook, CubeLook::Mix);
    EXPECT_EQ(combinationNumber(mixConfig), mix.combinationNumber);
    // The labels are rebuilt for display: odd cubes show the numbers from the file, and the even
    // ones, stored as 0, get the coloured mark back.
    const auto mixLabels = cubeLabelsOfSavedGame(mix, mixConfig);
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(mixLabels[k], k % 2 ? mix.cubeNumbers[k] : colouredCubeLabel) << k;

    const SavedGame fromZero = gameOf(fixtures()[5]);
    const GameConfig zeroConfig = configOfSavedGame(fromZero, GameConfig{});
    EXPECT_TRUE(zeroConfig.numbersFromZero);
    // Without random numbers the file has no cube numbers, so the labels follow from the
    // configuration: cube 1 shows 0 and cube 12 shows 11.
    const auto zeroLabels = cubeLabelsOfSavedGame(fromZero, zeroConfig);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(zeroLabels[k], k - 1);
    // Cube 13 is not in this game and stays 0. Cube 1 has the label 0 as well, so a 0 alone does
    // not tell an unused cube.
    EXPECT_EQ(zeroLabels[13], 0);

    const SavedGame coloured = gameOf(fixtures()[4]);
    const auto colouredLabels =
        cubeLabelsOfSavedGame(coloured, configOfSavedGame(coloured, GameConfig{}));
    EXPECT_EQ(colouredLabels[1], colouredCubeLabel);
    EXPECT_EQ(colouredLabels[2], colouredCubeLabel);
}

// --- files ----------------------------------------------------------------

TEST(SavedGameFile, NameMustEndWithDvtInAnyLetterCase) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // Only the ending counts: a bare ".dvt" passes, while a further extension or a space behind it
    // does not.
    const Case cases[] = {{"First_game.dvt", true}, {"/a/b/HRA.DVT", true},  {"x.DvT", true},
                          {".dvt", true},           {"game.dvt.txt", false}, {"game.dv", false},
                          {"gamedvt", false},       {"game.dvt ", false},    {"", false}};
    for (const Case& c : cases) EXPECT_EQ(isSavedGameFileName(c.name), c.accepted) << c.name;
}

TEST(SavedGameFile, CaptionShowsTheNameWithoutFolderAndExtension) {
    EXPECT_EQ(savedGameCaptionName("/home/hra/Data/Prva_hra.dvt"), "Prva_hra");
    EXPECT_EQ(savedGameCaptionName("x.DVT"), "x");
    // The caption is cut to its first 70 characters.
    EXPECT_EQ(savedGameCaptionName(QString(80, u'a') + ".dvt"), QString(70, u'a'));
}

TEST(SavedGameFile, WrittenAndReadBackAndRefusedUnderAnotherName) {
    QTemporaryDir dir;
    SeededRandom random(17);
    const SavedGame game = gameOf(fixtures()[1]);
    // The extension is in capitals to show that writing and reading take it as the name check
    // does.
    const QString path = QDir(dir.path()).filePath("Hra.DVT");
    ASSERT_TRUE(writeSavedGameFile(path, game, random));
    EXPECT_EQ(readSavedGameFile(path), game);

    // Saving again replaces the file.
    const SavedGame other = gameOf(fixtures()[0]);
    ASSERT_TRUE(writeSavedGameFile(path, other, random));
    EXPECT_EQ(readSavedGameFile(path), other);

    const QString renamed = QDir(dir.path()).filePath("Hra.txt");
    // The copy has the same bytes as the file that was just read, so the refusal can only come
    // from its name.
    ASSERT_TRUE(QFile::copy(path, renamed));
    EXPECT_FALSE(readSavedGameFile(renamed).has_value());
    EXPECT_FALSE(readSavedGameFile(QDir(dir.path()).filePath("missing.dvt")).has_value());

    // A game the file cannot hold leaves the existing file as it was.
    SavedGame bad = game;
    // No cube look has the number 7, so encoding fails, and the file already there must not be
    // emptied or replaced by then.
    bad.cubeLook = 7;
    EXPECT_FALSE(writeSavedGameFile(path, bad, random));
    EXPECT_EQ(readSavedGameFile(path), other);
    // A folder that does not exist.
    EXPECT_FALSE(writeSavedGameFile(QDir(dir.path()).filePath("no/such.dvt"), game, random));
}

// "Uložiť ako..." over an earlier game on a disk that takes no more bytes:
// the save fails and the earlier file stays byte for byte, with nothing
// beside it.
TEST(SavedGameFile, ASaveWithoutRoomKeepsTheEarlierFile) {
    QTemporaryDir dir;
    SeededRandom random(25);
    const QString path = QDir(dir.path()).filePath("First_game.dvt");
    ASSERT_TRUE(writeSavedGameFile(path, gameOf(fixtures()[0]), random));
    const QByteArray earlier = testing_support::readFile(path);
    {
        // The limit holds until the end of the block and comes after the first save, which needs
        // the room. 64 is too little for the second game: its 55 records and at least 11 trailing
        // fillers have two zero bytes each, 132 bytes before any text.
        const testing_support::FileSizeLimit full(64);
        EXPECT_FALSE(writeSavedGameFile(path, gameOf(fixtures()[1]), random));
    }
    EXPECT_EQ(testing_support::readFile(path), earlier);
    // Hidden and system entries are listed as well, so a half-written temporary file with a dotted
    // name would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"First_game.dvt"});
}

// A saved game is never written into, or in place of, what is no plain
// file: a named pipe, a folder, a socket, a device, or a link to one.
TEST(SavedGameFile, WhatIsNoPlainFileStaysAsItWas) {
    SeededRandom random(26);
    testing_support::tryEach(
        testing_support::notAFiles(), "the save",
        [&](const testing_support::NotAFile& thing, testing_support::Fifos& fifos) {
            QTemporaryDir dir;
            const QString path = QDir(dir.path()).filePath("Moja.dvt");
            // An empty result means that the thing could not be made; going on would test a save
            // under a free name instead.
            const QString node = testing_support::makeNotAFile(thing, path, fifos);
            ASSERT_FALSE(node.isEmpty());
            EXPECT_FALSE(writeSavedGameFile(path, gameOf(fixtures()[1]), random));
            // The refusal alone is not enough: the thing must also still stand at the path, since
            // a save could replace it and fail afterwards.
            EXPECT_TRUE(testing_support::standsAsMade(thing, path, node));
        });
}

} // namespace
