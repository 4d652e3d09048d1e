// SPDX-License-Identifier: GPL-3.0-or-later
// The playing aids on the game of the board: blocking palette cubes, hit
// entry, "Betón", "Zrušiť bloky", quick start, row marking and "Obnoviť
// všetko". They change the game's state as its own rules do (they are its
// friend), and are kept apart from the rules of play for their size and
// their tests. The deductions behind them are pure (rules/PlayingAids.h).
#pragma once

#include "rules/BoardGame.h"
#include "rules/PlayingAids.h"

#include <vector>

class GameAids {
public:
    explicit GameAids(BoardGame& game) : game_(game) {}

    // The block gesture on palette cube `cube`: a normal cube is blocked, a
    // blocked one unblocked (not while "Betón" runs). False when the gesture
    // does not apply (no option B, no game, the cube stands in a cell).
    bool toggleBlock(int cube);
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
    void restoreDone() { game_.state_.restoreOffered = false; }
    // A press on a cube of the palette or the row: in Tréning and Chaos
    // "Obnoviť všetko" becomes available.
    void notePress() { game_.offerRestore(false); }

private:
    // The block gesture may act on palette cube `cube`.
    bool blockGestureApplies(int cube) const;
    bool rowMarkingApplies() const;

    BoardGame& game_;
};
