// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played on the model alone, without any widget: placing,
// moving, blocking and taking back cubes, confirming rows, the clock, the
// score and how a game ends.

#include "rules/GameModel.h"
#include "rules/Commands.h"

#include "records/SharedFolderFiles.h"
#include "support/Exchange.h"
#include "support/Fakes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

struct GameModelTest : ::testing::Test {
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};

    // A Klasika game of the given size whose code is `code`.
    void start(int positions, int cubes, std::vector<int> code, bool cubeOnce = true) {
        GameConfig c = model.config();
        c.revealHits = true;
        c.positionCount = positions;
        c.cubeCount = cubes;
        c.cubeOnce = cubeOnce;
        c.cubeLook = CubeLook::Grey;
        model.setConfig(c);
        // Cube numbers come first (no draws without option N), then the code.
        for (int cube : code) random.queue({cube - 1});
        model.newComputerGame();
        ASSERT_EQ(std::vector<int>(model.state().secretCode.begin(),
                                   model.state().secretCode.begin() + positions),
                  code);
    }
    std::vector<int> secret() const {
        const CodeCubes& code = model.state().secretCode;
        return {code.begin(), code.begin() + model.config().positionCount};
    }
    void fill(const std::vector<int>& row) {
        for (int cube : row) ASSERT_TRUE(model.placeInFirstFreeCell(cube).done) << cube;
    }
    void tickSeconds(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1000);
            model.tick();
        }
    }
};

TEST_F(GameModelTest, AWinWithAMoveABlockAndATakeBack) {
    start(5, 11, {3, 5, 6, 7, 8});
    const GameState& s = model.state();
    EXPECT_TRUE(s.gameRunning());
    EXPECT_TRUE(s.codeCovered());
    EXPECT_EQ(s.score, startScore);

    // The first cube starts the clock; a blocked cube cannot be placed.
    const EditResult first = model.placeCube(9, 2);
    EXPECT_TRUE(first.clockStarted);
    EXPECT_TRUE(s.clockRunning());
    EXPECT_TRUE(model.toggleBlock(1));
    EXPECT_TRUE(s.blocked[1]);
    EXPECT_EQ(s.blockedCount(), 1);
    EXPECT_FALSE(model.placeCube(1, 0).done);
    // In move mode a cube standing in a cell is neither in the palette nor
    // placeable twice.
    EXPECT_FALSE(model.toggleBlock(9));
    EXPECT_FALSE(model.placeCube(9, 3).done);

    // A move keeps the count; a take-back in row 1 costs 4 points.
    EXPECT_TRUE(model.moveCube(2, 4).done);
    EXPECT_EQ(s.currentCubes[4], 9);
    EXPECT_EQ(s.currentCubes[2], 0);
    EXPECT_EQ(s.placedCount(), 1);
    tickSeconds(3);
    EXPECT_EQ(s.score, startScore - 3);
    const EditResult back = model.takeBackCube(4);
    EXPECT_EQ(back.penalty, 4);
    EXPECT_EQ(s.score, startScore - 7);
    EXPECT_EQ(s.placedCount(), 0);

    // Row 1: 3 5 9 10 11 has two hits and nothing displaced.
    fill({3, 5, 9, 10, 11});
    RowOutcome r = model.confirmRow();
    ASSERT_TRUE(r.evaluated);
    EXPECT_EQ(r.row, 1);
    EXPECT_EQ(r.score, (RowScore{2, 0}));
    EXPECT_EQ(r.end.end, GameEnd::Running);
    EXPECT_EQ(s.rowPegs[0], (CodeCubes{1, 1, 0, 0, 0, 0, 0, 0}));
    // Option A shows the two hits in the result area; B marks the row.
    EXPECT_TRUE(s.codeShown[0] && s.codeShown[1]);
    EXPECT_FALSE(s.codeShown[2]);
    EXPECT_EQ(s.rowMarks[0], RowMark::HitsOnly);
    EXPECT_EQ(s.currentRow, 2);
    EXPECT_EQ(s.score, startScore - 7 - 300);
    EXPECT_EQ(s.rowLabels[1], RowLabel::Reached);
    EXPECT_TRUE(s.blocked[1]) << "blocks survive from row to row";

    // Row 2 wins: the code is revealed, the row costs nothing, a record is
    // offered because the built-in record of game 1 is lower.
    tickSeconds(2);
    fill({3, 5, 6, 7, 8});
    r = model.confirmRow();
    EXPECT_EQ(r.end.end, GameEnd::Won);
    EXPECT_EQ(r.end.offer, RecordOffer::Offer);
    EXPECT_FALSE(s.gameRunning());
    EXPECT_FALSE(s.clockRunning());
    EXPECT_EQ(s.score, startScore - 7 - 300 - 2);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.codeShown[static_cast<size_t>(i)]);
    EXPECT_FALSE(model.placeCube(1, 0).done) << "nothing is edited after the end";

    const RecordEntry e = model.newRecordEntry(QStringLiteral("Eva"));
    EXPECT_EQ(e.gameNumber, 1);
    EXPECT_EQ(e.bestRows, 2);
    EXPECT_EQ(e.bestScore, s.score);
    EXPECT_EQ(e.bestTime, QStringLiteral(" 0:00:05"));
    EXPECT_EQ(e.holderName, QStringLiteral("Eva       "));
    // Stored with its game in the record files of a data folder.
    QTemporaryDir folder;
    model.openRecords({folder.path(), folder.path(), {}});
    EXPECT_EQ(model.storeRecord(QStringLiteral("Eva")), RecordStore::Stored);
    EXPECT_TRUE(model.records()[0].archived);
    EXPECT_EQ(model.records()[0].bestScore, s.score);
    EXPECT_EQ(s.recordScore, s.score);
}

