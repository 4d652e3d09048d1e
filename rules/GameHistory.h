// SPDX-License-Identifier: GPL-3.0-or-later
// The entry the player's history keeps of a game that ends
// (records/HistoryFile.h), made from the game as it stands when its result
// is known.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "records/HistoryFile.h"

#include <QDateTime>

// The entry of the game on the board, which ends now with `result`, taken
// before the game stops (the state still says who set the code). The game
// was scored when its score was shown: `timeMeasured` ("Čas"), a Klasika
// game of a standard configuration, not opened from a file. No record is
// set yet; the record, when one is stored, is marked afterwards.
HistoryEntry historyEntryOf(const GameConfig& config, const GameIdentity& identity,
                            const GameState& state, bool timeMeasured, GameResult result,
                            const QDateTime& endedAt);
