// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played on the game of the board alone, without any widget or
// file: placing, moving, blocking and taking back cubes, confirming rows,
// the clock, the score and how a game ends; the computer's opening of
// Tréning and Chaos, the Chaos fill and the playing aids.

#include "rules/BoardGame.h"
#include "rules/GameAids.h"
#include "rules/GameClock.h"
#include "rules/Preferences.h"

#include "support/BoardGameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct BoardGameTest : testing_support::BoardGameFixture {
    // A Klasika game of the given size whose code is `code`.
    void start(int positions, int cubes, std::vector<int> code, bool cubeOnce = true) {
        configure(GameType::Klasika, positions, cubes, true, cubeOnce);
        // Cube numbers come first (no draws without option N), then the code.
        for (int cube : code) random.queue({cube - 1});
        game.newComputerGame();
        ASSERT_EQ(std::vector<int>(game.state().secretCode.begin(),
                                   game.state().secretCode.begin() + positions),
                  code);
    }
    std::vector<int> secret() const {
        const CodeCubes& code = game.state().secretCode;
        return {code.begin(), code.begin() + game.config().positionCount};
    }
    void fill(const std::vector<int>& row) {
        for (int cube : row) ASSERT_TRUE(game.placeInFirstFreeCell(cube).done) << cube;
    }
    void tickSeconds(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1000);
            game.tick();
        }
    }
};

TEST_F(BoardGameTest, AWinWithAMoveABlockAndATakeBack) {
    start(5, 11, {3, 5, 6, 7, 8});
    const GameState& s = game.state();
    EXPECT_TRUE(s.gameRunning());
    EXPECT_TRUE(s.codeCovered());
    EXPECT_EQ(s.score, startScore);

    // The first cube starts the clock; a blocked cube cannot be placed.
    const EditResult first = game.placeCube(9, 2);
    EXPECT_TRUE(first.clockStarted);
    EXPECT_TRUE(s.clockRunning());
    EXPECT_TRUE(aids.toggleBlock(1));
    EXPECT_TRUE(s.blocked[1]);
    EXPECT_EQ(s.blockedCount(), 1);
    EXPECT_FALSE(game.placeCube(1, 0).done);
    // In move mode a cube standing in a cell is neither in the palette nor
    // placeable twice.
    EXPECT_FALSE(aids.toggleBlock(9));
    EXPECT_FALSE(game.placeCube(9, 3).done);

    // A move keeps the count; a take-back in row 1 costs 4 points.
    EXPECT_TRUE(game.moveCube(2, 4).done);
    EXPECT_EQ(s.currentCubes[4], 9);
    EXPECT_EQ(s.currentCubes[2], 0);
    EXPECT_EQ(s.placedCount(), 1);
    tickSeconds(3);
    EXPECT_EQ(s.score, startScore - 3);
    const EditResult back = game.takeBackCube(4);
    EXPECT_EQ(back.penalty, 4);
    EXPECT_EQ(s.score, startScore - 7);
    EXPECT_EQ(s.placedCount(), 0);

    // Row 1: 3 5 9 10 11 has two hits and nothing displaced.
    fill({3, 5, 9, 10, 11});
    RowOutcome r = game.confirmRow();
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
    r = game.confirmRow();
    EXPECT_EQ(r.end.end, GameEnd::Won);
    EXPECT_EQ(r.end.offer, RecordOffer::Offer);
    EXPECT_FALSE(s.gameRunning());
    EXPECT_FALSE(s.clockRunning());
    EXPECT_EQ(s.score, startScore - 7 - 300 - 2);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.codeShown[static_cast<size_t>(i)]);
    EXPECT_FALSE(game.placeCube(1, 0).done) << "nothing is edited after the end";
}

