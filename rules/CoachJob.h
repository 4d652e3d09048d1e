// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's searches away from the window's thread: a job runs one search
// on a thread of its own, reports what it finds as it goes, and is cancelled
// when the board changes. The window never waits for it: cancelling returns
// at once, and a cancelled job reports nothing more while its thread ends on
// its own.
#pragma once

#include "rules/Coach.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace coach {

// One search on a thread of its own. `Result` is what the search publishes:
// its best so far while it runs, and its last when it ends.
template <typename Result>
class Job {
public:
    // Called on the job's thread: with each result published, and once at
    // the end (not after cancel()). They must not wait for the window's
    // thread; a window posts them to its own thread.
    using Report = std::function<void(const Result&)>;
    using Finished = std::function<void()>;
    // The search: runs until done or until the token asks it to stop, and
    // publishes its results through the function it is given.
    using Work =
        std::function<void(std::stop_token, const std::function<void(const Result&)>& publish)>;

    Job(Work work, Report report = {}, Finished finished = {})
        : shared_(std::make_shared<Shared>()) {
        shared_->report = std::move(report);
        shared_->finished = std::move(finished);
        std::jthread thread([shared = shared_, work = std::move(work)](std::stop_token stop) {
            work(stop, [&shared](const Result& result) { shared->publish(result); });
            shared->end();
        });
        shared_->stopper = thread.get_stop_source();
        // The thread keeps what it shares with this object alive; nobody
        // waits to join it.
        thread.detach();
    }
    // Cancels the search; does not wait for its thread.
    ~Job() { cancel(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Asks the search to stop. When this returns, no report and no
    // finished call come any more (one under way has ended).
    void cancel() {
        {
            const std::lock_guard lock(shared_->reporting);
            shared_->cancelled = true;
        }
        shared_->stopper.request_stop();
    }

    // The last result published so far.
    std::optional<Result> latest() const {
        const std::lock_guard lock(shared_->state);
        return shared_->latest;
    }

    // The search has ended (done, out of budget or cancelled).
    bool done() const {
        const std::lock_guard lock(shared_->state);
        return shared_->done;
    }

    // Waits until the search has ended.
    void wait() const {
        std::unique_lock lock(shared_->state);
        shared_->ended.wait(lock, [this] { return shared_->done; });
    }

private:
    struct Shared {
        std::mutex state;     // guards latest and done
        std::mutex reporting; // held while a report runs, and by cancel()
        std::condition_variable ended;
        std::optional<Result> latest;
        bool done = false;
        bool cancelled = false;
        std::stop_source stopper;
        Report report;
        Finished finished;

        void publish(const Result& result) {
            {
                const std::lock_guard lock(state);
                latest = result;
            }
            const std::lock_guard lock(reporting);
            if (!cancelled && report) report(result);
        }
        void end() {
            {
                const std::lock_guard lock(reporting);
                if (!cancelled && finished) finished();
            }
            const std::lock_guard lock(state);
            done = true;
            ended.notify_all();
        }
    };
    std::shared_ptr<Shared> shared_;
};

using SearchJob = Job<Suggestion>;
using LookBackJob = Job<std::vector<LookBackRow>>;

// The best next row (bestNextRow), searched on a thread of its own: every
// better row is published as found; the budget's time counts from the
// start of the thread.
std::unique_ptr<SearchJob> startSearch(const GameConfig& config, std::vector<Clue> clues,
                                       const SearchBudget& budget, std::uint64_t seed,
                                       SearchJob::Report improved = {},
                                       SearchJob::Finished finished = {},
                                       SteadyNow now = std::chrono::steady_clock::now);

// The look back at a finished game (lookBack) on a thread of its own,
// published once complete.
std::unique_ptr<LookBackJob> startLookBack(const GameConfig& config, std::vector<Clue> clues,
                                           const CodeCubes& code, const SearchBudget& budget,
                                           std::uint64_t seed, LookBackJob::Report done = {});

} // namespace coach
