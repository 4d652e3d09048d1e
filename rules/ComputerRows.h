// SPDX-License-Identifier: GPL-3.0-or-later
// The rows the computer plays in the openings of Tréning and Chaos games, and
// how many rows a Tréning opening has.
//
// A computer row is a random guess that obeys fixed rules, so that the
// opening helps the player without giving the game away:
// - it never wins;
// - it shows at most positionCount - m hits (m = 1 with two positions, else
//   2);
// - with option A, all rows of one opening together show hits on at most
//   positionCount - 2 different positions (with two positions, none);
// - it never consists of cubes of the code only (hits + displaced =
//   positionCount, see allCubesInCode).
//
// Positions are 0-based in every array here; a row or code holds its cubes
// at [0, positionCount) and 0 beyond.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "rules/Evaluation.h"
#include "system/Services.h"

#include <array>
#include <vector>

// What one opening remembers from row to row: the positions at which its
// rows have already shown a hit. Only option A fills it. Every opening starts
// with a fresh one, and only rows that were played (not those discarded while
// drawing) add to it.
struct OpeningMemory {
    std::array<bool, maxPositions> revealedHitPositions{};
    int revealedCount() const;
};

// A row of the computer with its evaluation against the code.
struct ComputerRow {
    CodeCubes cubes{};
    RowScore score;
    // No row obeying every rule was found within the bound (see
    // generateComputerRow); this one obeys the relaxed rule and may consist of
    // cubes of the code only.
    bool relaxed = false;
};

// At most this many hits in one computer row: positionCount - 1 with two
// positions, else positionCount - 2.
int computerRowHitLimit(int positionCount);

// With option A, the computer's rows of one opening show hits on at most
// this many different positions: positionCount - 2.
int revealedHitLimit(int positionCount);

// The row's hits plus displaced cubes equal positionCount: every cube of the
// row is in the code (evaluated as any row is, against the code).
bool allCubesInCode(const GameConfig& config, const CodeCubes& code, const CodeCubes& row);

// Whole rows drawn under all rules before the relaxed rule takes over.
inline constexpr int computerRowAttempts = 400;

// One row of the computer against `code`. Cubes are 1..cubeCount, distinct
// with "Kocka len raz".
//
// Position by position, a cube is drawn uniformly among the cubes the rules
// allow there: not yet in the row ("Kocka len raz"), and not the code's cube
// when one more hit would pass the row's hit limit or, with option A, would
// reveal a new position once the opening has revealed revealedHitLimit of
// them. (This is the same as drawing any cube and drawing again until it is
// allowed, except that it cannot loop: where no cube is allowed the attempt
// ends at once.) A row whose cubes are all in the code is discarded and drawn
// again.
//
// Some configurations have no row that obeys every rule: with "Kocka len
// raz" and as many cubes as positions every row holds exactly the code's
// cubes; with option A, two positions, two cubes and a code of two different
// cubes the only row without a hit is the code reversed. The attempts are
// therefore bounded: after computerRowAttempts whole rows (at once when
// "Kocka len raz" has as many cubes as positions) the row is drawn under the
// relaxed rule, which drops only the rule against rows of the code's cubes
// alone. It keeps everything that protects the game: the row never wins,
// keeps its hit limit and option A's limit on revealed positions. A row
// without any hit obeys the relaxed rule in every configuration, so when
// drawing fails again (a dead end at the last position) the code's cubes
// shifted by one position ("Kocka len raz") or each code cube's successor
// (cubes may repeat) are played. Both game types thus keep their number of
// computer rows; the row is marked relaxed.
//
// Requires 2..8 positions and 2..25 cubes, and with "Kocka len raz" a code of
// distinct cubes and at least as many cubes as positions. `memory` is the
// opening's; the row's new hit positions are added to it under option A.
ComputerRow generateComputerRow(const GameConfig& config, const CodeCubes& code,
                                OpeningMemory& memory, sys::RandomSource& random);

// The computer's rows of a whole opening: `rowCount` rows with one fresh
// opening memory, in the order they are played.
std::vector<ComputerRow> computerOpeningRows(const GameConfig& config, const CodeCubes& code,
                                             int rowCount, sys::RandomSource& random);

// The number of rows the computer plays in a Tréning opening, 11..14: 14
// when `difficulty` is 10 or less (0 for a game that is not standard), else
// 13; then 14 with option A, one less without it; one less again with 8
// positions, more than 11 cubes and "Kocka viackrát". The player keeps the
// rows up to 15.
int trainingComputerRows(const GameConfig& config, int difficulty);
