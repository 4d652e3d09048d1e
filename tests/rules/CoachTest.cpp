// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's rules: the codes each row left, the check of the row being
// entered, a possible code, the best next row with its budget, its
// cancellation and its thread, and the look back at a finished game.

#include "rules/Coach.h"
#include "rules/CoachJob.h"
#include "rules/GameModel.h"
#include "system/SeededRandom.h"

#include "support/Fakes.h"
#include "support/GameSizes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <tuple>

namespace {

using namespace coach;
using testing_support::configOf;

Clue clue(const GameConfig& c, const CodeCubes& code, const CodeCubes& row) {
    return clueOf(c, code, row);
}

std::vector<CodeCubes> possibleCodes(const GameConfig& c, std::span<const Clue> clues) {
    std::vector<CodeCubes> codes;
    PossibleCodes(c, clues).forEach([&](const CodeCubes& code) {
        codes.push_back(code);
        return true;
    });
    return codes;
}

bool givesEveryClue(const GameConfig& c, const CodeCubes& code, std::span<const Clue> clues) {
    for (const Clue& k : clues) {
        const Clue g = clueOf(c, code, k.cubes);
        if (!(g.score == k.score) || g.hitPositions != k.hitPositions) return false;
    }
    return true;
}

// The clues of a game played on the model: each row's markers, and with
// option A the positions the result area shows of that row.
TEST(CoachClues, AreReadFromTheRowsOnTheBoard) {
    for (const bool revealHits : {true, false}) {
        testing_support::FakeClock clock;
        testing_support::ScriptedRandom random;
        GameModel model(clock, random);
        GameConfig c = model.config();
        c.positionCount = 5;
        c.cubeCount = 11;
        c.cubeOnce = true;
        c.revealHits = revealHits;
        c.cubeLook = CubeLook::Grey;
        model.game().setConfig(c);
        for (int cube : {3, 7, 1, 9, 5}) random.queue({cube - 1});
        model.game().newComputerGame();
        const CodeCubes code = model.state().secretCode;
        const CodeCubes rows[] = {{3, 1, 2, 4, 6}, {8, 7, 1, 5, 9}};
        for (const CodeCubes& row : rows) {
            for (int i = 0; i < c.positionCount; ++i)
                ASSERT_TRUE(model.game().placeCube(row[size_t(i)], i).done);
            ASSERT_TRUE(model.game().confirmRow().evaluated);
        }
        const std::vector<Clue> clues = cluesOfGame(model.config(), model.state());
        ASSERT_EQ(clues.size(), 2u);
        for (size_t r = 0; r < 2; ++r) {
            EXPECT_EQ(clues[r].cubes, rows[r]);
            EXPECT_EQ(clues[r].score, clueOf(c, code, rows[r]).score);
        }
        // Row 1 hit position 0, row 2 positions 1 and 2; only option A shows them.
        EXPECT_EQ(clues[0].hitPositions, revealHits ? 0b00001u : 0u);
        EXPECT_EQ(clues[1].hitPositions, revealHits ? 0b00110u : 0u);
    }
}

TEST(CoachCounts, EachRowLeavesFewerCodesAndGainsBits) {
    // 4 positions, 6 cubes that may repeat: 1296 codes. A row 1 1 2 2
    // without any cube of the code leaves cubes 3..6 on every position.
    const GameConfig c = configOf(4, 6, false, false);
    const CodeCubes code{3, 4, 5, 6};
    const std::vector<Clue> clues{clue(c, code, {1, 1, 2, 2}), clue(c, code, {3, 3, 4, 4}),
                                  clue(c, code, {3, 4, 5, 6})};
    const std::vector<std::uint64_t> counts = codesAfterEachRow(c, clues);
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[0], 1296u);
    EXPECT_EQ(counts[1], 256u);
    EXPECT_EQ(counts[2], possibleCodes(c, std::span(clues).first(2)).size());
    EXPECT_EQ(counts[3], 1u); // the winning row leaves only the code
    EXPECT_NEAR(informationBits(counts[0], counts[1]), std::log2(1296.0 / 256.0), 1e-12);
    EXPECT_EQ(informationBits(5, 5), 0.0);
    EXPECT_TRUE(std::isinf(informationBits(5, 0)));
}

struct CheckCase {
    const char* what;
    GameConfig config;
    CodeCubes code;
    std::vector<CodeCubes> rows; // evaluated against the code
    CodeCubes entered;
    bool possible;
    int contradicted;
    RowScore given, wouldGive;
    unsigned givenHits = 0, wouldHits = 0;
};

