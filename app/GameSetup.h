// Routines of the main window that change the game configuration and keep
// its identity and the size commands of the menu in step.
#pragma once

class Tfrm_Dorvanta;

// Identifies the configuration. Source 0: the main window's configuration,
// whose identity is stored in the window.
void identifyGame(Tfrm_Dorvanta& w, int source);

// Kind 1 sets the number of positions, kind 2 the number of cubes; a game in
// progress is ended only when the player agrees (question 0).
void changeSize(Tfrm_Dorvanta& w, int kind, int value);

// Check marks of the position and cube commands and the current numbers
// appended to "Voľba pozícií..." and "Voľba kociek...".
void updateSizeMenus(Tfrm_Dorvanta& w);

// The menu commands for 5..8 positions and 11, 19, 25 cubes; each does
// nothing when its item is already checked.
void mm2_PozicClick(Tfrm_Dorvanta& w, int positions);
void mm2_KockyClick(Tfrm_Dorvanta& w, int cubes);
