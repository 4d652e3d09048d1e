// SPDX-License-Identifier: GPL-3.0-or-later
// Which commands the window offers in each state of a game: a table over
// the states against the pure availability function.

#include "rules/Commands.h"
#include "rules/GameModel.h"

#include "support/Fakes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

struct Situation {
    const char* name;
    Stage stage; // where the game stands in this situation
    std::function<void(GameModel&)> reach;
    WindowFacts facts;
};

void startGame(GameModel& m) {
    GameConfig c = m.config();
    c.positionCount = 5;
    c.cubeCount = 11;
    m.game().setConfig(c);
    m.game().newComputerGame();
}

void fillRow(GameModel& m, int cubes) {
    for (int k = 1; m.state().placedCount() < cubes; ++k) m.game().placeInFirstFreeCell(k);
}

// A row of cubes that are not in the code.
void fillMisses(GameModel& m) {
    const CodeCubes& code = m.state().secretCode;
    for (int k = 1; m.state().placedCount() < m.state().rowLength; ++k)
        if (std::find(code.begin(), code.end(), k) == code.end()) m.game().placeInFirstFreeCell(k);
}

void startType(GameModel& m, GameType type) {
    GameConfig c = m.config();
    c.positionCount = 5;
    c.cubeCount = 11;
    c.gameType = type;
    m.game().setConfig(c);
    m.game().newComputerGame();
}

void playOpening(GameModel& m) {
    while (m.game().openingRowPending()) m.game().playComputerRow();
    m.game().finishOpening();
}

// Tréning after the computer's opening, with row marking on.
void playTreningOpening(GameModel& m) {
    m.preferences().setSetting(settings::Flag::RowMarking, true);
    GameConfig c = m.config();
    c.positionCount = 5;
    c.cubeCount = 11;
    c.gameType = GameType::Trening;
    c.cubeBlocking = false; // no row proves a cube absent: "Betón" is not offered
    m.game().setConfig(c);
    m.game().newComputerGame();
    playOpening(m);
}

// The states of a game and what the window shows around it.
const Situation situations[] = {
    {"no game", Stage::NoGame, [](GameModel&) {}, {}},
    {"running", Stage::Playing, startGame, {}},
    {"row started",
     Stage::Playing,
     [](GameModel& m) {
         startGame(m);
         fillRow(m, 2);
     },
     {}},
    {"row full",
     Stage::Playing,
     [](GameModel& m) {
         startGame(m);
         fillRow(m, 5);
     },
     {}},
    {"a cube blocked",
     Stage::Playing,
     [](GameModel& m) {
         startGame(m);
         m.aids().toggleBlock(11);
     },
     {}},
    {"ended",
     Stage::Lost,
     [](GameModel& m) {
         startGame(m);
         fillRow(m, 1);
         m.game().endGame();
     },
     {}},
    {"archive shown",
     Stage::NoGame,
     [](GameModel& m) {
         // Game 1 won, stored with its game and replayed from the archive.
         static QTemporaryDir folder;
         m.openRecords({folder.path(), folder.path(), {}});
         GameConfig c = m.config();
         c.revealHits = true;
         m.game().setConfig(c);
         startGame(m);
         // A cube taken back costs points: a record score is below 10000.
         m.game().placeInFirstFreeCell(m.state().secretCode[0]);
         m.game().takeBackCube(0);
         for (int i = 0; i < 5; ++i) m.game().placeInFirstFreeCell(m.state().secretCode[size_t(i)]);
         m.game().confirmRow();
         m.storeRecord(QStringLiteral("Eva"));
         m.replayArchivedGame(0);
     },
     {true, 0}},
    {"code entry full",
     Stage::CodeEntry,
     [](GameModel& m) {
         m.game().startCodeEntry();
         fillRow(m, m.config().positionCount);
     },
     {}},
    {"a hit revealed",
     Stage::Playing,
     [](GameModel& m) {
         GameConfig c = m.config();
         c.revealHits = true;
         m.game().setConfig(c);
         startGame(m);
         m.game().placeInFirstFreeCell(m.state().secretCode[0]);
         fillMisses(m);
         m.game().confirmRow();
     },
     {}},
    {"absent cubes proved, blocks cleared",
     Stage::Playing,
     [](GameModel& m) {
         startGame(m);
         fillMisses(m);
         m.game().confirmRow();
         m.aids().unblockAllCubes();
     },
     {}},
    {"Tréning during its opening",
     Stage::Opening,
     [](GameModel& m) { startType(m, GameType::Trening); },
     {}},
    {"Chaos fill started",
     Stage::ChaosFill,
     [](GameModel& m) {
         startType(m, GameType::Chaos);
         playOpening(m);
         fillRow(m, 2);
     },
     {}},
    {"won",
     Stage::Won,
     [](GameModel& m) {
         startGame(m);
         for (int i = 0; i < 5; ++i) m.game().placeInFirstFreeCell(m.state().secretCode[size_t(i)]);
         m.game().confirmRow();
     },
     {}},
    {"Tréning after its opening, a row marked",
     Stage::Playing,
     [](GameModel& m) {
         playTreningOpening(m);
         m.aids().toggleRowMark(1);
     },
     {}},
};

