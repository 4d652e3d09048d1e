// SPDX-License-Identifier: GPL-3.0-or-later
// Every game that ends leaves its entry for the player's history: won, lost
// on row 15, given up, lost by the clock; set by the computer, a second
// player or a saved game; scored or not; with the record it set. The model
// appends it to the history file of the data folder once.

#include "game/Identity.h"
#include "rules/GameModel.h"

#include "support/Fakes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

struct GameHistoryTest : ::testing::Test {
    FakeClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0))};
    ScriptedRandom random;
    GameModel model{clock, random};
    QTemporaryDir folder;

    void SetUp() override {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("data")));
        model.openRecords({folder.path(), folder.filePath(QStringLiteral("data")), {}});
    }
    // A Klasika game of game 1 (5 positions, 11 cubes) whose code is 1 2 3 4 5.
    void start(GameType type = GameType::Klasika) {
        GameConfig c = model.config();
        c.positionCount = 5;
        c.cubeCount = 11;
        c.revealHits = true;
        c.cubeLook = CubeLook::Grey;
        c.gameType = type;
        model.game().setConfig(c);
        random.queue({0, 1, 2, 3, 4});
        model.game().newComputerGame();
    }
    // The row played in `seconds` seconds of the game clock.
    void play(std::vector<int> row, int seconds) {
        for (int cube : row) ASSERT_TRUE(model.game().placeInFirstFreeCell(cube).done);
        for (int s = 0; s < seconds; ++s) {
            clock.advance(1000);
            model.game().tick();
        }
        model.game().confirmRow();
    }
    const HistoryEntry& ended() {
        EXPECT_TRUE(model.game().endedGame().has_value());
        return *model.game().endedGame();
    }
};

TEST_F(GameHistoryTest, AWonGameWithItsRecordIsAppendedOnce) {
    start();
    EXPECT_FALSE(model.game().endedGame()) << "no game has ended yet";
    play({6, 7, 8, 9, 10}, 10);
    play({1, 2, 3, 4, 5}, 15);
    const HistoryEntry& e = ended();
    EXPECT_EQ(e.result, GameResult::Won);
    EXPECT_EQ(e.endedAt, QDateTime(QDate(2026, 3, 14), QTime(10, 0, 25)).toSecsSinceEpoch());
    EXPECT_EQ(e.utcOffsetMinutes, clock.now().offsetFromUtc() / 60);
    EXPECT_EQ(e.combinationNumber, 82);
    EXPECT_EQ(e.gameNumber, 1);
    EXPECT_EQ(e.gameType, GameType::Klasika);
    EXPECT_EQ(e.codeSetter, CodeSetter::Computer);
    EXPECT_EQ(e.rows, 2);
    EXPECT_EQ(e.seconds, 25);
    EXPECT_TRUE(e.scored);
    EXPECT_EQ(e.score, model.state().score) << "the winning row costs nothing";
    EXPECT_EQ(e.score, startScore - 25 - 300);
    EXPECT_FALSE(e.recordSet);
    EXPECT_FALSE(e.coachUsed);

    ASSERT_EQ(model.storeRecord(QStringLiteral("Eva")), RecordStore::Stored);
    EXPECT_TRUE(ended().recordSet);

    EXPECT_EQ(model.appendEndedGame(), FileWrite::Written);
    EXPECT_FALSE(model.game().endedGame()) << "appended once";
    EXPECT_EQ(model.appendEndedGame(), FileWrite::Written);
    const PlayerHistoryRead read = model.playerRecords().readHistory();
    ASSERT_EQ(read.history.entries.size(), 1u);
    EXPECT_TRUE(read.history.entries[0].recordSet);
    EXPECT_EQ(read.history.entries[0].score, startScore - 25 - 300);

    // The next game follows it; clearing forgets both.
    start();
    model.game().endGame();
    EXPECT_EQ(model.appendEndedGame(), FileWrite::Written);
    EXPECT_EQ(model.playerRecords().readHistory().history.entries.size(), 2u);
    EXPECT_EQ(model.playerRecords().clearHistory(), FileWrite::Written);
    EXPECT_TRUE(model.playerRecords().readHistory().history.entries.empty());
}

