// Editing the current row with the mouse: dragging cubes from the palette into
// the cells, between cells and back, double clicks, blocking palette cubes,
// and the command states that follow from the number of placed cubes. While a
// second player enters the code, the same gestures fill the result area.
#pragma once

#include <Qt>

class QPoint;
class Tfrm_Dorvanta;

namespace platform {
class Panel;
}

// The shared mouse events of the 25 palette cubes and the 8 placed copies.
void pnlKockaMouseDown(Tfrm_Dorvanta& w, platform::Panel* sender, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, QPoint pos);
void pnlKockaMouseMove(Tfrm_Dorvanta& w, platform::Panel* sender, QPoint pos);
void pnlKockaMouseUp(Tfrm_Dorvanta& w, platform::Panel* sender);
void pnlKockaDblClick(Tfrm_Dorvanta& w, platform::Panel* sender);

void pickUpCube(Tfrm_Dorvanta& w, platform::Panel* panel, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers, QPoint pos);
void dragCube(Tfrm_Dorvanta& w, platform::Panel* panel, QPoint pos);
void dropCube(Tfrm_Dorvanta& w, platform::Panel* panel);
void toggleCubeInRow(Tfrm_Dorvanta& w, platform::Panel* panel);

// Kind 1: as a double click on palette cube `cube`; kind 2: as a right-button
// press on it (the block gesture).
void actOnCube(Tfrm_Dorvanta& w, int kind, int cube);

void updateRowCount(Tfrm_Dorvanta& w, int delta);

// "Zrušiť bloky": every blocked palette cube back to its normal place.
void btnBlokyClick(Tfrm_Dorvanta& w);
void placeInFirstFreeCell(Tfrm_Dorvanta& w, platform::Panel* panel);
int cellIndexAt(Tfrm_Dorvanta& w, int left, int top);
void setEditCell(Tfrm_Dorvanta& w, int index, platform::Panel* panel);
void returnCubeHome(Tfrm_Dorvanta& w, platform::Panel* panel);
void showCubeCopy(Tfrm_Dorvanta& w, platform::Panel* panel, int index, bool visible);
void resetCurrentRow(Tfrm_Dorvanta& w);
void startRow(Tfrm_Dorvanta& w, int row);
void refreshEditRule(Tfrm_Dorvanta& w);

// The cells being edited: the current row during a game, else the result area.
platform::Panel* editCell(Tfrm_Dorvanta& w, int i);
