// SPDX-License-Identifier: GPL-3.0-or-later
// The game model: the configuration, the settings, the record table and the
// state of the game on the board, with every operation of a game. An
// operation changes the state and returns what happened; the window shows
// messages and draws the state afterwards. Nothing here knows a widget: the
// mouse protocol turns gestures into these operations.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "records/ConfigFile.h"
#include "records/PlayerHistory.h"
#include "records/RecordBook.h"
#include "rules/Chaos.h"
#include "rules/ComputerRows.h"
#include "rules/Evaluation.h"
#include "rules/PlayingAids.h"
#include "rules/SavedGame.h"
#include "rules/SetupChoices.h"
#include "settings/LanguageTexts.h"
#include "settings/Settings.h"
#include "system/Services.h"

#include <functional>
#include <optional>
#include <vector>

// The operations that a command of the window runs state their preconditions
// (the command's availability, rules/Commands.h) as assertions of their
// contract; the gestures of the mouse may be refused and say so.

// What an edit of the cells being edited did.
struct EditResult {
    bool done = false;         // the cells changed
    bool clockStarted = false; // this was the first change of the game
    int penalty = 0;           // points charged for a cube taken back
};

// What a won game offers at its end.
enum class RecordOffer {
    None,
    Offer,       // the score beats the stored record: question 1
    NotStorable, // it would, but a second player set the code: question 2
};

// How a game ended.
enum class GameEnd {
    Running, // it has not ended
    Won,
    Lost,      // lost on row 15, by the clock, or given up with the code revealed
    Abandoned, // given up without revealing the code
};

struct EndOutcome {
    GameEnd end = GameEnd::Running;
    bool wasPlayerGame = false; // the code was set by a second player
    RecordOffer offer = RecordOffer::None;
};

// What confirming a row did.
struct RowOutcome {
    bool evaluated = false; // false when the row was not full
    int row = 0;            // the evaluated row
    RowScore score;
    // The score fell below the record just now: "Rekord" "neprekonaný!".
    bool recordOutOfReach = false;
    EndOutcome end; // end.end is Running unless this row ended the game
};

// What confirming the settings dialog did.
struct SetupOutcome {
    // The board was reset for the new configuration, cube look or numbering.
    bool boardReset = false;
    // Game 192 was chosen with mixed cubes; it is played with grey ones
    // (message 8).
    bool goldTookGreyCubes = false;
};

// What one second of the game clock did.
struct TickOutcome {
    bool recordOutOfReach = false; // as in RowOutcome
    EndOutcome end;                // the game was lost by its score or its time limit
};

class GameModel {
public:
    GameModel(sys::Clock& clock, sys::RandomSource& random);

    const GameConfig& config() const { return config_; }
    const GameIdentity& identity() const { return identity_; }
    const GameState& state() const { return state_; }
    const settings::Settings& settings() const { return settings_; }
    // Every text the language files gave the windows (settings/LanguageTexts.h).
    const LanguageTexts& texts() const { return texts_; }
    LanguageTexts& texts() { return texts_; }
    const RecordTable& records() const { return records_.table(); }

    // A new configuration; identifies it. With random numbers a coloured
    // look becomes grey. A running game is not ended here: the caller resets
    // the board.
    void setConfig(const GameConfig& config);
    // A new configuration for the next game (the size commands, the
    // settings dialog): whatever runs ends and the board is reset for it.
    void applyConfiguration(const GameConfig& config);
    // The game type, chosen between games; Klasika starts from a full score.
    // Another type than the current one ends the figures of a replayed
    // archive game in the status bar.
    void setGameType(GameType type);
    // Identity of the configuration, and for a standard game the record score
    // from the record table.
    void identify();

    // The cubes the palette offers: 1..cubeCount.
    bool inPlay(int cube) const { return cube >= 1 && cube <= config_.cubeCount; }
    // The palette cube itself goes into a cell ("Kocka len raz"); otherwise a
    // copy is placed and the cube stays in the palette.
    bool moveMode() const { return config_.cubeOnce && !chaosSlotsShown(); }
    // The cells being edited accept cubes: a game runs (the computer places
    // the cubes of its opening rows as the player would) or a second player
    // enters the code.
    bool editing() const;
    // The input slots of the Chaos second phase stand on the board: during
    // the fill, and after its check, which they show.
    bool chaosSlotsShown() const;
    // The second player is entering the code.
    bool enteringCode() const { return state_.enteringCode(); }
    // Game time as H:MM:SS.
    QString elapsedText() const;

    // --- a fresh state ------------------------------------------------------
    // The game state of a fresh game; no game runs afterwards.
    void resetGameState();
    // Numbers or colours the cubes and, unless a second player sets the code
    // or the game was loaded, draws the secret code.
    void numberCubes();
    // The board back to no game: rows cleared, a fresh game state, cubes
    // numbered, no cube blocked. A game opened from a file ends too, unless
    // the board is reset for the game being opened: its code and numbers
    // then stay.
    void resetBoard(bool forLoadedGame = false);

