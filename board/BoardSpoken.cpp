// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the board (board/BoardView.h): the names the
// model gives each cell, cube and row's markers (rules/SpokenBoard.h), set
// on the panels that show them.
#include "board/BoardView.h"

#include "board/BoardLayout.h"
#include "platform/Accessibility.h"
#include "platform/Panel.h"
#include "rules/GameModel.h"
#include "rules/SpokenBoard.h"

#include <algorithm>

using platform::setSpokenName;

void BoardView::describe(const GameModel& model) {
    if (!rowCells[0]) return; // released: the program is quitting
    if (!platform::screenReaderReading()) return;
    const GameState& s = model.state();
    const int positions = std::clamp(model.config().positionCount, 0, maxPositions);
    for (int i = 0; i < maxPositions; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The cells of the row being edited, or the slots of the Chaos fill;
        // while the code is entered they stand hidden.
        if (!s.enteringCode()) setSpokenName(rowCells[at], spokenEditCell(model, i));
        setSpokenName(secretCells[at], spokenCodeCell(model, i));
        setSpokenName(hitCells[at], spokenCodeCell(model, i));
        // A copy of copy mode stands in the cell being edited.
        setSpokenName(ui_.pnlKP[at + 1], spokenEditCell(model, i));
    }
    for (int row = 1; row <= createdRows; ++row)
        for (int i = 0; i < createdPositions; ++i)
            setSpokenName(rowCopies[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)],
                          spokenPlayedCell(model, row, i));
    for (int k = 1; k <= maxCubes; ++k)
        setSpokenName(ui_.pnlK[static_cast<std::size_t>(k)], spokenPaletteCube(model, k));

    // Each evaluated row's markers, over the place they take.
    const int played = std::clamp(s.playedRows, 0, maxRows);
    for (int row = 1; row <= maxRows; ++row) {
        platform::AccessibleArea* markers = markerAreas[static_cast<std::size_t>(row)];
        if (row > played || positions == 0) {
            markers->hide();
            continue;
        }
        const int right = board::markerX(positions - 1) + board::markerWidth;
        markers->setGeometry(board::markerLeft, board::rowTop(row), right - board::markerLeft,
                             board::markerHeight);
        setSpokenName(markers, spokenMarkers(model, row));
        markers->show();
    }
}
