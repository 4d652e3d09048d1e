// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the player sees it, drawn from the game model: the result
// area, the current row, the frozen evaluated rows with their markers, the
// row numbers and the palette with its placed cubes. The view owns the panels
// made at run time and draws on the design panels of the main window; it
// keeps no fact of the game: a palette cube looks blocked (bevel width 1, its
// small place) because the state says it is blocked.
//
// Stacking: every run-time panel is a child of the client area made after
// the design panels (the frozen rows' on a layer of their own that is), so
// it lies above pnlVysledok, pnlPrac, pnlHodnotenie, pnlCisla and pnlKocky. The best-scores list and the information panel,
// when shown, stay in front of everything the view raises or creates, and a
// cover that is shown in front of them.
#pragma once

#include "board/MainWidgets.h"
#include "game/GameState.h"

#include <QColor>
#include <QRect>

#include <array>

class GameModel;

namespace platform {
class AccessibleArea;
class Announcer;
class Panel;
} // namespace platform

// The five covers laid over areas of the window while they are rebuilt.
enum class Cover {
    Board = 1,            // pnlKryt1 over the board inside pnlPrac
    ResultArea = 2,       // pnlKryt2
    EvaluationColumn = 3, // pnlKryt3
    RowNumbers = 4,       // pnlKryt4
    Palette = 5,          // pnlKryt5
};

// Colour of coloured cube 1..25; an invalid colour for any other number.
QColor cubeColour(int cube);

class BoardView {
public:
    explicit BoardView(const MainWidgets& ui);
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // Start-up: the 15 row labels, the eight cells of each of the result
    // area, the current row, the hit cubes and the Chaos frames; the legend
    // colours. Panels of an earlier call are freed first.
    void build();
    // Frees every panel made at run time; run when the program quits.
    void release();

    // Everything below at once.
    void draw(const GameModel& model, bool paletteEnabled);
    void drawResultArea(const GameModel& model);
    void drawCurrentRow(const GameModel& model);
    void drawFrozenRows(const GameModel& model);
    void drawRowLabels(const GameModel& model);
    // What a row the computer (or a quick start) has just played changes on
    // the board: that row frozen with its markers, the row numbers and the
    // cells of the next row. The rest is drawn by draw() once the loop of
    // rows is over.
    void drawPlayedRow(const GameModel& model);
    // The palette cubes, and the cubes standing in the cells being edited:
    // in move mode the palette cube itself, otherwise its copy pnlKP_n.
    void drawPalette(const GameModel& model, bool enabled);

    // Draws cube 1..25 on a panel by its label: a coloured cube (label 1000
    // or more) has no caption and its own colour, a numbered cube shows its
    // number on the button face. Any other cube leaves an empty button face.
    void cubeFace(platform::Panel* panel, const CubeLabels& labels, int cube) const;

    // Shows (in front of everything) or hides one cover, or all five.
    void cover(Cover which, bool show);
    void coverAll(bool show);

    // The place of cell i of the cells being edited, from the board's
    // layout: the current row during a game, the result area while the code
    // is entered, the input slot i during the Chaos fill.
    QRect editCellRect(const GameModel& model, int i) const;

    // --- what a screen reader reads (board/BoardSpoken.cpp) ------------------
    // The accessible name of every cell, cube and evaluated row's markers,
    // as the model has them (rules/SpokenBoard.h); run by every drawing.
    void describe(const GameModel& model);
    // Tells what just happened on the board: an evaluated row, the end of a
    // game (platform::Announcer).
    platform::Announcer* announcer = nullptr;
    // Over the markers of each evaluated row, index 1..15: "Riadok 3:
    // zásahy 2, mimo 1".
    std::array<platform::AccessibleArea*, maxRows + 1> markerAreas{};

    // --- the panels made at run time -----------------------------------------
    std::array<platform::Panel*, maxRows + 1> rowLabels{}; // index 1..15
    std::array<platform::Panel*, maxPositions> secretCells{};
    std::array<platform::Panel*, maxPositions> rowCells{};
    std::array<platform::Panel*, maxPositions> hitCells{};
    std::array<platform::Panel*, maxPositions> chaosFrames{};
    // Frozen pictures and markers of the evaluated rows: [row 1..15][position].
    std::array<std::array<platform::Panel*, maxPositions>, maxRows + 1> rowCopies{};
    std::array<std::array<platform::Panel*, maxPositions>, maxRows + 1> rowMarkers{};
    // The layer of each row's frozen panels (their parent): a widget over
    // the row's band of the client area that takes the mouse only on the
    // panels shown.
    std::array<QWidget*, maxRows + 1> rowLayers{};
    int createdPositions = 0; // positions of the rows whose frozen panels exist
    int createdRows = 0;      // number of rows whose frozen panels exist
    // The coloured cubes of the palette show the numbers they are typed by
    // (Shift held, board/KeyEditing.h).
    bool cubeNumbersShown = false;

private:
    // The input slots of the Chaos second phase over the hidden cells and
    // code positions, each in its frame.
    void drawChaosSlots(const GameModel& model);
    void destroyFrozenRows();
    void makeFrozenRow(int row, int positions);
    // The frozen panels of exactly the played rows, at the positions in play.
    void keepFrozenRows(const GameModel& model);
    void drawFrozenRow(const GameModel& model, int row);
    // The layer of a row shown where its panels are, hidden without any.
    void showFrozenLayer(int row);
    // The band of the client area that a frozen row's panels take.
    static QRect frozenRowBand(int row, int positions);
    // The best-scores list, the information text and the five covers, in
    // the order they stand in front of the board when shown.
    std::array<QWidget*, 7> overlays() const;
    bool overlaysInFront() const;
    void keepOverlaysInFront();
    // Puts a new panel under the overlays shown, where keepOverlaysInFront
    // would leave it.
    void stackUnderOverlays(QWidget* panel) const;

    const MainWidgets& ui_;
};