TEST(CoachCheck, NamesTheEarliestRowTheEnteredRowContradicts) {
    const GameConfig k = configOf(4, 6, false, false);
    const GameConfig once = configOf(4, 6, true, false);
    const GameConfig a = configOf(4, 6, false, true);
    const CheckCase cases[] = {
        {"a possible code",
         k,
         {1, 2, 3, 4},
         {{1, 1, 5, 5}, {2, 1, 6, 6}},
         {1, 2, 3, 4},
         true,
         -1,
         {},
         {}},
        // The second row gave 0 hits and 2 elsewhere; had the code been
        // 1 2 6 4 it would have got 1 hit and 2 elsewhere. The first fits.
        {"full, against the second row",
         k,
         {1, 2, 3, 4},
         {{1, 1, 5, 5}, {2, 1, 6, 6}},
         {1, 2, 6, 4},
         false,
         1,
         {0, 2},
         {1, 2}},
        // A cube of a row without any cube of the code: no filling helps,
        // and that row is named, with the hit the cube would already give.
        {"partial, a cube the first row excluded",
         k,
         {1, 2, 3, 4},
         {{5, 5, 6, 6}, {1, 1, 2, 2}},
         {0, 5, 0, 0},
         false,
         0,
         {0, 0},
         {1, 0}},
        {"partial that can still be filled",
         k,
         {1, 2, 3, 4},
         {{5, 5, 6, 6}, {1, 1, 2, 2}},
         {1, 0, 0, 0},
         true,
         -1,
         {},
         {}},
        // 6 5 fits the first row alone (its hit is the 5, and 1 and 3 are
        // out), but then the second row, which 6 5 alone would give just
        // what it got, needs two more positions without 2: only 4 is left.
        {"partial, contradicted only with the rows before",
         once,
         {1, 2, 3, 4},
         {{1, 5, 6, 3}, {5, 1, 2, 6}},
         {6, 5, 0, 0},
         false,
         1,
         {0, 2},
         {0, 2}},
        // Option A: the counts fit, the hit positions do not.
        {"full, hits elsewhere",
         a,
         {1, 2, 3, 4},
         {{1, 5, 5, 5}},
         {2, 5, 3, 4},
         false,
         0,
         {1, 0},
         {1, 0},
         0b0001,
         0b0010},
        {"repeats a cube where cubes are once",
         once,
         {1, 2, 3, 4},
         {{1, 5, 6, 3}},
         {1, 1, 2, 3},
         false,
         -1,
         {},
         {}},
    };
    for (const CheckCase& t : cases) {
        std::vector<Clue> clues;
        for (const CodeCubes& row : t.rows) clues.push_back(clue(t.config, t.code, row));
        const RowCheck check = checkRow(t.config, clues, t.entered);
        EXPECT_EQ(check.possible, t.possible) << t.what;
        EXPECT_EQ(check.contradicted, t.contradicted) << t.what;
        if (check.contradicted >= 0) {
            EXPECT_EQ(check.given, t.given) << t.what;
            EXPECT_EQ(check.wouldGive, t.wouldGive) << t.what;
            EXPECT_EQ(check.givenHitPositions, t.givenHits) << t.what;
            EXPECT_EQ(check.wouldHitPositions, t.wouldHits) << t.what;
        }
        // The count of fillings agrees with the possible codes that hold
        // the entered cubes.
        std::uint64_t fillings = 0;
        for (const CodeCubes& x : possibleCodes(t.config, clues)) {
            bool fits = true;
            for (int i = 0; i < 4; ++i)
                fits &= t.entered[size_t(i)] == 0 || t.entered[size_t(i)] == x[size_t(i)];
            fillings += fits;
        }
        EXPECT_EQ(check.codes, check.contradicted == -1 && !check.possible ? 0 : fillings)
            << t.what;
    }
}

TEST(CoachPossibleCode, GivesEveryRowItsAnswerAtEverySize) {
    for (const GameConfig& c : {configOf(4, 6, false, false), configOf(5, 8, true, true),
                                configOf(8, 25, false, false), configOf(8, 25, true, true)}) {
        sys::SeededRandom random(31);
        const CodeCubes code = *possibleCode(c, {}, random);
        std::vector<Clue> clues;
        for (int row = 0; row < 6 && (clues.empty() || clues.back().score.hits < c.positionCount);
             ++row) {
            const std::optional<CodeCubes> hint = possibleCode(c, clues, random);
            ASSERT_TRUE(hint);
            ASSERT_TRUE(givesEveryClue(c, *hint, clues));
            sys::SeededRandom again(77), same(77);
            EXPECT_EQ(possibleCode(c, clues, again), possibleCode(c, clues, same));
            clues.push_back(clue(c, code, *hint));
        }
    }
    // Rows that contradict each other leave no code to offer.
    const GameConfig c = configOf(4, 6, false, false);
    Clue all, none;
    all.cubes = none.cubes = {1, 2, 3, 4};
    all.score = {4, 0};
    sys::SeededRandom random(1);
    EXPECT_FALSE(possibleCode(c, std::vector{all, none}, random));
}

