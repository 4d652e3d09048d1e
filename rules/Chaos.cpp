// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Chaos.h"

#include "rules/Evaluation.h"

#include <algorithm>

namespace {

constexpr size_t at(int i) {
    return static_cast<size_t>(i);
}

// Counts the 1 entries first and the -1 entries second, ignoring other values. The order must
// agree with scoreRow, whose result checkChaosFill compares with this one.
RowScore storedScore(const CodeCubes& pegs) {
    return {static_cast<int>(std::count(pegs.begin(), pegs.end(), 1)),
            static_cast<int>(std::count(pegs.begin(), pegs.end(), -1))};
}

} // namespace

// The position test comes first, so the cube count matters only below 7 positions: 6 positions
// with 18 cubes give 5, with 19 cubes 6.
int chaosCellCount(const GameConfig& config) {
    if (config.positionCount >= 7) return 5;
    if (config.cubeCount <= 9) return 4;
    if (config.cubeCount <= 18) return 5;
    return 6;
}

int chaosColumnCount(const GameConfig& config) {
    if (config.positionCount <= 4) return 1;
    if (config.positionCount <= 6) return 2;
    return 3;
}

ChaosPlaces chooseChaosPlaces(const GameConfig& config, sys::RandomSource& random) {
    ChaosPlaces places;
    const int u = chaosCellCount(config);
    const int v = chaosColumnCount(config);
    places.cellCount = u;
    places.columnCount = v;

    // The rows are split into u consecutive groups, the first `longer` of them one row bigger. 15
    // rows in 4 groups would give sizes 4, 4, 4 and 3.
    const int q = maxRows / u;
    const int longer = maxRows % u;
    int first = 0; // index of the group's bottom row
    for (int group = 0; group < u; ++group) {
        const int size = q + (group < longer ? 1 : 0);
        // One row is drawn per group, which spreads the hidden cells over the grid and puts at
        // most one in a row.
        const int row = first + random.below(size);
        places.hiddenCell[at(row)] = random.below(config.positionCount);
        first += size;
    }

    // v is at most 3 on 7 or more positions and at most 2 on 5 or more, so
    // a position far enough from the others always remains.
    for (int picked = 0; picked < v; ++picked) {
        std::array<int, maxPositions> allowed{};
        int count = 0;
        for (int p = 0; p < config.positionCount; ++p) {
            bool nearPicked = false;
            // Looks at p and both neighbours, so no position is picked twice and no two picks
            // touch. With 7 positions, picking 1 leaves 3 to 6; picking 5 next leaves only 3.
            for (int d = -1; d <= 1; ++d) {
                const int n = p + d;
                if (n >= 0 && n < config.positionCount && places.hiddenColumn[at(n)])
                    nearPicked = true;
            }
            if (!nearPicked) allowed[at(count++)] = p;
        }
        if (count == 0) break;
        places.hiddenColumn[at(allowed[at(random.below(count))])] = true;
    }
    return places;
}

// The order is a contract: row cells from the bottom row up, then code positions from the left.
// checkChaosFill matches fill[s] to slot s by index alone.
std::vector<ChaosSlot> chaosSlots(const ChaosPlaces& places) {
    std::vector<ChaosSlot> inputs;
    for (int r = 0; r < maxRows; ++r) {
        if (places.hiddenCell[at(r)] >= 0)
            inputs.push_back({ChaosSlot::Kind::RowCell, r + 1, places.hiddenCell[at(r)]});
    }
    for (int p = 0; p < maxPositions; ++p) {
        if (places.hiddenColumn[at(p)]) inputs.push_back({ChaosSlot::Kind::CodePosition, 0, p});
    }
    return inputs;
}

ChaosVerdict checkChaosFill(const GameConfig& config, const CodeCubes& code,
                            const RowGrid& rowCubes, const RowGrid& rowPegs,
                            const ChaosPlaces& places, std::span<const int> fill) {
    ChaosVerdict verdict;
    const std::vector<ChaosSlot> inputs = chaosSlots(places);
    // Guards the indexing of fill and of the per-slot marks below; a fill of the wrong length gets
    // the verdict back unmarked.
    if (fill.size() != inputs.size() || inputs.size() > at(maxChaosSlots)) return verdict;

    const int positions = config.positionCount;
    // The rows and the code as the fill makes them.
    RowGrid rows = rowCubes;
    CodeCubes candidate = code;
    bool failed = false;
    for (size_t s = 0; s < inputs.size(); ++s) {
        const ChaosSlot& slot = inputs[s];
        // The loop goes on after a bad value, so every slot out of range is marked, not just the
        // first.
        if (fill[s] < 1 || fill[s] > config.cubeCount) {
            verdict.redSlot[s] = true;
            failed = true;
        }
        if (slot.kind == ChaosSlot::Kind::RowCell)
            rows[at(slot.row - 1)][at(slot.position)] = fill[s];
        else
            candidate[at(slot.position)] = fill[s];
    }

    // Runs after all slots are written, so filled slots are also compared with each other: two
    // code positions both filled with 3 are both marked.
    if (config.cubeOnce) {
        for (size_t s = 0; s < inputs.size(); ++s) {
            const ChaosSlot& slot = inputs[s];
            const CodeCubes& line =
                slot.kind == ChaosSlot::Kind::RowCell ? rows[at(slot.row - 1)] : candidate;
            bool repeated = false;
            for (int p = 0; p < positions; ++p)
                repeated = repeated || (p != slot.position && line[at(p)] == fill[s]);
            if (!repeated) continue;
            failed = true;
            if (slot.kind == ChaosSlot::Kind::RowCell)
                verdict.redSlot[s] = true;
            else
                verdict.redFrame[s] = true;
        }
    }
    // Scoring needs a valid fill, so row labels are marked only when no slot is.
    if (failed) return verdict;

    const std::span<const int> codeView(candidate.data(), at(positions));
    // Rows without a hidden cell are scored too, because a wrong code position can show up in any
    // of them.
    for (int r = 0; r < maxRows; ++r) {
        const std::span<const int> rowView(rows[at(r)].data(), at(positions));
        if (scoreRow(codeView, rowView) != storedScore(rowPegs[at(r)])) {
            verdict.redRowLabel[at(r)] = true;
            failed = true;
        }
    }
    verdict.won = !failed;
    return verdict;
}
