// SPDX-License-Identifier: GPL-3.0-or-later
// The player's history: one entry for every game that ended, kept in the
// history file of the data folder, "Dorvanta.lhs". The file only grows: each
// game that ends is appended to it in one write (records/FileWriting.h), so
// that a program killed at any moment loses at most the game that was
// ending, never an earlier one.
//
// The file, version 1 (integers little-endian):
//
//   offset size field
//      0     8  magic: 0x89 "DVHIST" 0x0A
//      8     2  version (1)
//     10        entries of 32 bytes, in the order the games ended
//
// An entry:
//
//   offset size field
//      0     2  marker 0xD7 0x48
//      2     1  length of the entry (32)
//      3     1  result: 1 won, 2 lost (row 15 or the Chaos fill), 3 lost by
//               the clock (no score left, or the time limit of Tréning and
//               Chaos), 4 given up
//      4     8  when the game ended: seconds since 1970-01-01 00:00 UTC
//               (signed, 0..253402300799, the end of the year 9999)
//     12     2  the local time's offset from UTC then, in minutes (signed,
//               -840..840)
//     14     2  combination number (1..2688)
//     16     1  game number (0..192): that of the combination, 0 when the
//               configuration is no standard game
//     17     1  game type: 1 Klasika, 2 Tréning, 3 Chaos
//     18     1  who set the code: 0 the computer, 1 a second player, 2 a saved
//               game
//     19     1  rows evaluated (0..15); in a won game the winning row
//     20     4  game time in whole seconds (0..86400)
//     24     2  score (0..10000); 0 when the game was not scored
//     26     2  flags: bit 0 the game was scored, bit 1 it set a record, bit
//               2 the coach was asked; the other bits are 0
//     28     4  CRC-32 (that of zlib and PNG) of bytes 0..27
//
// An entry is taken only when every field is in range, the game number is
// that of the combination, a record belongs to a won and scored game and its
// checksum matches. Anything else is damage: the reader skips to the next
// marker and reads on, so that one damaged entry costs only itself. The
// beginning of an entry at the very end, right after a whole entry or the
// header, is what an append cut short by a kill leaves: it is no damage, and
// the next append cuts it away first. A version other than 1 is not read and
// never appended to.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "records/FileWriting.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr qsizetype historyHeaderBytes = 10;
inline constexpr qsizetype historyEntryBytes = 32;
inline constexpr int historyVersion = 1;
// The most the reader takes of a file: 2 million games or so. Of a larger
// file it reads the newest games.
inline constexpr qint64 historyReadLimit = 64LL * 1024 * 1024;

// How a game ended.
enum class GameResult : std::uint8_t {
    Won = 1,
    Lost = 2,      // row 15 did not solve it, or the Chaos fill was wrong
    OutOfTime = 3, // the score ran out, or the two hours of Tréning and Chaos
    GivenUp = 4,   // given up, with the code revealed or not
};

// Who set the code of a game.
enum class CodeSetter : std::uint8_t {
    Computer = 0,
    SecondPlayer = 1,
    SavedGame = 2, // opened from a saved-game file
};

struct HistoryEntry {
    // When the game ended, in seconds since 1970-01-01 00:00 UTC, and how
    // far ahead of UTC the player's clock was then.
    qint64 endedAt = 0;
    int utcOffsetMinutes = 0;
    int combinationNumber = 1; // 1..2688
    int gameNumber = 0;        // 1..192 for a standard game, else 0
    GameType gameType = GameType::Klasika;
    CodeSetter codeSetter = CodeSetter::Computer;
    GameResult result = GameResult::Lost;
    int rows = 0;    // 0..15 rows evaluated; the winning row of a won game
    int seconds = 0; // 0..86400: game time
    int score = 0;   // 0..10000; 0 unless scored
    // The game was scored: a Klasika game of a standard configuration with
    // time measured, not opened from a file (its score was shown).
    bool scored = false;
    // The game's score was stored as the record of its game number.
    bool recordSet = false;
    // The coach was asked during the game.
    bool coachUsed = false;

    bool won() const { return result == GameResult::Won; }
    // 1..13 for a standard game, 0 for any other.
    int difficulty() const;
    // The moment the game ended as the player's clock showed it.
    QDateTime endedLocal() const;
    bool operator==(const HistoryEntry&) const = default;
};

// The 10 bytes that begin every history file of this version.
QByteArray historyHeader();
// The 32 bytes of one entry, the layout above. Fields are written as their
// low bits; an entry out of range reads back as damage.
QByteArray encodeHistoryEntry(const HistoryEntry& entry);
// The whole file: the header and the entries in order.
QByteArray encodeHistoryFile(std::span<const HistoryEntry> entries);
// One entry of exactly 32 bytes with every check above; nothing otherwise.
std::optional<HistoryEntry> decodeHistoryEntry(QByteArrayView bytes);

enum class HistoryStatus {
    Read,
    Missing,     // no history yet
    NotRegular,  // a link, a pipe, a device, a folder: not read
    Unreadable,  // the system refused to open or read it
    Foreign,     // it does not begin as a history file: not read, not appended to
    OtherVersion // a history of another version of the format: not read
};

struct HistoryRead {
    HistoryStatus status = HistoryStatus::Missing;
    // The games in the order they ended.
    std::vector<HistoryEntry> entries;
    // Stretches of damaged bytes that were skipped (each may have held one
    // or more entries).
    int damaged = 0;
    // The file was larger than the reader takes: only its newest games were
    // read.
    bool olderGamesLeftOut = false;
};

// The entries of a whole history file held in memory. `midway` says that the
// bytes after the header begin somewhere inside the file, so that the bytes
// before the first entry are no damage.
HistoryRead decodeHistoryFile(QByteArrayView bytes, bool midway = false);

// Reads the history file at `path`, a plain file (a link is not followed),
// of at most `limit` bytes of entries: of a larger file the newest.
HistoryRead readHistoryFile(const QString& path, qint64 limit = historyReadLimit);

// Appends the entry of a game that ended; a missing file is made with its
// header. A file that is not a history file of this version is refused
// (NotCreated) and stays as it is.
FileWrite appendHistoryEntry(const QString& path, const HistoryEntry& entry,
                             const FileFault& fault = {});

// Forgets every game: the file holds its header alone (a missing file stays
// missing). A file that is not a history file of this version stays as it is
// (NotCreated).
FileWrite clearHistoryFile(const QString& path, const FileFault& fault = {});

// Rewrites the file without its damaged bytes, when it has any: the entries
// that read are kept in their order, and so is an entry appended meanwhile.
// A file larger than the reader takes, or not a history of this version, is
// left as it is.
FileWrite repairHistoryFile(const QString& path, const FileFault& fault = {});
