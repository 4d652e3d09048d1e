#include "rules/GameState.h"

#include <gtest/gtest.h>

namespace {

TEST(GameState, BeforeAnyGameNoRowIsEvaluatedAndNothingRuns) {
    const GameState state;
    for (int mark : state.rowMarks) EXPECT_EQ(mark, rowNotEvaluated);
    EXPECT_EQ(state.currentRow, 1);
    EXPECT_FALSE(state.gameRunning || state.playerGame || state.clockRunning || state.closing);
    EXPECT_EQ(state.rowLength, GameConfig{}.positionCount);
    // The Tréning and Chaos limit is exactly two hours of a day.
    EXPECT_EQ(state.timeLimit * 24 * 3600, 7200.0);
}

} // namespace
