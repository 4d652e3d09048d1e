// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the record table in step with the files that store it. Two games
// of the same player may run at once on the same data folder and store
// their records in the same record file and archive, so the table a game
// read at its start may be behind what the files hold by the time it is won.
// Before a record is offered, and again before it is stored, the table is
// brought up to the files; a record is stored only when it still beats the
// one the record file holds then, so that a better stored record is never
// replaced.
//
// Every operation here holds the lock of the data folder against the
// player's other games for its whole course, and first finishes what a
// stopped game left in the journal (records/RecordJournal.h). A record and
// its game are stored together through the journal: after a stop at any
// point the next start finds the earlier record with its game or the new
// record with its game.
#pragma once

#include "records/ArchiveFile.h"
#include "records/RecordJournal.h"
#include "records/RecordTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

// The files of the data folder that store the record table.
struct RecordFiles {
    QString records; // the record file
    QString archive; // the archive
    // Archives a rebuilt archive takes the games it lacks from (the one
    // beside the program and the shipped one).
    QStringList seedArchives;

    // The two files with their journal, which lies beside the record file.
    JournalPaths journal() const;
};

// The record files taken for one operation: while it lives none of the
// player's other games reads or changes them, and a change a stopped game
// left in the journal has been made whole, or (torn) dropped.
class RecordFilesInUse {
public:
    explicit RecordFilesInUse(const RecordFiles& files, const FileFault& fault = {});
    Recovery recovery() const { return recovery_; }

private:
    RecordFolderLock lock_;
    Recovery recovery_;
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
                   // table holds what the files hold (when the record file
                   // failed only after the journal was whole, the next
                   // reading of the records finishes the store from it)
    BeatenMeanwhile, // the record file holds an equal or better record for the
                     // game by now: nothing was written, and the table holds it
};

// Stores the record of a won game with the game itself: `game` holds the
// record fields (game number, rows, time, score, holder's name) and the
// board. First the table is brought up to the files; then, when the score
// still beats the table's record for the game, the record (planRecordWrite)
// and its game (planArchiveWrite, which takes the score of the record
// replaced as the game's oldRecordScore and the game's difficulty and code
// from the table) go into the two files together. An archive that cannot be
// written (message 3) leaves the record to be stored alone. On Stored and
// GameNotStored the table holds the new record. `fault` is handed to every
// file operation (records/FileWriting.h).
RecordStore storeRecordAndGame(const RecordFiles& files, RecordTable& table, ArchivedGame game,
                               const FileFault& fault = {});

// A record an exchange takes from the shared folder, checked, with its game:
// 34 and 592 bytes as the shared files hold them.
struct FetchedRecord {
    QByteArray record;
    QByteArray game;
};

// Puts fetched records with their games (by entry, game number - 1) into
// the player's files, byte for byte, all of them in one change of each
// file: over sound files in place; a missing or damaged file, which the next
// start would ignore, is first made again from the table, which then holds
// the fetched records. A record for which the files hold an equal or better
// one by now (stored by another game of the player) is not taken. False
// when the files could not take them (message 12): then none was taken,
// unless the archive alone failed after the record file had taken them,
// when they stand without their games; the table holds what the files hold.
// On true the table holds the files' records with the fetched ones
// archived.
bool storeFetchedRecords(const RecordFiles& files, RecordTable& table,
                         const std::map<int, FetchedRecord>& fetched, const FileFault& fault = {});

// Deletes the record of entry `index`, or every record (deleteRecords in
// records/RecordFile.h, which touches the record file alone).
FileWrite removeRecords(const RecordFiles& files, RecordTable& table, int index, bool all);
