// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameState.h"

#include <algorithm>

int GameState::blockedCount() const {
    // Entry 0 belongs to no cube, so the count starts at cube 1.
    return static_cast<int>(std::count(blocked.begin() + 1, blocked.end(), true));
}

int GameState::cellOf(int cube) const {
    const CodeCubes& cells = editCells();
    // Asking for cube 0 finds the first empty cell within rowLength.
    for (int i = 0; i < rowLength && i < maxPositions; ++i)
        if (cells[static_cast<size_t>(i)] == cube) return i;
    return -1;
}
