// The board as the player sees it: the run-time panels of the result area,
// the current row, the frozen evaluated rows and their markers, the row
// numbers, the one rule by which a cube is drawn, the palette's two home
// places (normal and blocked) and the covers laid over areas while they are
// rebuilt. Positions come from board/BoardLayout.h.
//
// Stacking: every run-time panel is a child of the client area made after
// the design panels, so it lies above pnlVysledok, pnlPrac, pnlHodnotenie,
// pnlCisla and pnlKocky. A cover that is shown stays in front of everything
// these routines raise or create; clearBoard puts the board, the evaluation
// column and the result area back in front of cells left over from a larger
// configuration.
#pragma once

#include <QColor>

class Tfrm_Dorvanta;

namespace platform {
class Panel;
}

// Start-up construction: the 15 row labels, the eight cells of each of the
// result area, the current row, the hit cubes and the Chaos frames; the board
// arrays of the game state cleared; the legend colours; the frozen-row
// counters 0 and pnlK_1 the active cube; the result area laid out for a code
// to be entered; the time placeholder; the second player's texts and the
// loaded-game flag cleared. Panels of an earlier call are freed first.
void buildBoard(Tfrm_Dorvanta& w);

// The result-area cells of the positions in play at their places, visible;
// mode 1 = code hidden (#B8B8B8), any other mode = cells to be filled (button
// face). Cells beyond positionCount are left alone.
void layoutSecretCells(Tfrm_Dorvanta& w, int mode);

// Row 1..15: the current row's cells at that row's height and its label
// marked as reached (in Chaos row 15 the cells stay where they are). Row 0:
// the cells hidden and label 1 back to unreached. Either way no cube is
// placed afterwards.
void layoutCurrentRow(Tfrm_Dorvanta& w, int row);

// Colour of coloured cube 1..25; an invalid colour for any other number.
QColor cubeColour(int cube);

// Draws cube 1..25 on a panel by its label: a coloured cube (label 1000 or
// more) has no caption and its own colour, a numbered cube shows its number
// on the button face. Any other cube number leaves an empty button face.
void cubeFace(Tfrm_Dorvanta& w, platform::Panel* panel, int cube);

// Every palette cube 1..25 drawn by cubeFace from the current labels.
void applyCubeFaces(Tfrm_Dorvanta& w);

// All palette cubes back to their homes (blocked ones to the blocked home),
// then cubes 1..cubeCount shown unless the computer is still playing the
// Tréning or Chaos opening rows. Enabled states are kept.
void resetPalette(Tfrm_Dorvanta& w);

// Mode 1: a blocked cube is unblocked at its normal home. Mode 2: the cube
// returns to the home of its state. Mode 3: a blocked cube is unblocked where
// it stands. Mode 4: the cube is blocked at its blocked home. A cube is
// blocked exactly when its bevel width is 1.
void placePaletteCube(Tfrm_Dorvanta& w, platform::Panel* panel, int cube, int mode);

// Mode 1 for all 25 palette cubes, then btnBloky disabled; the caller resets
// blockedCount.
void unblockAllCubes(Tfrm_Dorvanta& w);

// which 0 or 1 disables the 25 palette cubes, which 0 or 2 the eight
// placed-cube copies.
void disablePalette(Tfrm_Dorvanta& w, int which);

// Enabled state of the 25 palette cubes.
void enablePaletteCubes(Tfrm_Dorvanta& w, bool on);

// which 0 = all five covers, 1..5 = pnlKryt1..pnlKryt5. show brings the
// cover(s) in front of everything and makes them visible; otherwise hidden.
void coverAreas(Tfrm_Dorvanta& w, int which, bool show);

// Creates the frozen cube copy and the marker of each position in play for
// evaluated row 1..15, hidden; the counters record what now exists.
void prepareRowPanels(Tfrm_Dorvanta& w, int row);

// Teardown before a new game or a reset: frozen rows destroyed under the
// covers, clock stopped, row 1 current, stacking restored and the row labels
// back to unreached.
void clearBoard(Tfrm_Dorvanta& w);

// The markers of evaluated row 1..15: first one black per hit, then one white
// per displaced cube, the rest hidden; rowPegs of the row records 1, -1, 0.
void showRowMarkers(Tfrm_Dorvanta& w, int row, int hits, int displaced);

// The frozen copies of evaluated row 1..15 at the row's place, each drawn
// with the cube played there and shown; positions without a cube stay hidden.
void showFrozenRow(Tfrm_Dorvanta& w, int row);

// A cube shown in the result area at position 0..7, over the cell there.
void showHitCube(Tfrm_Dorvanta& w, int position, int cube);

// Frees the row labels, the cells of the four run-time kinds and every frozen
// panel; both frozen-row counters 0. Run when the program quits.
void releaseBoardPanels(Tfrm_Dorvanta& w);
