// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's rows of the Tréning and Chaos openings and the length of a
// Tréning opening.

#include "rules/ComputerRows.h"
#include "game/Identity.h"
#include "rules/Evaluation.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using testing_support::SeededRandom;

CodeCubes drawCode(const GameConfig& config, sys::RandomSource& random) {
    const auto drawn = drawSecretCode(config, random);
    CodeCubes code{};
    std::copy(drawn->begin(), drawn->end(), code.begin());
    return code;
}

std::string describe(const GameConfig& c, const CodeCubes& code) {
    std::string s = gameCode(c).toStdString() + " code";
    for (int i = 0; i < c.positionCount; ++i) s += ' ' + std::to_string(code[size_t(i)]);
    return s;
}

// Checks every rule a computer row keeps, including under the relaxed rule,
// over one whole opening of 15 rows (a Chaos opening; a Tréning opening is
// its first 11..14 rows). Returns how many rows were relaxed.
int checkOpening(const GameConfig& c, const CodeCubes& code, sys::RandomSource& random) {
    const int n = c.positionCount;
    OpeningMemory memory;
    std::array<bool, maxPositions> shown{};
    int relaxed = 0;
    for (int k = 1; k <= maxRows; ++k) {
        const ComputerRow row = generateComputerRow(c, code, memory, random);
        const std::string where = describe(c, code) + " row " + std::to_string(k);
        std::set<int> distinct;
        for (int i = 0; i < maxPositions; ++i) {
            const int cube = row.cubes[size_t(i)];
            if (i >= n) {
                EXPECT_EQ(cube, 0) << where;
                continue;
            }
            EXPECT_TRUE(cube >= 1 && cube <= c.cubeCount) << where;
            distinct.insert(cube);
            if (cube == code[size_t(i)] && c.revealHits) shown[size_t(i)] = true;
        }
        if (c.cubeOnce) {
            EXPECT_EQ(int(distinct.size()), n) << where;
        }
        EXPECT_EQ(row.score, scoreRow(std::span(code.data(), size_t(n)),
                                      std::span(row.cubes.data(), size_t(n))))
            << where;
        EXPECT_LT(row.score.hits, n) << where;
        EXPECT_LE(row.score.hits, n == 2 ? 1 : n - 2) << where;
        if (row.relaxed) {
            ++relaxed;
        } else {
            EXPECT_FALSE(allCubesInCode(c, code, row.cubes)) << where;
        }
        // The opening remembers exactly the positions its rows have shown.
        EXPECT_EQ(memory.revealedHitPositions, shown) << where;
        EXPECT_LE(memory.revealedCount(), n - 2) << where;
    }
    return relaxed;
}

TEST(ComputerRow, KeepsEveryRuleInEveryStandardGame) {
    SeededRandom random(1105);
    for (int k = 0; k < standardGameCount; ++k) {
        GameConfig c;
        applyGameCode(k, c);
        for (int opening = 0; opening < 12; ++opening) {
            const CodeCubes code = drawCode(c, random);
            ASSERT_EQ(checkOpening(c, code, random), 0) << describe(c, code);
        }
    }
}

// Two positions: at most one hit per row, and with option A no hit at all.
// With "Kocka len raz" and two cubes every row holds both code cubes, so all
// rows are relaxed; with A and a code of two different cubes out of two, the
// only row without a hit is the code reversed, again relaxed.
TEST(ComputerRow, KeepsEveryRuleWithTwoPositions) {
    SeededRandom random(2202);
    for (int cubes = 2; cubes <= maxCubes; ++cubes) {
        for (int flags = 0; flags < 4; ++flags) {
            const GameConfig c{.positionCount = 2,
                               .cubeCount = cubes,
                               .revealHits = (flags & 1) != 0,
                               .cubeOnce = (flags & 2) != 0};
            for (int opening = 0; opening < 12; ++opening) {
                const CodeCubes code = drawCode(c, random);
                const int relaxed = checkOpening(c, code, random);
                const bool noAcceptableRow =
                    cubes == 2 && (c.cubeOnce || (c.revealHits && code[0] != code[1]));
                EXPECT_EQ(relaxed, noAcceptableRow ? maxRows : 0) << describe(c, code);
            }
        }
    }
}