TEST_F(GameModelTest, AWinInTheFirstSecondIsStoredAsTheHighestRecordAFileHolds) {
    // Solved in row 1 before the clock ticked: all 10000 points, one more
    // than a record file holds. The record keeps 9999, so that the next
    // start still reads the file.
    start(5, 11, {3, 5, 6, 7, 8});
    fill({3, 5, 6, 7, 8});
    const RowOutcome r = model.confirmRow();
    ASSERT_EQ(r.end.end, GameEnd::Won);
    EXPECT_EQ(model.state().score, startScore);
    EXPECT_EQ(r.end.offer, RecordOffer::Offer);
    EXPECT_EQ(model.newRecordEntry(QStringLiteral("Eva")).bestScore, maxRecordScore);

    QTemporaryDir folder;
    model.openRecords({folder.path(), folder.path(), {}});
    ASSERT_EQ(model.storeRecord(QStringLiteral("Eva")), RecordStore::Stored);
    GameModel restarted{clock, random};
    restarted.openRecords({folder.path(), folder.path(), {}});
    EXPECT_EQ(restarted.records()[0].bestScore, maxRecordScore);
    EXPECT_TRUE(restarted.records()[0].archived);

    // Another such win does not beat the 9999 it would store again.
    start(5, 11, {3, 5, 6, 7, 8});
    fill({3, 5, 6, 7, 8});
    EXPECT_EQ(model.confirmRow().end.offer, RecordOffer::None);
}

TEST_F(GameModelTest, RowFifteenWithoutTheCodeLoses) {
    start(2, 11, {1, 2});
    for (int row = 1; row <= maxRows; ++row) {
        fill({3, 4});
        const RowOutcome r = model.confirmRow();
        EXPECT_EQ(r.score, (RowScore{0, 0}));
        EXPECT_EQ(r.end.end, row == maxRows ? GameEnd::Lost : GameEnd::Running) << row;
    }
    const GameState& s = model.state();
    EXPECT_EQ(s.playedRows, maxRows);
    EXPECT_FALSE(s.gameRunning());
    EXPECT_TRUE(s.codeShown[0] && s.codeShown[1]);
    // With option B every row proved its cubes absent.
    for (RowMark mark : s.rowMarks) EXPECT_EQ(mark, RowMark::NoCubeInCode);
    EXPECT_TRUE(s.blockingKnown);
}

