// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse protocol of the palette and the cells being edited: a cube is
// dragged from the palette into a cell, between cells or back to the palette,
// a double click puts a palette cube into the first free cell or takes a
// placed cube back, and the block gesture blocks or unblocks a palette cube.
// Each gesture becomes one operation of the game model; the panels are then
// drawn again from the state. Only the drag itself, a panel following the
// mouse, is the protocol's own.
#pragma once

#include "board/MainWidgets.h"
#include "rules/GameModel.h"

#include <QPoint>
#include <Qt>

#include <functional>

class BoardView;

namespace platform {
class Panel;
}

class RowEditor {
public:
    // `edited` runs after every gesture that changed the game, with what the
    // operation did; the window then draws the palette and its commands.
    RowEditor(GameModel& model, BoardView& board, const MainWidgets& ui,
              std::function<void(const EditResult&)> edited);

    // The shared mouse events of the 25 palette cubes and the 8 placed copies.
    void mouseDown(platform::Panel* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                   QPoint pos);
    void mouseMove(platform::Panel* sender, QPoint pos);
    void mouseUp(platform::Panel* sender);
    void doubleClick(platform::Panel* sender);

    // A drag in progress ends without a drop: the cube stands where the state
    // says it stands.
    void abortDrag();
    bool dragging() const { return drag_.active; }

    // While set, presses are ignored and the next release is swallowed: set
    // by a double click and while the computer plays its rows.
    bool ignoreMouse = false;

private:
    // The cube a panel shows, 0 for none: a palette cube is its own number,
    // a copy shows the cube of its cell.
    int cubeOf(const platform::Panel* panel) const;
    // The cell a panel stands in, -1 for a panel in the palette.
    int cellOf(const platform::Panel* panel) const;
    bool isCopy(const platform::Panel* panel) const;
    void pickUp(platform::Panel* panel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                QPoint pos);
    void drop(platform::Panel* panel);
    void toggleInRow(platform::Panel* panel);
    void finish(const EditResult& result);

    struct DragState {
        bool active = false;
        platform::Panel* panel = nullptr; // the panel of the last press
        QPoint origin;                    // its place when the button went down
        QPoint grab;                      // the mouse inside it at the press
        int sourceCell = -1;              // the cell a placed cube was picked up from
    };

    GameModel& model_;
    BoardView& board_;
    const MainWidgets& ui_;
    std::function<void(const EditResult&)> edited_;
    DragState drag_;
};