    // --- starting a game ------------------------------------------------------
    // "Nová hra - počítač": a fresh game with a hidden code, row 1 open.
    void newComputerGame();
    // "Nová hra - hráč": the second player enters the code in the result area.
    void startCodeEntry();
    // "Potvrdiť": the entered code becomes the hidden code of a running game.
    // False while the code is incomplete.
    bool confirmCode(const QString& password, const QString& authText);

    // A game opened from a saved-game file becomes a second player's game of
    // Klasika, confirmed without a password question: its configuration,
    // code, cube numbers, password, authorisation text and the settings the
    // file keeps apply. Nothing else of the earlier game remains.
    void openSavedGame(const SavedGame& game);
    // The saved game of the running game.
    SavedGame savedGame() const;

    // --- editing the cells ----------------------------------------------------
    // Puts palette cube `cube` into the empty cell `cell`.
    EditResult placeCube(int cube, int cell);
    // Puts palette cube `cube` into the first empty cell (a double click).
    EditResult placeInFirstFreeCell(int cube);
    // Moves the cube of cell `from` into the empty cell `to`.
    EditResult moveCube(int from, int to);
    // Takes the cube of cell `cell` back to the palette; in a running game
    // that costs points.
    EditResult takeBackCube(int cell);
    // The block gesture on palette cube `cube`: a normal cube is blocked, a
    // blocked one unblocked (not while "Betón" runs). False when the gesture
    // does not apply (no option B, no game, the cube stands in a cell).
    bool toggleBlock(int cube);

    // --- the rows ---------------------------------------------------------------
    // "OK": evaluates the full row, freezes it and opens the next row or ends
    // the game.
    RowOutcome confirmRow();
    // "Zrušiť riadok": empties the cells being edited and charges the cancel
    // penalty; returns the penalty.
    int cancelRow();

    // --- the end of a game ---------------------------------------------------
    // Stops the game, reveals the code and tells how it ended.
    EndOutcome endGame();
    // Ends the game without revealing the code.
    EndOutcome abandonGame();
    // The password typed to give up is the game's password, letter case
    // included.
    bool passwordMatches(const QString& typed) const { return typed == state_.password; }

    // --- Tréning and Chaos ----------------------------------------------------
    // The computer still has rows of the opening to play.
    bool openingRowPending() const;
    // Plays the next row of the opening: its cubes placed one by one as the
    // player would place them, then the row confirmed.
    RowOutcome playComputerRow();
    // After the opening the board is the player's.
    void finishOpening();
    // The hidden places of the running Chaos game; none outside Chaos.
    const ChaosPlaces& chaosPlaces() const { return chaosPlaces_; }
    // The input slots of the Chaos second phase, in input order.
    const std::vector<ChaosSlot>& chaosSlots() const { return chaosSlots_; }
    // The final check of the Chaos fill, once it is made.
    const std::optional<ChaosVerdict>& chaosVerdict() const { return chaosVerdict_; }

    // --- the playing aids ----------------------------------------------------
    // "Zadať zásahy": the hits option A revealed go into the empty row.
    EditResult enterHits();
    // "Zrušiť bloky": every palette cube unblocked; "Betón" is offered again
    // when rows prove cubes absent.
    void unblockAllCubes();
    // "Betón": every cube the rows prove absent is blocked (blocked cubes
    // stay blocked) and their rows marked where row marking is on.
    void blockAbsentCubes();
    // "Rýchly štart" begins: no cube stays blocked. The rows it plays from
    // row 1, in order; the caller places each row's cubes and confirms the
    // full ones, stopping when the game ends.
    std::vector<QuickStartRow> beginQuickStart();
    // A click on the number of row `row` marks or unmarks it; false when
    // marking does not apply.
    bool toggleRowMark(int row);
    // "-----": no row is marked any more.
    void clearRowMarks();
    // "Obnoviť všetko" has been used: it is offered again after the next
    // change (restoreAll in rules/Commands.h runs the aids).
    void restoreDone() { state_.restoreOffered = false; }
    // A press on a cube of the palette or the row: in Tréning and Chaos
    // "Obnoviť všetko" becomes available.
    void notePress();

