// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's rules: how many codes each evaluated row left, the check of
// the row being entered, a code that is still possible, the best next row
// and the look back at a finished game. Pure functions of the clues
// (rules/CoachCodes.h); the coach's window draws what they return, and
// rules/CoachJob.h runs the searches away from the window's thread.
//
// Rows are numbered from 0 here (the first evaluated row is 0); positions
// are 0-based as everywhere in the rules.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "rules/CoachCodes.h"
#include "rules/Evaluation.h"
#include "system/Services.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace coach {

// --- codes still possible, row by row -------------------------------------

// The codes possible before any row and after each evaluated row: entry r
// is the count after rows 0..r-1, so the list has clues.size() + 1 entries.
std::vector<std::uint64_t> codesAfterEachRow(const GameConfig& config, std::span<const Clue> clues);

// The information a row gained, in bits: log2(before / after). 0 when it
// left as many codes as before; infinite when it left none (a contradiction,
// which evaluated rows never give).
double informationBits(std::uint64_t before, std::uint64_t after);

// --- the row being entered ---------------------------------------------------

// What the check of a row being entered found. `row` holds the cubes placed
// so far (0 = an empty position).
struct RowCheck {
    // The row, or with empty positions some way to fill them, can still be
    // the code.
    bool possible = true;
    // How many codes the filled positions still allow (1 or 0 for a full row).
    std::uint64_t codes = 0;
    // When the row cannot be the code: the earliest evaluated row it
    // contradicts (rows 0..contradicted together allow none of its
    // fillings), with what that row was given and what it would have been
    // given had the code been this row (only the placed cubes counting).
    // -1 when the row repeats a cube where cubes are once, which no code
    // does, or holds a cube outside the game.
    int contradicted = -1;
    RowScore given;
    RowScore wouldGive;
    // With option A, that row's hit positions and those this row would
    // have given it.
    unsigned givenHitPositions = 0;
    unsigned wouldHitPositions = 0;
};

RowCheck checkRow(const GameConfig& config, std::span<const Clue> clues, const CodeCubes& row);

// --- a code still possible ---------------------------------------------------

// A code drawn uniformly among those the clues allow; none when no code
// fits (the clues contradict each other).
std::optional<CodeCubes> possibleCode(const GameConfig& config, std::span<const Clue> clues,
                                      sys::RandomSource& random);

// --- the best next row ---------------------------------------------------------

// A row to play next and how good it is.
struct Suggestion {
    CodeCubes row{};
    // The codes expected to remain after it: the sum over its possible
    // answers of (codes giving that answer)^2, over the codes possible now.
    double codesLeft = 0;
    // The row is one of the possible codes (it may win at once).
    bool possible = false;
    // The codes possible now, and whether codesLeft was computed over all
    // of them (otherwise over a uniform sample).
    std::uint64_t codesNow = 0;
    bool exact = false;
    // Rows judged to find this one.
    int rowsJudged = 0;
};

using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

// How long the search for the best next row may take.
struct SearchBudget {
    // At most this many rows are judged (0: no limit but the time and the
    // rows there are).
    int rows = 0;
    // The search stops with its best so far after this time from its start
    // (0: no limit but the rows). At least one row is always judged.
    std::chrono::milliseconds time{0};
    // Up to this many possible codes every row is judged against all of
    // them; beyond, against a uniform sample of `sample` codes.
    std::uint64_t exactUpTo = 1500;
    int sample = 800;
};

// Finds the row that leaves the fewest codes expected. Candidates are the
// possible codes and, where they are better, rows that cannot be the code:
// every row of the game where there are few, otherwise rows made from the
// possible codes and from cubes not yet tried, improved one change at a
// time. Ties go to a row that can be the code. The same clues, budget and
// seed give the same row as long as no time limit cuts the search short.
//
// `improved` is called with every better row found (on the caller's
// thread); `stop` ends the search early with the best so far. Returns none
// when no code fits the clues.
std::optional<Suggestion> bestNextRow(const GameConfig& config, std::span<const Clue> clues,
                                      const SearchBudget& budget, std::uint64_t seed,
                                      std::stop_token stop = {},
                                      const std::function<void(const Suggestion&)>& improved = {},
                                      const SteadyNow& now = std::chrono::steady_clock::now);

// How good a given row is at this point, judged as bestNextRow judges its
// candidates (over the same codes for the same seed).
Suggestion judgeRow(const GameConfig& config, std::span<const Clue> clues, const CodeCubes& row,
                    const SearchBudget& budget, std::uint64_t seed);

// --- the look back -------------------------------------------------------------

// One row of a finished game beside the best row at that point.
struct LookBackRow {
    Clue played; // the row as played, with its clue
    std::uint64_t codesBefore = 0;
    std::uint64_t codesAfter = 0; // left by the played row
    double playedExpected = 0;    // codes the played row was expected to leave
    Suggestion best;              // the best row at that point
    // The codes the best row would have left against the game's code.
    std::uint64_t bestCodesAfter = 0;
};

// Each evaluated row of a finished game beside the best next row at that
// point, found with the same fixed budget for every row (deterministic for
// the seed). `code` is the game's code, known once the game is over.
std::vector<LookBackRow> lookBack(const GameConfig& config, std::span<const Clue> clues,
                                  const CodeCubes& code, const SearchBudget& budget,
                                  std::uint64_t seed, std::stop_token stop = {});

} // namespace coach
