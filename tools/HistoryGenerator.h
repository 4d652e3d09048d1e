// SPDX-License-Identifier: GPL-3.0-or-later
// A plausible history of one player, for screenshots of the statistics and
// for the benchmark of reading a long history: mostly Klasika on a few
// favourite standard games, now and then another standard game, a
// configuration of no standard game, Tréning or Chaos, a second player's
// code or a saved game. The player gets better as the games go on: more
// wins, fewer rows, higher scores. Games come in sessions of a few, a day
// or two apart; a long history spans some nine years at most. Scores follow
// the game's rules (a point a second, the rows' penalties), and records beat
// the built-in ones. The same seed gives the same games.
#pragma once

#include "records/HistoryFile.h"

#include <QDateTime>

#include <cstdint>
#include <vector>

// `games` games in the order they ended, the last at `lastEnd`.
std::vector<HistoryEntry> plausibleHistory(int games, std::uint64_t seed, const QDateTime& lastEnd);
