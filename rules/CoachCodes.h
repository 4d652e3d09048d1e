// SPDX-License-Identifier: GPL-3.0-or-later
// The codes still possible after the evaluated rows of a game: counted
// exactly, drawn uniformly and listed, for every configuration the game
// offers (2..8 positions, 2..25 cubes, cubes once or repeated, with or
// without option A). The coach's other rules (rules/Coach.h) are built on
// these.
//
// Positions are 0-based; a row or code holds its cubes at
// [0, positionCount) and 0 beyond.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "rules/Evaluation.h"
#include "system/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace coach {

// What one evaluated row tells about the code.
struct Clue {
    // The row's cubes 1..cubeCount (distinct with "Kocka len raz").
    CodeCubes cubes{};
    RowScore score;
    // With option A, the positions at which the row hit (bit i = position
    // i), as the result area shows them; 0 and unused without option A.
    unsigned hitPositions = 0;
};

// The positions at which `row` hits `code` (bit i = position i): what option
// A shows of a row.
unsigned hitPositionsOf(const GameConfig& config, const CodeCubes& code, const CodeCubes& row);

// The clue a row gives against a code in this configuration: its score and,
// with option A, its hit positions.
Clue clueOf(const GameConfig& config, const CodeCubes& code, const CodeCubes& row);

// The clues of the rows evaluated so far in a game: rows 1..playedRows of
// the board, with option A's hit positions (the positions at which the
// result area shows a row's own cube).
std::vector<Clue> cluesOfGame(const GameConfig& config, const GameState& state);

// The codes that every clue allows: codes of positionCount cubes 1..cubeCount
// (distinct with "Kocka len raz") that give every clue's row its score and,
// with option A, its hit positions. `fixed` narrows them to the codes that
// hold its nonzero cubes at their positions (a partly entered row).
//
// The codes are counted, not listed (there are up to 25^8 = 1.5 * 10^11).
// Cubes that no row used are one class of interchangeable cubes, and each
// named cube is followed only as far as the clues can tell: how often the
// code holds it up to the most any row holds of it. Two ways count the same
// codes. Cube by cube (the one the coach uses): each named cube in turn
// takes a set of the free positions, the state being the positions taken
// and what each row still needs (cubes in common, hits), memoised; the
// cubes that one row holds once each and no other row are counted as one
// group, over the number of positions they take, and a search of the
// rows' totals without the positions keeps the count off dead ends. It
// counts on the caller's thread. By contents: the counts of the named cubes
// are searched against every row's hits + displaced first, then the
// arrangements of each contents that give every row its exact hits are
// counted position by position, memoised across the contents; large counts
// use up to four threads. The second is strong only where many rows leave
// few contents, and stays as an independent count that tests and the
// benchmark can set beside the first.
enum class CountingMethod { ByCubes, ByContents };

class PossibleCodes {
public:
    PossibleCodes(const GameConfig& config, std::span<const Clue> clues,
                  const CodeCubes& fixed = {}, CountingMethod method = CountingMethod::ByCubes);
    ~PossibleCodes();
    PossibleCodes(PossibleCodes&&) noexcept;
    PossibleCodes& operator=(PossibleCodes&&) noexcept;

    // The exact number of codes still possible.
    std::uint64_t count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // A code drawn uniformly among the possible ones; requires !empty().
    CodeCubes draw(sys::RandomSource& random) const;

    // Every possible code in a fixed order, until `visit` returns false.
    void forEach(const std::function<bool(const CodeCubes&)>& visit) const;

    // Work done: the distinct states counted (for the benchmark).
    std::size_t states() const;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
    std::uint64_t count_ = 0;
};

// A uniform integer in 0..n-1 for n up to 2^62, made of the source's draws.
std::uint64_t drawBelow(sys::RandomSource& random, std::uint64_t n);

} // namespace coach
