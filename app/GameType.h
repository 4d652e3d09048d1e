// Switching the game type, and the lock that keeps it from changing while a
// game runs.
#pragma once

class Tfrm_Dorvanta;

// Makes `type` (1 Klasika, 2 Tréning, 3 Chaos) the current game type.
void switchGameType(Tfrm_Dorvanta& w, int type);

// The type choices of the menu and the tabs of the other types; disabled
// while a game runs.
void enableGameTypeChoice(Tfrm_Dorvanta& w, bool enabled);
