// The best-scores list over the board: filling it from the record table,
// showing and hiding it, its keys and pop-up menu, activating a standard game
// from it and deleting records.
#pragma once

#include <Qt>

class QKeyEvent;
class QPoint;
class Tfrm_Dorvanta;

void fillBestScoresList(Tfrm_Dorvanta& w);
// index: the selected list position, -1 for none.
void updateListCommands(Tfrm_Dorvanta& w, int index);
// "Najlepšie skóre v archíve" (Ctrl+K).
void mm1_NajSkoreClick(Tfrm_Dorvanta& w);
// The list position of the selected row, -1 for none.
int selectedListPosition(const Tfrm_Dorvanta& w);

void liveHSkoreChange(Tfrm_Dorvanta& w);
void liveHSkoreMouseDown(Tfrm_Dorvanta& w, Qt::MouseButton button, QPoint pos);
// True when the key was one of the list's own commands.
bool liveHSkoreKeyDown(Tfrm_Dorvanta& w, const QKeyEvent& key);
// Activates the selected standard game (double click, Enter, "Aktivovať hru").
void liveHSkoreDblClick(Tfrm_Dorvanta& w);
void pm1_VymazatClick(Tfrm_Dorvanta& w);
void pm1_VymazatAllClick(Tfrm_Dorvanta& w);

// Shows or hides the palette cubes 1..cubeCount.
void showPaletteCubes(Tfrm_Dorvanta& w, bool on);
// The record of the current game into the old-record fields.
void copyOldRecord(Tfrm_Dorvanta& w);
