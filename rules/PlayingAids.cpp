// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PlayingAids.h"

namespace {

constexpr size_t at(int i) {
    return static_cast<size_t>(i);
}

} // namespace

ConcreteDeduction deduceAbsentCubes(int positionCount, const CodeCubes& code,
                                    const RowGrid& rowCubes,
                                    const std::array<RowMark, maxRows>& rowMarks) {
    ConcreteDeduction d;
    const auto markAbsent = [&](int cube) {
        // Numbers outside 1..maxCubes, such as the 0 of an empty cell, prove nothing and must not
        // be used as an index.
        if (cube >= 1 && cube <= maxCubes) d.absent[at(cube)] = true;
    };
    for (int r = 0; r < maxRows && rowMarks[at(r)] != RowMark::NotEvaluated; ++r) {
        const CodeCubes& row = rowCubes[at(r)];
        if (rowMarks[at(r)] == RowMark::NoCubeInCode) {
            d.markedRow[at(r)] = true;
            for (int i = 0; i < positionCount; ++i) markAbsent(row[at(i)]);
        } else if (rowMarks[at(r)] == RowMark::HitsOnly) {
            d.markedRow[at(r)] = true;
            for (int i = 0; i < positionCount; ++i) {
                const int cube = row[at(i)];
                // A cube that hits here is in the code.
                if (cube == code[at(i)]) continue;
                bool hitElsewhere = false;
                // Looks for the same cube as a hit at any position. With code 5 1 2 3 and row 5 5
                // 7 8, the second 5 misses its position but the first one hits, so 5 is kept and
                // only 7 and 8 become absent.
                for (int j = 0; j < positionCount; ++j)
                    hitElsewhere =
                        hitElsewhere || (row[at(j)] == code[at(j)] && code[at(j)] == cube);
                if (!hitElsewhere) markAbsent(cube);
            }
        }
    }
    return d;
}

std::vector<QuickStartRow> quickStartPlan(int positionCount, int cubeCount) {
    std::vector<QuickStartRow> plan;
    // The loop below steps by positionCount; a step of 0 would never end.
    if (positionCount < 1) return plan;
    for (int first = 1; first <= cubeCount; first += positionCount) {
        QuickStartRow row;
        for (int cube = first; cube < first + positionCount && cube <= cubeCount; ++cube)
            row.cubes.push_back(cube);
        // With 4 positions and 10 cubes the rows are 1..4 and 5..8, both confirmed, then 9 and 10
        // unconfirmed.
        row.confirmed = static_cast<int>(row.cubes.size()) == positionCount;
        plan.push_back(row);
    }
    return plan;
}