TEST_F(BoardGameTest, RowFifteenWithoutTheCodeLoses) {
    start(2, 11, {1, 2});
    for (int row = 1; row <= maxRows; ++row) {
        fill({3, 4});
        const RowOutcome r = game.confirmRow();
        EXPECT_EQ(r.score, (RowScore{0, 0}));
        EXPECT_EQ(r.end.end, row == maxRows ? GameEnd::Lost : GameEnd::Running) << row;
    }
    const GameState& s = game.state();
    EXPECT_EQ(s.playedRows, maxRows);
    EXPECT_FALSE(s.gameRunning());
    EXPECT_TRUE(s.codeShown[0] && s.codeShown[1]);
    // With option B every row proved its cubes absent.
    for (RowMark mark : s.rowMarks) EXPECT_EQ(mark, RowMark::NoCubeInCode);
    EXPECT_TRUE(s.blockingKnown);
}

TEST_F(BoardGameTest, GivingUpRevealsTheCodeAndAbandoningDoesNot) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({1});
    EndOutcome end = game.endGame();
    EXPECT_EQ(end.end, GameEnd::Lost);
    EXPECT_EQ(end.offer, RecordOffer::None);
    EXPECT_TRUE(game.state().codeShown[4]);

    start(5, 11, {1, 2, 3, 4, 5});
    end = game.abandonGame();
    EXPECT_EQ(end.end, GameEnd::Abandoned);
    EXPECT_FALSE(game.state().gameRunning());
    EXPECT_FALSE(game.state().codeShown[0]);
}

TEST_F(BoardGameTest, CopyModeLetsACubeRepeatAndBlocksStayInThePalette) {
    start(5, 11, {1, 1, 2, 2, 3}, false);
    EXPECT_FALSE(game.moveMode());
    fill({4, 4, 4});
    EXPECT_EQ(game.state().placedCount(), 3);
    EXPECT_TRUE(aids.toggleBlock(4)) << "the cube itself never left the palette";
    EXPECT_FALSE(game.placeInFirstFreeCell(4).done);
}

TEST_F(BoardGameTest, CancellingEmptiesTheRowAndTheScoreNeverFallsBelowZero) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6, 7});
    EXPECT_EQ(game.cancelRow(), cancelPenalty(1));
    EXPECT_EQ(game.state().score, startScore - cancelPenalty(1));
    EXPECT_EQ(game.state().placedCount(), 0);
    EXPECT_EQ(game.state().currentCubes, CodeCubes{});
    for (int i = 0; i < 200; ++i) game.cancelRow();
    EXPECT_EQ(game.state().score, 0);
}

TEST_F(BoardGameTest, TheClockChargesMissedTicksAndEndsAKlasikaGameAtZero) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6});
    clock.advance(5700); // a tick 5.7 s late: the gap in full and the second
    game.tick();
    EXPECT_EQ(game.state().score, startScore - 6);
    EXPECT_EQ(formatDuration(game.state().elapsedMs), QStringLiteral("0:00:06"));

    clock.advance(std::int64_t{startScore} * 1000);
    const TickOutcome out = game.tick();
    EXPECT_EQ(out.end.end, GameEnd::Lost);
    EXPECT_EQ(game.state().score, 0);
    EXPECT_FALSE(game.state().gameRunning());
}

TEST_F(BoardGameTest, FallingBelowTheRecordIsToldOnce) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6});
    const int record = game.state().recordScore;
    ASSERT_GT(record, 0);
    clock.advance(std::int64_t{startScore - record} * 1000 + 500);
    EXPECT_TRUE(game.tick().recordOutOfReach);
    EXPECT_TRUE(game.state().recordOutOfReach);
    clock.advance(1000);
    EXPECT_FALSE(game.tick().recordOutOfReach);
}

TEST_F(BoardGameTest, WithoutTimeMeasurementNoRecordIsOffered) {
    preferences.setSetting(settings::Flag::TimeMeasured, false);
    start(5, 11, {1, 2, 3, 4, 5});
    fill({1, 2, 3, 4, 5});
    EXPECT_EQ(game.confirmRow().end.offer, RecordOffer::None);
}

