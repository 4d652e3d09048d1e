// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Coach.h"

#include "system/SeededRandom.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace coach {

// Entry r counts the codes that fit the first r clues, so the result is one longer than `clues`:
// three clues give four counts, and entry 0 is the count before any row. Each prefix is counted
// afresh, not derived from the one before.
std::vector<std::uint64_t> codesAfterEachRow(const GameConfig& config,
                                             std::span<const Clue> clues) {
    std::vector<std::uint64_t> counts;
    counts.reserve(clues.size() + 1);
    for (size_t r = 0; r <= clues.size(); ++r)
        counts.push_back(PossibleCodes(config, clues.first(r)).count());
    return counts;
}

// Each bit halves the codes: from 1000 down to 125 is log2(8) = 3 bits. `before` is tested first,
// so 0 and 0 give 0 bits, while a row that leaves no code out of some gives infinity instead of a
// division by zero.
double informationBits(std::uint64_t before, std::uint64_t after) {
    if (before == 0) return 0;
    if (after == 0) return std::numeric_limits<double>::infinity();
    return std::log2(double(before) / double(after));
}

namespace {

// The clamp keeps loops over positions inside the fixed-size arrays even when the configuration
// holds a number out of range. The cube count below is clamped for the same reason.
int positionsOf(const GameConfig& config) {
    return std::clamp(config.positionCount, minPositions, maxPositions);
}
int cubesOf(const GameConfig& config) {
    return std::clamp(config.cubeCount, minCubes, maxCubes);
}

// The row as the game may hold it: cubes 1..cubeCount or empty, distinct
// where cubes are once.
bool playable(const GameConfig& config, const CodeCubes& row) {
    const int n = positionsOf(config);
    for (int i = 0; i < n; ++i) {
        const int cube = row[size_t(i)];
        if (cube < 0 || cube > cubesOf(config)) return false;
        // The search covers only the cells before i, so finding the cube there means it is a
        // duplicate. Empty cells are exempt, since an unfinished row may have several.
        if (config.cubeOnce && cube != 0 &&
            std::find(row.begin(), row.begin() + i, cube) != row.begin() + i)
            return false;
    }
    return true;
}

// The code `code` gives the clue's row exactly the clue.
bool gives(const GameConfig& config, const CodeCubes& code, const Clue& clue) {
    const Clue c = clueOf(config, code, clue.cubes);
    // The hit positions count only when the game reveals them; otherwise two clues with equal
    // scores are the same answer, wherever the hits stand.
    return c.score == clue.score && (!config.revealHits || c.hitPositions == clue.hitPositions);
}

} // namespace

// A full row is compared with each clue directly; a row with gaps is possible when at least one
// code fits both the clues and the cubes already placed. For an impossible row the result also
// names the first clue that rules it out, with the score given and the score the row would give.
// An unplayable row returns earlier, naming no clue.
RowCheck checkRow(const GameConfig& config, std::span<const Clue> clues, const CodeCubes& row) {
    RowCheck check;
    if (!playable(config, row)) {
        check.possible = false;
        return check;
    }
    const int n = positionsOf(config);
    const bool full = std::all_of(row.begin(), row.begin() + n, [](int cube) { return cube != 0; });
    int contradicted = -1;
    if (full) {
        // Stops at the first clue that disagrees, so the earliest row is the one reported. A full
        // row is itself the only code it can stand for, hence a count of 1 or 0.
        for (size_t r = 0; r < clues.size() && contradicted < 0; ++r)
            if (!gives(config, row, clues[r])) contradicted = int(r);
        check.codes = contradicted < 0 ? 1 : 0;
    } else {
        check.codes = PossibleCodes(config, clues, row).count();
        if (check.codes == 0) {
            // The fewest first rows that leave no filling: adding rows only
            // takes codes away, so the first such row is found by halving.
            int low = 0, high = int(clues.size()) - 1;
            // Throughout, the first high + 1 clues leave no filling. With 7 clues of which the
            // first 5 are needed: middle 3 tests 4 clues and some code remains, so low is 4;
            // middle 5 tests 6 and none remains, so high is 5; middle 4 tests 5 and none remains.
            // The result is 4, the index of the fifth row.
            while (low < high) {
                const int middle = (low + high) / 2;
                if (PossibleCodes(config, clues.first(size_t(middle) + 1), row).count() == 0)
                    high = middle;
                else
                    low = middle + 1;
            }
            contradicted = low;
        }
    }
    check.possible = check.codes > 0;
    if (check.possible || contradicted < 0) return check;
    const Clue& against = clues[size_t(contradicted)];
    const Clue would = clueOf(config, row, against.cubes);
    check.contradicted = contradicted;
    check.given = against.score;
    check.wouldGive = would.score;
    if (config.revealHits) {
        check.givenHitPositions = against.hitPositions;
        check.wouldHitPositions = hitPositionsOf(config, row, against.cubes);
    }
    return check;
}

