// Confirming a row, evaluating it against the secret code, and the end of a
// game: won, lost on row 15 or by the clock, or given up.
#pragma once

class Tfrm_Dorvanta;

// "OK": available only while the current row is full.
void btnOkClick(Tfrm_Dorvanta& w);

// Evaluates the current row as row `row`, freezes it on the board with its
// markers, and ends the game or opens the next row.
void evaluateRow(Tfrm_Dorvanta& w, int row);

// The common stop of a game: commands off, clock off, palette disabled.
void stopGame(Tfrm_Dorvanta& w);

// Stops the game, reveals the code and announces the result.
void endGame(Tfrm_Dorvanta& w);

// Ends a game without revealing the code.
void abandonGame(Tfrm_Dorvanta& w);

// "Vzdať hru".
void btnVzdatClick(Tfrm_Dorvanta& w);
