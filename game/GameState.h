// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the game on the board, shared by the rules, the board and the
// records. It is the only truth about a game: the board draws it and no
// widget keeps a fact of its own. The start values are those the program has
// before any game.
//
// Indexing: rows are numbered 1..15 from the bottom of the board and positions
// 1..8 from the left; row r is stored at [r - 1] and position i at [i - 1].
// Cubes are numbered 1..25 and the arrays indexed by cube number use the cube
// number itself (their entry 0 is unused); 0 as a cube in a code or a row
// means "no cube".
//
// Invariants:
// - The stage says where a game stands; the flags below it are facts that
//   hold beside any stage, and the questions (gameRunning(), enteringCode(),
//   ...) read the stage, so no two of them can contradict each other.
// - currentRow grows by one after each evaluated row that does not end the
//   game; rowCubes and rowPegs hold data exactly for rows 1..playedRows;
//   so does rowMarks, except in Chaos games, which leave every row
//   NotEvaluated.
// - score is clamped to 0 after every change.
// - recordOutOfReach is only ever set while score < recordScore.
// - In move mode a blocked cube stands in the palette, never in a cell of
//   the row being edited (in copy mode only its copies go into cells).
#pragma once

#include "game/GameConfig.h"

#include <QString>

#include <array>

// Rows of the board, the same for every configuration: a game that is not
// solved in row 15 is lost.
inline constexpr int maxRows = 15;

// The score of every game at its start; one point goes per second of game
// time, and rows and taken-back cubes cost more.
inline constexpr int startScore = 10000;

// Tréning and Chaos games end as lost after two hours of game time.
inline constexpr qint64 openingGameTimeLimitMs = 2 * 3600 * 1000;

// Cube labels are numbers 0..999; this value marks a coloured cube that shows
// no number.
inline constexpr int colouredCubeLabel = 1000;

// The longest password and authorisation text a second player can give.
inline constexpr int maxPasswordLength = 20;
inline constexpr int maxAuthTextLength = 30;

using CodeCubes = std::array<int, maxPositions>;
using RowGrid = std::array<CodeCubes, maxRows>;
using CubeLabels = std::array<int, maxCubes + 1>;
using CubeFlags = std::array<bool, maxCubes + 1>;

// Where a game stands. One game goes NoGame -> (CodeEntry ->) [Opening ->]
// Playing or ChaosFill -> Won or Lost; a new game, the board reset or an
// archive replay returns to NoGame.
enum class Stage {
    NoGame,    // no game on the board: at start, after a reset, an archived game shown
    CodeEntry, // the second player enters the code in the result area
    Opening,   // the computer plays the opening rows of Tréning or Chaos
    Playing,   // the player edits and confirms rows
    ChaosFill, // the 15 Chaos rows are played; the player fills the hidden places
    Won,       // the game ended with a win; its board stays until the next game
    Lost,      // the game ended otherwise: lost, given up, out of time
};

// The number beside a row: not yet played to, reached by the game, or struck
// out by the player (row marking in Tréning and Chaos).
enum class RowLabel { Unreached = -1, Reached = 0, Marked = 1 };

// What an evaluated row proves of the cubes absent from the code, which
// "Betón" blocks. The two proving marks are given only with option B on.
enum class RowMark {
    NotEvaluated, // no evaluation in this game
    Evaluated,    // evaluated, and it proves nothing absent
    NoCubeInCode, // no hit and no displaced cube: none of its cubes is in the code
    HitsOnly,     // hits but no displaced cube, with option A showing the hits
};

struct GameState {
    // Row marks of a board on which no row has been evaluated.
    static constexpr std::array<RowMark, maxRows> unevaluatedRows() {
        std::array<RowMark, maxRows> marks{};
        marks.fill(RowMark::NotEvaluated);
        return marks;
    }
    static constexpr std::array<RowLabel, maxRows> unreachedLabels() {
        std::array<RowLabel, maxRows> labels{};
        labels.fill(RowLabel::Unreached);
        return labels;
    }

    // 1..15: the row being played.
    int currentRow = 1;
    // 0..10000: running score; 10000 at the start of a game, never below 0.
    int score = 0;
    // 0..65535: score of the stored record of the current game number.
    int recordScore = 0;

