// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Services.h"

#include <gtest/gtest.h>

#include <set>

// Checks the range and spread of SystemRandom, and that its generators do not share one sequence;
// a limit of 1 or less gives 0.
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
    // Eight draws below 2^30 agree by chance about once in 2^240 runs.
    EXPECT_NE(first, second);
}
