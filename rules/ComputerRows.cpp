// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ComputerRows.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

// The span points into `cubes` and must not outlive it; it cuts off the zeros stored beyond
// `positionCount`.
std::span<const int> firstPositions(const CodeCubes& cubes, int positionCount) {
    return std::span<const int>(cubes.data(), static_cast<size_t>(positionCount));
}

// A row drawn position by position under the per-position rules, with the
// revealed positions it leaves behind; empty at a dead end (no cube allowed
// at some position).
struct DrawnRow {
    CodeCubes cubes{};
    OpeningMemory memory;
};

// Works on a copy of `memory`, so a row that is later discarded leaves no trace; the caller takes
// over `drawn.memory` only for the row it plays.
std::optional<DrawnRow> drawRow(const GameConfig& config, const CodeCubes& code,
                                const OpeningMemory& memory, sys::RandomSource& random) {
    const int positions = config.positionCount;
    const int hitLimit = computerRowHitLimit(positions);
    const int revealLimit = revealedHitLimit(positions);
    DrawnRow drawn{{}, memory};
    int revealed = memory.revealedCount();
    int hits = 0;
    std::array<int, maxCubes> allowed{};
    for (int i = 0; i < positions; ++i) {
        int count = 0;
        for (int c = 1; c <= config.cubeCount; ++c) {
            // Only the cells before `i` are filled, so the search for a repeated cube stops there.
            const auto end = drawn.cubes.begin() + i;
            if (config.cubeOnce && std::find(drawn.cubes.begin(), end, c) != end) continue;
            // The code's cube is the only one that can make a hit here. A position that is already
            // revealed costs nothing more under option A, so there only the row's hit limit
            // applies. With 5 positions both limits are 3.
            if (c == code[static_cast<size_t>(i)]) {
                if (hits + 1 > hitLimit) continue;
                if (config.revealHits &&
                    !drawn.memory.revealedHitPositions[static_cast<size_t>(i)] &&
                    revealed >= revealLimit)
                    continue;
            }
            allowed[static_cast<size_t>(count++)] = c;
        }
        // Happens with distinct cubes when the last one left is the code's cube and a limit
        // forbids it. Leaving here also keeps `random.below` from being called with 0.
        if (count == 0) return std::nullopt;
        const int c = allowed[static_cast<size_t>(random.below(count))];
        drawn.cubes[static_cast<size_t>(i)] = c;
        if (c == code[static_cast<size_t>(i)]) {
            ++hits;
            bool& shown = drawn.memory.revealedHitPositions[static_cast<size_t>(i)];
            if (config.revealHits && !shown) {
                shown = true;
                ++revealed;
            }
        }
    }
    return drawn;
}

// A row without any hit, which obeys the relaxed rule in every
// configuration: the code's cubes shifted by one position when cubes are
// distinct (the code has distinct cubes, so none returns to its position),
// otherwise at each position the cube after the code's cube.
CodeCubes rowWithoutHits(const GameConfig& config, const CodeCubes& code) {
    // With distinct cubes the code 3 1 2 gives 1 2 3. Otherwise, with 6 cubes, 2 becomes 3 and 6
    // wraps to 1, since 6 % 6 + 1 = 1; this needs at least 2 cubes, or the successor would be the
    // cube itself.
    const int positions = config.positionCount;
    CodeCubes row{};
    for (int i = 0; i < positions; ++i) {
        const auto at = static_cast<size_t>(i);
        row[at] = config.cubeOnce ? code[static_cast<size_t>((i + 1) % positions)]
                                  : code[at] % config.cubeCount + 1;
    }
    return row;
}

} // namespace

int OpeningMemory::revealedCount() const {
    return static_cast<int>(
        std::count(revealedHitPositions.begin(), revealedHitPositions.end(), true));
}

// The limit stays below `positionCount`, which is what keeps a drawn row from winning: 1 of 2, 1
// of 3, 6 of 8.
int computerRowHitLimit(int positionCount) {
    return positionCount - (positionCount == 2 ? 1 : 2);
}

// With two positions this is 0, stricter than the row's own limit of 1, so under option A no hit
// can be drawn at all.
int revealedHitLimit(int positionCount) {
    return positionCount - 2;
}

// Repeated cubes count only as often as the code holds them: for the code 1 1 2 the row 1 2 2
// scores 2 hits and 0 displaced, 2 of 3, and so passes as a row not made of the code's cubes.
bool allCubesInCode(const GameConfig& config, const CodeCubes& code, const CodeCubes& row) {
    const RowScore s = scoreRow(firstPositions(code, config.positionCount),
                                firstPositions(row, config.positionCount));
    return s.hits + s.displaced == config.positionCount;
}

ComputerRow generateComputerRow(const GameConfig& config, const CodeCubes& code,
                                OpeningMemory& memory, sys::RandomSource& random) {
    const auto finish = [&](const CodeCubes& cubes, bool relaxed) {
        ComputerRow row{cubes, {}, relaxed};
        row.score = scoreRow(firstPositions(code, config.positionCount),
                             firstPositions(cubes, config.positionCount));
        return row;
    };

    // With distinct cubes and no cube outside the code, every row holds
    // exactly the code's cubes: no attempt can succeed.
    const bool onlyCodeCubes = config.cubeOnce && config.cubeCount == config.positionCount;
    if (!onlyCodeCubes) {
        for (int attempt = 0; attempt < computerRowAttempts; ++attempt) {
            std::optional<DrawnRow> drawn = drawRow(config, code, memory, random);
            // Both failures leave `memory` as it was, so every attempt starts from the same
            // revealed positions.
            if (!drawn || allCubesInCode(config, code, drawn->cubes)) continue;
            memory = drawn->memory;
            return finish(drawn->cubes, false);
        }
    }
    // Here only a dead end causes another attempt; the first complete row is played.
    for (int attempt = 0; attempt < computerRowAttempts; ++attempt) {
        std::optional<DrawnRow> drawn = drawRow(config, code, memory, random);
        if (!drawn) continue;
        memory = drawn->memory;
        return finish(drawn->cubes, true);
    }
    // `memory` needs no update, because this row has no hit to reveal.
    return finish(rowWithoutHits(config, code), true);
}

std::vector<ComputerRow> computerOpeningRows(const GameConfig& config, const CodeCubes& code,
                                             int rowCount, sys::RandomSource& random) {
    std::vector<ComputerRow> rows;
    // A negative `rowCount` would turn into a huge size; it is treated as 0 and gives no rows.
    rows.reserve(static_cast<size_t>(std::max(rowCount, 0)));
    OpeningMemory memory;
    for (int k = 0; k < rowCount; ++k)
        rows.push_back(generateComputerRow(config, code, memory, random));
    return rows;
}

// With option A the result is 14 before the last step, whatever the difficulty. Without it,
// difficulty 12 gives 13 - 1 = 12, and 11 with 8 positions, 12 cubes and repeats allowed.
int trainingComputerRows(const GameConfig& config, int difficulty) {
    int n = difficulty <= 10 ? 14 : 13;
    if (config.revealHits)
        n = 14;
    else
        n -= 1;
    if (config.positionCount == 8 && config.cubeCount > 11 && !config.cubeOnce) n -= 1;
    return n;
}
