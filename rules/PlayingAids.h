// SPDX-License-Identifier: GPL-3.0-or-later
// The deductions behind the playing aids that act on many cubes at once:
// "Betón" (block every cube that earlier rows prove absent) and "Rýchly
// štart" (the first rows played with consecutive cubes).
//
// Rows are numbered 1..15 from the bottom and stored at [r - 1]; positions
// are 0-based; cubes are indexed by their number 1..25.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"

#include <array>
#include <vector>

// What "Betón" proves from the row marks.
struct ConcreteDeduction {
    // By cube number: the cube is certainly not in the code. Blocking only
    // ever adds blocks: a cube the player blocked stays blocked.
    std::array<bool, maxCubes + 1> absent{};
    // Rows that prove cubes absent, whose labels "Betón" strikes out where
    // row marking allows it.
    std::array<bool, maxRows> markedRow{};
};

// Reads the evaluated rows from row 1 up to the first row without an
// evaluation:
// - NoCubeInCode (no hit, no displaced cube): every cube of the row is absent;
// - HitsOnly (hits, no displaced cube, hits shown by option A): a cube of the
//   row is absent when it is not the code's cube at its position and not the
//   code's cube at any position where the row has a hit (a cube the row holds
//   as a hit elsewhere is in the code, which only repeated cubes allow).
ConcreteDeduction deduceAbsentCubes(int positionCount, const CodeCubes& code,
                                    const RowGrid& rowCubes,
                                    const std::array<RowMark, maxRows>& rowMarks);

// One row of the quick start: its cubes in placing order (each goes into the
// first free cell), and whether the row is full and confirmed.
struct QuickStartRow {
    std::vector<int> cubes;
    bool confirmed = false;
    bool operator==(const QuickStartRow&) const = default;
};

// The rows "Rýchly štart" plays from row 1: cubes 1..p, p+1..2p, and so on
// (p = positionCount), each full row confirmed; the cubes left over after the
// last full row stay in the next row unconfirmed. Nothing further when the
// cubes fill whole rows exactly. The caller stops early when a row wins or
// the program closes.
std::vector<QuickStartRow> quickStartPlan(int positionCount, int cubeCount);
