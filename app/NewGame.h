// Starting a game: the fresh game state, the numbers or colours of the cubes,
// the secret code and the availability of the new-game commands.
#pragma once

class Tfrm_Dorvanta;

// The game state of a fresh game; no game is running afterwards.
void resetGameState(Tfrm_Dorvanta& w);

// Numbers or colours the cubes (palette faces included) and, for a computer
// game, draws the secret code.
void numberCubes(Tfrm_Dorvanta& w);

// which 0: both new-game commands, 1: the computer's, 2: the second player's.
void setNewGameCommands(Tfrm_Dorvanta& w, int which, bool enabled);

// "Nová hra - počítač".
void btnNovaPClick(Tfrm_Dorvanta& w);
