// Replaying an archived record game on the board, and "Náhodná hra z
// archívu", which prepares a random standard game.
#pragma once

class Tfrm_Dorvanta;

// "Archív": reads the selected entry's archived game and draws it.
void btnArchivClick(Tfrm_Dorvanta& w);
// Reads the archived game of entry index (game number - 1) into the game
// state; false after a message when the archive cannot serve it.
bool readArchivedGame(Tfrm_Dorvanta& w, int index);
// Draws the loaded archived game of entry index on the board.
void drawArchivedGame(Tfrm_Dorvanta& w, int index);
// "Náhodná hra z archívu" (Ctrl+F2).
void mm2_NovaNClick(Tfrm_Dorvanta& w);
