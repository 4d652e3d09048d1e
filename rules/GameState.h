// The state of the game on the board, shared by the rules, the board and the
// records. The start values are those the program has before any game.
//
// Indexing: rows are numbered 1..15 from the bottom of the board and positions
// 1..8 from the left; row r is stored at [r - 1] and position i at [i - 1].
// Cubes are numbered 1..25 and cubeLabels is indexed by the cube number itself
// (its entry 0 is unused); 0 as a cube in a code or a row means "no cube".
//
// Invariants:
// - currentRow grows by one after each evaluated row that does not end the
//   game; rowCubes and rowPegs hold data exactly for rows 1..currentRow-1 of
//   the running game (and for the last row once the game is over); so does
//   rowMarks, except in Chaos games, which leave it at -1.
// - A computer game (gameRunning) and the code entry of a second player
//   (playerGame without playerCodeSet) are never in progress together.
// - score is clamped to 0 after every change.
// - recordOutOfReach is only ever set while score < recordScore.
#pragma once

#include "rules/GameConfig.h"

#include <QString>

#include <array>

// Rows of the board, the same for every configuration: a game that is not
// solved in row 15 is lost.
inline constexpr int maxRows = 15;

// Cube labels are numbers 0..999; this value marks a coloured cube that shows
// no number.
inline constexpr int colouredCubeLabel = 1000;

// Row mark of a row not evaluated in this game.
inline constexpr int rowNotEvaluated = -1;

using CodeCubes = std::array<int, maxPositions>;
using RowGrid = std::array<CodeCubes, maxRows>;

struct GameState {
    static constexpr int maxRows = ::maxRows;

    // Row marks of a board on which no row has been evaluated.
    static constexpr std::array<int, maxRows> unevaluatedRows() {
        std::array<int, maxRows> marks{};
        marks.fill(rowNotEvaluated);
        return marks;
    }

    // 1..15: the row being played.
    int currentRow = 1;
    // 0..10000: running score; 10000 at the start of a game, never below 0.
    int score = 0;
    // 0..65535: score of the stored record of the current game number.
    int recordScore = 0;

    // A game is being played: set by a new computer game and by the second
    // player's confirmation, cleared when the game ends.
    bool gameRunning = false;
    // The secret code is set by a second player.
    bool playerGame = false;
    // The second player has confirmed the code.
    bool playerCodeSet = false;
    // The game clock was started by the first cube placed in this game.
    bool clockRunning = false;
    // The last evaluated row had a hit on every position.
    bool gameWon = false;
    // The player agreed to store a new record for this game.
    bool storeRecord = false;
    // A record game from the archive is shown on the board.
    bool archiveReplay = false;
    // The game was opened from a saved-game file: code and cube numbers come
    // from the file; no score, no record and no record comparison.
    bool loadedGame = false;
    // The board is in Tréning mode.
    bool trainingRunning = false;
    // The computer is still playing the Tréning opening rows.
    bool trainingFilling = false;
    // The board is in Chaos mode.
    bool chaosRunning = false;
    // The computer is still playing the 15 Chaos rows.
    bool chaosFilling = false;
    // Option A has shown at least one hit cube in the result area this game.
    bool hitShown = false;
    // An evaluated row proves that some cubes are not in the code, so "Betón"
    // may block them.
    bool blockingKnown = false;
    // Such a row was evaluated since "Betón" was last offered.
    bool blockingNew = false;
    // The score has fallen below recordScore; "Rekord" "neprekonaný!" is shown.
    bool recordOutOfReach = false;
    // The application is closing; loops that play rows for the player stop at
    // their next step.
    bool closing = false;

    // 0..8: cubes placed in the current row.
    int placedCount = 0;
    // 2..8: positions of the row being edited; positionCount, except in the
    // second phase of a Chaos game.
    int rowLength = GameConfig{}.positionCount;

    // Time of day (fraction of a day) when the game clock started.
    double startTime = 0.0;
    // Elapsed game time in days.
    double elapsed = 0.0;
    // elapsed as H:MM:SS, hours without a leading zero.
    QString elapsedText = QStringLiteral("0:00:00");
    // Limit of Tréning and Chaos games: 2 hours, exactly 1/12 of a day.
    double timeLimit = 1.0 / 12;

    // Up to 10 characters: name typed for a new record.
    QString recordName;
    // Up to 20 characters: password of the second player; empty = none.
    QString password;
    // Up to 30 characters: authorisation text of the second player, shown only
    // after a won game.
    QString authText;

    // The secret code, one cube 1..cubeCount per position 1..positionCount.
    CodeCubes secretCode{};
    // Cubes of the current row; 0 = empty position.
    CodeCubes currentCubes{};
    // Number shown on cube k (k = 1..25): 0..999, or colouredCubeLabel.
    std::array<int, maxCubes + 1> cubeLabels{};
    // Cube 0..25 played at each position of each evaluated row.
    RowGrid rowCubes{};
    // Markers of each evaluated row: first one 1 per hit, then one -1 per
    // displaced cube, then 0.
    RowGrid rowPegs{};
    // Per row: -1 not evaluated in this game; 0 evaluated; 1 no hit and no
    // displaced cube (none of its cubes is in the code); 2 hits but no
    // displaced cube, with option A on. Marks 1 and 2 are set only with
    // option B on.
    std::array<int, maxRows> rowMarks = unevaluatedRows();
};
