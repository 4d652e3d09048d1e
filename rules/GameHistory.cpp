// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameHistory.h"

#include "rules/GameClock.h"

#include <algorithm>

// Condenses a finished game's configuration, identity and state into one history entry, leaving
// its arguments unchanged.
HistoryEntry historyEntryOf(const GameConfig& config, const GameIdentity& identity,
                            const GameState& state, bool timeMeasured, GameResult result,
                            const QDateTime& endedAt) {
    HistoryEntry e;
    e.endedAt = endedAt.toSecsSinceEpoch();
    e.utcOffsetMinutes = endedAt.offsetFromUtc() / 60;
    e.combinationNumber = identity.combinationNumber;
    e.gameNumber = identity.nonStandard ? 0 : identity.gameNumber;
    e.gameType = config.gameType;
    // A loaded game counts as SavedGame even if playerGame is also set, because loadedGame is
    // tested first.
    e.codeSetter = state.loadedGame   ? CodeSetter::SavedGame
                   : state.playerGame ? CodeSetter::SecondPlayer
                                      : CodeSetter::Computer;
    e.result = result;
    e.rows = std::clamp(state.playedRows, 0, maxRows);
    // The time is capped at one day, 86400 seconds.
    e.seconds = static_cast<int>(std::clamp<qint64>(wholeSeconds(state.elapsedMs), 0, 24 * 3600));
    e.scored = timeMeasured && config.gameType == GameType::Klasika && !identity.nonStandard &&
               !state.loadedGame;
    // An unscored game stores 0 whatever points the state holds, so scored must be set first.
    e.score = e.scored ? std::clamp(state.score, 0, startScore) : 0;
    e.coachUsed = state.coachUsed;
    return e;
}