TEST_F(GameModelTest, GivingUpRevealsTheCodeAndAbandoningDoesNot) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({1});
    EndOutcome end = model.endGame();
    EXPECT_EQ(end.end, GameEnd::Lost);
    EXPECT_EQ(end.offer, RecordOffer::None);
    EXPECT_TRUE(model.state().codeShown[4]);

    start(5, 11, {1, 2, 3, 4, 5});
    end = model.abandonGame();
    EXPECT_EQ(end.end, GameEnd::Abandoned);
    EXPECT_FALSE(model.state().gameRunning());
    EXPECT_FALSE(model.state().codeShown[0]);
}

TEST_F(GameModelTest, CopyModeLetsACubeRepeatAndBlocksStayInThePalette) {
    start(5, 11, {1, 1, 2, 2, 3}, false);
    EXPECT_FALSE(model.moveMode());
    fill({4, 4, 4});
    EXPECT_EQ(model.state().placedCount(), 3);
    EXPECT_TRUE(model.toggleBlock(4)) << "the cube itself never left the palette";
    EXPECT_FALSE(model.placeInFirstFreeCell(4).done);
}

TEST_F(GameModelTest, CancellingEmptiesTheRowAndTheScoreNeverFallsBelowZero) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6, 7});
    EXPECT_EQ(model.cancelRow(), cancelPenalty(1));
    EXPECT_EQ(model.state().score, startScore - cancelPenalty(1));
    EXPECT_EQ(model.state().placedCount(), 0);
    EXPECT_EQ(model.state().currentCubes, CodeCubes{});
    for (int i = 0; i < 200; ++i) model.cancelRow();
    EXPECT_EQ(model.state().score, 0);
}

TEST_F(GameModelTest, TheClockChargesMissedTicksAndEndsAKlasikaGameAtZero) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6});
    clock.advance(5700); // a tick 5.7 s late: the gap in full and the second
    model.tick();
    EXPECT_EQ(model.state().score, startScore - 6);
    EXPECT_EQ(model.elapsedText(), QStringLiteral("0:00:06"));

    clock.advance(std::int64_t{startScore} * 1000);
    const TickOutcome out = model.tick();
    EXPECT_EQ(out.end.end, GameEnd::Lost);
    EXPECT_EQ(model.state().score, 0);
    EXPECT_FALSE(model.state().gameRunning());
}

TEST_F(GameModelTest, FallingBelowTheRecordIsToldOnce) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6});
    const int record = model.state().recordScore;
    ASSERT_GT(record, 0);
    clock.advance(std::int64_t{startScore - record} * 1000 + 500);
    EXPECT_TRUE(model.tick().recordOutOfReach);
    EXPECT_TRUE(model.state().recordOutOfReach);
    clock.advance(1000);
    EXPECT_FALSE(model.tick().recordOutOfReach);
}

TEST_F(GameModelTest, WithoutTimeMeasurementNoRecordIsOffered) {
    model.setSetting(settings::Flag::TimeMeasured, false);
    start(5, 11, {1, 2, 3, 4, 5});
    fill({1, 2, 3, 4, 5});
    EXPECT_EQ(model.confirmRow().end.offer, RecordOffer::None);
}