    // --- settings -------------------------------------------------------------
    // Start-up: the configuration file of the data folder, where the settings
    // are saved later. Loaded: every setting, the configuration and the
    // favourites are those of the file. Damaged or Missing: nothing changes,
    // and the caller applies the defaults; Damaged also sets configDamaged.
    ConfigLoad loadSettings(const QString& dataFolder);
    // The configuration file read at start-up was damaged (message 7 at the
    // first activation).
    bool configDamaged() const { return configDamaged_; }
    // Writes the configuration file with the window at `windowLeft`,
    // `windowTop` (kept within what the file holds). True when the file holds
    // the settings; otherwise the file stays as it was.
    bool saveSettings(int windowLeft, int windowTop);
    // No configuration file was read: every setting and the configuration
    // take their defaults, with the window at `windowLeft`, `windowTop`, and
    // the favourite slots are empty.
    void applyDefaultSettings(int windowLeft, int windowTop);
    // The one way the menus, the dialogs and the start-up switch a setting
    // that several places show. selector: 1 positions and 2 cubes (the value
    // is the index of the menu item or -1; they change no setting), 3
    // environment (0..3, anything else none), 4 auto-save, 5 language (0..2),
    // 6 total time, 7 exit warning, 8 synchronisation at start (0 off, other
    // values on). Afterwards the game form follows the game number: EASY for
    // game 1, GOLD with grey cubes for game 192, standard for any other.
    void applySetting(int selector, int value);
    // A setting switched on or off (the menus, the dialogs).
    void setSetting(settings::Flag flag, bool on);
    // The setting switched to its other value, which is returned.
    bool toggleSetting(settings::Flag flag);
    // The board's background picture.
    void setEnvironment(settings::Environment environment);

    // --- the language ------------------------------------------------------------
    // chosenLanguage is the language the player asked for, loadedLanguage the
    // one whose texts the windows show. They differ only while a language
    // file is being applied.
    // The language becomes the chosen and the shown one (its menu item is
    // checked, the settings dialog selects it).
    void applyLanguage(settings::Language language);
    // The settings dialog chose a language; its file is still to be applied.
    void chooseLanguage(settings::Language language);
    // A language file was applied whole: its texts are those of the chosen
    // language.
    void languageFileApplied();
    // A language file could not be read or applied: the language shown stays
    // the chosen one.
    void languageFileFailed();
    // A background chosen by its command: the picture shown already is
    // removed, any other shown.
    void chooseEnvironment(settings::Environment environment);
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
    // on: the current setup (configuration, type, look, background and four
    // display settings) into slot n = 1..4, which becomes the current
    // favourite. off: slot n emptied, or all four for n = 0; the current
    // favourite is none when it was n.
    void storeFavourite(int n, bool on);
    // The store gesture of slot n: an empty slot stores the current setup, a
    // stored one is emptied. Returns whether the slot is stored now.
    bool toggleFavourite(int n);
    // "Zrušiť všetky obľúbené hry": every slot is emptied.
    void clearFavourites();
    // "Zrušiť všetky obľúbené hry" is offered: from the start, and while a
    // slot is stored; a store gesture that leaves no slot stored and the
    // command itself withdraw it until a slot is stored again.
    bool clearFavouritesOffered() const { return clearFavouritesOffered_; }
    // Slot n's setup becomes the current one: its game type (when valid),
    // configuration, cube look, background and display settings; the board
    // is reset for it and no game runs. The caller has asked question 0. A
    // slot that is not stored changes nothing.
    void activateFavourite(int n);
    // The favourite shown pressed: 0 none, 1..4.
    void markCurrentFavourite(int n);
    // The first stored slot whose configuration, game type, cube look, row
    // marking and numbers from zero are the current ones; 0 when none is.
    // The background and the other two display settings are not compared.
    int findFavourite() const;
    // Some slot is stored.
    bool anyFavourite() const;

    // --- the clock ----------------------------------------------------------
    // One second of the game clock, read from the clock service.
    TickOutcome tick();

    // --- choosing a standard game -----------------------------------------------
    // Standard game index + 1, chosen in the best-scores list, as a Klasika
    // game; whatever runs ends and the board is reset for it.
    void activateStandardGame(int index);
    // "Náhodná hra z archívu": one of the standard games, with a random cube
    // look (numbered cubes when its numbers are random) and a random
    // background; whatever runs ends and the board is reset for it.
    void prepareRandomArchiveGame();

