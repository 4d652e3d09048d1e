// SPDX-License-Identifier: GPL-3.0-or-later
// Counting hits and displaced cubes, row marks, penalties, the drawing of
// cube numbers and of the secret code.

#include "rules/Evaluation.h"
#include "support/Fakes.h"
#include "system/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct ScoreCase {
    std::vector<int> code, row;
    RowScore expected;
};

TEST(ScoreRow, KnownCases) {
    const ScoreCase cases[] = {
        {{1, 1, 2, 2}, {1, 2, 1, 2}, {2, 2}},
        {{1, 2, 3, 4}, {1, 1, 1, 1}, {1, 0}},
        {{1, 1, 2, 3}, {4, 1, 1, 1}, {1, 1}},
        {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {1, 4}},
        {{7, 8}, {9, 10}, {0, 0}},
        {{3, 3, 3}, {3, 3, 3}, {3, 0}},
        {{1, 2, 3}, {0, 2, 0}, {1, 0}}, // empty positions count nothing
        {{1, 2, 3}, {0, 1, 0}, {0, 1}},
    };
    for (const ScoreCase& c : cases) EXPECT_EQ(scoreRow(c.code, c.row), c.expected);
}

// Hits plus displaced equals the sum over cubes of the smaller of their
// counts in code and row; hits are exactly the equal positions.
TEST(ScoreRow, AgreesWithCountingOverRandomRowsWithRepeats) {
    sys::SeededRandom random(20261215);
    for (int round = 0; round < 20000; ++round) {
        const int positions = 2 + random.below(7);
        const int cubes = 2 + random.below(6);
        std::vector<int> code(positions), row(positions);
        for (int& c : code) c = 1 + random.below(cubes);
        for (int& c : row) c = 1 + random.below(cubes);
        int common = 0, equal = 0;
        for (int k = 1; k <= cubes; ++k)
            common += std::min(std::count(code.begin(), code.end(), k),
                               std::count(row.begin(), row.end(), k));
        for (int i = 0; i < positions; ++i) equal += code[i] == row[i];
        const RowScore s = scoreRow(code, row);
        ASSERT_EQ(s.hits, equal);
        ASSERT_EQ(s.hits + s.displaced, common);
    }
}

TEST(RowMark, NeedsBlockingAndNoDisplacedCube) {
    EXPECT_EQ(rowMark({0, 0}, true, false), RowMark::NoCubeInCode);
    EXPECT_EQ(rowMark({0, 0}, false, true), RowMark::Evaluated);
    EXPECT_EQ(rowMark({2, 0}, true, true), RowMark::HitsOnly);
    EXPECT_EQ(rowMark({2, 0}, true, false), RowMark::Evaluated);
    EXPECT_EQ(rowMark({2, 1}, true, true), RowMark::Evaluated);
    EXPECT_EQ(rowMark({0, 1}, true, true), RowMark::Evaluated);
}

TEST(Penalties, ByRow) {
    // Confirming rows 1..3 costs 300, 4..8 costs 200, 9..14 costs 100
    // (the argument is the number of the row that follows).
    const int confirmed[] = {300, 300, 300, 200, 200, 200, 200, 200, 100, 100, 100, 100, 100, 100};
    for (int row = 1; row <= 14; ++row) EXPECT_EQ(rowPenalty(row + 1), confirmed[row - 1]) << row;
    const int removed[] = {4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};
    for (int row = 1; row <= 15; ++row) EXPECT_EQ(removalPenalty(row), removed[row - 1]) << row;
    const int cancelled[] = {60, 60, 60, 60, 40, 40, 40, 40, 40, 20, 20, 20, 20, 20, 20};
    for (int row = 1; row <= 15; ++row) EXPECT_EQ(cancelPenalty(row), cancelled[row - 1]) << row;
}

TEST(DrawCubeNumbers, PlainFromOneOrZero) {
    testing_support::ScriptedRandom random;
    GameConfig c;
    c.cubeCount = 11;
    auto labels = drawCubeNumbers(c, random);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(labels[k], k);
    c.numbersFromZero = true;
    labels = drawCubeNumbers(c, random);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(labels[k], k - 1);
}

TEST(DrawCubeNumbers, RandomNumbersAreDistinctAndInRange) {
    testing_support::ScriptedRandom random;
    random.queue({5, 5, 5, 998, 0}); // repeats are drawn again
    GameConfig c;
    c.cubeCount = 25;
    c.randomNumbers = true;
    c.numbersFromZero = true;
    const auto labels = drawCubeNumbers(c, random);
    EXPECT_EQ(labels[1], 5);
    EXPECT_EQ(labels[2], 998);
    EXPECT_EQ(labels[3], 0);
    std::set<int> seen(labels.begin() + 1, labels.begin() + 26);
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_GE(*seen.begin(), 0);
    EXPECT_LE(*seen.rbegin(), 998);
}

TEST(DrawSecretCode, DistinctWithCubeOnceAndRepeatsOtherwise) {
    sys::SystemRandom random;
    GameConfig c;
    c.positionCount = 8;
    c.cubeCount = 8;
    for (int i = 0; i < 200; ++i) {
        auto code = drawSecretCode(c, random);
        ASSERT_TRUE(code);
        EXPECT_EQ(std::set<int>(code->begin(), code->end()).size(), 8u);
    }
    // With 2 cubes every position is 1 or 2.
    c.cubeOnce = false;
    c.cubeCount = 2;
    for (int i = 0; i < 50; ++i) {
        auto code = drawSecretCode(c, random);
        ASSERT_TRUE(code);
        for (int cube : *code) EXPECT_TRUE(cube == 1 || cube == 2);
    }
}

// A draw that repeats a cube is kept with "Kocka viackrát" and drawn again
// with "Kocka len raz": the same scripted draws give different codes.
TEST(DrawSecretCode, ARepeatedDrawStaysOnlyWhenCubesMayRepeat) {
    GameConfig c;
    c.positionCount = 4;
    c.cubeCount = 19;
    const std::initializer_list<int> draws = {6, 6, 2, 6, 11, 0};
    for (bool once : {false, true}) {
        testing_support::ScriptedRandom random;
        random.queue(draws);
        c.cubeOnce = once;
        const auto code = drawSecretCode(c, random);
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, once ? (std::vector<int>{7, 3, 12, 1}) : (std::vector<int>{7, 7, 3, 7}));
    }
}

TEST(DrawSecretCode, RefusesDistinctCubesFewerThanPositions) {
    testing_support::ScriptedRandom random;
    GameConfig c;
    c.positionCount = 8;
    c.cubeCount = 5;
    c.cubeOnce = true;
    EXPECT_FALSE(drawSecretCode(c, random)); // answers at once, never loops
}

} // namespace