TEST_F(GameModelTest, ASecondPlayersCodeIsEnteredConfirmedAndNeverStoredAsARecord) {
    GameConfig c = model.config();
    c.positionCount = 5;
    c.cubeCount = 11;
    model.setConfig(c);
    model.startCodeEntry();
    EXPECT_TRUE(model.enteringCode());
    EXPECT_FALSE(model.state().gameRunning());
    fill({4, 2, 9});
    EXPECT_FALSE(model.confirmCode({}, {})) << "the code is incomplete";
    EXPECT_EQ(model.cancelRow(), cancelPenalty(1)) << "clearing the entry costs its penalty too";
    EXPECT_EQ(model.state().secretCode, CodeCubes{});
    fill({4, 2, 9, 1, 7});
    EXPECT_EQ(model.state().score, startScore - cancelPenalty(1));
    EXPECT_TRUE(model.confirmCode(QStringLiteral("Tajne"), QStringLiteral("Bravo")));
    EXPECT_TRUE(model.state().gameRunning());
    EXPECT_TRUE(model.state().codeCovered());
    EXPECT_TRUE(model.passwordMatches(QStringLiteral("Tajne")));
    EXPECT_FALSE(model.passwordMatches(QStringLiteral("tajne")));

    fill({4, 2, 9, 1, 7});
    const RowOutcome r = model.confirmRow();
    EXPECT_EQ(r.end.end, GameEnd::Won);
    EXPECT_TRUE(r.end.wasPlayerGame);
    EXPECT_EQ(r.end.offer, RecordOffer::NotStorable);
}

TEST_F(GameModelTest, ATreningGameEndsAtExactlyTwoHoursWhateverItsStart) {
    for (QTime start : {QTime(0, 0, 1), QTime(10, 0, 0), QTime(13, 17, 41), QTime(22, 30, 0)}) {
        clock.set(QDateTime(QDate(2026, 3, 14), start));
        GameConfig c = model.config();
        c.gameType = GameType::Trening;
        model.setConfig(c);
        model.newComputerGame();
        model.placeInFirstFreeCell(1);
        int ticks = 0;
        while (model.state().gameRunning() && ticks < 8000) {
            clock.advance(1000);
            model.tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, 7200) << start.toString().toStdString();
    }
}

} // namespace

