// SPDX-License-Identifier: GPL-3.0-or-later
// The cells being edited played with the keyboard: the current row, the
// second player's code and the input slots of the Chaos fill. A chosen cell
// takes the cube whose number is typed, steps through the palette's free
// cubes, gives its cube back to the palette; a number typed after "-"
// blocks or unblocks that palette cube. Each key becomes one operation here,
// which changes the game as the mouse's gestures do, by the same rules, and
// returns what happened; the window only turns keys into these operations.
//
// The rules:
// - The chosen cell is one of the rowLength cells being edited. Each new
//   row, code entry and Chaos fill begins at its first cell; Left and Right
//   move by one cell and stop at the ends.
// - A cube is typed by its number: the number it shows. A coloured cube
//   shows none; it is typed by the number the grey look would give its place
//   in the palette (1..25, 0..24 with "Čísla od nuly"), unless a numbered
//   cube of the palette shows that number: then by the smallest number that
//   no cube carries. The window shows these numbers on the coloured cubes
//   while Shift is held and in their hints.
// - Digits typed less than a second apart make one number while some cube's
//   number goes on with them (1 and 2 make 12 with 19 cubes, not with 11); a
//   digit that does not go on begins a new number. A number takes effect
//   with each digit, so 1 puts cube 1 into the cell and the 2 that follows
//   puts cube 12 in its place.
// - The cube a key put into the chosen cell stays in hand until another cell
//   is chosen or anything else changes the cells: another number or step
//   replaces it and Backspace takes it back without cost, as a cube still
//   dragged is dropped back for nothing. A cube that stood in the cell
//   before goes back to the palette by the take-back rule of the mouse: in
//   a running game it costs the points of a cube taken back, once, also
//   when a number or a step replaces it.
// - The free cubes of a cell: in play, not blocked, and with "Kocka len raz"
//   standing in no other cell. Up gives the next free cube in the palette's
//   order, after the last the first; Down the one before. An empty cell
//   starts from the first free cube going up and from the last going down.
// - "-" and a number typed less than a second after it toggle the block of
//   that palette cube as the mouse's block gesture does; each further digit
//   of the number gives the block back to the cube of the shorter number.
#pragma once

#include "rules/BoardGame.h"

#include <QString>

#include <array>

class GameAids;

namespace sys {
class Clock;
}

// Milliseconds within which a digit goes on with the number typed before it.
inline constexpr qint64 digitPauseMs = 1000;

// The number each cube is typed by, index = cube number 1..25; -1 for a cube
// not in play.
using CubeNumbers = std::array<int, maxCubes + 1>;
CubeNumbers cubeNumbers(const GameConfig& config, const CubeLabels& labels);

// The cube `cubes` give the number `digits`, 0 for none; and whether a
// longer number of one of them begins with those digits.
struct NumberNamed {
    int cube = 0;
    bool goesOn = false;
    bool begun = false; // some cube's number begins with the digits
};
NumberNamed cubeOfNumber(const CubeNumbers& numbers, int cubeCount, const QString& digits);

// A free cube for edit cell `cell` of the game on the board (see above).
bool freeForCell(const BoardGame& game, int cube, int cell);
// The free cube Up (+1) or Down (-1) gives in edit cell `cell`, which holds
// `from` (0 for none); 0 when no other cube is free.
int steppedCube(const BoardGame& game, int cell, int from, int direction);

class KeyPlay {
public:
    KeyPlay(BoardGame& game, GameAids& aids, sys::Clock& clock);

    // The chosen edit cell, 0..rowLength-1; -1 while no cells are edited by
    // the player (no game, the computer's opening, a game over).
    int chosenCell() const;
    // Left (-1) and Right (+1); false at an end, or when no cell is edited.
    bool choose(int step);

    // A digit 0..9 typed.
    EditResult typeDigit(int digit);
    // "-": the number typed next blocks or unblocks its cube. False when
    // blocking does not apply (no option B, no running game).
    bool beginBlockNumber();
    // The palette cube the last number typed after "-" blocked or unblocked,
    // 0 for none.
    int lastToggledCube() const { return typed_.toggled; }
    // Up (+1) and Down (-1).
    EditResult step(int direction);
    // Backspace and Delete: the chosen cell's cube goes back to the palette.
    EditResult takeBack();

    // The cube of the chosen cell is in hand (see above).
    bool cubeInHand() const;

private:
    // Where the chosen cell lies: a new game, row, code entry or fill is
    // another place.
    struct Place {
        int game = -1;
        Stage stage = Stage::NoGame;
        int row = 0;
        int cells = 0;
        bool operator==(const Place&) const = default;
    };
    Place place() const;
    int cubeAt(int cell) const;
    // Puts `cube` into the chosen cell by the rules above.
    EditResult put(int cube);
    void forgetHand() { hand_ = {}; }
    void forgetNumber() { typed_ = {}; }

    struct Hand {
        int cell = -1;
        int cube = 0;
        int edits = -1; // the game's cell changes when the key put it there
        Place place;
    };
    struct Typed {
        QString digits;     // the number's digits so far
        bool open = false;  // a digit may go on with it
        qint64 atMs = 0;    // when its last key came
        int cell = -1;      // the cell it was typed into
        Place place;
        bool blocking = false; // it came after "-"
        int toggled = 0;       // the cube whose block it toggled
    };

    BoardGame& game_;
    GameAids& aids_;
    sys::Clock& clock_;
    int chosen_ = 0;
    Place chosenPlace_;
    Hand hand_;
    Typed typed_;
};
