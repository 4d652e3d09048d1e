// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LockWait.h"

std::optional<int> LockWait::busy(qint64 nowMs, const std::function<LockHolder()>& holder) {
    if (!waiting_) {
        waiting_ = true;
        since_ = nowMs;
        holder_ = holder();
        return pause();
    }
    if (nowMs - since_ < kLockPatienceMs) return pause();
    // The patience has run out: unless the lock has changed hands since, the
    // holder keeps it.
    const LockHolder now = holder();
    const bool passedOn =
        now.kind == LockHolder::Kind::Nobody ||
        (now.kind == LockHolder::Kind::Process && holder_.kind != LockHolder::Kind::Unknown &&
         now != holder_);
    if (!passedOn) {
        waiting_ = false;
        return std::nullopt;
    }
    since_ = nowMs;
    holder_ = now;
    return pause();
}

int LockWait::pause() {
    return std::uniform_int_distribution<int>(kLockPauseMinMs, kLockPauseMaxMs)(random_);
}
