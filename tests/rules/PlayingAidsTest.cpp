// SPDX-License-Identifier: GPL-3.0-or-later
// "Betón" deduction and the quick-start plan.

#include "rules/PlayingAids.h"
#include "rules/Evaluation.h"
#include "system/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Collects the numbers in ascending order, so the tests can compare with a plain list. The flags
// are indexed by the cube number itself, hence the start at 1.
std::vector<int> absentCubes(const ConcreteDeduction& d) {
    std::vector<int> cubes;
    for (int k = 1; k <= maxCubes; ++k) {
        if (d.absent[size_t(k)]) cubes.push_back(k);
    }
    return cubes;
}

TEST(Concrete, HitsOnlyRowBlocksItsCubesThatAreNotHitsAnywhere) {
    // Cubes may repeat: code 3 5 6 7 8, row 3 3 9 9 9 has one hit and nothing
    // displaced. Cube 9 is absent; cube 3 is the hit, also where it is not.
    const CodeCubes code{3, 5, 6, 7, 8};
    RowGrid rows{};
    rows[0] = {3, 3, 9, 9, 9};
    auto marks = GameState::unevaluatedRows();
    // The mark comes from a real score: the first 3 matches the code's only 3, the second 3 finds
    // no partner left, and the 9s match nothing. That leaves hits and no displaced cube.
    marks[0] =
        rowMark(scoreRow(std::span(code.data(), 5), std::span(rows[0].data(), 5)), true, true);
    ASSERT_EQ(marks[0], RowMark::HitsOnly);
    const ConcreteDeduction d = deduceAbsentCubes(5, code, rows, marks);
    EXPECT_EQ(absentCubes(d), std::vector<int>{9});
    EXPECT_TRUE(d.markedRow[0]);
}

TEST(Concrete, ReadsRowsUpToTheFirstUnevaluatedOne) {
    const CodeCubes code{1, 2, 3, 4};
    RowGrid rows{};
    rows[0] = {5, 6, 7, 8};     // no cube in the code: all absent
    rows[1] = {1, 3, 9, 10};    // proves nothing
    rows[2] = {1, 11, 12, 4};   // hits only: 11 and 12 absent
    rows[3] = {13, 14, 15, 16}; // not evaluated: nothing after it counts
    rows[4] = {17, 18, 19, 20};
    // Row 3 keeps its unevaluated mark while row 4 gets one that would prove 17 to 20 absent, so
    // reading past the gap would show up in the result.
    auto marks = GameState::unevaluatedRows();
    marks[0] = RowMark::NoCubeInCode;
    marks[1] = RowMark::Evaluated;
    marks[2] = RowMark::HitsOnly;
    marks[4] = RowMark::NoCubeInCode;
    const ConcreteDeduction d = deduceAbsentCubes(4, code, rows, marks);
    EXPECT_EQ(absentCubes(d), (std::vector<int>{5, 6, 7, 8, 11, 12}));
    // Row 1 was evaluated but contributed nothing, so it stays unmarked like the rows from the gap
    // on.
    for (int r = 0; r < maxRows; ++r) EXPECT_EQ(d.markedRow[size_t(r)], r == 0 || r == 2) << r;
}

// Whatever the rows, a cube "Betón" calls absent is never in the code.
TEST(Concrete, NeverBlocksACubeOfTheCode) {
    // The fixed seed repeats the same games on each run, so a failure can be reproduced.
    sys::SeededRandom random(8080);
    for (int game = 0; game < 3000; ++game) {
        const int positions = 2 + random.below(7);
        // Few cubes make repeats and partial matches frequent, in the code as well as in the rows.
        const int cubes = 2 + random.below(8);
        CodeCubes code{};
        for (int i = 0; i < positions; ++i) code[size_t(i)] = 1 + random.below(cubes);
        RowGrid rows{};
        auto marks = GameState::unevaluatedRows();
        for (int r = 0; r < maxRows; ++r) {
            for (int i = 0; i < positions; ++i)
                rows[size_t(r)][size_t(i)] = 1 + random.below(cubes);
            const RowScore s = scoreRow(std::span(code.data(), size_t(positions)),
                                        std::span(rows[size_t(r)].data(), size_t(positions)));
            marks[size_t(r)] = rowMark(s, true, true);
        }
        const ConcreteDeduction d = deduceAbsentCubes(positions, code, rows, marks);
        for (int i = 0; i < positions; ++i) ASSERT_FALSE(d.absent[size_t(code[size_t(i)])]);
    }
}

TEST(QuickStart, ConsecutiveCubesInFullRows) {
    using Rows = std::vector<QuickStartRow>;
    // 19 cubes in rows of 7 give 7 + 7 + 5; the flag is true only for a row that fills all
    // positions.
    EXPECT_EQ(quickStartPlan(7, 19), (Rows{{{1, 2, 3, 4, 5, 6, 7}, true},
                                           {{8, 9, 10, 11, 12, 13, 14}, true},
                                           {{15, 16, 17, 18, 19}, false}}));
    // 14 divides evenly by 7, so no empty row follows.
    EXPECT_EQ(quickStartPlan(7, 14),
              (Rows{{{1, 2, 3, 4, 5, 6, 7}, true}, {{8, 9, 10, 11, 12, 13, 14}, true}}));
    EXPECT_EQ(quickStartPlan(8, 5), (Rows{{{1, 2, 3, 4, 5}, false}}));
    const Rows pairs = quickStartPlan(2, 25);
    // Must stop the test on failure, since the lines below index rows 11 and 12. 25 cubes in pairs
    // make 12 full rows and one single.
    ASSERT_EQ(pairs.size(), 13u);
    EXPECT_EQ(pairs[11], (QuickStartRow{{23, 24}, true}));
    EXPECT_EQ(pairs[12], (QuickStartRow{{25}, false}));
}

} // namespace