TEST(Commands, AvailabilityInEveryStateOfAGame) {
    using C = Command;
    const C columns[] = {
        C::NewComputerGame,   C::TypeTrening, C::GiveUp,       C::CancelRow,   C::ConfirmRow,
        C::Unblock,           C::ShowArchive, C::DeleteRecord, C::ConfirmCode, C::Quit,
        C::RandomArchiveGame, C::EnterHits,   C::Concrete,     C::RestoreAll,  C::ClearRowMarks};
    // One row per situation, one column per command above: 1 enabled, 0 not.
    const int expected[][15] = {
        // NewP Tren Vzdat Zrus OK Bloky Archiv Vymaz Potvrd Koniec NovaN Zasahy Beton Obnov -----
        {1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // no game
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // running
        {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // row started
        {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // row full
        {0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // a cube blocked
        {1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // ended
        {1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0}, // archive shown, game 1 selected
        {1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, // code entry full
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}, // a hit revealed
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}, // absent cubes proved, blocks cleared
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0}, // Tréning during its opening
        {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // Chaos fill started
        {1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, // won
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, // Tréning, a row marked
    };
    static_assert(std::size(expected) == std::size(situations));
    // Every stage of a game is in the table.
    for (Stage stage : {Stage::NoGame, Stage::CodeEntry, Stage::Opening, Stage::Playing,
                        Stage::ChaosFill, Stage::Won, Stage::Lost})
        EXPECT_TRUE(std::any_of(std::begin(situations), std::end(situations),
                                [stage](const Situation& s) { return s.stage == stage; }))
            << static_cast<int>(stage);
    for (size_t s = 0; s < std::size(situations); ++s) {
        FakeClock clock;
        ScriptedRandom random;
        GameModel model(clock, random);
        situations[s].reach(model);
        ASSERT_EQ(model.state().stage, situations[s].stage) << situations[s].name;
        const CommandStates states = commandStates(model, situations[s].facts);
        for (size_t c = 0; c < std::size(columns); ++c)
            EXPECT_EQ(stateOf(states, columns[c]).enabled, expected[s][c] == 1)
                << situations[s].name << ", command " << static_cast<int>(columns[c]);
        EXPECT_FALSE(stateOf(states, C::Undo).enabled);
        EXPECT_FALSE(stateOf(states, C::TestRow).enabled);
    }
}

// The keys of the cells being edited, with the first cell chosen: offered
// while the player edits cells and nothing lies over the board.
TEST(Commands, TheKeysOfTheCellsInEveryStateOfAGame) {
    using C = Command;
    const C columns[] = {C::PreviousCell, C::NextCell,        C::NextCube,      C::PreviousCube,
                         C::TakeBackCube, C::BlockCubeNumber, C::TypeCubeNumber};
    const int expected[][7] = {
        // Left Right Up Down Back - digit
        {0, 0, 0, 0, 0, 0, 0}, // no game
        {0, 1, 1, 1, 0, 1, 1}, // running
        {0, 1, 1, 1, 1, 1, 1}, // row started: the first cell holds a cube
        {0, 1, 1, 1, 1, 1, 1}, // row full
        {0, 1, 1, 1, 0, 1, 1}, // a cube blocked
        {0, 0, 0, 0, 0, 0, 0}, // ended
        {0, 0, 0, 0, 0, 0, 0}, // archive shown
        {0, 1, 1, 1, 1, 0, 1}, // code entry full: the code blocks nothing
        {0, 1, 1, 1, 0, 1, 1}, // a hit revealed
        {0, 1, 1, 1, 0, 1, 1}, // absent cubes proved, blocks cleared
        {0, 0, 0, 0, 0, 0, 0}, // Tréning during its opening
        {0, 1, 1, 1, 1, 1, 1}, // Chaos fill started
        {0, 0, 0, 0, 0, 0, 0}, // won
        {0, 1, 1, 1, 0, 0, 1}, // Tréning, a row marked: no option B
    };
    static_assert(std::size(expected) == std::size(situations));
    for (size_t s = 0; s < std::size(situations); ++s) {
        FakeClock clock;
        ScriptedRandom random;
        GameModel model(clock, random);
        situations[s].reach(model);
        const CommandStates states = commandStates(model, situations[s].facts);
        for (size_t c = 0; c < std::size(columns); ++c)
            EXPECT_EQ(stateOf(states, columns[c]).enabled, expected[s][c] == 1)
                << situations[s].name << ", command " << static_cast<int>(columns[c]);
    }

    // The last cell chosen has no cell to its right; the best-scores list
    // and the information text over the board take the keys.
    FakeClock clock;
    ScriptedRandom random;
    GameModel m(clock, random);
    startGame(m);
    while (m.keys().choose(+1)) {
    }
    EXPECT_TRUE(stateOf(commandStates(m, {}), C::PreviousCell).enabled);
    EXPECT_FALSE(stateOf(commandStates(m, {}), C::NextCell).enabled);
    for (const WindowFacts& over : {WindowFacts{true, -1, false}, WindowFacts{false, -1, true}})
        for (C c : columns) EXPECT_FALSE(stateOf(commandStates(m, over), c).enabled);
}

TEST(Commands, ChecksAndButtonsFollowTheModel) {
    FakeClock clock;
    ScriptedRandom random;
    GameModel m(clock, random);
    GameConfig c = m.config();
    c.positionCount = 6;
    c.cubeCount = 25;
    c.gameType = GameType::Chaos;
    c.cubeBlocking = false;
    m.game().setConfig(c);
    m.preferences().setEnvironment(settings::Environment::Texture2);
    m.preferences().setSetting(settings::Flag::ExitWarning, true);
    m.preferences().setSetting(settings::Flag::TotalTimeShown, false);
    const CommandStates s = commandStates(m, {true, -1});
    EXPECT_TRUE(stateOf(s, Command::Positions6).checked);
    EXPECT_FALSE(stateOf(s, Command::Positions7).checked);
    EXPECT_TRUE(stateOf(s, Command::Cubes25).checked);
    EXPECT_TRUE(stateOf(s, Command::TypeChaos).checked);
    EXPECT_FALSE(stateOf(s, Command::TypeKlasika).checked);
    EXPECT_TRUE(stateOf(s, Command::Texture2).checked);
    EXPECT_FALSE(stateOf(s, Command::Photo1).checked);
    EXPECT_TRUE(stateOf(s, Command::ExitWarning).checked);
    EXPECT_FALSE(stateOf(s, Command::TotalTime).checked);
    EXPECT_TRUE(stateOf(s, Command::BestScores).checked);
    // Without option B the button of "Zrušiť bloky" is hidden; "Potvrdiť"
    // shows only while a second player enters the code.
    EXPECT_FALSE(stateOf(s, Command::Unblock).shown);
    EXPECT_FALSE(stateOf(s, Command::ConfirmCode).shown);
    EXPECT_FALSE(stateOf(s, Command::DeleteRecord).enabled) << "nothing selected";
}

} // namespace