namespace {

// Tréning and Chaos: the computer's opening, the player's rows, the aids.
struct OpeningTest : GameModelTest {
    void startType(GameType type, int positions = 5, int cubes = 11, bool a = false) {
        GameConfig c = model.config();
        c.gameType = type;
        c.positionCount = positions;
        c.cubeCount = cubes;
        c.revealHits = a;
        c.cubeLook = CubeLook::Grey;
        model.setConfig(c);
        model.newComputerGame();
    }
    void playOpening() {
        while (model.openingRowPending()) {
            const RowOutcome out = model.playComputerRow();
            ASSERT_TRUE(out.evaluated);
            ASSERT_EQ(out.end.end, GameEnd::Running) << "a computer row never ends the game";
        }
        model.finishOpening();
    }
    // The fill of the Chaos slots that the hidden cubes make.
    std::vector<int> hiddenCubes() const {
        std::vector<int> fill;
        for (const ChaosSlot& slot : model.chaosSlots())
            fill.push_back(slot.kind == ChaosSlot::Kind::RowCell
                               ? model.state().rowCubes[static_cast<size_t>(slot.row - 1)]
                                                       [static_cast<size_t>(slot.position)]
                               : model.state().secretCode[static_cast<size_t>(slot.position)]);
        return fill;
    }
};

// A Tréning or a Chaos game won by the player, after the computer's
// opening, with a score above the record of its game number (game 1, as a
// Klasika game would offer it): no record is offered.
TEST_F(OpeningTest, TreningAndChaosGamesNeverOfferARecord) {
    for (GameType type : {GameType::Trening, GameType::Chaos}) {
        SCOPED_TRACE(static_cast<int>(type));
        startType(type, 5, 11, true);
        ASSERT_EQ(model.identity().gameNumber, 1);
        ASSERT_GT(model.state().score, model.records()[0].bestScore);
        playOpening();
        fill(type == GameType::Chaos ? hiddenCubes() : secret());
        const RowOutcome out = model.confirmRow();
        EXPECT_EQ(out.end.end, GameEnd::Won);
        EXPECT_EQ(out.end.offer, RecordOffer::None);
    }
}

TEST_F(OpeningTest, TreningPlaysItsOpeningThenThePlayersRowsUnscored) {
    startType(GameType::Trening, 5, 11, true); // A: 14 computer rows
    const GameState& s = model.state();
    EXPECT_EQ(s.openingRows, 14);
    EXPECT_TRUE(s.computerFilling());
    EXPECT_TRUE(model.state().restoreOffered);
    playOpening();
    EXPECT_EQ(s.playedRows, 14);
    EXPECT_EQ(s.currentRow, 15);
    EXPECT_FALSE(s.computerFilling());
    EXPECT_TRUE(s.clockRunning()) << "the computer's first cube started the clock";
    const int score = s.score;
    fill(secret());
    const RowOutcome out = model.confirmRow();
    EXPECT_EQ(out.end.end, GameEnd::Won);
    EXPECT_EQ(out.end.offer, RecordOffer::None);
    EXPECT_EQ(s.score, score) << "a Tréning row costs nothing";
}

TEST_F(OpeningTest, ChaosHidesItsPlacesAndAnyFittingFillWins) {
    startType(GameType::Chaos, 8, 19);
    playOpening();
    const GameState& s = model.state();
    ASSERT_TRUE(s.chaosSecondPhase());
    EXPECT_EQ(s.playedRows, 15);
    EXPECT_EQ(s.rowLength, 5 + 3);
    EXPECT_FALSE(model.moveMode()) << "a cube may fill several slots";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.codeShown[static_cast<size_t>(i)],
                  !model.chaosPlaces().hiddenColumn[static_cast<size_t>(i)]);
    for (RowMark mark : s.rowMarks) EXPECT_EQ(mark, RowMark::NotEvaluated) << "Chaos marks no row";

    fill(hiddenCubes());
    const RowOutcome out = model.confirmRow();
    EXPECT_EQ(out.end.end, GameEnd::Won);
    EXPECT_EQ(out.end.offer, RecordOffer::None);
    ASSERT_TRUE(model.chaosVerdict());
    EXPECT_TRUE(model.chaosVerdict()->won);
    EXPECT_FALSE(s.codeShown[static_cast<size_t>(model.chaosSlots().back().position)])
        << "the hidden cubes are not revealed";
}

// A fill that breaks one row loses with exactly that row's number red; a
// fill whose slot repeats a cube of its row ("Kocka len raz") loses with
// exactly that slot red, before any row is compared.
TEST_F(OpeningTest, AChaosFillThatBreaksARowLoses) {
    for (const bool cubeOnce : {false, true}) {
        SCOPED_TRACE(cubeOnce ? "a slot repeats its row" : "a row evaluates otherwise");
        GameConfig c = model.config();
        c.cubeOnce = cubeOnce;
        model.setConfig(c);
        startType(GameType::Chaos, 5, 25);
        playOpening();
        std::vector<int> cubes = hiddenCubes();
        const ChaosSlot first = model.chaosSlots().front();
        ASSERT_EQ(first.kind, ChaosSlot::Kind::RowCell);
        const size_t position = static_cast<size_t>(first.position);
        const CodeCubes& row = model.state().rowCubes[static_cast<size_t>(first.row - 1)];
        const int codeCube = model.state().secretCode[position];
        if (cubeOnce) {
            cubes[0] = row[position == 0 ? 1 : 0];
        } else {
            // The code's cube where the row had none is one hit more; a cube
            // that is not in the code where it had one is one hit less.
            const std::vector<int> code = secret();
            int absent = 1;
            while (std::count(code.begin(), code.end(), absent) > 0) ++absent;
            cubes[0] = cubes[0] == codeCube ? absent : codeCube;
        }
        fill(cubes);
        EXPECT_EQ(model.confirmRow().end.end, GameEnd::Lost);
        const ChaosVerdict& v = *model.chaosVerdict();
        for (int r = 1; r <= maxRows; ++r)
            EXPECT_EQ(v.redRowLabel[static_cast<size_t>(r - 1)], !cubeOnce && r == first.row) << r;
        for (size_t i = 0; i < cubes.size(); ++i) EXPECT_EQ(v.redSlot[i], cubeOnce && i == 0) << i;
    }
}

