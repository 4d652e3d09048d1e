// SPDX-License-Identifier: GPL-3.0-or-later
// The game model in its parts: the game on the board with its aids and its
// keys (rules/BoardGame.h, rules/GameAids.h, rules/KeyPlay.h), the player's
// preferences (rules/Preferences.h) and the player's records
// (rules/PlayerRecords.h).
// An operation that belongs to one part is that part's, reached through it;
// the model itself holds only the operations where one change must reach
// several parts: a favourite recalled sets the configuration, a won game's
// record is stored with the game, the settings file keeps the
// configuration, a record that changes is the record to beat, the form of a
// game follows its number after a setting the menus switch. Nothing here
// knows a widget.
#pragma once

#include "rules/BoardGame.h"
#include "rules/GameAids.h"
#include "rules/KeyPlay.h"
#include "rules/PlayerRecords.h"
#include "rules/Preferences.h"
#include "rules/SetupChoices.h"
#include "system/Services.h"

#include <functional>

// What confirming the settings dialog did.
struct SetupOutcome {
    // The board was reset for the new configuration, cube look or numbering.
    bool boardReset = false;
    // Game 192 was chosen with mixed cubes; it is played with grey ones
    // (message 8).
    bool goldTookGreyCubes = false;
};

class GameModel {
public:
    GameModel(sys::Clock& clock, sys::RandomSource& random);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // --- the parts ------------------------------------------------------------
    BoardGame& game() { return game_; }
    const BoardGame& game() const { return game_; }
    GameAids& aids() { return aids_; }
    // The cells being edited played with the keyboard.
    KeyPlay& keys() { return keys_; }
    const KeyPlay& keys() const { return keys_; }
    Preferences& preferences() { return preferences_; }
    const Preferences& preferences() const { return preferences_; }
    PlayerRecords& playerRecords() { return records_; }
    const PlayerRecords& playerRecords() const { return records_; }

    // What the views read most, from the part that holds it.
    const GameConfig& config() const { return game_.config(); }
    const GameIdentity& identity() const { return game_.identity(); }
    const GameState& state() const { return game_.state(); }
    const settings::Settings& settings() const { return preferences_.settings(); }
    const LanguageTexts& texts() const { return preferences_.texts(); }
    const RecordTable& records() const { return records_.table(); }

    // --- the settings and the configuration -------------------------------------
    // Start-up: the configuration file of the data folder, where the settings
    // are saved later. Loaded: every setting, the configuration and the
    // favourites are those of the file. Damaged or Missing: nothing changes,
    // and the caller applies the defaults; Damaged also sets configDamaged.
    ConfigLoad loadSettings(const QString& dataFolder);
    // Writes the configuration file with the window at `windowLeft`,
    // `windowTop` (kept within what the file holds). True when the file holds
    // the settings; otherwise the file stays as it was.
    bool saveSettings(int windowLeft, int windowTop);
    // No configuration file was read: every setting and the configuration
    // take their defaults, with the window at `windowLeft`, `windowTop`, and
    // the favourite slots are empty.
    void applyDefaultSettings(int windowLeft, int windowTop);
    // A setting its menu item switches (automatic saving, total time, exit
    // warning, synchronisation at start, strict play) takes its other value,
    // which is returned. Strict play switched on makes a running Klasika or
    // Tréning game a coached one. Afterwards the game form follows the game
    // number, as after every setting the menus switch.
    bool switchSetting(settings::Flag flag);
    // The settings dialog is filled: what its controls show. Row marking goes
    // off in Klasika between games and Chaos marking outside Chaos, here as
    // in the dialog.
    SetupChoices prepareSetup();
    // The settings dialog confirmed with `choices`. With `gameChanged`
    // (changesGame against the choices it was filled with) whatever runs
    // ends and the board is reset for the new configuration; otherwise a
    // running game goes on as it is. The form follows the game number.
    SetupOutcome applySetup(const SetupChoices& choices, bool gameChanged);

    // --- favourite games -------------------------------------------------------
    // The store gesture of slot n with the current setup: an empty slot
    // stores it, a stored one is emptied. Returns whether the slot is stored
    // now.
    bool toggleFavourite(int n);
    // Slot n's setup becomes the current one: its game type (when valid),
    // configuration, cube look, background and display settings; the board
    // is reset for it and no game runs. The caller has asked question 0. A
    // slot that is not stored changes nothing.
    void activateFavourite(int n);

    // --- choosing a standard game -----------------------------------------------
    // Standard game index + 1, chosen in the best-scores list, as a Klasika
    // game; whatever runs ends and the board is reset for it.
    void activateStandardGame(int index);
    // "Náhodná hra z archívu": one of the standard games, with a random cube
    // look (numbered cubes when its numbers are random) and a random
    // background; whatever runs ends and the board is reset for it.
    void prepareRandomArchiveGame();
    // The archived record game of standard game index + 1 put on the board
    // as a Klasika game, as it stood when it was won. No game runs. The
    // board changes only when the archive holds the game (Loaded).
    ArchiveRead replayArchivedGame(int index);

    // --- records ---------------------------------------------------------------
    // The record table read from the record files at `places` (start-up).
    void openRecords(const RecordPlaces& places);
    // The record table as the files hold it now: another game of the player
    // may have stored records since this one began (read again before a
    // record is offered).
    void reloadRecords();
    // The record entry of the won game under the holder's name, as it will
    // be stored; the table is not changed yet.
    RecordEntry newRecordEntry(const QString& holderName) const;
    // The won game's record under the holder's name, stored with the whole
    // game (its cubes, blocked ones marked, code, rows and background) while
    // it still beats the record the files hold; it becomes the record to
    // beat unless nothing was stored, and the game's history entry keeps it.
    RecordStore storeRecord(const QString& holderName);
    // Deletes the record of standard game index + 1, or every record.
    FileWrite deleteRecords(int index, bool all);
    // The exchange of records with the other users of the computer
    // (PlayerRecords::synchronise, retryExchange); a finished exchange makes
    // the records it brought the ones to beat.
    ExchangeResult synchroniseRecords(int n, const std::function<void(int)>& progress = {});
    ExchangeResult retryExchange(const std::function<void(int)>& progress = {});
    // Appends the entry of the game that ended to the player's history
    // file, once; Written when there is none to append. The entry stays
    // unless it is written, so that it can be appended again.
    FileWrite appendEndedGame();

private:
    // After the record table changed.
    ExchangeResult exchanged(ExchangeResult result);

    sys::RandomSource& random_;
    sys::Clock& clock_; // the time of the tries of the exchange lock
    PlayerRecords records_;
    Preferences preferences_;
    BoardGame game_;
    GameAids aids_{game_};
    KeyPlay keys_;
};