// The sum of squares of the answers `row` gets from `codes`.
std::uint64_t squares(const GameConfig& c, const CodeCubes& row,
                      const std::vector<CodeCubes>& codes) {
    std::map<std::tuple<int, int, unsigned>, std::uint64_t> parts;
    for (const CodeCubes& code : codes) {
        const Clue g = clueOf(c, code, row);
        ++parts[{g.score.hits, g.score.displaced, g.hitPositions}];
    }
    std::uint64_t sum = 0;
    for (const auto& [answer, n] : parts) sum += n * n;
    return sum;
}

TEST(CoachBestRow, WhereTheCodesAreFewNoRowLeavesFewerExpected) {
    for (const bool revealHits : {false, true}) {
        const GameConfig c = configOf(4, 6, false, revealHits);
        const CodeCubes code{2, 5, 2, 6};
        const std::vector<Clue> clues{clue(c, code, {1, 1, 2, 3})};
        const std::vector<CodeCubes> codes = possibleCodes(c, clues);
        const std::optional<Suggestion> best = bestNextRow(c, clues, SearchBudget{}, 1);
        ASSERT_TRUE(best);
        EXPECT_TRUE(best->exact);
        EXPECT_EQ(best->codesNow, codes.size());
        const std::uint64_t found = squares(c, best->row, codes);
        EXPECT_NEAR(best->codesLeft, double(found) / double(codes.size()), 1e-9);
        // Every row of the game, possible or not, leaves at least as many.
        CodeCubes row{};
        for (row[0] = 1; row[0] <= 6; ++row[0])
            for (row[1] = 1; row[1] <= 6; ++row[1])
                for (row[2] = 1; row[2] <= 6; ++row[2])
                    for (row[3] = 1; row[3] <= 6; ++row[3])
                        ASSERT_GE(squares(c, row, codes), found);
        EXPECT_EQ(best->possible, givesEveryClue(c, best->row, clues));
    }
}

TEST(CoachBestRow, PrefersARowThatCanWinWhenNoneIsBetter) {
    // Two codes left: either of them leaves one code expected, and may win.
    const GameConfig c = configOf(4, 6, false, false);
    const CodeCubes code{1, 2, 3, 4};
    // 1 2 3 2 and 1 2 3 4 are left.
    std::vector<Clue> clues{clue(c, code, {1, 2, 3, 5}), clue(c, code, {1, 2, 3, 6}),
                            clue(c, code, {1, 2, 5, 3}), clue(c, code, {1, 1, 1, 1})};
    const std::vector<CodeCubes> codes = possibleCodes(c, clues);
    ASSERT_EQ(codes.size(), 2u);
    const std::optional<Suggestion> best = bestNextRow(c, clues, SearchBudget{}, 1);
    ASSERT_TRUE(best);
    EXPECT_TRUE(best->possible);
    EXPECT_TRUE(best->row == codes[0] || best->row == codes[1]);
    EXPECT_NEAR(best->codesLeft, 1.0, 1e-12);
}

TEST(CoachBestRow, SameSeedSameRowAndTheBudgetIsKept) {
    const GameConfig c = configOf(8, 25, false, false);
    const CodeCubes code{3, 3, 9, 14, 20, 1, 25, 7};
    const std::vector<Clue> clues{clue(c, code, {1, 2, 3, 4, 5, 6, 7, 8})};
    SearchBudget budget;
    budget.rows = 300;
    budget.sample = 200;
    int reports = 0;
    const auto first = bestNextRow(c, clues, budget, 5, {}, [&](const Suggestion&) { ++reports; });
    const auto second = bestNextRow(c, clues, budget, 5);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->row, second->row);
    EXPECT_EQ(first->rowsJudged, 300);
    EXPECT_FALSE(first->exact);
    EXPECT_GE(reports, 1);
    // Judged alone over the same codes, the row leaves what the search said.
    EXPECT_NEAR(judgeRow(c, clues, first->row, budget, 5).codesLeft, first->codesLeft, 1e-6);
}

