// SPDX-License-Identifier: GPL-3.0-or-later
// The record table of the game with the files that keep it: the record file
// and the archive of the data folder, and the archives beside the program
// that seed them. Every record operation of the game is one method here,
// with its outcome: reading the table at start-up, storing a new record with
// its game, deleting records, reading an archived game for its replay. The
// table changes only here, and only as the files change.
#pragma once

#include "records/ArchiveFile.h"
#include "records/FileWriting.h"
#include "records/RecordKeeping.h"
#include "records/RecordTable.h"
#include "records/Synchronisation.h"

#include <QString>

// Where the record files are.
struct RecordPlaces {
    QString programFolder; // the program's folder: the archives delivered beside it
    QString dataFolder;    // the player's data folder: the record file and the archive
    // The folder shared by all users of the computer, through which records
    // are exchanged; empty when it is not in use.
    QString sharedFolder;
};

class RecordBook {
public:
    const RecordTable& table() const { return table_; }

    // Start-up: the record file of the data folder, then the archive scan that
    // marks the archived games. On the first start the shipped archive seeds
    // the data folder's archive, so that the games the list marks archived
    // replay at once. The program folder is only read, whoever runs the game
    // and whether or not its folder is writable. Before anything is read, a
    // change of the record file and the archive that a stopped game left in
    // the journal is made whole, or dropped when the journal is torn.
    void open(const RecordPlaces& places);

    // The table as the files hold it now (records/RecordKeeping.h).
    void reload();
    // Stores the record of a won game with the game itself (`game` holds the
    // record fields and the board), while it still beats the record the
    // files hold: the record file and the archive together, all or nothing
    // (records/RecordJournal.h); an archive missing or damaged is rebuilt
    // from the archives beside the program.
    RecordStore store(ArchivedGame game);
    // Deletes the record of entry `index`, or every record; on Written the
    // table holds no record there (message 9 otherwise).
    FileWrite remove(int index, bool all);
    // The archived game of entry `index` for its replay; its reserved byte is
    // carried to the next archive record written.
    ArchiveReadResult readArchive(int index);
    // Records are exchanged with the other users of the computer.
    bool sharing() const { return !places_.sharedFolder.isEmpty(); }
    // Where the records are, as open() was given them.
    const RecordPlaces& places() const { return places_; }
    // Exchanges the record of game n (1..192), or of every game (0), with
    // the shared folder (records/Synchronisation.h), taking only the shared
    // records that `consistent` finds whole; one try of the lock. The table
    // then holds what the player's files hold.
    ExchangeResult synchronise(int n, const SharedRecordCheck& consistent,
                               ExchangeProgress& progress);

private:
    RecordFiles files() const;
    QString dataFile(const char* name) const;
    QString programFile(const char* name) const;

    RecordTable table_ = builtInRecords();
    RecordPlaces places_;
    // The reserved byte of the archive record last read.
    int archiveReserved_ = 0;
};