std::optional<CodeCubes> possibleCode(const GameConfig& config, std::span<const Clue> clues,
                                      sys::RandomSource& random) {
    const PossibleCodes possible(config, clues);
    if (possible.empty()) return std::nullopt;
    return possible.draw(random);
}

namespace {

// The possible codes a row is judged against, and the judging: how the row
// would split them by the answer it would get.
class Judge {
public:
    // Collects the codes that rows are judged against: every possible code when there are at most
    // `exactUpTo`, otherwise a random sample. The sample is drawn here, before anything else uses
    // `random`, so equal seeds and clues give equal samples.
    Judge(const GameConfig& config, std::span<const Clue> clues, const SearchBudget& budget,
          sys::RandomSource& random)
        : config_(config), clues_(clues.begin(), clues.end()), positions_(positionsOf(config)),
          possible_(config, clues) {
        total_ = possible_.count();
        // With no possible code, `codes_` and `answers_` stay empty. `squares` and `codesLeft`
        // must not be called then, so callers test total() first.
        if (total_ == 0) return;
        exact_ = total_ <= budget.exactUpTo;
        if (exact_) {
            possible_.forEach([&](const CodeCubes& code) {
                add(code);
                return true;
            });
        } else {
            // At least one code is drawn whatever the budget says, because `codesLeft` divides by
            // the number of codes and the search picks from them. Draws are separate, so a code
            // may occur twice in the sample.
            for (int n = 0; n < std::max(budget.sample, 1); ++n) add(possible_.draw(random));
        }
        // One counter per answer: a hit part times (maxPositions + 1) plus the displaced cubes.
        // The hit part is either a mask below 2^positions or a number of hits, which is smaller
        // still, so the table fits both kinds of game.
        answers_.assign(size_t(1 << positions_) * (maxPositions + 1), 0);
    }

    std::uint64_t total() const { return total_; }
    bool exact() const { return exact_; }
    const std::vector<CodeCubes>& codes() const { return codes_; }
    const PossibleCodes& possible() const { return possible_; }

    // The sum of the squares of how many judged codes give each answer to
    // `row` (with option A the answer includes the hit positions), and
    // whether the row is itself a possible code.
    std::uint64_t squares(const CodeCubes& row, bool& isPossible) {
        // The row's distinct cubes and their counts are worked out once, before the loop over the
        // codes, so that each code costs only a few comparisons.
        std::array<int, maxPositions> kinds{};
        std::array<int, maxPositions> rowHolds{};
        int distinct = 0;
        std::array<int, maxCubes + 1> rowCount{};
        for (int i = 0; i < positions_; ++i)
            if (rowCount[size_t(row[size_t(i)])]++ == 0) kinds[size_t(distinct++)] = row[size_t(i)];
        for (int j = 0; j < distinct; ++j) rowHolds[size_t(j)] = rowCount[size_t(kinds[size_t(j)])];
        touched_.clear();
        bool won = false;
        for (size_t c = 0; c < codes_.size(); ++c) {
            const CodeCubes& code = codes_[c];
            const std::array<std::uint8_t, maxCubes + 1>& held = counts_[c];
            unsigned hitMask = 0;
            for (int i = 0; i < positions_; ++i)
                hitMask |= unsigned(code[size_t(i)] == row[size_t(i)]) << i;
            // Cubes in common, wherever they stand; taking away the hits leaves the displaced
            // ones. Row 1 1 2 3 against code 1 2 1 4 shares two 1s and one 2, so common is 3; one
            // hit leaves 2 displaced.
            int common = 0;
            for (int j = 0; j < distinct; ++j)
                common += std::min(int(held[size_t(kinds[size_t(j)])]), rowHolds[size_t(j)]);
            const int hits = std::popcount(hitMask);
            won |= hits == positions_;
            const size_t key =
                (config_.revealHits ? size_t(hitMask) : size_t(hits)) * (maxPositions + 1) +
                size_t(common - hits);
            // Remembers each counter used for the first time, so that the loop below sums and
            // clears only those. `answers_` must be all zero again when the method returns, since
            // the next row starts from it.
            if (answers_[key]++ == 0) touched_.push_back(key);
        }
        std::uint64_t sum = 0;
        for (size_t key : touched_) {
            sum += std::uint64_t(answers_[key]) * std::uint64_t(answers_[key]);
            answers_[key] = 0;
        }
        // When the judged codes are all the possible ones, the row is possible exactly if it
        // equals one of them. A sample may miss it, so there the row is tested against every clue.
        isPossible =
            exact_ ? won : std::all_of(clues_.begin(), clues_.end(), [&](const Clue& clue) {
                return gives(config_, row, clue);
            });
        return sum;
    }

