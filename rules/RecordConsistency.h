// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a record with its archived game is one that a won game of this
// program could have stored. The shared folder's files are writable by every
// user of the computer, so a record of another player is taken from there
// only when it passes this test: texts of their form, a game of the
// record's configuration, rows whose markers the code gives, a winning row
// that is the record's, and a score that the rows and the time allow.
//
// What it cannot tell: a record made up with care to pass every rule (a
// real-looking game with a believable time and score) is taken like a true
// one.
#pragma once

#include "records/ArchiveFile.h"
#include "records/RecordTable.h"

#include <QString>

#include <optional>

// The first rule a record with its archived game breaks, in the order below.
enum class RecordFault {
    None,
    Texts,       // a name with a control character, or a time not " H:MM:SS"
    Game,        // not a standard game's record: number, difficulty, code, rows
                 // 1..15, score 1..9999; or the archived game's record differs
    SecretCode,  // the code does not fit the configuration: positions, cubes,
                 // a repeated cube without option K
    CubeNumbers, // the cubes' numbers and colours are none the game draws, or a
                 // blocked cube without option B
    RowCubes,    // a played row that does not fit the configuration, or a
                 // cube beyond the record's rows
    Markers,     // a row's markers are not what its cubes give against the code
    WinningRow,  // the record's row does not solve the code, or an earlier row does
    Score,       // more points than the rows and the time allow
};

// The seconds of a record time " H:MM:SS" (or "HH:MM:SS"); nothing for any
// other text.
std::optional<int> recordTimeSeconds(const QString& time);

// The most points a game won on row `rows` after `seconds` of game time can
// keep as a record: the start score less a point a second and the cost of
// every confirmed row before the winning one, at most maxRecordScore. The
// time shown is rounded to the nearest second at the last tick of the clock,
// so it may stand one second above the ticks the score paid: one second is
// given back.
int highestRecordScore(int rows, int seconds);

// The first rule that `record` with its archived `game` breaks, or None.
// `record` is the record as its file holds it (texts unshifted).
RecordFault recordFault(const RecordEntry& record, const ArchivedGame& game);

inline bool consistentRecord(const RecordEntry& record, const ArchivedGame& game) {
    return recordFault(record, game) == RecordFault::None;
}
