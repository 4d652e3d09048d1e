// SPDX-License-Identifier: GPL-3.0-or-later
// How a game waits for the exchange lock of the shared folder while another
// game holds it (records/SharedFolderFiles.h). Nothing waits here: the game
// asks for the pause before its next try and tries again after it, so that
// its window stays free meanwhile.
//
// The pauses are short, a few milliseconds, so that a lock let go is taken
// again at once, and each is drawn at random, so that games that began to
// wait together do not try in step. Many games exchanging at the same moment
// pass the lock from one to the next: a game gives up only once the lock has
// stayed with one holder for kLockPatienceMs (about 6 seconds), never while
// it changes hands. Where the system does not tell who holds the lock, the
// patience counts from the first try.
#pragma once

#include "records/SharedFolderFiles.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <random>

inline constexpr int kLockPatienceMs = 6000;
// The pause before the next try lies between these, both included.
inline constexpr int kLockPauseMinMs = 2;
inline constexpr int kLockPauseMaxMs = 8;

class LockWait {
public:
    // `seed` makes the pauses of this game its own.
    explicit LockWait(unsigned seed) : random_(seed) {}

    // A try at `nowMs` (milliseconds on any clock that only goes forward)
    // found the lock held: the pause before the next try, or nothing when
    // the game gives up. `holder` tells who holds the lock now; it is asked
    // at the first try and when the patience runs out.
    std::optional<int> busy(qint64 nowMs, const std::function<LockHolder()>& holder);
    // The game is waiting: a try found the lock held and it has not given up.
    bool waiting() const { return waiting_; }
    // The lock was taken, or the wait given up: the next busy() begins anew.
    void end() { waiting_ = false; }

private:
    int pause();

    std::minstd_rand random_;
    bool waiting_ = false;
    qint64 since_ = 0;  // since when the lock has stayed with holder_
    LockHolder holder_; // who held it then
};
