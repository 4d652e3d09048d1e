// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden places of a Chaos game and the check of the player's fill.
//
// The computer plays all 15 rows; one cell in each of u groups of rows and v
// positions of the code stay hidden. In the second phase the player fills
// u + v input slots and one "OK" decides: the fill wins when every row,
// with its hidden cell taken from the fill, evaluates against the code, with
// its hidden positions taken from the fill, exactly as it did.
//
// Rows are numbered 1..15 from the bottom and stored at [r - 1]; positions
// are 0-based.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "system/Services.h"

#include <array>
#include <span>
#include <vector>

// The input slots of the second phase stand in the current row's cells: u + v
// is at most 6 + 2 (up to 6 positions) or 5 + 3 (7 or 8 positions).
inline constexpr int maxChaosSlots = maxPositions;

// u: hidden row cells. 4 with 2..9 cubes, 5 with 10..18, 6 with 19..25; 5
// whatever the cubes with 7 or 8 positions.
int chaosCellCount(const GameConfig& config);
// v: hidden positions of the code. 1 with 2..4 positions, 2 with 5..6, 3 with
// 7..8.
int chaosColumnCount(const GameConfig& config);

struct ChaosPlaces {
    int cellCount = 0;   // u
    int columnCount = 0; // v
    // Per row: the position of its hidden cell, or -1. At most one per row.
    std::array<int, maxRows> hiddenCell;
    // Per position: the code's cube there stays hidden.
    std::array<bool, maxPositions> hiddenColumn{};

    ChaosPlaces() { hiddenCell.fill(-1); }
};

// Chooses the hidden places. The 15 rows, bottom first, form u groups of
// consecutive rows, the first 15 mod u of them one row longer; in each group
// one row and in it one position are drawn. Then v positions of the code are
// drawn, no two the same or next to each other (each drawn uniformly among
// the positions still allowed, so it cannot loop).
ChaosPlaces chooseChaosPlaces(const GameConfig& config, sys::RandomSource& random);

// One input slot of the second phase: over the hidden cell of a row, or over
// a hidden position of the result area.
struct ChaosSlot {
    enum class Kind { RowCell, CodePosition };
    Kind kind = Kind::RowCell;
    int row = 0;      // 1..15 for a row cell; 0 for a code position
    int position = 0; // 0-based position in the row or the code
    bool operator==(const ChaosSlot&) const = default;
};

// The slots in input order: first the hidden row cells from the bottom row
// up, then the hidden code positions from left to right.
std::vector<ChaosSlot> chaosSlots(const ChaosPlaces& places);

// What the final check found, for the window to draw. Slots are indexed in
// the order of chaosSlots.
struct ChaosVerdict {
    // The slot's cube is not a cube in play, or, with "Kocka len raz", a row
    // cell's cube equals another cube of its row: the slot turns red.
    std::array<bool, maxChaosSlots> redSlot{};
    // With "Kocka len raz", a code slot's cube also stands at another position
    // of the candidate code: the slot's frame turns red.
    std::array<bool, maxChaosSlots> redFrame{};
    // Per row: the row evaluates differently with the fill; its number label
    // turns red. Only checked when no slot failed.
    std::array<bool, maxRows> redRowLabel{};
    bool won = false;
};

// Checks a fill of the second phase: `fill` holds one cube per slot of
// chaosSlots(places). `rowCubes` and `rowPegs` are the 15 played rows with
// their markers (1 per hit, -1 per displaced cube); `code` is the secret code,
// whose hidden positions the fill replaces. The fill wins when nothing fails,
// whether or not it equals the hidden cubes. A fill of the wrong length wins
// nothing and marks nothing.
ChaosVerdict checkChaosFill(const GameConfig& config, const CodeCubes& code,
                            const RowGrid& rowCubes, const RowGrid& rowPegs,
                            const ChaosPlaces& places, std::span<const int> fill);
