// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the record table in step with the files that store it. Two games
// of the same player may run at once on the same data folder and store
// their records in the same record file and archive, so the table a game
// read at its start may be behind what the files hold by the time it is won.
// Before a record is offered, and again before it is stored, the table is
// brought up to the files; a record is stored only when it still beats the
// one the record file holds then, so that a better stored record is never
// replaced.
#pragma once

#include "records/ArchiveFile.h"
#include "records/RecordTable.h"

#include <QString>
#include <QStringList>

// The files of the data folder that store the record table.
struct RecordFiles {
    QString records; // the record file
    QString archive; // the archive
    // Archives a rebuilt archive takes the games it lacks from (the one
    // beside the program and the shipped one).
    QStringList seedArchives;
};

// Brings the table up to the files: when the record file is one the
// start-up reads, its records replace the table's and the archive scan marks
// the archived games again. A missing, wrongly sized or damaged record file
// leaves the table as it is: it is what the player was shown, and the next
// write makes the file anew from it.
void reloadRecordTable(const RecordFiles& files, RecordTable& table);

enum class RecordStore {
    Stored,        // the record and its game
    GameNotStored, // the record without its game, which has no "A": message 3
    NotStored,     // the record file could not be written: message 2; the
                   // table holds what the files hold
    BeatenMeanwhile, // the record file holds an equal or better record for the
                     // game by now: nothing was written, and the table holds it
};

// Stores the record of a won game with the game itself: `game` holds the
// record fields (game number, rows, time, score, holder's name) and the
// board. First reloadRecordTable; then, when the score still beats the
// table's record for the game, the record file (writeRecord) and the archive
// (writeArchiveRecord), which takes the score of the record replaced as the
// game's oldRecordScore and the game's difficulty and code from the table.
// On Stored and GameNotStored the table holds the new record.
RecordStore storeRecordAndGame(const RecordFiles& files, RecordTable& table, ArchivedGame game);
