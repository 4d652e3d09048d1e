// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the game asks of its state read one stage, so that they can
// never contradict each other; the cells being edited follow the stage too.

#include "game/GameState.h"

#include <gtest/gtest.h>

namespace {

TEST(GameState, EveryQuestionReadsTheStage) {
    struct Case {
        Stage stage;
        bool running, enteringCode, computerFilling, secondPhase, won, covered;
    };
    const Case cases[] = {
        {Stage::NoGame, false, false, false, false, false, false},
        {Stage::CodeEntry, false, true, false, false, false, false},
        {Stage::Opening, true, false, true, false, false, true},
        {Stage::Playing, true, false, false, false, false, true},
        {Stage::ChaosFill, true, false, false, true, false, true},
        {Stage::Won, false, false, false, false, true, true},
        {Stage::Lost, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        GameState s;
        s.stage = c.stage;
        EXPECT_EQ(s.gameRunning(), c.running);
        EXPECT_EQ(s.enteringCode(), c.enteringCode);
        EXPECT_EQ(s.computerFilling(), c.computerFilling);
        EXPECT_EQ(s.chaosSecondPhase(), c.secondPhase);
        EXPECT_EQ(s.gameWon(), c.won);
        EXPECT_EQ(s.gameEnded(), c.stage == Stage::Won || c.stage == Stage::Lost);
        EXPECT_EQ(s.codeCovered(), c.covered);
        EXPECT_EQ(s.currentRowShown(), c.covered);
        EXPECT_FALSE(s.endedByRow());
        // Row 4 is being played, or its evaluation ended the game.
        s.currentRow = 4;
        s.playedRows = 3;
        EXPECT_EQ(s.currentRowShown(), c.covered);
        EXPECT_FALSE(s.endedByRow());
        s.playedRows = 4;
        EXPECT_FALSE(s.currentRowShown()) << "the row is frozen";
        EXPECT_EQ(s.endedByRow(), s.gameEnded());
        s.currentRow = 1;
        s.playedRows = 0;
        // The clock counts only a running game whose first cube was placed.
        EXPECT_FALSE(s.clockRunning());
        s.clockStarted = true;
        EXPECT_EQ(s.clockRunning(), c.running);
    }
}

TEST(GameState, TheCellsBeingEditedAreTheCodeOnlyWhileItIsEntered) {
    GameState s;
    s.rowLength = 5;
    s.currentCubes = {4, 0, 9, 0, 0, 7, 0, 0};
    s.secretCode = {0, 9, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(s.cellOf(9), 2);
    EXPECT_EQ(s.cellOf(7), -1) << "beyond the cells in use";
    s.stage = Stage::CodeEntry;
    EXPECT_EQ(s.cellOf(9), 1);
    EXPECT_EQ(s.cellOf(4), -1);
    s.blocked[3] = s.blocked[25] = true;
    EXPECT_EQ(s.blockedCount(), 2);
}

} // namespace
