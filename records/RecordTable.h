// SPDX-License-Identifier: GPL-3.0-or-later
// The record table: for each of the 192 standard games the best result ever
// stored for it. The program carries a built-in table that stands until a
// valid record file has been read.
#pragma once

#include "game/GameConfig.h"

#include <QString>

#include <array>

// Limits of a stored record: the standard games' difficulties run 1..13 and
// a record score is below the start score of a game.
inline constexpr int maxDifficulty = 13;
inline constexpr int maxRecordScore = 9999;

struct RecordEntry {
    int gameNumber = 0;    // 1..192
    int difficulty = 0;    // 1..13
    int bestRows = 0;      // row on which the record game was won; 0 = no record
    QString bestTime;      // " H:MM:SS", 8 characters; 8 spaces without a record
    int bestScore = 0;     // 1..9999; 0 = no record
    QString holderName;    // 10 characters, padded on the right with spaces
    QString gameCode;      // the standard game's code, e.g. "511_AknB"
    bool archived = false; // the archive holds the whole record game

    bool operator==(const RecordEntry&) const = default;
};

using RecordTable = std::array<RecordEntry, standardGameCount>;

// The score a won game keeps as a record: its score, but at most
// maxRecordScore. A game solved in row 1 before its first second keeps all
// the start score, one point more than a record file holds, and a file
// holding it would be refused at the next start.
inline int recordScoreOf(int score) {
    return score < maxRecordScore ? score : maxRecordScore;
}

// A won game's score sets a new record when the record it would keep is
// above the stored one (a game without a record has score 0).
inline bool beatsRecord(int score, const RecordEntry& entry) {
    return recordScoreOf(score) > entry.bestScore;
}

// The entry of standard game `gameNumber`; none for any other number.
inline const RecordEntry* recordOf(const RecordTable& table, int gameNumber) {
    return isStandardGame(gameNumber) ? &table[static_cast<std::size_t>(gameNumber - 1)] : nullptr;
}

// The table as the program carries it: every standard game, and the sixteen
// records it ships with.
RecordTable builtInRecords();