TEST_F(BoardGameTest, ASecondPlayersCodeIsEnteredConfirmedAndNeverStoredAsARecord) {
    GameConfig c = game.config();
    c.positionCount = 5;
    c.cubeCount = 11;
    game.setConfig(c);
    game.startCodeEntry();
    EXPECT_TRUE(game.state().enteringCode());
    EXPECT_FALSE(game.state().gameRunning());
    fill({4, 2, 9});
    EXPECT_FALSE(game.confirmCode({}, {})) << "the code is incomplete";
    EXPECT_EQ(game.cancelRow(), cancelPenalty(1)) << "clearing the entry costs its penalty too";
    EXPECT_EQ(game.state().secretCode, CodeCubes{});
    fill({4, 2, 9, 1, 7});
    EXPECT_EQ(game.state().score, startScore - cancelPenalty(1));
    EXPECT_TRUE(game.confirmCode(QStringLiteral("Tajne"), QStringLiteral("Bravo")));
    EXPECT_TRUE(game.state().gameRunning());
    EXPECT_TRUE(game.state().codeCovered());
    EXPECT_TRUE(game.passwordMatches(QStringLiteral("Tajne")));
    EXPECT_FALSE(game.passwordMatches(QStringLiteral("tajne")));

    fill({4, 2, 9, 1, 7});
    const RowOutcome r = game.confirmRow();
    EXPECT_EQ(r.end.end, GameEnd::Won);
    EXPECT_TRUE(r.end.wasPlayerGame);
    EXPECT_EQ(r.end.offer, RecordOffer::NotStorable);
}

TEST_F(BoardGameTest, ATreningGameEndsAtExactlyTwoHoursWhateverItsStart) {
    for (QTime start : {QTime(0, 0, 1), QTime(10, 0, 0), QTime(13, 17, 41), QTime(22, 30, 0)}) {
        clock.set(QDateTime(QDate(2026, 3, 14), start));
        GameConfig c = game.config();
        c.gameType = GameType::Trening;
        game.setConfig(c);
        game.newComputerGame();
        game.placeInFirstFreeCell(1);
        int ticks = 0;
        while (game.state().gameRunning() && ticks < 8000) {
            clock.advance(1000);
            game.tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, 7200) << start.toString().toStdString();
    }
}

// The game tells the preferences of its setup: a Klasika game is played
// without row marking, and the favourite shown pressed follows the
// configuration and the game type.
TEST_F(BoardGameTest, ItsSetupReachesThePreferences) {
    preferences.setSetting(settings::Flag::RowMarking, true);
    configure(GameType::Trening, 5, 11, false, true);
    game.newComputerGame();
    EXPECT_TRUE(preferences.settings().rowMarking) << "Tréning keeps row marking";
    start(5, 11, {1, 2, 3, 4, 5});
    EXPECT_FALSE(preferences.settings().rowMarking);

    preferences.storeFavourite(2, true, game.config(), game.identity());
    ASSERT_EQ(preferences.settings().currentFavourite, 2);
    configure(GameType::Klasika, 6, 11, true, true);
    EXPECT_EQ(preferences.settings().currentFavourite, 0);
    configure(GameType::Klasika, 5, 11, true, true);
    EXPECT_EQ(preferences.settings().currentFavourite, 2);
    game.setGameType(GameType::Chaos);
    EXPECT_EQ(preferences.settings().currentFavourite, 0);
}

} // namespace

