// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Services.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

// Tests the services that rest on the real system: random numbers stay in their range and differ
// between two generators, and the clock handles events while it sleeps and tells the current time.
TEST(SystemRandom, StaysBelowNAndReachesEveryValue) {
    sys::SystemRandom random;
    for (int n : {-3, 0, 1}) EXPECT_EQ(random.below(n), 0) << n;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.below(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(SystemRandom, TwoGeneratorsDiffer) {
    sys::SystemRandom a, b;
    QList<int> first, second;
    for (int i = 0; i < 8; ++i) {
        first << a.below(1 << 30);
        second << b.below(1 << 30);
    }
    // Eight numbers below 2^30 make equal lists by chance practically impossible.
    EXPECT_NE(first, second);
}

TEST(SystemClock, SleepLetsPendingEventsThrough) {
    sys::SystemClock clock;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    clock.sleep(30);
    // A timer of 0 ms fires only when events are processed, so this shows that sleep ran them.
    EXPECT_TRUE(handled);
    // One millisecond less than asked leaves room for rounding.
    EXPECT_GE(elapsed.elapsed(), 29);
    EXPECT_LE(std::abs(clock.now().secsTo(QDateTime::currentDateTime())), 1);
}

