// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the board with the coach: a game the coach has shown offers no
// record and is kept as coached, and strict play refuses a row that cannot
// be the code, naming the row that forbids it.

#include "rules/GameModel.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <vector>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

struct CoachedGameTest : ::testing::Test {
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};
    BoardGame& game = model.game();

    // Game 1 (5 positions, 11 cubes, once, option A) whose code is `code`.
    void start(std::vector<int> code, GameType type = GameType::Klasika) {
        GameConfig c = model.config();
        c.gameType = type;
        c.revealHits = true;
        c.positionCount = 5;
        c.cubeCount = 11;
        c.cubeLook = CubeLook::Grey;
        game.setConfig(c);
        for (int cube : code) random.queue({cube - 1});
        game.newComputerGame();
    }
    void fill(const std::vector<int>& row) {
        for (int cube : row) ASSERT_TRUE(game.placeInFirstFreeCell(cube).done) << cube;
    }
    // Row 1, then the winning row 2: what the end offers.
    RecordOffer winInTwoRows() {
        fill({6, 7, 8, 9, 10});
        game.confirmRow();
        fill({1, 2, 3, 4, 5});
        return game.confirmRow().end.offer;
    }
};

// The same won game offers its record unless the coach showed it during
// the game; the history entry says which it was.
TEST_F(CoachedGameTest, AGameTheCoachShowedOffersNoRecord) {
    for (const bool coached : {false, true}) {
        SCOPED_TRACE(coached);
        start({1, 2, 3, 4, 5});
        ASSERT_TRUE(game.recordAtStake());
        if (coached) game.noteCoachShown();
        EXPECT_EQ(game.state().coachUsed, coached);
        EXPECT_EQ(winInTwoRows(), coached ? RecordOffer::None : RecordOffer::Offer);
        ASSERT_TRUE(game.endedGame());
        EXPECT_EQ(game.endedGame()->coachUsed, coached);
        // The look back after the game changes nothing.
        game.noteCoachShown();
        EXPECT_EQ(game.state().coachUsed, coached);
        EXPECT_EQ(game.endedGame()->coachUsed, coached);
    }
    // A new game starts uncoached.
    start({1, 2, 3, 4, 5});
    EXPECT_FALSE(game.state().coachUsed);
}

// A coached game has no record to fall below.
TEST_F(CoachedGameTest, ACoachedGameHasNoRecordOutOfReach) {
    start({1, 2, 3, 4, 5});
    fill({6});
    const int record = game.state().recordScore;
    ASSERT_GT(record, 0);
    clock.advance(std::int64_t{startScore - record - 10} * 1000);
    game.tick();
    game.noteCoachShown();
    clock.advance(20'000);
    EXPECT_FALSE(game.tick().recordOutOfReach);
    EXPECT_FALSE(game.state().recordOutOfReach);
}

// Which running games could bring a record, so that the coach warns first.
TEST_F(CoachedGameTest, OnlyAStandardKlasikaGameOfTheComputerHasARecordAtStake) {
    EXPECT_FALSE(game.recordAtStake()) << "no game";
    start({1, 2, 3, 4, 5});
    EXPECT_TRUE(game.recordAtStake());
    start({1, 2, 3, 4, 5}, GameType::Trening);
    EXPECT_FALSE(game.recordAtStake());

    model.preferences().setSetting(settings::Flag::TimeMeasured, false);
    start({1, 2, 3, 4, 5});
    EXPECT_FALSE(game.recordAtStake()) << "time not measured";
    model.preferences().setSetting(settings::Flag::TimeMeasured, true);

    GameConfig outside = model.config();
    outside.cubeCount = 10;
    game.setConfig(outside);
    ASSERT_TRUE(game.identity().nonStandard);
    game.newComputerGame();
    EXPECT_FALSE(game.recordAtStake()) << "no standard game";

    start({1, 2, 3, 4, 5});
    game.endGame();
    EXPECT_FALSE(game.recordAtStake()) << "ended";
    game.startCodeEntry();
    fill({1, 2, 3, 4, 5});
    ASSERT_TRUE(game.confirmCode({}, {}));
    EXPECT_FALSE(game.recordAtStake()) << "a second player's code";
}

// Row 2 holds cube 6, which row 1 proved absent: strict play refuses it and
// names row 1 with what it gave and what it would have given.
TEST_F(CoachedGameTest, StrictPlayRefusesARowThatCannotBeTheCode) {
    model.preferences().setSetting(settings::Flag::StrictPlay, true);
    start({1, 2, 3, 4, 5});
    EXPECT_TRUE(game.state().coachUsed) << "a game with strict play is coached from its start";
    fill({6, 7, 8, 9, 10});
    ASSERT_TRUE(game.confirmPlayerRow().evaluated);
    const int score = game.state().score;

    fill({1, 6, 2, 3, 4});
    const RowOutcome refused = game.confirmPlayerRow();
    EXPECT_FALSE(refused.evaluated);
    ASSERT_TRUE(refused.refused);
    EXPECT_EQ(refused.refused->contradicted, 0);
    EXPECT_EQ(refused.refused->given, (RowScore{0, 0}));
    EXPECT_EQ(refused.refused->wouldGive, (RowScore{0, 1}));
    EXPECT_EQ(game.state().currentRow, 2);
    EXPECT_EQ(game.state().playedRows, 1);
    EXPECT_EQ(game.state().placedCount(), 5) << "the row stays as it was";
    EXPECT_EQ(game.state().score, score);

    // A row that can be the code goes through.
    game.cancelRow();
    fill({2, 1, 3, 4, 5});
    const RowOutcome accepted = game.confirmPlayerRow();
    EXPECT_TRUE(accepted.evaluated);
    EXPECT_FALSE(accepted.refused);
    EXPECT_EQ(accepted.score, (RowScore{3, 2}));
}

// Without strict play, and in Chaos, every full row is confirmed.
TEST_F(CoachedGameTest, WithoutStrictPlayAnyRowIsConfirmed) {
    start({1, 2, 3, 4, 5});
    fill({6, 7, 8, 9, 10});
    game.confirmPlayerRow();
    fill({1, 6, 2, 3, 4});
    EXPECT_TRUE(game.confirmPlayerRow().evaluated);
    EXPECT_FALSE(game.state().coachUsed);

    model.preferences().setSetting(settings::Flag::StrictPlay, true);
    start({1, 2, 3, 4, 5}, GameType::Chaos);
    EXPECT_FALSE(game.state().coachUsed) << "strict play does not apply to Chaos";
}

// Strict play switched on during a game checks its rows from then on, and
// the game is coached.
TEST_F(CoachedGameTest, StrictPlaySwitchedOnDuringAGameCoachesIt) {
    start({1, 2, 3, 4, 5});
    ASSERT_FALSE(game.state().coachUsed);
    EXPECT_TRUE(model.switchSetting(settings::Flag::StrictPlay));
    EXPECT_TRUE(game.state().coachUsed);
    EXPECT_FALSE(model.switchSetting(settings::Flag::StrictPlay));
    EXPECT_TRUE(game.state().coachUsed) << "switching it off again does not undo it";
}

} // namespace
