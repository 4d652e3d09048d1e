// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/KeyPlay.h"

#include "rules/Evaluation.h"
#include "rules/GameAids.h"
#include "system/Services.h"

#include <algorithm>
#include <cstdlib>

// Takes the size of each label, so a blocked cube keeps its number. With labels 1000, 1, 1000 and
// numbering from one, cube 1 would be 1, but cube 2 shows that, so it gets 0; cube 2 gets 1 and
// cube 3 gets 3.
CubeNumbers cubeNumbers(const GameConfig& config, const CubeLabels& labels) {
    CubeNumbers numbers;
    numbers.fill(-1);
    const int cubes = std::clamp(config.cubeCount, 0, maxCubes);
    // An archived game stores a blocked cube's label negated.
    const auto labelOf = [&](int k) { return std::abs(labels[static_cast<size_t>(k)]); };
    const auto shown = [&](int number) {
        for (int k = 1; k <= cubes; ++k)
            if (labelOf(k) == number) return true;
        return false;
    };
    // Looks only at numbers handed out so far; entries still at -1 never match, as the numbers
    // asked about start at 0.
    const auto given = [&](int number) {
        return std::find(numbers.begin() + 1, numbers.end(), number) != numbers.end();
    };
    for (int k = 1; k <= cubes; ++k) {
        const int label = labelOf(k);
        if (label < colouredCubeLabel) {
            numbers[static_cast<size_t>(k)] = label;
            continue;
        }
        // A coloured cube: the grey look's number of its place, unless a
        // numbered cube shows it (mixed cubes with random numbers).
        int number = k - 1 + (config.numbersFromZero ? 0 : 1);
        // Both tests are needed: a numbered cube may stand later in the palette, and an earlier
        // coloured cube may have been moved to this cube's number.
        if (shown(number) || given(number)) {
            number = 0;
            while (shown(number) || given(number)) ++number;
        }
        numbers[static_cast<size_t>(k)] = number;
    }
    return numbers;
}

// Compares as text, so "1" matches 1 and is also begun by 12, while "05" matches nothing because
// numbers have no leading zeros.
NumberNamed cubeOfNumber(const CubeNumbers& numbers, int cubeCount, const QString& digits) {
    NumberNamed named;
    if (digits.isEmpty()) return named;
    for (int k = 1; k <= std::min(cubeCount, maxCubes); ++k) {
        const int n = numbers[static_cast<size_t>(k)];
        if (n < 0) continue;
        const QString text = QString::number(n);
        if (!text.startsWith(digits)) continue;
        named.begun = true;
        if (text.size() == digits.size())
            named.cube = k;
        else
            named.goesOn = true;
    }
    return named;
}

// In move mode a cube standing in this very cell still counts as free; callers that need another
// cube must rule it out themselves.
bool freeForCell(const BoardGame& game, int cube, int cell) {
    const GameState& s = game.state();
    if (!game.inPlay(cube) || s.blocked[static_cast<size_t>(cube)]) return false;
    if (!game.moveMode()) return true;
    const int at = s.cellOf(cube);
    return at < 0 || at == cell;
}

int steppedCube(const BoardGame& game, int cell, int from, int direction) {
    const int cubes = game.config().cubeCount;
    if (cubes < 1 || direction == 0) return 0;
    const int step = direction > 0 ? 1 : -1;
    // From an empty cell the walk starts just outside the palette.
    int k = from > 0 ? from : (step > 0 ? 0 : cubes + 1);
    // The count ends the walk for an empty cell, where k never equals from. With 5 cubes, Up from
    // cube 5 reaches 6 and wraps to 1; the wrap must come before the test against from.
    for (int tried = 0; tried < cubes; ++tried) {
        k += step;
        if (k > cubes) k = 1;
        if (k < 1) k = cubes;
        if (k == from) return 0;
        if (freeForCell(game, k, cell)) return k;
    }
    return 0;
}

KeyPlay::KeyPlay(BoardGame& game, GameAids& aids, sys::Clock& clock)
    : game_(game), aids_(aids), clock_(clock) {}

// The chosen cell, the hand and the typed number each keep the place they belong to. Comparing it
// with this one lets them lapse when the game moves on, with no explicit reset.
KeyPlay::Place KeyPlay::place() const {
    const GameState& s = game_.state();
    return {game_.gameStates_, s.stage, s.currentRow, s.rowLength};
}

int KeyPlay::chosenCell() const {
    const GameState& s = game_.state();
    const bool edited = s.enteringCode() || s.stage == Stage::Playing || s.chaosSecondPhase();
    if (!edited || s.rowLength < 1) return -1;
    // A new row, code entry or fill begins at its first cell.
    if (!(chosenPlace_ == place())) return 0;
    return std::clamp(chosen_, 0, s.rowLength - 1);
}

bool KeyPlay::choose(int step) {
    const int from = chosenCell();
    if (from < 0) return false;
    const int to = std::clamp(from + step, 0, game_.state().rowLength - 1);
    chosen_ = to;
    chosenPlace_ = place();
    // Done even when the choice is stopped at an end, so the cube in the cell is then no longer in
    // hand.
    forgetHand();
    forgetNumber();
    return to != from;
}

