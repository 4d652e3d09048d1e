// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing records with the other users of the computer through the shared
// folder, which holds a record file and an archive of the same formats as
// the player's own. For each standard game the better score wins, and a
// record travels only together with its archived game: a record the player
// holds without its game is never sent, and a shared record whose archived
// game is missing or does not match it is never fetched. Equal scores stay
// where they are.
//
// One exchange runs at a time: the exchange lock of the shared folder
// (records/SharedFolderFiles.h) is held for the whole of it. An exchange
// tries the lock once and never waits for it; the caller decides when to
// try again (records/LockWait.h). Whatever the shared files hold is checked before anything of it
// reaches the player's own files: a shared file that is missing, of the
// wrong size, not a regular file or damaged is made again from the player's
// files, a shared record is fetched only when the rules of the game find it
// consistent with its archived game, and the player's files are never
// replaced by anything that failed a check.
#pragma once

#include "records/ArchiveFile.h"
#include "records/RecordKeeping.h"
#include "records/RecordTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// Whether a shared record (texts unshifted) with its archived game is one a
// won game could have stored. The rules of the game give it; an empty check
// takes no record at all.
using SharedRecordCheck = std::function<bool(const RecordEntry& record, const ArchivedGame& game)>;

// What is exchanged for one standard game.
enum class Exchange : int {
    Fetch = -1, // the shared record and its game go into the player's files
    None = 0,
    Send = 1, // the player's record and its game go into the shared files
    // Planning only: the shared record equals the player's; it is sent over
    // again when its shared game does not bear it out.
    Mend = 2,
};

// The plan of one exchange: a direction for each standard game, and for each
// game to fetch its shared record (34 bytes) and archived game (592 bytes)
// exactly as read and checked.
struct ExchangePlan {
    std::array<Exchange, standardGameCount> directions{};
    std::array<QByteArray, standardGameCount> records;
    std::array<QByteArray, standardGameCount> games;
};

// The progress of one exchange, 0..100, shown through `show` when it is set:
// the comparison of scores takes it to about 10, the check of the games to
// fetch to about 70, the copying to about 100. `show` hears of the first
// position and of every change, never of the same position twice in a row.
class ExchangeProgress {
public:
    explicit ExchangeProgress(std::function<void(int)> show = {}) : show_(std::move(show)) {}
    // Within the current phase of `span` points: game index `index` of 192.
    void at(int index, int span);
    // The next phase starts where this one stands.
    void endPhase() { base_ = position_; }
    void finish();
    int position() const { return position_; }

private:
    void moveTo(int position);

    std::function<void(int)> show_;
    int base_ = 0;
    int position_ = 0;
    bool shown_ = false; // show_ has heard of a position
};

// The game indices an exchange covers: game n alone (n = 1..192) or all of
// them (n = 0). Nothing for any other n.
struct GameRange {
    int first = 0;
    int last = -1;
};
std::optional<GameRange> exchangeRange(int n);

// Plans the exchange of the games of `range` between the player's table and
// the shared files' bytes. Nothing when the shared files are damaged: either
// file of the wrong size, a shared score outside 0..9999 in the range, or a
// record to fetch, or its archived game, with a game number outside 1..192,
// a difficulty outside 1..13, rows above 15 or a score above 9999.
//
// A game is sent when the player's score is higher and the player's game is
// archived; fetched when the shared score is higher, the shared archive
// holds the game of exactly that record (game number, difficulty, rows,
// time, score, the first 8 characters of the name, code), for the same
// standard game as the player's entry (game number, difficulty and code),
// and `consistent` takes the record with that game; else nothing.
std::optional<ExchangePlan> planExchange(GameRange range, const RecordTable& table,
                                         QByteArrayView sharedRecords, QByteArrayView sharedArchive,
                                         const SharedRecordCheck& consistent,
                                         ExchangeProgress& progress);

// Where one exchange reads and writes.
struct ExchangePlaces {
    RecordFiles data;     // the player's record file, archive and the seeds
                          // of a rebuilt archive
    QString dataFolder;   // the player's data folder, the seed of the shared one
    QString sharedFolder; // the folder shared by all users
};

enum class ExchangeResult {
    Exchanged,  // planned and carried out; the table holds the player's files
    Rebuilt,    // the shared files were damaged and have been made again from
                // the player's; nothing was exchanged
    NotRebuilt, // they were damaged and could not be made again (something of
                // another user's stands there that this user may not replace,
                // or the folder is not writable): message 12
    Busy,       // another game holds the lock: nothing was done
    Failed,     // a shared file could not be written, or a file operation
                // failed on the way: message 12
    Invalid,    // no shared folder, or no such game
};

// The whole exchange of game n (1..192) or of all games (0) with one try of
// the lock: the plan (or the rebuild of damaged shared files), the copying
// of the records and their games byte for byte, and the table read again
// from the player's files. Busy at once when another game holds the lock.
// The progress reaches 100 only when the exchange was done.
ExchangeResult synchroniseRecords(int n, const ExchangePlaces& places, RecordTable& table,
                                  const SharedRecordCheck& consistent, ExchangeProgress& progress);

// The result counts as done for the player: the exchange or the rebuild ran.
inline bool exchangeDone(ExchangeResult r) {
    return r == ExchangeResult::Exchanged || r == ExchangeResult::Rebuilt;
}
// The result is a failure the player is told of with message 12: the
// exchange began and could not be carried out.
inline bool exchangeFailed(ExchangeResult r) {
    return r == ExchangeResult::Failed || r == ExchangeResult::NotRebuilt;
}