TEST_F(OpeningTest, BetonBlocksWhatTheRowsProveAndNeverUnblocks) {
    // Klasika with B: a row without any cube of the code marks its cubes absent.
    start(5, 11, {1, 2, 3, 4, 5});
    EXPECT_TRUE(model.toggleBlock(11)) << "the player blocks a cube first";
    fill({6, 7, 8, 9, 10});
    model.confirmRow();
    ASSERT_TRUE(model.state().blockingKnown);
    model.unblockAllCubes(); // "Zrušiť bloky" offers "Betón"
    EXPECT_FALSE(model.state().blocked[11]);
    ASSERT_TRUE(model.state().concreteOffered);
    EXPECT_TRUE(model.toggleBlock(11));
    model.blockAbsentCubes();
    for (int cube : {6, 7, 8, 9, 10, 11}) EXPECT_TRUE(model.state().blocked[cube]) << cube;
    for (int cube : {1, 2, 3, 4, 5}) EXPECT_FALSE(model.state().blocked[cube]) << cube;
    EXPECT_FALSE(model.state().concreteOffered);
}

TEST_F(OpeningTest, HitEntryPutsTheRevealedHitsIntoTheRow) {
    start(5, 11, {1, 2, 3, 4, 5}); // option A
    fill({1, 6, 3, 7, 8});
    model.confirmRow();
    ASSERT_TRUE(model.state().hitShown);
    EXPECT_TRUE(model.toggleBlock(3)) << "a revealed hit the player blocked";
    model.enterHits();
    EXPECT_EQ(model.state().currentCubes, (CodeCubes{1, 0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(model.state().placedCount(), 2);
    EXPECT_FALSE(model.state().blocked[3]) << "in move mode the cube itself goes in";
}

TEST_F(OpeningTest, RowsAreMarkedOnlyInTreningAndChaosAndNotTheCurrentOne) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6, 7, 8, 9, 10});
    model.confirmRow();
    EXPECT_FALSE(model.toggleRowMark(1)) << "Klasika has no row marking";

    model.setSetting(settings::Flag::RowMarking, true);
    startType(GameType::Trening);
    playOpening();
    const int current = model.state().currentRow;
    EXPECT_FALSE(model.toggleRowMark(current));
    EXPECT_FALSE(model.toggleRowMark(current + 1)) << "not yet reached";
    EXPECT_TRUE(model.toggleRowMark(2));
    EXPECT_EQ(model.state().rowLabels[1], RowLabel::Marked);
    EXPECT_TRUE(model.toggleRowMark(2));
    EXPECT_EQ(model.state().rowLabels[1], RowLabel::Reached);
    EXPECT_TRUE(model.toggleRowMark(3));
    model.clearRowMarks();
    EXPECT_EQ(model.state().rowLabels[2], RowLabel::Reached);
}

TEST_F(OpeningTest, AnOpeningWithoutAnAcceptableRowStillEnds) {
    // "Kocka len raz" with as many cubes as positions: every row holds only
    // cubes of the code.
    startType(GameType::Chaos, 5, 5);
    playOpening();
    EXPECT_TRUE(model.state().chaosSecondPhase());
    EXPECT_TRUE(model.state().gameRunning());
}

} // namespace