    // --- records ---------------------------------------------------------------
    // The record table read from the record files at `places` (start-up).
    void openRecords(const RecordPlaces& places);
    // The record entry of the won game under the holder's name, as it will
    // be stored; the table is not changed yet.
    RecordEntry newRecordEntry(const QString& holderName) const;
    // The record table as the files hold it now: another game of the player
    // may have stored records since this one began (read again before a
    // record is offered).
    void reloadRecords();
    // The score of the game, a standard game, is above the record the table
    // holds for it now.
    bool beatsStoredRecord() const;
    // The won game's record under the holder's name, stored with the whole
    // game (its cubes, blocked ones marked, code, rows and background) while
    // it still beats the record the files hold; it becomes the record to
    // beat unless nothing was stored.
    RecordStore storeRecord(const QString& holderName);
    // Deletes the record of standard game index + 1, or every record.
    FileWrite deleteRecords(int index, bool all);
    // The archived record game of standard game index + 1 put on the board
    // as a Klasika game, as it stood when it was won. No game runs. The
    // board changes only when the archive holds the game (Loaded).
    ArchiveRead replayArchivedGame(int index);
    // Records are exchanged with the other users of the computer: the
    // shared folder is in use.
    bool sharingRecords() const { return records_.sharing(); }
    // Exchanges the record of standard game n (1..192), or of all of them
    // (0), with the shared folder, taking a shared record only when it is
    // consistent with its archived game (rules/RecordConsistency.h);
    // `progress` is shown 0..100 when set. The lock is tried once and never
    // waited for: while another game holds it, the result is Busy and the
    // exchange waits (exchangeRetryPause) for retryExchange, up to
    // kLockAttempts tries in all; after the last one it is given up. An
    // exchange asked for while one waits joins it: the waiting one then
    // covers both games, or all games.
    ExchangeResult synchroniseRecords(int n, const std::function<void(int)>& progress = {});
    // One more try of the waiting exchange; Invalid when none waits.
    ExchangeResult retryExchange(const std::function<void(int)>& progress = {});
    // While an exchange waits for the lock: the milliseconds until its next
    // try.
    std::optional<int> exchangeRetryPause() const;

    // --- the player's history ----------------------------------------------------
    // The entry of the game that ended last, made as it ended; a record
    // stored for it afterwards is marked in it. Nothing before the first
    // end, nor once it has been appended.
    const std::optional<HistoryEntry>& endedGame() const { return endedGame_; }
    // Appends the entry of the game that ended to the player's history
    // file, once; Written when there is none to append. The entry stays
    // unless it is written, so that it can be appended again.
    FileWrite appendEndedGame();
    // Every game of the player's history file in the data folder.
    PlayerHistoryRead readHistory() { return history_.read(); }
    // Forgets every game of the player's history.
    FileWrite clearHistory() { return history_.clear(); }

private:
    int cubeAt(int cell) const;
    void setCell(int cell, int cube);
    // After the number of placed cubes changed: the first change of a
    // running game starts the clock.
    EditResult countChanged(int delta);
    void startRow(int row);
    void clearRows();
    // Every fresh palette: no cube blocked.
    void clearBlocks();
    // The block gesture may act on palette cube `cube`.
    bool blockGestureApplies(int cube) const;
    // Ends the game with `result`: the code revealed, a won game's record
    // offered.
    EndOutcome finishGame(GameResult result);
    // The history entry of the game ending now with `result`.
    void noteEnd(GameResult result);
    void stopGame(bool won);
    // The Chaos second phase ends without its check: the slots go.
    void endChaosFill();
    RecordOffer recordOffer(bool wasPlayerGame, bool wasLoadedGame) const;
    bool markRecordOutOfReach();
    // The row of a Klasika or a Tréning game evaluated, frozen and marked;
    // a row with a hit on every position wins.
    RowScore evaluateRow();
    RowOutcome confirmKlasikaRow();
    RowOutcome confirmTreningRow();
    RowOutcome confirmChaosRow();
    void beginOpening();
    void startChaosSecondPhase();
    // "Obnoviť všetko" becomes available in Tréning and Chaos, or in Tréning
    // only.
    void offerRestore(bool treningOnly);
    void freezeRow(int row, RowScore score);
    bool rowMarkingApplies() const;
    // The archived game put on the board: its configuration, cubes, code and
    // rows, with its background.
    void showArchivedGame(const ArchivedGame& game, int index);
    // After the configuration or the game type changed: the favourite that
    // matches it is shown pressed, or none.
    void followFavourites() { markCurrentFavourite(findFavourite()); }
    // The form shown follows the game number.
    void deriveGameForm();
    // One try of the exchange of game n, which waits again when another
    // game holds the lock and tries remain.
    ExchangeResult tryExchange(int n, const std::function<void(int)>& progress);

    // The exchange that waits for the lock: its game (0 all) and the tries
    // made so far.
    struct WaitingExchange {
        int game = 0;
        int tries = 0;
    };

    sys::Clock& clock_;
    sys::RandomSource& random_;
    GameConfig config_;
    GameIdentity identity_;
    GameState state_;
    settings::Settings settings_;
    LanguageTexts texts_;
    RecordBook records_;
    PlayerHistory history_;
    std::optional<HistoryEntry> endedGame_;
    OpeningMemory openingMemory_;
    ChaosPlaces chaosPlaces_;
    std::vector<ChaosSlot> chaosSlots_;
    std::optional<ChaosVerdict> chaosVerdict_;
    QString configPath_; // the configuration file, known once it was looked for
    bool configDamaged_ = false;
    bool clearFavouritesOffered_ = true;
    std::optional<WaitingExchange> waitingExchange_;
};