    Stage stage = Stage::NoGame;
    // The secret code is set by a second player: from the code entry to the
    // end of the game.
    bool playerGame = false;
    // The first cube placed in this game started the game clock.
    bool clockStarted = false;
    // A record game from the archive stands on the board.
    bool archiveShown = false;
    // The game was opened from a saved-game file: code and cube numbers come
    // from the file; no score, no record and no record comparison.
    bool loadedGame = false;
    // The coach was asked during this game (the player's history keeps it).
    bool coachUsed = false;
    // Option A has shown at least one hit cube in the result area this game.
    bool hitShown = false;
    // An evaluated row proves that some cubes are not in the code, so "Betón"
    // may block them.
    bool blockingKnown = false;
    // Such a row was evaluated since "Betón" was last offered.
    bool blockingNew = false;
    // "Betón" may be run now.
    bool concreteOffered = false;
    // The score has fallen below recordScore; "Rekord" "neprekonaný!" is shown.
    bool recordOutOfReach = false;
    // "Obnoviť všetko" may be run now.
    bool restoreOffered = false;
    // The button "Betón" is shown: a Tréning game with option B has begun.
    bool concreteShown = false;
    // The button "-----" is shown: the computer has played its opening and
    // rows may be marked.
    bool rowMarksShown = false;

    // Rows the computer plays in the opening of this Tréning or Chaos game.
    int openingRows = 0;

    // 2..8: cells being edited; positionCount, except in the second phase of
    // a Chaos game.
    int rowLength = GameConfig{}.positionCount;

    // Milliseconds since midnight when the game clock started.
    qint64 startMsOfDay = 0;
    // Game time so far, and at the previous tick of the clock.
    qint64 elapsedMs = 0;
    qint64 lastTickElapsedMs = 0;

    // Up to maxPasswordLength characters: password of the second player;
    // empty = none.
    QString password;
    // Up to maxAuthTextLength characters: authorisation text of the second
    // player, shown only after a won game.
    QString authText;

    // The secret code, one cube 1..cubeCount per position 1..positionCount;
    // while a second player enters it, the cubes placed so far (0 = empty).
    CodeCubes secretCode{};
    // Cubes of the current row; 0 = empty position.
    CodeCubes currentCubes{};
    // Number shown on cube k (k = 1..25): 0..999, or colouredCubeLabel.
    CubeLabels cubeLabels{};
    // Palette cubes the player (or "Betón") has blocked.
    CubeFlags blocked{};
    // Positions at which the result area shows the code's cube: hits that
    // option A revealed, and the whole code once it is revealed.
    std::array<bool, maxPositions> codeShown{};
    // Rows evaluated in this game and frozen on the board with their markers.
    int playedRows = 0;
    // Cube 0..25 played at each position of each evaluated row.
    RowGrid rowCubes{};
    // Markers of each evaluated row: first one 1 per hit, then one -1 per
    // displaced cube, then 0.
    RowGrid rowPegs{};
    // What each row proves for "Betón".
    std::array<RowMark, maxRows> rowMarks = unevaluatedRows();
    // The row numbers as the board shows them.
    std::array<RowLabel, maxRows> rowLabels = unreachedLabels();

    // --- the questions the game asks of its stage -------------------------
    // A game is being played: the computer's opening, the player's rows or
    // the Chaos fill.
    bool gameRunning() const {
        return stage == Stage::Opening || stage == Stage::Playing || stage == Stage::ChaosFill;
    }
    // The second player is entering the code in the result area.
    bool enteringCode() const { return stage == Stage::CodeEntry; }
    // The computer plays the opening rows of a Tréning or a Chaos game.
    bool computerFilling() const { return stage == Stage::Opening; }
    // The player fills the hidden places of a Chaos game (its second phase).
    bool chaosSecondPhase() const { return stage == Stage::ChaosFill; }
    // The game ended with a win.
    bool gameWon() const { return stage == Stage::Won; }
    bool gameEnded() const { return stage == Stage::Won || stage == Stage::Lost; }
    // A game was started on this board: its code is hidden under the result
    // area, also after its end.
    bool codeCovered() const { return gameRunning() || gameEnded(); }
    // The cells of the current row stand at currentRow while that row is
    // still to be evaluated: during a game, and after a game that ended
    // before it was (given up, out of score or time). A row that ended the
    // game stands frozen with its cubes like the rows before it, on row 15 as
    // on any other. (The Chaos fill has slots of its own.)
    bool currentRowShown() const { return codeCovered() && playedRows < currentRow; }
    // The game ended with the evaluation of its last played row.
    bool endedByRow() const { return gameEnded() && playedRows > 0 && playedRows == currentRow; }
    // The game clock counts this game's time.
    bool clockRunning() const { return gameRunning() && clockStarted; }

    // Palette cubes now blocked.
    int blockedCount() const;
    // Cells being edited: the second player's code while it is entered, else
    // the current row.
    const CodeCubes& editCells() const { return enteringCode() ? secretCode : currentCubes; }
    // 0..8: cubes standing in the rowLength cells being edited.
    int placedCount() const;
    // The cell of the row being edited that holds `cube`, -1 if none.
    int cellOf(int cube) const;
};