    // The codes expected to remain after a row with the given sum of squares.
    double codesLeft(std::uint64_t squares) const {
        const double n = double(codes_.size());
        return double(total_) * double(squares) / (n * n);
    }

private:
    // Keeps `counts_` in step with `codes_`: the same index holds how often each cube occurs in
    // that code.
    void add(const CodeCubes& code) {
        codes_.push_back(code);
        std::array<std::uint8_t, maxCubes + 1> held{};
        for (int i = 0; i < positions_; ++i) ++held[size_t(code[size_t(i)])];
        counts_.push_back(held);
    }

    GameConfig config_;
    std::vector<Clue> clues_;
    int positions_;
    PossibleCodes possible_;
    std::uint64_t total_ = 0;
    bool exact_ = false;
    std::vector<CodeCubes> codes_;
    std::vector<std::array<std::uint8_t, maxCubes + 1>> counts_;
    std::vector<int> answers_;
    std::vector<size_t> touched_;
};

// Up to this many rows in the whole game, every row is a candidate.
constexpr std::uint64_t everyRowUpTo = 5000;

// Stops multiplying once past the limit, so the result is a true count only up to `everyRowUpTo`
// and serves only for that comparison. Nine cubes in four positions give 9 * 8 * 7 * 6 = 3024 rows
// when cubes are once, but 6561 when they may repeat.
std::uint64_t rowsInGame(const GameConfig& config) {
    std::uint64_t rows = 1;
    const int cubes = cubesOf(config);
    for (int i = 0; i < positionsOf(config); ++i) {
        rows *= std::uint64_t(config.cubeOnce ? cubes - i : cubes);
        if (rows > everyRowUpTo) break;
    }
    return rows;
}

// Five bits hold a cube number up to 31, so different rows get different keys. Positions beyond
// the game's count go in too, so they must be the same in equal rows.
std::uint64_t packed(const CodeCubes& row) {
    std::uint64_t key = 0;
    for (int cube : row) key = key << 5 | std::uint64_t(cube);
    return key;
}

// The search for the best next row over one judge.
class Search {
public:
    Search(const GameConfig& config, std::span<const Clue> clues, Judge& judge,
           const SearchBudget& budget, sys::RandomSource& random)
        : config_(config), positions_(positionsOf(config)), cubes_(cubesOf(config)), judge_(judge),
          budget_(budget), random_(random) {
        // Cubes no row has held yet: nothing is known of them.
        std::array<bool, maxCubes + 1> played{};
        for (const Clue& clue : clues)
            for (int i = 0; i < positions_; ++i) played[size_t(clue.cubes[size_t(i)])] = true;
        for (int cube = 1; cube <= cubes_; ++cube)
            if (!played[size_t(cube)]) fresh_.push_back(cube);
    }