// Where no row obeys every rule the opening still ends, with its full number
// of rows, none of them winning or passing a limit.
TEST(ComputerRow, FallsBackWhereNoAcceptableRowExists) {
    const GameConfig configs[] = {
        GameConfig{.positionCount = 8, .cubeCount = 8, .revealHits = false, .cubeOnce = true},
        GameConfig{.positionCount = 8, .cubeCount = 8, .revealHits = true, .cubeOnce = true},
        GameConfig{.positionCount = 5, .cubeCount = 5, .revealHits = true, .cubeOnce = true},
        GameConfig{.positionCount = 3, .cubeCount = 3, .revealHits = false, .cubeOnce = true},
        GameConfig{.positionCount = 2, .cubeCount = 2, .revealHits = true, .cubeOnce = false},
    };
    SeededRandom random(33);
    for (const GameConfig& c : configs) {
        for (int opening = 0; opening < 20; ++opening) {
            CodeCubes code = drawCode(c, random);
            if (!c.cubeOnce) code = {1, 2};
            EXPECT_EQ(checkOpening(c, code, random), maxRows) << describe(c, code);
        }
    }
}

// The limits are limits, not stricter: with two cubes on eight positions rows
// reach 6 hits, and with option A the opening reveals 6 positions.
TEST(ComputerRow, ReachesItsLimits) {
    SeededRandom random(44);
    for (bool revealHits : {false, true}) {
        const GameConfig c{
            .positionCount = 8, .cubeCount = 2, .revealHits = revealHits, .cubeOnce = false};
        int mostHits = 0, mostRevealed = 0;
        for (int opening = 0; opening < 20; ++opening) {
            const CodeCubes code = drawCode(c, random);
            OpeningMemory memory;
            for (int k = 0; k < maxRows; ++k)
                mostHits =
                    std::max(mostHits, generateComputerRow(c, code, memory, random).score.hits);
            mostRevealed = std::max(mostRevealed, memory.revealedCount());
        }
        EXPECT_EQ(mostHits, 6) << revealHits;
        EXPECT_EQ(mostRevealed, revealHits ? 6 : 0);
    }
}

TEST(ComputerRow, AllCubesInCode) {
    const GameConfig c{.positionCount = 4, .cubeCount = 6, .revealHits = false, .cubeOnce = false};
    const CodeCubes code{1, 1, 2, 3};
    EXPECT_TRUE(allCubesInCode(c, code, {3, 2, 1, 1}));
    EXPECT_TRUE(allCubesInCode(c, code, {1, 1, 2, 3}));
    EXPECT_FALSE(allCubesInCode(c, code, {1, 1, 1, 2})); // the third 1 is not in the code
    EXPECT_FALSE(allCubesInCode(c, code, {4, 1, 2, 3}));
}

TEST(TrainingOpening, NumberOfComputerRows) {
    struct Case {
        const char* code;
        int rows;
    };
    const Case cases[] = {
        {"511_AknB", 14}, // difficulty 1, A
        {"825_AKnB", 13}, // A, but 8 positions, more than 11 cubes and K
        {"519_aknB", 13}, // difficulty 6, no A
        {"825_akNB", 12}, // difficulty 11, no A
        {"725_aKNB", 12}, // difficulty 11, K on only 7 positions
        {"811_aKNB", 12}, // difficulty 11, K with only 11 cubes
        {"819_aKnB", 11}, // difficulty 11, 8 positions, 19 cubes, K
        {"825_aKNb", 11}, // GOLD, difficulty 13
        {"819_akNB", 13}, // difficulty 10
    };
    for (const Case& tc : cases) {
        const int number = standardGameNumber(QString::fromLatin1(tc.code));
        ASSERT_GT(number, 0) << tc.code;
        GameConfig c;
        applyGameCode(number - 1, c);
        EXPECT_EQ(trainingComputerRows(c, identify(c).difficulty), tc.rows) << tc.code;
    }
    // Not standard (difficulty 0): as an easy game.
    EXPECT_EQ(
        trainingComputerRows(
            GameConfig{.positionCount = 4, .cubeCount = 12, .revealHits = false, .cubeOnce = true},
            0),
        13);
    EXPECT_EQ(
        trainingComputerRows(
            GameConfig{.positionCount = 8, .cubeCount = 12, .revealHits = false, .cubeOnce = false},
            0),
        12);
    EXPECT_EQ(
        trainingComputerRows(
            GameConfig{.positionCount = 2, .cubeCount = 2, .revealHits = true, .cubeOnce = true},
            0),
        14);
}

} // namespace
