// Storing records: reading the record table at start-up, offering a new
// record at the end of a won game, and writing it with its whole game.
#pragma once

class Tfrm_Dorvanta;

// Start-up: the record file, then the archive scan that marks archived games.
void loadRecords(Tfrm_Dorvanta& w);

// At the end of a won game: asks whether a score that beats the stored
// record is to be stored (a second player's game only hears that it cannot).
void offerRecord(Tfrm_Dorvanta& w, bool wasPlayerGame, bool wasLoadedGame);

// After the evaluation that ended the game: when the player agreed, the
// new-record dialog takes the holder's name and the record is stored.
void storeOfferedRecord(Tfrm_Dorvanta& w);

// Writes the current game's record to the record file and the table, then
// the whole game to the archive.
void writeRecordAndGame(Tfrm_Dorvanta& w);