namespace {

// Tréning and Chaos: the computer's opening, the player's rows, the aids.
struct OpeningTest : BoardGameTest {
    void startType(GameType type, int positions = 5, int cubes = 11, bool a = false) {
        configure(type, positions, cubes, a, game.config().cubeOnce);
        game.newComputerGame();
    }
    void playOpening() {
        while (game.openingRowPending()) {
            const RowOutcome out = game.playComputerRow();
            ASSERT_TRUE(out.evaluated);
            ASSERT_EQ(out.end.end, GameEnd::Running) << "a computer row never ends the game";
        }
        game.finishOpening();
    }
    // The fill of the Chaos slots that the hidden cubes make.
    std::vector<int> hiddenCubes() const {
        std::vector<int> fill;
        for (const ChaosSlot& slot : game.chaos().inputs)
            fill.push_back(slot.kind == ChaosSlot::Kind::RowCell
                               ? game.state().rowCubes[static_cast<size_t>(slot.row - 1)]
                                                       [static_cast<size_t>(slot.position)]
                               : game.state().secretCode[static_cast<size_t>(slot.position)]);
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
        ASSERT_EQ(game.identity().gameNumber, 1);
        ASSERT_GT(game.state().score, records[0].bestScore);
        playOpening();
        fill(type == GameType::Chaos ? hiddenCubes() : secret());
        const RowOutcome out = game.confirmRow();
        EXPECT_EQ(out.end.end, GameEnd::Won);
        EXPECT_EQ(out.end.offer, RecordOffer::None);
    }
}

TEST_F(OpeningTest, TreningPlaysItsOpeningThenThePlayersRowsUnscored) {
    startType(GameType::Trening, 5, 11, true); // A: 14 computer rows
    const GameState& s = game.state();
    EXPECT_EQ(s.openingRows, 14);
    EXPECT_TRUE(s.computerFilling());
    EXPECT_TRUE(game.state().restoreOffered);
    playOpening();
    EXPECT_EQ(s.playedRows, 14);
    EXPECT_EQ(s.currentRow, 15);
    EXPECT_FALSE(s.computerFilling());
    EXPECT_TRUE(s.clockRunning()) << "the computer's first cube started the clock";
    const int score = s.score;
    fill(secret());
    const RowOutcome out = game.confirmRow();
    EXPECT_EQ(out.end.end, GameEnd::Won);
    EXPECT_EQ(out.end.offer, RecordOffer::None);
    EXPECT_EQ(s.score, score) << "a Tréning row costs nothing";
}

TEST_F(OpeningTest, ChaosHidesItsPlacesAndAnyFittingFillWins) {
    startType(GameType::Chaos, 8, 19);
    playOpening();
    const GameState& s = game.state();
    ASSERT_TRUE(s.chaosSecondPhase());
    EXPECT_EQ(s.playedRows, 15);
    EXPECT_EQ(s.rowLength, 5 + 3);
    EXPECT_FALSE(game.moveMode()) << "a cube may fill several slots";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.codeShown[static_cast<size_t>(i)],
                  !game.chaos().places.hiddenColumn[static_cast<size_t>(i)]);
    for (RowMark mark : s.rowMarks) EXPECT_EQ(mark, RowMark::NotEvaluated) << "Chaos marks no row";

    fill(hiddenCubes());
    const RowOutcome out = game.confirmRow();
    EXPECT_EQ(out.end.end, GameEnd::Won);
    EXPECT_EQ(out.end.offer, RecordOffer::None);
    ASSERT_TRUE(game.chaos().verdict);
    EXPECT_TRUE(game.chaos().verdict->won);
    EXPECT_FALSE(s.codeShown[static_cast<size_t>(game.chaos().inputs.back().position)])
        << "the hidden cubes are not revealed";
}

// A fill that breaks one row loses with exactly that row's number red; a
// fill whose slot repeats a cube of its row ("Kocka len raz") loses with
// exactly that slot red, before any row is compared.
TEST_F(OpeningTest, AChaosFillThatBreaksARowLoses) {
    for (const bool cubeOnce : {false, true}) {
        SCOPED_TRACE(cubeOnce ? "a slot repeats its row" : "a row evaluates otherwise");
        GameConfig c = game.config();
        c.cubeOnce = cubeOnce;
        game.setConfig(c);
        startType(GameType::Chaos, 5, 25);
        playOpening();
        std::vector<int> cubes = hiddenCubes();
        const ChaosSlot first = game.chaos().inputs.front();
        ASSERT_EQ(first.kind, ChaosSlot::Kind::RowCell);
        const size_t position = static_cast<size_t>(first.position);
        const CodeCubes& row = game.state().rowCubes[static_cast<size_t>(first.row - 1)];
        const int codeCube = game.state().secretCode[position];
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
        EXPECT_EQ(game.confirmRow().end.end, GameEnd::Lost);
        const ChaosVerdict& v = *game.chaos().verdict;
        for (int r = 1; r <= maxRows; ++r)
            EXPECT_EQ(v.redRowLabel[static_cast<size_t>(r - 1)], !cubeOnce && r == first.row) << r;
        for (size_t i = 0; i < cubes.size(); ++i) EXPECT_EQ(v.redSlot[i], cubeOnce && i == 0) << i;
    }
}

