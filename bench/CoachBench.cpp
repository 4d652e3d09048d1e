// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's figures.
//
//     dorvanta_coach_bench [--timings] [--strategy] [--positions N] [--threads N] [--size PxC]
//
// --timings (the default when neither is given): per size from 4 x 6 to
// 8 x 25, cubes once and repeated, with and without option A, the median,
// 99th percentile and maximum time of the count of the codes still
// possible, of the check of a row being entered (half of its cubes placed)
// and of a possible code, over N game positions (default 1000). The
// positions are every depth of games played by three kinds of player: one
// who plays a possible code every row, one who starts with the quick start
// (rows of cubes in turn, then possible codes), and one who follows the
// coach's best-next-row hint. They are made before anything is timed; the
// positions are timed one after another, each count on the benchmark's own
// thread. Goal at 8 x 25: p99 <= 16 ms, max <= 100 ms.
//
// --strategy (up to a few minutes): following the best-next-row hint from the first row
// to the end: at 4 x 6 with repeats over all 1296 codes (goal: average
// <= 4.40 rows, worst <= 6), at 5 x 8 with repeats over 300 random codes,
// at 8 x 25 once and repeated over 300 random codes (goal: average <= 12,
// no game over 15 rows), with the time each hint took. Games run on N
// threads (default 4), each counting on its own.
//
// --size PxC keeps only that size. This is a measurement: a missed goal is
// reported, not failed on.

#include "game/Identity.h"
#include "rules/Coach.h"
#include "system/SeededRandom.h"

#include "support/GameSizes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace coach;
using Clock = std::chrono::steady_clock;
using testing_support::configOf;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string nameOf(const GameConfig& c) {
    char text[64];
    std::snprintf(text, sizeof text, "%d x %-2d %-8s %s", c.positionCount, c.cubeCount,
                  c.cubeOnce ? "once" : "repeated", c.revealHits ? "A" : "-");
    return text;
}

struct Figures {
    double median = 0, p99 = 0, max = 0;
};

Figures figuresOf(std::vector<double> times) {
    Figures f;
    if (times.empty()) return f;
    std::sort(times.begin(), times.end());
    f.median = times[times.size() / 2];
    f.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    f.max = times.back();
    return f;
}

// A game position: the rows evaluated so far and the next row the player
// chose (half of it is the row being entered).
struct Position {
    std::vector<Clue> clues;
    CodeCubes next{};
};

// The hint the coach gives while a game is played for the positions: a
// small budget, as a player waiting briefly would see.
SearchBudget playingBudget() {
    SearchBudget b;
    b.rows = 300;
    b.sample = 300;
    return b;
}

CodeCubes quickStartRow(const GameConfig& c, int row) {
    CodeCubes cubes{};
    for (int i = 0; i < c.positionCount; ++i) cubes[size_t(i)] = row * c.positionCount + i + 1;
    return cubes;
}

std::vector<Position> gamePositions(const GameConfig& c, int wanted, std::uint64_t seed) {
    std::vector<Position> positions;
    sys::SeededRandom random(seed);
    for (int game = 0; int(positions.size()) < wanted; ++game) {
        const int player = game % 3; // possible codes, quick start, the coach's hints
        const CodeCubes code = *possibleCode(c, {}, random);
        std::vector<Clue> clues;
        for (int row = 0; row < maxRows && int(positions.size()) < wanted; ++row) {
            CodeCubes next;
            if (player == 1 && (row + 1) * c.positionCount <= c.cubeCount)
                next = quickStartRow(c, row);
            else if (player == 2)
                next = bestNextRow(c, clues, playingBudget(), random.below(1 << 30))->row;
            else
                next = *possibleCode(c, clues, random);
            positions.push_back({clues, next});
            clues.push_back(clueOf(c, code, next));
            if (clues.back().score.hits == c.positionCount) break;
        }
    }
    return positions;
}

struct Size {
    int positions, cubes;
};

const Size timedSizes[] = {{4, 6}, {5, 8}, {5, 11}, {6, 19}, {7, 19}, {8, 11}, {8, 19}, {8, 25}};

bool wanted(const Size& s, const char* only) {
    if (!only) return true;
    return std::to_string(s.positions) + "x" + std::to_string(s.cubes) == only;
}

void timings(int count, const char* only) {
    std::printf("Timings over %d game positions per configuration (ms): median / p99 / max\n",
                count);
    std::printf("%-24s %-24s %-24s %-24s\n", "configuration", "count", "check (half a row)",
                "possible code");
    for (const Size& size : timedSizes) {
        if (!wanted(size, only)) continue;
        for (const bool once : {true, false})
            for (const bool revealHits : {false, true}) {
                const GameConfig c = configOf(size.positions, size.cubes, once, revealHits);
                if (once && size.cubes < size.positions) continue;
                const std::vector<Position> positions = gamePositions(c, count, 1000 + size.cubes);
                std::vector<double> counts, checks, codes;
                sys::SeededRandom random(5);
                for (const Position& p : positions) {
                    auto start = Clock::now();
                    const std::uint64_t n = PossibleCodes(c, p.clues).count();
                    counts.push_back(msSince(start));
                    CodeCubes entered = p.next;
                    for (int i = c.positionCount / 2; i < c.positionCount; ++i)
                        entered[size_t(i)] = 0;
                    start = Clock::now();
                    const RowCheck check = checkRow(c, p.clues, entered);
                    checks.push_back(msSince(start));
                    start = Clock::now();
                    const std::optional<CodeCubes> code = possibleCode(c, p.clues, random);
                    codes.push_back(msSince(start));
                    if (n == 0 || !code || check.codes > n)
                        std::printf("  (inconsistent position skipped)\n");
                }
                const Figures a = figuresOf(counts), b = figuresOf(checks), d = figuresOf(codes);
                std::printf("%-24s %7.3f %7.2f %7.1f   %7.3f %7.2f %7.1f   %7.3f %7.2f %7.1f\n",
                            nameOf(c).c_str(), a.median, a.p99, a.max, b.median, b.p99, b.max,
                            d.median, d.p99, d.max);
                std::fflush(stdout);
            }
    }
}

