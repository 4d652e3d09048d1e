// SPDX-License-Identifier: GPL-3.0-or-later
// The player's records: the record table with its files
// (records/RecordBook.h), the exchange of records with the other users of
// the computer and its wait for the lock of the shared folder, and the
// player's history of the games that ended. Nothing here knows the game on
// the board: the won game to store and the entry of a game that ended are
// handed in (rules/GameModel.h brings the two together).
#pragma once

#include "records/LockWait.h"
#include "records/PlayerHistory.h"
#include "records/RecordBook.h"

#include <functional>
#include <optional>

class PlayerRecords {
public:
    PlayerRecords();

    const RecordTable& table() const { return book_.table(); }

    // --- the record table ---------------------------------------------------------
    // Start-up: the record table read from the record files at `places`,
    // and the player's history of the data folder.
    void open(const RecordPlaces& places);
    // The table as the files hold it now: another game of the player may
    // have stored records since (read again before a record is offered).
    void reload();
    // Stores a won game's record with the game itself while it still beats
    // the record the files hold (RecordBook::store).
    RecordStore store(const ArchivedGame& game);
    // Deletes the record of entry `index`, or every record.
    FileWrite remove(int index, bool all);
    // The archived game of entry `index` for its replay.
    ArchiveReadResult readArchive(int index);

    // --- the exchange with the other users ------------------------------------------
    // Records are exchanged with the other users of the computer: the
    // shared folder is in use.
    bool sharing() const { return book_.sharing(); }
    // Exchanges the record of standard game n (1..192), or of all of them
    // (0), with the shared folder, taking a shared record only when it is
    // consistent with its archived game (rules/RecordConsistency.h);
    // `progress` is shown 0..100 when set. The lock is tried once and never
    // waited for: while another game holds it, the result is Busy and the
    // exchange waits (exchangeRetryPause) for retryExchange, a few
    // milliseconds at a time, until the lock has stayed with one holder for
    // kLockPatienceMs; then it is given up (records/LockWait.h). `nowMs` is
    // the time of the try. An exchange asked for while one waits joins it:
    // the waiting one then covers both games, or all games.
    ExchangeResult synchronise(int n, qint64 nowMs,
                               const std::function<void(int)>& progress = {});
    // One more try of the waiting exchange; Invalid when none waits.
    ExchangeResult retryExchange(qint64 nowMs, const std::function<void(int)>& progress = {});
    // While an exchange waits for the lock: the milliseconds until its next
    // try.
    std::optional<int> exchangeRetryPause() const { return nextPause_; }

    // --- the player's history ----------------------------------------------------------
    // One game more in the history file of the data folder.
    FileWrite appendToHistory(const HistoryEntry& entry) { return history_.append(entry); }
    // Every game of the history file.
    PlayerHistoryRead readHistory() { return history_.read(); }
    // Forgets every game of the history.
    FileWrite clearHistory() { return history_.clear(); }

private:
    // One try of the exchange of game n, which waits again while another
    // game holds the lock, until the wait is given up.
    ExchangeResult tryExchange(int n, qint64 nowMs, const std::function<void(int)>& progress);

    RecordBook book_;
    PlayerHistory history_;
    LockWait lockWait_;
    int waitingGame_ = 0;              // the game of the waiting exchange (0 all)
    std::optional<int> nextPause_;     // while an exchange waits
};