int KeyPlay::cubeAt(int cell) const {
    return game_.cubeAt(cell);
}

// The edit count catches a change made elsewhere even if the same cube is back in the cell.
bool KeyPlay::cubeInHand() const {
    const int cell = chosenCell();
    return cell >= 0 && hand_.cell == cell && hand_.edits == game_.cellEdits_ &&
           hand_.place == place() && cubeAt(cell) == hand_.cube && hand_.cube > 0;
}

EditResult KeyPlay::put(int cube) {
    const int cell = chosenCell();
    if (cell < 0 || !game_.editing() || !freeForCell(game_, cube, cell)) return {};
    const int before = cubeAt(cell);
    // Typing the cube already in the cell costs nothing and leaves the hand as it was.
    if (before == cube) return {};
    // A cube the key did not put there goes back by the take-back rule.
    int penalty = 0;
    GameState& s = game_.state_;
    // Settled before the cell changes, since cubeInHand compares the cube still standing there.
    // The score stops at 0, but the result reports the full penalty.
    if (before > 0 && !cubeInHand() && s.gameRunning()) {
        penalty = removalPenalty(s.currentRow);
        s.score = std::max(0, s.score - penalty);
    }
    game_.setCell(cell, cube);
    game_.offerRestore(false);
    EditResult r = game_.cellsChanged();
    r.penalty = penalty;
    chosenPlace_ = place();
    chosen_ = cell;
    // Recorded after the change, so the stored edit count includes it; taken earlier, the cube
    // would not count as in hand.
    hand_ = {cell, cube, game_.cellEdits_, place()};
    return r;
}

// With cubes numbered 1 to 19, 1 puts cube 1 and leaves the number open; 2 within the pause makes
// 12, and cube 12 replaces cube 1 without cost because that one is in hand.
EditResult KeyPlay::typeDigit(int digit) {
    const int cell = chosenCell();
    if (cell < 0 || digit < 0 || digit > 9) return {};
    const qint64 now = clock_.now().toMSecsSinceEpoch();
    const CubeNumbers numbers = cubeNumbers(game_.config(), game_.state().cubeLabels);
    const int cubes = game_.config().cubeCount;
    const QChar d(u'0' + digit);

    // The digit goes on with the number typed just before into this cell
    // while some cube's number does.
    const bool recent = typed_.cell == cell && typed_.place == place() &&
                        now - typed_.atMs <= digitPauseMs;
    const bool goesOn = recent && typed_.open && cubeOfNumber(numbers, cubes, typed_.digits + d).begun;
    // Starting anew also ends blocking: after "-" and 1 with 11 cubes, a 2 is an ordinary number
    // and puts cube 2 into the cell.
    if (!goesOn) {
        typed_ = {};
        typed_.cell = cell;
        typed_.place = place();
    }
    typed_.digits += d;
    typed_.atMs = now;
    const NumberNamed named = cubeOfNumber(numbers, cubes, typed_.digits);
    // A number no cube's number goes on with is complete: the next digit
    // begins anew.
    typed_.open = named.goesOn;

    if (typed_.blocking) {
        // For "-12" with 19 cubes, 1 toggles cube 1; 2 toggles cube 1 back and then cube 12. The
        // first toggle is also undone when the longer number names no cube yet.
        EditResult r;
        // The shorter number's cube gets its block back.
        if (typed_.toggled != 0 && typed_.toggled != named.cube) {
            aids_.toggleBlock(typed_.toggled);
            typed_.toggled = 0;
            r.done = true;
        }
        if (named.cube != 0 && named.cube != typed_.toggled && aids_.toggleBlock(named.cube)) {
            typed_.toggled = named.cube;
            r.done = true;
        }
        if (r.done) game_.offerRestore(false);
        return r;
    }
    if (named.cube == 0) return {};
    return put(named.cube);
}

bool KeyPlay::beginBlockNumber() {
    const GameState& s = game_.state();
    if (!game_.config().cubeBlocking || !s.gameRunning() || chosenCell() < 0) return false;
    typed_ = {};
    typed_.cell = chosenCell();
    typed_.place = place();
    typed_.blocking = true;
    // Open with no digits yet, so the first digit joins this entry and keeps its blocking mark.
    typed_.open = true;
    typed_.atMs = clock_.now().toMSecsSinceEpoch();
    return true;
}

// Goes through put, so stepping away from a cube that is not in hand costs its points once;
// further steps replace a cube in hand.
EditResult KeyPlay::step(int direction) {
    forgetNumber();
    const int cell = chosenCell();
    if (cell < 0 || !game_.editing()) return {};
    const int next = steppedCube(game_, cell, cubeAt(cell), direction);
    if (next == 0) return {};
    return put(next);
}

EditResult KeyPlay::takeBack() {
    forgetNumber();
    const int cell = chosenCell();
    if (cell < 0 || cubeAt(cell) <= 0) return {};
    if (!cubeInHand()) {
        forgetHand();
        const EditResult r = game_.takeBackCube(cell);
        if (r.done) game_.offerRestore(false);
        return r;
    }
    // The cube in hand goes back for nothing.
    game_.setCell(cell, 0);
    forgetHand();
    game_.offerRestore(false);
    return game_.cellsChanged();
}
