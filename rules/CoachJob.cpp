// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CoachJob.h"

namespace coach {

// Both functions pack their inputs into a closure that Job runs on a detached thread, and hand the
// callbacks to the Job, which silences them once it is cancelled.
std::unique_ptr<SearchJob> startSearch(const GameConfig& config, std::vector<Clue> clues,
                                       const SearchBudget& budget, std::uint64_t seed,
                                       SearchJob::Report improved, SearchJob::Finished finished,
                                       SteadyNow now) {
    // Everything is captured by value, since the thread may outlive both this call and the Job; a
    // reference to config or budget could dangle.
    auto work = [config, clues = std::move(clues), budget, seed, now = std::move(now)](
                    std::stop_token stop, const std::function<void(const Suggestion&)>& publish) {
        const std::optional<Suggestion> best =
            bestNextRow(config, clues, budget, seed, stop, publish, now);
        // The last word: the best row with all the rows judged to find it.
        if (best) publish(*best);
    };
    return std::make_unique<SearchJob>(std::move(work), std::move(improved), std::move(finished));
}

// Unlike startSearch it sets no finished callback, so a caller learns of an ending without a
// report only through done() or wait().
std::unique_ptr<LookBackJob> startLookBack(const GameConfig& config, std::vector<Clue> clues,
                                           const CodeCubes& code, const SearchBudget& budget,
                                           std::uint64_t seed, LookBackJob::Report done) {
    auto work = [config, clues = std::move(clues), code, budget,
                 seed](std::stop_token stop,
                       const std::function<void(const std::vector<LookBackRow>&)>& publish) {
        std::vector<LookBackRow> rows = lookBack(config, clues, code, budget, seed, stop);
        // After a stop request nothing is published, so latest() stays empty although done() still
        // turns true.
        if (!stop.stop_requested()) publish(rows);
    };
    return std::make_unique<LookBackJob>(std::move(work), std::move(done));
}

} // namespace coach
