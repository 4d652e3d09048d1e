// SPDX-License-Identifier: GPL-3.0-or-later
// The archive: for every stored record the whole game that set it. 192
// records of 592 bytes, the record of game n at (n - 1) * 592; 16-bit
// little-endian integers read as signed; texts shifted as in the record file.
//
//   offset size field
//      0     1  present flag: nonzero = the record holds a game
//      1    34  the 34-byte record-file layout: game number, difficulty,
//               rows, time, score, holder name, game code
//     35     2  environment (-1 none, 0..3 the four backgrounds)
//     37     1  reserved byte, carried from a read record to the next write
//     38     6  three 16-bit zeros
//     44    50  labels of cubes 1..25, negated for a blocked cube
//     94    16  secret code, positions 1..8
//    110   240  cubes of rows 1..15, positions 1..8 each
//    350   240  markers of rows 1..15, slots 1..8 each: 1 hit, -1 displaced
//    590     2  score of the record this game replaced, 0 when none
//
// An archive slot that holds no game has present flag 0, the record fields of
// its entry in bytes 1..34 and zeros after them. A slot is never marked
// present without its whole game.
#pragma once

#include "game/GameState.h"
#include "records/RecordFile.h"
#include "records/RecordTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

inline constexpr int archiveRecordBytes = 592;
inline constexpr int archiveFileBytes = standardGameCount * archiveRecordBytes; // 113664

// One archived record game, field for field as stored.
struct ArchivedGame {
    bool present = false;
    // The record the game set, bytes 1..34: game number, difficulty, the row
    // on which the game was won (bestRows), time, score, the holder's name
    // padded with spaces to 10, game code; read back, its integers are signed
    // as the archive reads them. Its archived flag is not stored.
    RecordEntry record;
    int environment = -1; // -1 none, 0..3
    int reserved = 0;     // 0..255
    // Indexed by cube number 1..25 (entry 0 unused): the number on the cube,
    // colouredCubeLabel for a coloured one; negative for a blocked cube.
    std::array<int, maxCubes + 1> cubeLabels{};
    CodeCubes secretCode{};
    RowGrid rowCubes{};
    RowGrid rowPegs{};
    int oldRecordScore = 0; // 0 when the game set the first record

    bool operator==(const ArchivedGame&) const = default;
};

// A present archive record whose first fields are the record of the entry;
// the board of the game is left empty for the caller to fill.
ArchivedGame archivedGameOf(const RecordEntry& entry);

// The 592 bytes of a slot without a game: present flag 0, the 34 record
// bytes of the entry, zeros.
QByteArray emptyArchiveRecord(const RecordEntry& entry);

// The 592 bytes of one game; bytes 1..34 are the record file's encoding of
// its record fields. Integers are written as their low 16 bits (the
// reserved byte as its low 8).
QByteArray encodeArchivedGame(const ArchivedGame& game);
// Every field of a 592-byte record, unchecked; nothing for another size.
std::optional<ArchivedGame> decodeArchivedGame(QByteArrayView record);

// How an archive record stands to a record-table entry, checked field by
// field in stored order; the first field that decides, decides.
enum class ArchiveMatch {
    Empty,   // present flag 0
    Matches, // game number, difficulty, rows, time, score, the first 8
             // characters of the name and the code equal the entry's
    Differs, // a field holds a valid value different from the entry's
    Damaged, // game number outside 1..192, difficulty outside 1..13, rows
             // above 15 or score above 9999
};
// `record` shorter than 592 bytes is Damaged; bytes after 592 are ignored.
ArchiveMatch matchArchiveRecord(QByteArrayView record, const RecordEntry& entry);

// The start-up scan: for every record i of an archive of exactly 113664
// bytes that matches entry i, sets that entry's archived flag. A record that
// is empty or differs leaves its entry as it is and the scan goes on; a
// damaged record stops the scan there. Any other size changes nothing.
// Flags are only ever set here, never cleared.
void scanArchive(QByteArrayView archiveBytes, RecordTable& table);
// The same over the file at `path`; a missing or unreadable file, or one that
// is not a regular file (read without blocking), changes nothing.
void scanArchiveFile(const QString& path, RecordTable& table);

// A planned change of the archive, and the table as it stands once the
// change is made: which entries then have their game.
struct ArchivePlan {
    PlannedWrite write;
    RecordTable table;
};

