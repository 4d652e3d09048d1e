// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameState.h"

#include <algorithm>

// Answers are computed afresh from the state's arrays; counting blocked cubes starts at entry 1,
// since no cube has number 0.
int GameState::blockedCount() const {
    return static_cast<int>(std::count(blocked.begin() + 1, blocked.end(), true));
}

// Clamping rowLength keeps the scan inside the array's eight cells.
int GameState::placedCount() const {
    const CodeCubes& cells = editCells();
    const auto end = cells.begin() + std::clamp(rowLength, 0, maxPositions);
    return static_cast<int>(std::count_if(cells.begin(), end, [](int cube) { return cube != 0; }));
}

// Of equal cubes the leftmost is found, as an index from 0; asking for cube 0 gives the first
// empty cell.
int GameState::cellOf(int cube) const {
    const CodeCubes& cells = editCells();
    for (int i = 0; i < rowLength && i < maxPositions; ++i)
        if (cells[static_cast<size_t>(i)] == cube) return i;
    return -1;
}
