// SPDX-License-Identifier: GPL-3.0-or-later
// The journal that makes one change of the player's record file and archive
// all or nothing. A record travels with its archived game: a record stored
// without its game, or a game whose record did not follow, has lost its
// replay for good, and since equal scores are never exchanged nothing would
// mend the pair. So a change of both files is never made half-way.
//
// A change of the pair is first written whole into the journal
// "Dorvanta.ljr" beside the two files, pushed to the disk together with the
// folder's entry for it; only then is each file changed, once, with one
// flush to the disk each, and the journal removed. It exists only while a
// change is under way, or after a game was stopped during one. The next
// start, before it reads the record table, finishes the change of a whole
// journal (it rolls it forward: the journal holds the new bytes, and writing
// them again over what the files hold is harmless) and removes a torn one,
// which no file has seen yet: the files still hold their earlier bytes.
//
// The journal, little-endian:
//
//   offset  size  field
//        0     8  magic "DVJOURNL"
//        8     2  version, 1
//       10     2  number of pieces
//       12     4  length of the whole journal in bytes, checksum included
//       16        the pieces, one after another, those of the record file
//                 first; each:
//                   1  the file: 1 the record file, 2 the archive
//                   1  how: 0 bytes written over the file in place, 1 the
//                      whole new file (offset 0, the file's full size)
//                   4  offset in the file
//                   4  length n
//                   n  the new bytes
//   length - 4     4  CRC-32 (the one of zlib and PNG) of all bytes before it
//
// A journal names its files by number, never by path, and its pieces lie
// within the fixed size of their file: whatever stands at its name can only
// ever change the player's two record files, within their sizes. A journal
// that breaks any of these rules counts as torn.
#pragma once

#include "records/FileChange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

inline constexpr char kJournalFileName[] = "Dorvanta.ljr";

// The two files a journal changes, and the journal beside them.
struct JournalPaths {
    QString records;
    QString archive;
    QString journal;
};

// One change of the pair: the change of each file it touches.
struct PairChange {
    std::optional<FileChange> records;
    std::optional<FileChange> archive;

    bool operator==(const PairChange&) const = default;
};

// The journal of a change (the format above).
QByteArray encodeJournal(const PairChange& change);
// The change of a whole journal; nothing for a torn or broken one.
std::optional<PairChange> decodeJournal(QByteArrayView journal);

enum class Commit {
    Done,        // both files hold the change and no journal is left
    RecordsOnly, // the record file holds its part, but the archive could not
                 // take its own (a game never goes in without its record,
                 // so the record file goes first); no journal is left
    NotBegun,    // no file changed: the journal could not be written, or the
                 // change went straight into the record file, which could not
                 // take it (as one write it holds its earlier or its new bytes)
    Unfinished,  // the journal is whole, but the record file could not take
                 // its part, and the archive was not touched; the journal
                 // stays, and the next recovery tries again
};

// Makes `change`: journal, record file, archive, removal of the journal. A
// change of a single piece is written straight into its file, and so is a
// change whose journal the folder refuses to hold (a folder the player
// cannot write to although the files are writable): then each file holds
// its earlier or its new bytes, as each file's writer leaves them. The
// caller holds the lock of the folder (RecordFolderLock) and has recovered
// any journal before.
Commit commitPairChange(const JournalPaths& paths, const PairChange& change,
                        const FileFault& fault = {});

enum class Recovery {
    None,          // there was no journal
    RolledForward, // a whole journal's change is in the files now (as far as
                   // the archive could take it); the journal is gone
    Discarded,     // a torn journal, which no file had seen, was removed
    Unfinished,    // a whole journal whose change the record file could not
                   // take: it stays, and the archive is untouched
};

// What the start does before it reads the record table, and every change of
// the records before it begins. A piece for a file that is no longer a
// regular file of its size (removed by hand since) is passed over, and so is
// an archive that cannot take its part: the record then stands without its
// game, as when the archive cannot be written at all.
Recovery recoverPairChange(const JournalPaths& paths, const FileFault& fault = {});

// Keeps the player's other games running on the same data folder away from
// its record files while it lives, so that none of them reads a change
// half-made, or takes a journal being written for a torn one. It waits for
// the lock; a change holds it for a few writes only. Where the system has
// no such lock, nothing is held.
class RecordFolderLock {
public:
    explicit RecordFolderLock(const QString& folder);
    RecordFolderLock(const RecordFolderLock&) = delete;
    RecordFolderLock& operator=(const RecordFolderLock&) = delete;
    ~RecordFolderLock();

private:
    int fd_ = -1;
};