    // Judges the possible codes first, then either every row of a small game or generated rows of
    // a large one, and keeps the row with the smallest sum of squares. `improved` is called at
    // each new best, before the search ends; `rowsJudged` is set only in the final result.
    std::optional<Suggestion> run(std::stop_token stop,
                                  const std::function<void(const Suggestion&)>& improved,
                                  const SteadyNow& now,
                                  std::chrono::steady_clock::time_point start) {
        if (judge_.total() == 0) return std::nullopt;
        auto timeLeft = [&] { return budget_.time.count() <= 0 || now() - start < budget_.time; };
        auto keepGoing = [&] {
            // The first row is judged even if the search was stopped or its time is up, so a
            // result exists whenever a possible code does. A time or row limit of zero or less
            // means no limit.
            if (judged_ == 0) return true;
            if (stop.stop_requested()) return false;
            if (budget_.rows > 0 && judged_ >= budget_.rows) return false;
            return timeLeft();
        };
        auto consider = [&](const CodeCubes& row) {
            // A row already judged is skipped and does not count towards the row budget.
            if (!tried_.insert(packed(row)).second) return;
            bool isPossible = false;
            const std::uint64_t squares = judge_.squares(row, isPossible);
            ++judged_;
            // Fewer squares win. On a tie the new row replaces the best only if it may be the code
            // and the best may not.
            if (best_ && (squares > bestSquares_ ||
                          (squares == bestSquares_ && (best_->possible || !isPossible))))
                return;
            bestSquares_ = squares;
            Suggestion s;
            s.row = row;
            s.codesLeft = judge_.codesLeft(squares);
            s.possible = isPossible;
            s.codesNow = judge_.total();
            s.exact = judge_.exact();
            best_ = s;
            if (improved) improved(s);
        };

        // The possible codes first: each may win at once.
        for (const CodeCubes& code : judge_.codes()) {
            if (!keepGoing()) return finish();
            consider(code);
        }
        if (judge_.total() == 1) return finish();
        if (rowsInGame(config_) <= everyRowUpTo) {
            // Every row of the game, in order.
            CodeCubes row{};
            bool go = true;
            const auto all = [&](auto&& self, int i) -> void {
                if (!go) return;
                if (i == positions_) {
                    // Once the budget is spent, `go` turns false and every level of the recursion
                    // unwinds without trying more cubes.
                    if (!(go = keepGoing())) return;
                    consider(row);
                    return;
                }
                for (int cube = 1; cube <= cubes_ && go; ++cube) {
                    if (config_.cubeOnce &&
                        std::find(row.begin(), row.begin() + i, cube) != row.begin() + i)
                        continue;
                    row[size_t(i)] = cube;
                    self(self, i + 1);
                }
                row[size_t(i)] = 0;
            };
            all(all, 0);
            return finish();
        }
        // Rows made from the possible codes and the untried cubes, and the
        // best so far changed a little, until the budget is spent.
        for (int round = 0, repeats = 0; keepGoing() && repeats < 10000; ++round) {
            CodeCubes row;
            switch (round % 4) {
            case 0:
                row = randomRow();
                break;
            case 1:
                row = withFresh();
                break;
            case 2:
                // `best_` is set by now, because the loop over the possible codes judged at least
                // one. The number of changes alternates: one in round 2, two in round 6, one in
                // round 10.
                row = changed(best_->row, 1 + (round / 4) % 2);
                break;
            default:
                row = changed(judge_.codes()[size_t(random_.below(int(judge_.codes().size())))], 2);
                break;
            }
            const int before = judged_;
            consider(row);
            repeats =
                judged_ == before ? repeats + 1 : 0; // the same rows again: little is left to try
        }
        return finish();
    }

private:
    std::optional<Suggestion> finish() {
        if (best_) best_->rowsJudged = judged_;
        return best_;
    }

    // Redraws until the cube stands at no other position. Where cubes are once this ends only if
    // some cube is free, which at least as many cubes as positions ensures. The cell's own cube is
    // not excluded, so a change may leave the row as it was.
    int randomCube(const CodeCubes& row, int position) {
        for (;;) {
            const int cube = random_.below(cubes_) + 1;
            if (!config_.cubeOnce || !holdsElsewhere(row, cube, position)) return cube;
        }
    }

    bool holdsElsewhere(const CodeCubes& row, int cube, int position) const {
        for (int i = 0; i < positions_; ++i)
            if (i != position && row[size_t(i)] == cube) return true;
        return false;
    }

    CodeCubes randomRow() {
        CodeCubes row{};
        for (int i = 0; i < positions_; ++i) row[size_t(i)] = randomCube(row, i);
        return row;
    }

