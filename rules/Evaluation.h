// SPDX-License-Identifier: GPL-3.0-or-later
// The pure rules of a game: drawing the cube numbers and the secret code,
// counting hits and displaced cubes of a row, the row mark, and the points a
// row or a removed cube costs.
#pragma once

#include "game/GameState.h"
#include "system/Services.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

struct RowScore {
    int hits = 0;      // cubes on their right position
    int displaced = 0; // further cubes that are in the code elsewhere
    bool operator==(const RowScore&) const = default;
};

// Compares a row with the code position by position (both of the same length;
// 0 in the row is an empty position). Each cube of the code is matched at most
// once: first the hits, then, for the other positions in turn, the first code
// cube not yet matched.
RowScore scoreRow(std::span<const int> code, std::span<const int> row);

// The mark of an evaluated row: NoCubeInCode when none of its cubes is in
// the code, HitsOnly when it has hits but no displaced cube and option A
// shows the hits; such marks exist only with option B. Otherwise Evaluated.
RowMark rowMark(RowScore score, bool cubeBlocking, bool revealHits);

// Points a confirmed row costs; nextRow is the number of the row that follows
// it (rows 1..3 cost 300, 4..8 cost 200, 9..14 cost 100).
int rowPenalty(int nextRow);

// Points it costs to take a cube back out of row `row` (4 in rows 1..4, 3 in
// rows 5..9, 2 from row 10 on).
int removalPenalty(int row);

// Points a cancelled row costs in row `row` (60 in rows 1..4, 40 in rows
// 5..9, 20 from row 10 on).
int cancelPenalty(int row);

// The numbers the cubes 1..cubeCount carry (index = cube number). Without
// option N they run from 1, or from 0 with numbersFromZero; with N they are
// distinct random numbers 1..999 (0..998 from zero).
CubeLabels drawCubeNumbers(const GameConfig& config, sys::RandomSource& random);

// A secret code of positionCount cubes 1..cubeCount, distinct with cubeOnce.
// No code of distinct cubes exists with fewer cubes than positions: then the
// answer is empty.
std::optional<std::vector<int>> drawSecretCode(const GameConfig& config, sys::RandomSource& random);
