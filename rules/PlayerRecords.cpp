// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PlayerRecords.h"

#include "rules/RecordConsistency.h"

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

ExchangeResult PlayerRecords::synchronise(int n, const std::function<void(int)>& progress) {
    if (waiting_) {
        // One exchange at a time: the waiting one takes this game too.
        if (waiting_->game != n) waiting_->game = 0;
        return ExchangeResult::Busy;
    }
    return tryExchange(n, progress);
}

ExchangeResult PlayerRecords::retryExchange(const std::function<void(int)>& progress) {
    if (!waiting_) return ExchangeResult::Invalid;
    return tryExchange(waiting_->game, progress);
}

std::optional<int> PlayerRecords::exchangeRetryPause() const {
    if (!waiting_) return std::nullopt;
    return kLockPauseMs;
}

ExchangeResult PlayerRecords::tryExchange(int n, const std::function<void(int)>& progress) {
    ExchangeProgress shown(progress);
    const ExchangeResult result = book_.synchronise(n, consistentRecord, shown);
    if (result == ExchangeResult::Busy) {
        const int tries = waiting_ ? waiting_->tries + 1 : 1;
        if (tries < kLockAttempts)
            waiting_ = WaitingExchange{n, tries};
        else
            waiting_.reset();
        return result;
    }
    waiting_.reset();
    return result;
}