    // A possible code with some positions given cubes not yet tried.
    CodeCubes withFresh() {
        CodeCubes row = judge_.codes()[size_t(random_.below(int(judge_.codes().size())))];
        if (fresh_.empty()) return changed(row, 1);
        const int n = 1 + random_.below(positions_);
        // n counts attempts, not changed cells: a position may be drawn twice, and a cube already
        // elsewhere in the row is passed over where cubes are once.
        for (int j = 0; j < n; ++j) {
            const int i = random_.below(positions_);
            const int cube = fresh_[size_t(random_.below(int(fresh_.size())))];
            if (!config_.cubeOnce || !holdsElsewhere(row, cube, i)) row[size_t(i)] = cube;
        }
        return row;
    }

    CodeCubes changed(CodeCubes row, int changes) {
        for (int j = 0; j < changes; ++j) {
            const int i = random_.below(positions_);
            row[size_t(i)] = randomCube(row, i);
        }
        return row;
    }

    GameConfig config_;
    int positions_;
    int cubes_;
    Judge& judge_;
    SearchBudget budget_;
    sys::RandomSource& random_;
    std::vector<int> fresh_;
    std::unordered_set<std::uint64_t> tried_;
    std::optional<Suggestion> best_;
    std::uint64_t bestSquares_ = 0;
    int judged_ = 0;
};

} // namespace

std::optional<Suggestion> bestNextRow(const GameConfig& config, std::span<const Clue> clues,
                                      const SearchBudget& budget, std::uint64_t seed,
                                      std::stop_token stop,
                                      const std::function<void(const Suggestion&)>& improved,
                                      const SteadyNow& now) {
    // Taken before the judge is built, so that counting and collecting the codes uses up part of
    // the time budget.
    const auto start = now();
    sys::SeededRandom random(seed);
    Judge judge(config, clues, budget, random);
    return Search(config, clues, judge, budget, random).run(stop, improved, now, start);
}

Suggestion judgeRow(const GameConfig& config, std::span<const Clue> clues, const CodeCubes& row,
                    const SearchBudget& budget, std::uint64_t seed) {
    sys::SeededRandom random(seed);
    Judge judge(config, clues, budget, random);
    Suggestion s;
    s.row = row;
    s.codesNow = judge.total();
    s.exact = judge.exact();
    s.rowsJudged = 1;
    // Returns before the row is judged: without a possible code there is nothing to split, and the
    // expected number left would be a division by zero.
    if (judge.total() == 0) return s;
    const std::uint64_t squares = judge.squares(row, s.possible);
    s.codesLeft = judge.codesLeft(squares);
    return s;
}

// For each played row, compares what it was expected to leave with the best row found from the
// same clues, then counts what each really left. A stop request ends the list early, so it may be
// shorter than `clues`.
std::vector<LookBackRow> lookBack(const GameConfig& config, std::span<const Clue> clues,
                                  const CodeCubes& code, const SearchBudget& budget,
                                  std::uint64_t seed, std::stop_token stop) {
    std::vector<LookBackRow> rows;
    for (size_t r = 0; r < clues.size() && !stop.stop_requested(); ++r) {
        const std::span<const Clue> before = clues.first(r);
        LookBackRow row;
        row.played = clues[r];
        // The same seed for the search and the played row: both are judged
        // against the same codes.
        sys::SeededRandom random(seed + r);
        Judge judge(config, before, budget, random);
        row.codesBefore = judge.total();
        std::vector<Clue> after(before.begin(), before.end());
        after.push_back(clues[r]);
        row.codesAfter = PossibleCodes(config, after).count();
        Suggestion played;
        played.row = clues[r].cubes;
        played.codesNow = judge.total();
        played.exact = judge.exact();
        played.rowsJudged = 1;
        if (judge.total() > 0)
            played.codesLeft = judge.codesLeft(judge.squares(played.row, played.possible));
        row.playedExpected = played.codesLeft;
        const auto now = std::chrono::steady_clock::now;
        // The judge is shared with the played row, so the two `codesLeft` values are comparable
        // even when they come from a sample. The search gives nothing when no code was possible,
        // and the played row then stands as the best.
        const std::optional<Suggestion> best =
            Search(config, before, judge, budget, random).run(stop, {}, now, now());
        // A played row at least as good as the best found is the best.
        row.best = best && best->codesLeft <= played.codesLeft ? *best : played;
        // Replaces the played clue by the answer the best row would have got from the real code,
        // so the count below is what that row would actually have left, not an expectation.
        after.back() = clueOf(config, code, row.best.row);
        row.bestCodesAfter = PossibleCodes(config, after).count();
        rows.push_back(row);
    }
    return rows;
}

} // namespace coach
