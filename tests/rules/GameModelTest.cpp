// SPDX-License-Identifier: GPL-3.0-or-later
// The model where one change reaches several of its parts: a won game's
// record stored with the game and becoming the record to beat, and
// "Obnoviť všetko" running the aids the commands offer.

#include "rules/GameModel.h"
#include "rules/Commands.h"

#include "support/Fakes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

struct GameModelTest : ::testing::Test {
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};

    // A Klasika game of the given size whose code is `code`.
    void start(int positions, int cubes, std::vector<int> code) {
        GameConfig c = model.config();
        c.revealHits = true;
        c.positionCount = positions;
        c.cubeCount = cubes;
        c.cubeLook = CubeLook::Grey;
        model.game().setConfig(c);
        for (int cube : code) random.queue({cube - 1});
        model.game().newComputerGame();
    }
    void fill(const std::vector<int>& row) {
        for (int cube : row) ASSERT_TRUE(model.game().placeInFirstFreeCell(cube).done) << cube;
    }
};

// The won game of game 1 in two rows and five seconds becomes its record.
TEST_F(GameModelTest, AWonGamesRecordIsStoredWithItsGameAndIsTheRecordToBeat) {
    start(5, 11, {3, 5, 6, 7, 8});
    const GameState& s = model.state();
    fill({3, 5, 9, 10, 11});
    clock.advance(3000);
    model.game().tick();
    model.game().confirmRow();
    clock.advance(2000);
    model.game().tick();
    fill({3, 5, 6, 7, 8});
    ASSERT_EQ(model.game().confirmRow().end.offer, RecordOffer::Offer);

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
    ASSERT_TRUE(model.game().endedGame());
    EXPECT_TRUE(model.game().endedGame()->recordSet) << "the history keeps the record";
}

TEST_F(GameModelTest, AWinInTheFirstSecondIsStoredAsTheHighestRecordAFileHolds) {
    // Solved in row 1 before the clock ticked: all 10000 points, one more
    // than a record file holds. The record keeps 9999, so that the next
    // start still reads the file.
    start(5, 11, {3, 5, 6, 7, 8});
    fill({3, 5, 6, 7, 8});
    const RowOutcome r = model.game().confirmRow();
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
    EXPECT_EQ(model.game().confirmRow().end.offer, RecordOffer::None);
}

// "Obnoviť všetko" in a Tréning game after its opening.
TEST_F(GameModelTest, RestoreAllRunsTheOfferedAidsInTheirOrder) {
    GameConfig c = model.config();
    c.gameType = GameType::Trening;
    c.positionCount = 5;
    c.cubeCount = 11;
    model.game().setConfig(c);
    model.game().newComputerGame();
    while (model.game().openingRowPending()) model.game().playComputerRow();
    model.game().finishOpening();
    const GameState& s = model.state();
    model.aids().toggleBlock(11);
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