TEST_F(GameHistoryTest, HowAGameEndsIsKept) {
    // Lost on row 15.
    start();
    for (int r = 0; r < 15; ++r) play({6, 7, 8, 9, 10}, 2);
    EXPECT_EQ(ended().result, GameResult::Lost);
    EXPECT_EQ(ended().rows, 15);

    // Given up on row 3, with the clock never started in a fresh game.
    start();
    play({6, 7, 8, 9, 10}, 3);
    play({6, 7, 8, 9, 11}, 3);
    model.game().endGame();
    EXPECT_EQ(ended().result, GameResult::GivenUp);
    EXPECT_EQ(ended().rows, 2);
    EXPECT_EQ(ended().seconds, 6);
    start();
    model.game().endGame();
    EXPECT_EQ(ended().rows, 0);
    EXPECT_EQ(ended().seconds, 0);

    // Lost by the clock: a gap of 10000 seconds leaves no score.
    start();
    ASSERT_TRUE(model.game().placeInFirstFreeCell(6).done);
    clock.advance(10000 * 1000LL);
    EXPECT_EQ(model.game().tick().end.end, GameEnd::Lost);
    EXPECT_EQ(ended().result, GameResult::OutOfTime);
    EXPECT_EQ(ended().score, 0);
    EXPECT_EQ(ended().seconds, 10000);

    // Tréning runs out of its two hours, and is never scored.
    start(GameType::Trening);
    ASSERT_TRUE(model.game().placeInFirstFreeCell(6).done);
    for (int s = 0; s < 7200 && model.state().gameRunning(); ++s) {
        clock.advance(1000);
        model.game().tick();
    }
    EXPECT_EQ(ended().result, GameResult::OutOfTime);
    EXPECT_EQ(ended().gameType, GameType::Trening);
    EXPECT_FALSE(ended().scored);
    EXPECT_EQ(ended().score, 0);
    EXPECT_EQ(ended().seconds, 7200);
}

TEST_F(GameHistoryTest, WhoSetTheCodeAndWhetherTheGameWasScored) {
    // A second player's game given up without revealing its code.
    GameConfig c = model.config();
    c.positionCount = 5;
    c.cubeCount = 11;
    c.cubeLook = CubeLook::Grey;
    model.game().setConfig(c);
    model.game().startCodeEntry();
    for (int cube : {4, 2, 9, 1, 7}) ASSERT_TRUE(model.game().placeInFirstFreeCell(cube).done);
    ASSERT_TRUE(model.game().confirmCode(QStringLiteral("Tajne"), {}));
    model.game().abandonGame();
    EXPECT_EQ(ended().result, GameResult::GivenUp);
    EXPECT_EQ(ended().codeSetter, CodeSetter::SecondPlayer);
    EXPECT_TRUE(ended().scored) << "its score was shown";

    // A saved game, won: never scored.
    SavedGame saved;
    saved.combinationNumber = 82;
    saved.positionCount = 5;
    saved.cubeCount = 11;
    saved.secretCode = {3, 1, 4, 5, 9, 0, 0, 0};
    model.game().openSavedGame(saved);
    for (int cube : {3, 1, 4, 5, 9}) ASSERT_TRUE(model.game().placeInFirstFreeCell(cube).done);
    model.game().confirmRow();
    EXPECT_EQ(ended().result, GameResult::Won);
    EXPECT_EQ(ended().codeSetter, CodeSetter::SavedGame);
    EXPECT_FALSE(ended().scored);

    // Without time measured (no clock runs), or in a configuration of no
    // standard game, nothing is scored; the latter has no game number.
    model.preferences().setSetting(settings::Flag::TimeMeasured, false);
    start();
    play({1, 2, 3, 4, 5}, 0);
    EXPECT_EQ(ended().result, GameResult::Won);
    EXPECT_FALSE(ended().scored);
    model.preferences().setSetting(settings::Flag::TimeMeasured, true);
    c = model.config();
    c.cubeCount = 12;
    model.game().setConfig(c);
    random.queue({0, 1, 2, 3, 4});
    model.game().newComputerGame();
    model.game().endGame();
    EXPECT_EQ(ended().gameNumber, 0);
    EXPECT_EQ(ended().combinationNumber, 83);
    EXPECT_FALSE(ended().scored);
    EXPECT_EQ(model.appendEndedGame(), FileWrite::Written) << "the entry reads back";
    EXPECT_EQ(model.playerRecords().readHistory().history.entries.size(), 1u);
}