namespace {

TEST_F(OpeningTest, RestoreAllRunsTheOfferedAidsInTheirOrder) {
    startType(GameType::Trening, 5, 11);
    playOpening();
    const GameState& s = model.state();
    model.toggleBlock(11);
    fill({1, 2});
    ASSERT_TRUE(s.restoreOffered);
    restoreAll(model);
    EXPECT_FALSE(s.blocked[11]) << "\"Zrušiť bloky\"";
    EXPECT_EQ(s.placedCount(), 0) << "\"Zrušiť riadok\"";
    EXPECT_FALSE(s.restoreOffered);
    restoreAll(model); // not offered: nothing happens
    EXPECT_EQ(s.placedCount(), 0);
}

} // namespace

namespace {

// The language shown is English until a file or the defaults say otherwise;
// a failed load takes the choice back to the language shown, and only a
// whole file makes the chosen language the one shown.
TEST_F(GameModelTest, TheChosenLanguageFollowsTheLanguageShown) {
    using settings::Language;
    EXPECT_EQ(model.settings().loadedLanguage, Language::English);
    model.applyDefaultSettings(0, 0);
    EXPECT_EQ(model.settings().chosenLanguage, Language::Slovak);
    EXPECT_EQ(model.settings().loadedLanguage, Language::Slovak);

    model.chooseLanguage(Language::Czech);
    model.languageFileFailed();
    EXPECT_EQ(model.settings().chosenLanguage, Language::Slovak);

    model.chooseLanguage(Language::Czech);
    model.languageFileApplied();
    EXPECT_EQ(model.settings().loadedLanguage, Language::Czech);

    model.applyLanguage(Language::English);
    EXPECT_EQ(model.settings().chosenLanguage, Language::English);
    EXPECT_EQ(model.settings().loadedLanguage, Language::English);
}

} // namespace

namespace {

// An exchange never waits for the lock: while another game holds it the
// model keeps the exchange waiting for the window to try again, takes later
// requests into it, and gives it up after its 20 tries.
TEST_F(GameModelTest, AnExchangeWaitsForTheLockJoinsLaterOnesAndGivesUp) {
    using namespace testing_support;
    SharedFolder shared;
    RecordTable sharedTable = installedRecords();
    sharedTable[11] = recordOf(12, 8000, QStringLiteral("S"));
    sharedTable[39] = recordOf(40, 8000, QStringLiteral("S"));
    writeFile(shared.records(), encodeRecordFile(sharedTable));
    writeFile(shared.archive(), archiveOf(sharedTable));
    QTemporaryDir data;
    model.openRecords({data.path(), data.path(), shared.path});

    auto held = ExchangeLock::tryTake(shared.path);
    ASSERT_TRUE(held);
    EXPECT_EQ(model.synchroniseRecords(12), ExchangeResult::Busy);
    EXPECT_EQ(model.exchangeRetryPause(), kLockPauseMs);
    EXPECT_EQ(model.synchroniseRecords(40), ExchangeResult::Busy);
    EXPECT_NE(model.records()[11].bestScore, 8000);
    held.reset();
    EXPECT_EQ(model.retryExchange(), ExchangeResult::Exchanged);
    EXPECT_FALSE(model.exchangeRetryPause());
    EXPECT_EQ(model.records()[11].bestScore, 8000) << "the first game asked for";
    EXPECT_EQ(model.records()[39].bestScore, 8000) << "the game that joined it";

    held = ExchangeLock::tryTake(shared.path);
    ASSERT_TRUE(held);
    EXPECT_EQ(model.synchroniseRecords(0), ExchangeResult::Busy);
    int tries = 1;
    while (model.exchangeRetryPause()) {
        EXPECT_EQ(model.retryExchange(), ExchangeResult::Busy);
        ++tries;
    }
    EXPECT_EQ(tries, kLockAttempts);
    EXPECT_EQ(model.retryExchange(), ExchangeResult::Invalid) << "nothing waits any more";
}

} // namespace
