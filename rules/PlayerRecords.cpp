// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PlayerRecords.h"

#include "rules/RecordConsistency.h"

#include <QCoreApplication>
#include <QDateTime>

// Each game draws its own pauses, so that games waiting together part.
PlayerRecords::PlayerRecords()
    : lockWait_(static_cast<unsigned>(QCoreApplication::applicationPid()) ^
                static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch())) {}

void PlayerRecords::open(const RecordPlaces& places) {
    book_.open(places);
    history_.open(places.dataFolder);
}

void PlayerRecords::reload() {
    book_.reload();
}

RecordStore PlayerRecords::store(const ArchivedGame& game) {
    return book_.store(game);
}

FileWrite PlayerRecords::remove(int index, bool all) {
    return book_.remove(index, all);
}

ArchiveReadResult PlayerRecords::readArchive(int index) {
    return book_.readArchive(index);
}

ExchangeResult PlayerRecords::synchronise(int n, qint64 nowMs,
                                          const std::function<void(int)>& progress) {
    // A value in nextPause_ is the sign that an exchange waits. A new request then makes no try of
    // its own; tries during a wait come through retryExchange alone.
    if (nextPause_) {
        // One exchange at a time: the waiting one takes this game too.
        if (waitingGame_ != n) waitingGame_ = 0;
        // With game 5 waiting, a request for 7 leaves 0 (all games), and a second request for 5
        // leaves 5. The `progress` of the joining call is dropped; retryExchange shows its own.
        return ExchangeResult::Busy;
    }
    return tryExchange(n, nowMs, progress);
}

ExchangeResult PlayerRecords::retryExchange(qint64 nowMs,
                                            const std::function<void(int)>& progress) {
    if (!nextPause_) return ExchangeResult::Invalid;
    // The game may have widened to 0 since the first try.
    return tryExchange(waitingGame_, nowMs, progress);
}

ExchangeResult PlayerRecords::tryExchange(int n, qint64 nowMs,
                                          const std::function<void(int)>& progress) {
    ExchangeProgress shown(progress);
    const ExchangeResult result = book_.synchronise(n, consistentRecord, shown);
    if (result == ExchangeResult::Busy) {
        const QString shared = book_.places().sharedFolder;
        // If this yields no pause, nothing waits any more although the result is still Busy, so a
        // caller tells the two apart by exchangeRetryPause.
        nextPause_ = lockWait_.busy(nowMs, [&shared] { return ExchangeLock::holder(shared); });
        waitingGame_ = n;
        return result;
    }
    // Any result but Busy ends the wait, a failed exchange included. A pause left in place would
    // make synchronise answer Busy without trying.
    lockWait_.end();
    nextPause_.reset();
    return result;
}