// A running game the board is reset under ends as given up, as it stood:
// the player walked away from it. Each way of resetting it notes it once,
// with the configuration it was played in, before the board changes.
TEST_F(GameHistoryTest, AGameTheBoardIsResetUnderEndsGivenUp) {
    // Favourite 1 holds game 5 (5 positions, 19 cubes and more besides).
    GameConfig other = model.config();
    applyGameCode(4, other);
    model.game().setConfig(other);
    ASSERT_TRUE(model.toggleFavourite(1));

    const struct {
        const char* reset;
        std::function<void(GameModel&)> run;
    } resets[] = {
        {"a new game", [](GameModel& m) { m.game().newComputerGame(); }},
        {"the second player's code entry", [](GameModel& m) { m.game().startCodeEntry(); }},
        {"a size command",
         [](GameModel& m) {
             GameConfig c = m.config();
             c.positionCount = 6;
             m.game().applyConfiguration(c);
         }},
        {"the settings dialog with another game",
         [](GameModel& m) {
             SetupChoices choices = m.prepareSetup();
             choices.config.cubeCount = 19;
             m.applySetup(choices, true);
         }},
        {"a favourite recalled", [](GameModel& m) { m.activateFavourite(1); }},
        {"a standard game chosen in the list", [](GameModel& m) { m.activateStandardGame(9); }},
        {"a random game of the archive", [](GameModel& m) { m.prepareRandomArchiveGame(); }},
        {"the board reset", [](GameModel& m) { m.game().resetBoard(); }},
        {"quitting", [](GameModel& m) { m.game().leaveRunningGame(); }},
    };
    for (const auto& r : resets) {
        start();
        play({6, 7, 8, 9, 10}, 4);
        ASSERT_TRUE(model.game().placeInFirstFreeCell(1).done);
        random.queue({0, 1, 2, 3, 4, 0, 0});
        r.run(model);
        ASSERT_TRUE(model.game().endedGame()) << r.reset;
        EXPECT_EQ(ended().result, GameResult::GivenUp) << r.reset;
        EXPECT_EQ(ended().combinationNumber, 82) << r.reset << ": the game as it was played";
        EXPECT_EQ(ended().gameType, GameType::Klasika) << r.reset;
        EXPECT_EQ(ended().rows, 1) << r.reset;
        EXPECT_EQ(ended().seconds, 4) << r.reset;
        EXPECT_TRUE(ended().scored) << r.reset;
        EXPECT_EQ(model.appendEndedGame(), FileWrite::Written) << r.reset;
        EXPECT_FALSE(model.state().gameRunning() && model.state().clockStarted) << r.reset;
    }
    EXPECT_EQ(model.playerRecords().readHistory().history.entries.size(), std::size(resets));
}

// A game left before its first cube leaves nothing: no game was played.
TEST_F(GameHistoryTest, AGameNotBegunLeavesNoEntry) {
    start();
    random.queue({0, 1, 2, 3, 4});
    model.game().newComputerGame();
    model.game().resetBoard();
    EXPECT_FALSE(model.game().endedGame());
}

// An append that fails keeps the entry, so that it can be appended later.
TEST_F(GameHistoryTest, AnEntryThatCannotBeAppendedStays) {
    const QString path = folder.filePath(QStringLiteral("data/Dorvanta.lhs"));
    ASSERT_TRUE(QDir().mkdir(path));
    start();
    model.game().endGame();
    EXPECT_EQ(model.appendEndedGame(), FileWrite::NotCreated);
    EXPECT_TRUE(model.game().endedGame());
    ASSERT_TRUE(QDir().rmdir(path));
    EXPECT_EQ(model.appendEndedGame(), FileWrite::Written);
    EXPECT_EQ(model.playerRecords().readHistory().history.entries.size(), 1u);
}

} // namespace
