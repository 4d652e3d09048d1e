// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the coach that are not the caption of a control: what its
// window says of the game, the check of the row, the hints and the look
// back, the strict play's refusal and the record panel's word. Language
// files give them with the keys P2B (B = the text's number); until one
// does, they are the built-in Slovak ones. A text with directives is a
// format of formatTableText (settings/Messages.h): "%i" takes a number, "%s"
// a count written out or a list of positions.
#pragma once

#include <QString>

#include <cstddef>

enum class CoachText {
    RecordPanel = 0,    // the record panel of a game the coach has shown
    NoGame = 1,         // no game is on the board
    CodeEntry = 2,      // the second player enters the code
    NotInChaos = 3,     // a Chaos game
    RecordNotice = 4,   // a game that may bring a record, before the coach shows it
    Coached = 5,        // a game the coach has shown, which offers no record
    CodesNow = 6,       // %s: the codes still possible now
    RowEmpty = 7,       // no cube in the row being entered
    PartlyPossible = 8, // %s: the codes that the cubes placed so far allow
    RowPossible = 9,    // the full row can be the code
    Contradiction = 10, // %i row, %i %i what it gave, %i %i what it would give
    HitPositions = 11,  // %i row, %s %s the positions of its hits and of this row's
    NoSuchCode = 12,    // a row with a cube twice where cubes are once
    Searching = 13,     // the best next row is searched for
    SearchDone = 14,    // %i: the rows judged
    Expected = 15,      // %s: the codes the row leaves on average
    CanBeCode = 16,
    CannotBeCode = 17,
    Refusal = 18,          // strict play's refusal; the contradiction follows
    LookBackWaiting = 19,  // the look back is being worked out
    LookBackHidden = 20,   // a game given up without its code: no look back
    NoPositions = 21,      // the list of positions when there are none
    DecimalSeparator = 22, // of the bits and of the codes on average
    LookBackLegend = 23,   // what the look back's numbers are
};

inline constexpr std::size_t coachTextCount =
    static_cast<std::size_t>(CoachText::LookBackLegend) + 1;

// The text the program is built with.
QString builtInCoachText(CoachText text);
