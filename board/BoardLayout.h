// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed geometry of the board: where the cells of the result area and of
// every row stand, where the evaluation markers go, and the two home places of
// each palette cube. All values are pixels in the main window's client area.
#pragma once

#include "game/GameState.h"

#include <QRect>

namespace board {

constexpr int cellLeft = 62;   // left edge of position 0
constexpr int cellStep = 44;   // between positions
constexpr int secretTop = 13;  // top of the result-area cells
constexpr int rowOneTop = 452; // top of row 1
constexpr int rowStep = 28;    // rows grow upwards
constexpr int cellWidth = 40;
constexpr int cellHeight = 22;
constexpr int markerLeft = 434; // first evaluation marker
constexpr int markerStep = 12;
constexpr int markerWidth = 9;
constexpr int markerHeight = 22;

constexpr int cellX(int position) {
    return cellLeft + cellStep * position;
}
constexpr int rowTop(int row) {
    return rowOneTop - rowStep * (row - 1);
}
constexpr int markerX(int k) {
    return markerLeft + markerStep * k;
}

// Normal home of palette cube n (1..25): a 5-column grid.
constexpr QRect cubeHome(int n) {
    return QRect(549 + 44 * ((n - 1) % 5), 339 + 28 * ((n - 1) / 5), cellWidth, cellHeight);
}
// Home of a blocked cube: the normal place shrunk by 10 pixels on each side
// horizontally and 5 vertically, so the small cube stays centred.
constexpr QRect cubeBlockedHome(int n) {
    return QRect(559 + 44 * ((n - 1) % 5), 344 + 28 * ((n - 1) / 5), 20, 12);
}

} // namespace board
