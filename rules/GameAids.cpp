// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameAids.h"

#include "rules/Preferences.h"

bool GameAids::blockGestureApplies(int cube) const {
    const GameState& s = game_.state_;
    if (!game_.config_.cubeBlocking || !s.gameRunning() || !game_.inPlay(cube)) return false;
    // A cube standing in a cell is not in the palette.
    return !(game_.moveMode() && s.cellOf(cube) >= 0);
}

bool GameAids::toggleBlock(int cube) {
    if (!blockGestureApplies(cube)) return false;
    bool& blocked = game_.state_.blocked[static_cast<size_t>(cube)];
    blocked = !blocked;
    return true;
}

EditResult GameAids::enterHits() {
    GameState& s = game_.state_;
    if (!s.gameRunning() || !s.hitShown || s.placedCount() != 0 || s.chaosSecondPhase()) return {};
    game_.offerRestore(true);
    for (int i = 0; i < game_.config_.positionCount; ++i) {
        const size_t p = static_cast<size_t>(i);
        if (!s.codeShown[p] || s.currentCubes[p] != 0) continue;
        const int cube = s.secretCode[p];
        // In move mode the palette cube itself goes into the row, at its
        // normal size.
        if (game_.moveMode()) s.blocked[static_cast<size_t>(cube)] = false;
        s.currentCubes[p] = cube;
    }
    return game_.cellsChanged();
}

void GameAids::unblockAllCubes() {
    GameState& s = game_.state_;
    Q_ASSERT_X(s.gameRunning(), "unblockAllCubes", "a game runs");
    game_.offerRestore(true);
    game_.clearBlocks();
    if (s.blockingKnown) s.concreteOffered = true;
}

bool GameAids::rowMarkingApplies() const {
    return game_.state_.gameRunning() && game_.config_.gameType != GameType::Klasika &&
           game_.preferences_.settings().rowMarking;
}

void GameAids::blockAbsentCubes() {
    GameState& s = game_.state_;
    const GameConfig& config = game_.config_;
    Q_ASSERT_X(s.gameRunning() && s.concreteOffered, "blockAbsentCubes", "Betón is offered");
    if (!s.gameRunning() || !s.concreteOffered) return;
    game_.offerRestore(true);
    const ConcreteDeduction d =
        deduceAbsentCubes(config.positionCount, s.secretCode, s.rowCubes, s.rowMarks);
    if (rowMarkingApplies())
        for (size_t r = 0; r < maxRows; ++r)
            if (d.markedRow[r]) s.rowLabels[r] = RowLabel::Marked;
    // The block gesture on each absent cube, which here never unblocks: a
    // cube the player blocked stays blocked.
    for (int cube = 1; cube <= config.cubeCount; ++cube)
        if (d.absent[static_cast<size_t>(cube)] && blockGestureApplies(cube))
            s.blocked[static_cast<size_t>(cube)] = true;
    s.concreteOffered = false;
}

std::vector<QuickStartRow> GameAids::beginQuickStart() {
    game_.clearBlocks();
    return quickStartPlan(game_.config_.positionCount, game_.config_.cubeCount);
}

bool GameAids::toggleRowMark(int row) {
    GameState& s = game_.state_;
    if (!rowMarkingApplies() || row < 1 || row > maxRows) return false;
    RowLabel& label = s.rowLabels[static_cast<size_t>(row - 1)];
    // Only the rows played so far, the current one excepted; in Chaos every
    // row is played by the computer.
    if (game_.config_.gameType != GameType::Chaos &&
        (label == RowLabel::Unreached || row == s.currentRow))
        return false;
    label = label == RowLabel::Reached ? RowLabel::Marked : RowLabel::Reached;
    game_.offerRestore(false);
    return true;
}

void GameAids::clearRowMarks() {
    GameState& s = game_.state_;
    Q_ASSERT_X(s.gameRunning(), "clearRowMarks", "a game runs");
    for (int r = 0; r < s.currentRow && r < maxRows; ++r)
        s.rowLabels[static_cast<size_t>(r)] = RowLabel::Reached;
    game_.offerRestore(false);
}