TEST_F(OpeningTest, BetonBlocksWhatTheRowsProveAndNeverUnblocks) {
    // Klasika with B: a row without any cube of the code marks its cubes absent.
    start(5, 11, {1, 2, 3, 4, 5});
    EXPECT_TRUE(aids.toggleBlock(11)) << "the player blocks a cube first";
    fill({6, 7, 8, 9, 10});
    game.confirmRow();
    ASSERT_TRUE(game.state().blockingKnown);
    aids.unblockAllCubes(); // "Zrušiť bloky" offers "Betón"
    EXPECT_FALSE(game.state().blocked[11]);
    ASSERT_TRUE(game.state().concreteOffered);
    EXPECT_TRUE(aids.toggleBlock(11));
    aids.blockAbsentCubes();
    for (int cube : {6, 7, 8, 9, 10, 11}) EXPECT_TRUE(game.state().blocked[cube]) << cube;
    for (int cube : {1, 2, 3, 4, 5}) EXPECT_FALSE(game.state().blocked[cube]) << cube;
    EXPECT_FALSE(game.state().concreteOffered);
}

TEST_F(OpeningTest, HitEntryPutsTheRevealedHitsIntoTheRow) {
    start(5, 11, {1, 2, 3, 4, 5}); // option A
    fill({1, 6, 3, 7, 8});
    game.confirmRow();
    ASSERT_TRUE(game.state().hitShown);
    EXPECT_TRUE(aids.toggleBlock(3)) << "a revealed hit the player blocked";
    aids.enterHits();
    EXPECT_EQ(game.state().currentCubes, (CodeCubes{1, 0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game.state().placedCount(), 2);
    EXPECT_FALSE(game.state().blocked[3]) << "in move mode the cube itself goes in";
}

TEST_F(OpeningTest, RowsAreMarkedOnlyInTreningAndChaosAndNotTheCurrentOne) {
    start(5, 11, {1, 2, 3, 4, 5});
    fill({6, 7, 8, 9, 10});
    game.confirmRow();
    EXPECT_FALSE(aids.toggleRowMark(1)) << "Klasika has no row marking";

    preferences.setSetting(settings::Flag::RowMarking, true);
    startType(GameType::Trening);
    playOpening();
    const int current = game.state().currentRow;
    EXPECT_FALSE(aids.toggleRowMark(current));
    EXPECT_FALSE(aids.toggleRowMark(current + 1)) << "not yet reached";
    EXPECT_TRUE(aids.toggleRowMark(2));
    EXPECT_EQ(game.state().rowLabels[1], RowLabel::Marked);
    EXPECT_TRUE(aids.toggleRowMark(2));
    EXPECT_EQ(game.state().rowLabels[1], RowLabel::Reached);
    EXPECT_TRUE(aids.toggleRowMark(3));
    aids.clearRowMarks();
    EXPECT_EQ(game.state().rowLabels[2], RowLabel::Reached);
}

TEST_F(OpeningTest, AnOpeningWithoutAnAcceptableRowStillEnds) {
    // "Kocka len raz" with as many cubes as positions: every row holds only
    // cubes of the code.
    startType(GameType::Chaos, 5, 5);
    playOpening();
    EXPECT_TRUE(game.state().chaosSecondPhase());
    EXPECT_TRUE(game.state().gameRunning());
}

} // namespace