TEST(CoachBestRow, StopsAtItsDeadlineOrWhenAskedWithItsBestSoFar) {
    const GameConfig c = configOf(8, 25, true, false);
    SearchBudget budget;
    budget.sample = 100;
    budget.time = std::chrono::milliseconds(40);
    // A clock that moves one millisecond each time it is read.
    auto t = std::chrono::steady_clock::time_point{};
    const SteadyNow now = [&t] { return t += std::chrono::milliseconds(1); };
    const auto timed = bestNextRow(c, {}, budget, 2, {}, {}, now);
    ASSERT_TRUE(timed);
    EXPECT_GE(timed->rowsJudged, 30);
    EXPECT_LE(timed->rowsJudged, 40);

    // Asked to stop before it starts: one row is still judged and offered.
    std::stop_source stopped;
    stopped.request_stop();
    budget.time = {};
    const auto cut = bestNextRow(c, {}, budget, 2, stopped.get_token());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->rowsJudged, 1);
}

TEST(CoachJob, ReportsOnItsThreadAndNothingAfterItIsCancelled) {
    // No budget at all: the search would run on; only cancelling ends it.
    const GameConfig c = configOf(8, 25, false, false);
    std::atomic<int> reports = 0, finished = 0;
    const std::thread::id window = std::this_thread::get_id();
    std::atomic<bool> elsewhere = true;
    SearchBudget endless;
    endless.sample = 100;
    auto job = startSearch(
        c, {}, endless, 3,
        [&](const Suggestion&) {
            ++reports;
            elsewhere = elsewhere && std::this_thread::get_id() != window;
        },
        [&] { ++finished; });
    while (!job->latest()) std::this_thread::yield();
    job->cancel();
    const int seen = reports;
    job->wait();
    EXPECT_TRUE(job->done());
    EXPECT_EQ(reports, seen);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(elsewhere);
    ASSERT_TRUE(job->latest());

    // With a budget it ends by itself, says so once, and its last report
    // is the best row with all the rows judged.
    SearchBudget small = endless;
    small.rows = 50;
    std::atomic<int> last = 0;
    auto done = startSearch(
        c, {}, small, 3, [&](const Suggestion& s) { last = s.rowsJudged; }, [&] { ++finished; });
    done->wait();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(done->latest()->rowsJudged, 50);
    EXPECT_EQ(last, 50);
    // Destroying a running job does not wait for it.
    auto dropped = startSearch(c, {}, endless, 4);
    dropped.reset();
}

TEST(CoachLookBack, EachRowBesideTheBestRowAtThatPoint) {
    const GameConfig c = configOf(4, 6, false, false);
    const CodeCubes code{2, 5, 2, 6};
    // A weak second row (cubes the first row already ruled out), then the
    // code found.
    std::vector<Clue> clues{clue(c, code, {1, 1, 3, 3}), clue(c, code, {1, 3, 1, 3}),
                            clue(c, code, {2, 2, 4, 5}), clue(c, code, {2, 5, 2, 6})};
    const std::vector<std::uint64_t> counts = codesAfterEachRow(c, clues);
    SearchBudget budget;
    budget.rows = 400;
    const std::vector<LookBackRow> rows = lookBack(c, clues, code, budget, 9);
    ASSERT_EQ(rows.size(), clues.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].codesBefore, counts[r]) << r;
        EXPECT_EQ(rows[r].codesAfter, counts[r + 1]) << r;
        EXPECT_LE(rows[r].best.codesLeft, rows[r].playedExpected + 1e-9) << r;
        // What the best row would have left against this game's code.
        std::vector<Clue> instead(clues.begin(), clues.begin() + std::ptrdiff_t(r));
        instead.push_back(clue(c, code, rows[r].best.row));
        EXPECT_EQ(rows[r].bestCodesAfter, PossibleCodes(c, instead).count()) << r;
    }
    // The second row learnt nothing: it left every code the first left,
    // while a good row would have left far fewer.
    EXPECT_EQ(rows[1].codesAfter, rows[1].codesBefore);
    EXPECT_LT(rows[1].best.codesLeft, rows[1].playedExpected / 2);
    EXPECT_EQ(rows[3].codesAfter, 1u);

    // The same on a thread of its own, published once complete.
    std::atomic<bool> published = false;
    auto job = startLookBack(c, clues, code, budget, 9, [&](const std::vector<LookBackRow>& r) {
        published = r.size() == clues.size();
    });
    job->wait();
    EXPECT_TRUE(published);
    EXPECT_EQ(job->latest()->back().best.row, rows.back().best.row);
}

} // namespace
