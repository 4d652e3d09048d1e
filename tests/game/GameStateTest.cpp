// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameState.h"

#include <gtest/gtest.h>

namespace {

TEST(GameState, BeforeAnyGameNoRowIsEvaluatedAndNothingRuns) {
    const GameState state;
    for (int mark : state.rowMarks) EXPECT_EQ(mark, rowNotEvaluated);
    for (RowLabel label : state.rowLabels) EXPECT_EQ(label, RowLabel::Unreached);
    EXPECT_EQ(state.currentRow, 1);
    EXPECT_FALSE(state.gameRunning || state.playerGame || state.clockRunning);
    EXPECT_EQ(state.rowLength, GameConfig{}.positionCount);
    EXPECT_EQ(state.blockedCount(), 0);
    // The Tréning and Chaos limit is exactly two hours.
    EXPECT_EQ(openingGameTimeLimitMs, 7200 * 1000);
}

} // namespace