// Plays every code by following the hint; games with the same rows so far
// share the hint (the seed of a hint depends on the number of rows only).
void strategy(const GameConfig& c, const std::vector<CodeCubes>& codes, const SearchBudget& budget,
              int threads, const char* goal) {
    std::map<std::string, Suggestion> hints;
    std::mutex lock;
    std::vector<int> rows(codes.size());
    std::vector<double> hintTimes;
    std::atomic<size_t> next = 0;
    const auto started = Clock::now();
    auto play = [&] {
        for (size_t g; (g = next++) < codes.size();) {
            std::vector<Clue> clues;
            std::string history;
            for (int n = 1;; ++n) {
                Suggestion hint;
                bool known = false;
                {
                    const std::lock_guard guard(lock);
                    if (const auto at = hints.find(history); at != hints.end()) {
                        hint = at->second;
                        known = true;
                    }
                }
                if (!known) {
                    const auto start = Clock::now();
                    hint = *bestNextRow(c, clues, budget, 7 + clues.size());
                    const double ms = msSince(start);
                    const std::lock_guard guard(lock);
                    hints[history] = hint;
                    hintTimes.push_back(ms);
                }
                clues.push_back(clueOf(c, codes[g], hint.row));
                const Clue& last = clues.back();
                history += std::to_string(last.score.hits) + "." +
                           std::to_string(last.score.displaced) + "." +
                           std::to_string(last.hitPositions) + ";";
                if (last.score.hits == c.positionCount || n >= 40) {
                    rows[g] = n;
                    break;
                }
            }
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(play);
    for (std::thread& w : workers) w.join();
    double sum = 0;
    int worst = 0, over15 = 0;
    std::map<int, int> spread;
    for (int r : rows) {
        sum += r;
        worst = std::max(worst, r);
        over15 += r > maxRows;
        ++spread[r];
    }
    const Figures t = figuresOf(hintTimes);
    std::printf("%-24s %4zu games: average %.4f rows, worst %d, over 15: %d  (goal: %s)\n",
                nameOf(c).c_str(), codes.size(), sum / double(codes.size()), worst, over15, goal);
    std::printf("%-24s rows:", "");
    for (const auto& [n, games] : spread) std::printf(" %d:%d", n, games);
    const std::string judged =
        budget.rows > 0 ? std::to_string(budget.rows) + " rows" : std::string("every row");
    std::printf("\n%-24s hint (%s judged, over %d codes beyond %llu): median %.1f ms, p99 %.1f ms, "
                "max %.1f ms;"
                " %.1f s in all\n",
                "", judged.c_str(), budget.sample,
                static_cast<unsigned long long>(budget.exactUpTo), t.median, t.p99, t.max,
                std::chrono::duration<double>(Clock::now() - started).count());
    std::fflush(stdout);
}

std::vector<CodeCubes> randomCodes(const GameConfig& c, int n, std::uint64_t seed) {
    sys::SeededRandom random(seed);
    std::vector<CodeCubes> codes;
    for (int i = 0; i < n; ++i) codes.push_back(*possibleCode(c, {}, random));
    return codes;
}

void strategies(int threads, const char* only) {
    std::printf("Following the best-next-row hint, %d threads\n", threads);
    SearchBudget everyRow; // 4 x 6: every row of the game is judged
    if (wanted({4, 6}, only)) {
        const GameConfig c = configOf(4, 6, false, false);
        std::vector<CodeCubes> all;
        PossibleCodes(c, {}).forEach([&](const CodeCubes& code) {
            all.push_back(code);
            return true;
        });
        strategy(c, all, everyRow, threads, "average <= 4.40, worst <= 6");
    }
    SearchBudget large;
    large.rows = 2000;
    large.sample = 800;
    if (wanted({5, 8}, only)) {
        const GameConfig c = configOf(5, 8, false, false);
        strategy(c, randomCodes(c, 300, 58), large, threads, "reported");
    }
    if (wanted({8, 25}, only))
        for (const bool once : {true, false}) {
            const GameConfig c = configOf(8, 25, once, false);
            strategy(c, randomCodes(c, 300, once ? 825 : 8250), large, threads,
                     "average <= 12, none over 15");
        }
}

void describeMachine() {
    std::ifstream info("/proc/cpuinfo");
    std::string line, model;
    while (std::getline(info, line))
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    std::printf("Machine: %u threads, %s\n\n", std::thread::hardware_concurrency(), model.c_str());
}

} // namespace

int main(int argc, char** argv) {
    bool timed = false, played = false;
    int count = 1000, threads = 4;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--timings")
            timed = true;
        else if (a == "--strategy")
            played = true;
        else if (a == "--positions" && i + 1 < argc)
            count = std::max(1, std::atoi(argv[++i]));
        else if (a == "--threads" && i + 1 < argc)
            threads = std::max(1, std::atoi(argv[++i]));
        else if (a == "--size" && i + 1 < argc)
            only = argv[++i];
        else {
            std::fprintf(
                stderr,
                "usage: %s [--timings] [--strategy] [--positions N] [--threads N] [--size PxC]\n",
                argv[0]);
            return 2;
        }
    }
    if (!timed && !played) timed = true;
    describeMachine();
    if (timed) timings(count, only);
    if (timed && played) std::printf("\n");
    if (played) strategies(threads, only);
    return 0;
}
