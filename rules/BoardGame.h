// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the board: its configuration and identity, its state, and
// every rule of play: a new game and the second player's code, editing the
// cells, confirming rows, the clock, the end of a game, the computer's
// opening of Tréning and Chaos and the Chaos fill. An operation changes the
// state and returns what happened; the window shows messages and draws the
// state afterwards. Nothing here knows a widget: the mouse protocol turns
// gestures into these operations. The playing aids act on this state too
// (rules/GameAids.h).
//
// The game plays by two of the player's settings (time measured, row
// marking) and keeps the preferences told of its setup: the favourite shown
// pressed follows every change of the configuration and the game type, and
// a Klasika game switches row marking off. The record to beat comes from
// the record table it is given.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "records/HistoryFile.h"
#include "records/RecordTable.h"
#include "rules/Chaos.h"
#include "rules/Coach.h"
#include "rules/ComputerRows.h"
#include "rules/Evaluation.h"
#include "rules/SavedGame.h"
#include "system/Services.h"

#include <optional>
#include <vector>

class Preferences;
struct ArchivedGame;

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
    // Strict play refused the row, which cannot be the code: the check
    // names the earlier row that forbids it. Nothing was evaluated.
    std::optional<coach::RowCheck> refused;
};

// What one second of the game clock did.
struct TickOutcome {
    bool recordOutOfReach = false; // as in RowOutcome
    EndOutcome end;                // the game was lost by its score or its time limit
};

// The facts of a Chaos game beside its state.
struct ChaosBoard {
    ChaosPlaces places;                  // the hidden places; none outside Chaos
    std::vector<ChaosSlot> inputs;       // the input slots of the fill, in input order
    std::optional<ChaosVerdict> verdict; // the final check of the fill, once it is made
};

class BoardGame {
public:
    BoardGame(sys::Clock& clock, sys::RandomSource& random, Preferences& preferences,
              const RecordTable& records);
    BoardGame(const BoardGame&) = delete;
    BoardGame& operator=(const BoardGame&) = delete;

    const GameConfig& config() const { return config_; }
    const GameIdentity& identity() const { return identity_; }
    const GameState& state() const { return state_; }
    const ChaosBoard& chaos() const { return chaos_; }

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

    // --- the configuration ----------------------------------------------------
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
    // The form follows the game number: EASY for game 1, GOLD with grey
    // cubes for game 192, standard for any other.
    void deriveGameForm();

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

    // --- the rows ---------------------------------------------------------------
    // "OK": evaluates the full row, freezes it and opens the next row or ends
    // the game.
    RowOutcome confirmRow();
    // "Zrušiť riadok": empties the cells being edited and charges the cancel
    // penalty; returns the penalty.
    int cancelRow();

    // --- the coach -------------------------------------------------------------
    // "OK" of the player. With strict play on, a full row of a Klasika or a
    // Tréning game that cannot be the code is refused and nothing changes
    // (RowOutcome::refused); any other row is confirmed as confirmRow does.
    // The rows the computer and the quick start play are confirmRow's.
    RowOutcome confirmPlayerRow();
    // A running game that may offer a record at its end: a Klasika game of
    // the computer's code among the standard games, with time measured. The
    // coach says so before it first shows anything of such a game.
    bool recordAtStake() const;
    // The coach shows something of the running game: from now on the game
    // offers no record and its history entry says it was coached. A game
    // that has ended stays as it ended (the look back changes nothing).
    void noteCoachShown();

    // --- the end of a game ---------------------------------------------------
    // Stops the game, reveals the code and tells how it ended.
    EndOutcome endGame();
    // Ends the game without revealing the code.
    EndOutcome abandonGame();
    // The password typed to give up is the game's password, letter case
    // included.
    bool passwordMatches(const QString& typed) const { return typed == state_.password; }
    // The score of the game, a standard game, is above the record the table
    // holds for it now.
    bool beatsStoredRecord() const;
    // The entry of the game that ended last, made as it ended, for the
    // player's history. Nothing before the first end, nor once it has been
    // forgotten.
    const std::optional<HistoryEntry>& endedGame() const { return endedGame_; }
    // The running game ends because the board is reset under it (a new
    // game, another configuration, a saved or an archived game opened,
    // quitting): once it has begun (its clock started with the first cube),
    // it ends given up, as a game the player walked away from, and its entry
    // waits in endedGame(). The game stops here, so that the reset that
    // follows finds none running. Every operation below that resets a
    // running game calls it first, before it changes the configuration.
    void leaveRunningGame();
    // The record of the game that ended, a won and scored game, was stored.
    void noteRecordStored();
    // The entry is in the player's history now.
    void forgetEndedGame() { endedGame_.reset(); }

    // --- Tréning and Chaos ----------------------------------------------------
    // The computer still has rows of the opening to play.
    bool openingRowPending() const;
    // Plays the next row of the opening: its cubes placed one by one as the
    // player would place them, then the row confirmed.
    RowOutcome playComputerRow();
    // After the opening the board is the player's.
    void finishOpening();

    // --- the clock ----------------------------------------------------------
    // One second of the game clock, read from the clock service.
    TickOutcome tick();

    // --- the archive --------------------------------------------------------
    // The archived record game of standard game index + 1 put on the board as
    // a Klasika game, as it stood when it was won, with its background: its
    // configuration, cubes, code and rows. No game runs.
    void showArchivedGame(const ArchivedGame& game, int index);

private:
    // The aids and the keys act on the state as the rules of play do.
    friend class GameAids;
    friend class KeyPlay;

    int cubeAt(int cell) const;
    void setCell(int cell, int cube);
    // After the cells being edited changed: the first change of a running
    // game starts the clock.
    EditResult cellsChanged();
    void startRow(int row);
    void clearRows();
    // Every fresh palette: no cube blocked.
    void clearBlocks();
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
    // Confirms the row of a Klasika game, which is scored, or of a Tréning
    // game, whose rows offer the aids.
    RowOutcome confirmPlayedRow();
    RowOutcome confirmChaosRow();
    void beginOpening();
    void startChaosSecondPhase();
    // "Obnoviť všetko" becomes available in Tréning and Chaos, or in Tréning
    // only.
    void offerRestore(bool treningOnly);
    void freezeRow(int row, RowScore score);
    // A Klasika game is played without row marking.
    void rowMarkingOffInKlasika();
    // A game that begins with strict play on is coached from its start.
    void coachedByStrictPlay();
    // After the configuration or the game type changed.
    void followFavourites();
    bool timeMeasured() const;

    sys::Clock& clock_;
    sys::RandomSource& random_;
    Preferences& preferences_;
    const RecordTable& records_;
    GameConfig config_;
    GameIdentity identity_;
    GameState state_;
    std::optional<HistoryEntry> endedGame_;
    OpeningMemory openingMemory_;
    ChaosBoard chaos_;
    // Fresh game states made, and changes of single cells: the keys tell by
    // them that the cells they last changed were changed otherwise since.
    int gameStates_ = 0;
    int cellEdits_ = 0;
};