// The change that stores `game` (present is taken as set) in the archive at
// record game.gameNumber - 1. In an archive that the start-up scan goes
// through against `table` (113664 bytes, no damaged record) the whole
// 592-byte record is written in one write, with the game code already stored
// there kept. A missing, wrongly sized or damaged archive, in which the next
// start would not find the new game, is replaced as a whole by a rebuilt
// one: every slot takes the first whole game matching its entry from the
// earlier file (as far as it can be read) or from `seedArchives` in order
// (the archive beside the program and the shipped one), else only its
// entry's record fields; the plan's table then says exactly which slots hold
// a game. ReadOnly: the existing archive cannot be opened for writing.
// Failed: it could not be read. NotCreated: a game number outside 1..192.
// The caller has put the new record in the table (planRecordWrite) and the
// blocked cubes' labels negated in `game`.
ArchivePlan planArchiveWrite(const QString& path, const RecordTable& table, const ArchivedGame& game,
                             const QStringList& seedArchives = {}, const FileFault& fault = {});
// The change that puts whole 592-byte games, byte for byte, at their entries
// (game number - 1), as planArchiveWrite puts one, but with the game codes
// they hold. A game of another size or an index outside 0..191 gives
// NotCreated.
ArchivePlan planArchivePut(const QString& path, const RecordTable& table,
                           const std::map<int, QByteArray>& games,
                           const QStringList& seedArchives = {}, const FileFault& fault = {});
// Plans the change of planArchiveWrite and makes it in this one file at
// once. On Written the game's entry is archived and the table is the plan's;
// on anything else (message 3) the table is unchanged. NotCreated also
// stands for an archive that could not be created.
FileWrite writeArchiveRecord(const QString& path, RecordTable& table, const ArchivedGame& game,
                             const QStringList& seedArchives = {}, const FileFault& fault = {});

enum class ArchiveRead {
    Loaded,
    Damaged, // message 4: wrong size, unreadable, or the record does not match
             // the entry
    Missing, // message 5: no archive file
};

struct ArchiveReadResult {
    ArchiveRead result = ArchiveRead::Missing;
    ArchivedGame game; // filled when Loaded
};

// Reads the archived game of entry index (game number - 1) for replay. The
// record must match entry `index` of the table exactly (every mismatch is
// Damaged); a file that is not a regular file is Damaged too.
ArchiveReadResult readArchivedGame(const QString& path, const RecordTable& table, int index);

// The cube labels of a game as the archive stores them: the label of a
// palette cube 1..cubeCount that stands blocked is negated (only with option
// B, which blocking needs).
std::array<int, maxCubes + 1> archivedCubeLabels(const CubeLabels& labels, const CubeFlags& blocked,
                                                 int cubeCount, bool cubeBlocking);
// And back: the labels as the cubes show them, and the cubes 1..cubeCount
// stored blocked.
struct RestoredCubes {
    CubeLabels labels{};
    CubeFlags blocked{};
};
RestoredCubes restoredCubes(const std::array<int, maxCubes + 1>& archivedLabels, int cubeCount);

// The cube look of an archived game, from its labels: 1 (coloured) when
// cube 1 is coloured, else 2 (mix) when cube 2 is coloured, else 0 (grey
// numbered). Blocked cubes count as their unblocked selves.
int archivedCubeLook(const std::array<int, maxCubes + 1>& cubeLabels);

// The first-start rule: when no archive stands at `archivePath` but the
// shipped one does at `shippedPath`, copies it there (never overwriting, and
// only a regular file of at most an archive's size, copyWithoutReplacing) and
// answers true: the start-up scan then reads `archivePath` (even if the
// copy failed). Otherwise answers false and copies nothing: the scan reads
// the data folder's archive.
bool seedArchiveFromShipped(const QString& shippedPath, const QString& archivePath);

// The whole start-up reading of records: the record file of the data folder
// into the table, then the archive scan, from the program folder's archive
// when seedArchiveFromShipped has just made it, else from the data folder's.
// A record file rejected by its checks means no scan at all. First the
// files that rewrites killed before their end left beside the record file
// and the two archives are removed (removeAbandonedWrites).
void loadRecordTable(const QString& recordPath, const QString& dataArchivePath,
                     const QString& shippedPath, const QString& programArchivePath,
                     RecordTable& table);
