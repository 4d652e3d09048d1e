// SPDX-License-Identifier: GPL-3.0-or-later
// The record file: the record table on disk, 192 records of 34 bytes in
// game-number order, the record of game n at (n - 1) * 34. Little-endian
// 16-bit integers; the three texts are shifted (records/TextShift.h).
//
//   offset size field
//      0     2  game number (1..192)
//      2     2  difficulty (1..13)
//      4     2  rows of the record game (signed, at most 15)
//      6     8  time, shifted by timeShift
//     14     2  score (signed, at most 9999)
//     16    10  holder name, shifted by nameShift
//     26     8  game code, shifted by codeShift
//
// The archived flag is not stored here; the archive scan derives it.
//
// The file operations take the file's full path. A file is opened for one
// operation and closed at once; every write is checked (records/FileWriting.h).
#pragma once

#include "records/FileChange.h"
#include "records/FileWriting.h"
#include "records/RecordTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <map>
#include <optional>

inline constexpr int recordBytes = 34;
inline constexpr int recordFileBytes = standardGameCount * recordBytes; // 6528
// The part of a record that storing a record rewrites: everything but the
// game code.
inline constexpr int recordHeadBytes = 26;
// Deleting a record clears rows, time, score and name: bytes 4..25.
inline constexpr int recordClearOffset = 4;
inline constexpr int recordClearBytes = 22;

class FieldReader;
class FieldWriter;

// The 34 record bytes of an entry, the layout above, as the record file and
// bytes 1..34 of an archive record hold them. Integers are written as their
// low 16 bits.
void writeRecordFields(FieldWriter& out, const RecordEntry& entry);
// The same 34 bytes read back without any check: integers as their 16 bits
// (0..65535), texts unshifted, archived false.
RecordEntry readRecordFields(FieldReader& in);

// The 34 bytes of one entry.
QByteArray encodeRecord(const RecordEntry& entry);
// The first 26 bytes of encodeRecord: all but the game code.
QByteArray encodeRecordHead(const RecordEntry& entry);
// All 192 entries, 6528 bytes.
QByteArray encodeRecordFile(const RecordTable& table);

// One 34-byte record with the checks a record must pass: game number 1..192,
// difficulty 1..13, rows at most 15 and score at most 9999 (both read as
// signed; the entry holds them as unsigned 16-bit values, as the table
// does). archived is false. Anything else, or a view of another size, gives
// nothing.
std::optional<RecordEntry> decodeRecord(QByteArrayView record);

// A whole record file: exactly 6528 bytes whose 192 records all pass the
// checks, in file order. One bad record rejects the whole file.
std::optional<RecordTable> decodeRecordFile(QByteArrayView bytes);

enum class RecordFileLoad {
    Loaded,    // the table now holds the file's records, none archived
    Missing,   // no file, or one that cannot be read or is not a regular
               // file (read without blocking); the table is unchanged
    WrongSize, // not 6528 bytes; the table is unchanged
    Rejected,  // the right size but a record failed a check; the table is
               // unchanged and the archive must not be scanned
};

// Reads the record file into the table. The table changes only on Loaded.
RecordFileLoad loadRecordFile(const QString& path, RecordTable& table);

// The change that stores the record of entry index (game number - 1), which
// the caller has already set in `table`: rows, time, score and name as
// written by the record's holder, with the time and name padded
// (recordTimeText, recordNameText). In a file that the start-up would read
// (6528 bytes, every record passing its checks) only the first 26 bytes of
// that record are rewritten, in one write, so its stored game code stays. A
// missing, wrongly sized or damaged file, which the next start would ignore
// with the new record in it, is replaced as a whole by one made from the
// table. ReadOnly: the existing file cannot be opened for writing; Failed:
// it could not be read. An index outside 0..191 gives NotCreated.
PlannedWrite planRecordWrite(const QString& path, const RecordTable& table, int index,
                             const FileFault& fault = {});
// The change that puts whole 34-byte records, byte for byte, at their
// entries (game number - 1): over a sound file in place, else into a new
// file made from `table`, which already holds them. A record of another
// size or an index outside 0..191 gives NotCreated.
PlannedWrite planRecordsPut(const QString& path, const RecordTable& table,
                            const std::map<int, QByteArray>& records, const FileFault& fault = {});
// Plans the change of planRecordWrite and makes it in this one file at
// once. Only on Written is the record stored: the caller keeps the new entry
// in its table then, and otherwise drops it and writes no archive
// (message 2).
FileWrite writeRecord(const QString& path, const RecordTable& table, int index,
                      const FileFault& fault = {});

// Deletes the record of entry index (0..191), or every record when `all` is
// set (index is then ignored): 22 zero bytes over rows, time, score and name
// of each, leaving game number, difficulty and code. A missing, wrongly
// sized or damaged file is replaced by one made from the table with the
// deletion in it;
// deleting all records also replaces the file as a whole, keeping the
// stored codes; one record is cleared in place with one write. On Written
// the deleted entries hold no record (rows 0, time 8 spaces, score 0, name
// 10 spaces) and are no longer archived; on anything else the table is
// unchanged (message 9).
FileWrite deleteRecords(const QString& path, RecordTable& table, int index, bool all,
                        const FileFault& fault = {});

// The time as the record stores it: " H:MM:SS", with one space put in front
// of a text shorter than 8 characters.
QString recordTimeText(const QString& elapsedText);
// The holder's name padded on the right with spaces to 10 characters.
QString recordNameText(const QString& name);
