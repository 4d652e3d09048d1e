// SPDX-License-Identifier: GPL-3.0-or-later
// How a game waits for the exchange lock: short pauses of their own, and no
// giving up while the lock passes from game to game.

#include "records/LockWait.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Kind = LockHolder::Kind;

LockHolder process(qint64 p) {
    return {Kind::Process, p};
}

TEST(LockWait, PausesAreShortAndDrawnAtRandom) {
    LockWait wait(7);
    std::set<int> pauses;
    for (int i = 0; i < 200; ++i) {
        const std::optional<int> pause = wait.busy(i, [] { return process(1); });
        ASSERT_TRUE(pause);
        EXPECT_GE(*pause, kLockPauseMinMs);
        EXPECT_LE(*pause, kLockPauseMaxMs);
        pauses.insert(*pause);
    }
    EXPECT_GT(pauses.size(), 2u) << "games that wait together part";
    // Two games seeded apart do not try in step.
    LockWait a(1), b(2);
    std::vector<int> first, second;
    for (int i = 0; i < 20; ++i) {
        first.push_back(*a.busy(i, [] { return process(1); }));
        second.push_back(*b.busy(i, [] { return process(1); }));
    }
    EXPECT_NE(first, second);
}

// What the wait does when the patience has run out, by who held the lock
// at the first try and who holds it then.
TEST(LockWait, GivesUpOnlyWhenTheLockStayedWithOneHolder) {
    struct Case {
        const char* what;
        LockHolder atFirst;
        LockHolder atTheEnd;
        bool goesOn;
    };
    const Case cases[] = {
        {"one game kept it", process(10), process(10), false},
        {"it passed to another game", process(10), process(11), true},
        {"it is free just now", process(10), {Kind::Nobody}, true},
        {"taken since it was free", {Kind::Nobody}, process(12), true},
        {"the system does not tell", {Kind::Unknown}, {Kind::Unknown}, false},
        {"nothing told at the first try", {Kind::Unknown}, process(12), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LockWait wait(3);
        LockHolder holder = c.atFirst;
        const auto asked = [&holder] { return holder; };
        ASSERT_TRUE(wait.busy(1000, asked));
        EXPECT_TRUE(wait.busy(1000 + kLockPatienceMs - 1, asked)) << "patience left";
        holder = c.atTheEnd;
        EXPECT_EQ(wait.busy(1000 + kLockPatienceMs, asked).has_value(), c.goesOn);
        EXPECT_EQ(wait.waiting(), c.goesOn);
    }
}

// Fifty games pass the lock along for longer than the patience: the one
// that waits goes on as long as it changes hands, and gives up once the
// last holder keeps it.
TEST(LockWait, APassedLockKeepsTheGameWaiting) {
    LockWait wait(5);
    qint64 holder = 1;
    const auto asked = [&holder] { return process(holder); };
    qint64 now = 0;
    ASSERT_TRUE(wait.busy(now, asked));
    for (; now < 5 * kLockPatienceMs; now += 5) {
        holder = 1 + now / 200 % 50; // another game every 200 ms
        ASSERT_TRUE(wait.busy(now, asked)) << now;
    }
    const qint64 kept = now;
    for (; now < kept + 2 * kLockPatienceMs; now += 5)
        if (!wait.busy(now, asked)) break;
    EXPECT_LE(now, kept + 2 * kLockPatienceMs);
    EXPECT_GE(now, kept + kLockPatienceMs - 200);
    EXPECT_FALSE(wait.waiting());
    // The next exchange waits anew.
    EXPECT_TRUE(wait.busy(now, asked));
}

} // namespace
