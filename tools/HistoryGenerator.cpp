// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/HistoryGenerator.h"

#include "game/Identity.h"
#include "records/RecordTable.h"
#include "rules/Evaluation.h"
#include "system/SeededRandom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Every random choice of a history goes through one object of this class, so the seed and the
// order of the calls fix the result. Adding, removing or moving a draw changes all games drawn
// after it.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : random_(seed) {}
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(random_.next() >> 11) * 0x1.0p-53; }
    int below(int n) { return random_.below(n); }
    bool chance(double p) { return unit() < p; }
    // About normal, with mean 0 and deviation 1 (the sum of four uniforms),
    // the same on every platform.
    double bell() { return (unit() + unit() + unit() + unit() - 2.0) * std::sqrt(3.0); }

private:
    sys::SeededRandom random_;
};

// Points a won or lost game of `rows` rows lost to the rows before its last.
int rowPenalties(int rows) {
    // Sums rowPenalty(2) up to rowPenalty(rows): 3 rows cost the penalties of rows 2 and 3, and 0
    // or 1 row costs nothing.
    int total = 0;
    for (int row = 1; row < rows; ++row) total += rowPenalty(row + 1);
    return total;
}

// How hard a configuration of no standard game is, on the scale of the
// standard games.
int estimatedDifficulty(const GameConfig& c) {
    // With 7 positions, 10 cubes and repeats allowed this gives 3 + 1 + 2 = 6; the cube term is an
    // integer division.
    return std::clamp(c.positionCount - 4 + c.cubeCount / 8 + (c.cubeOnce ? 0 : 2), 1, 13);
}

} // namespace

// Builds the games from first to last on a clock starting at 0, then shifts them all so that the
// last one ends at `lastEnd`. A count of zero or less gives an empty history.
std::vector<HistoryEntry> plausibleHistory(int games, std::uint64_t seed,
                                           const QDateTime& lastEnd) {
    Draws draw(seed);
    // Three favourites among the easier standard games and one harder.
    std::array<int, 4> favourites{};
    for (size_t k = 0; k < favourites.size(); ++k) {
        const int most = k < 3 ? 5 : 9;
        // Draws again until the difficulty is within the limit. The same game may be picked twice
        // and is then played more often.
        do {
            favourites[k] = 1 + draw.below(standardGameCount);
        } while (standardGames()[static_cast<size_t>(favourites[k] - 1)].difficulty > most);
    }
    // Indexed by game number, which starts at 1. It begins with the built-in records, so a
    // generated record has to beat those first.
    std::array<int, standardGameCount + 1> best{};
    for (const RecordEntry& r : builtInRecords())
        best[static_cast<size_t>(r.gameNumber)] = r.bestScore;

    std::vector<HistoryEntry> history;
    history.reserve(static_cast<size_t>(std::max(games, 0)));
    const double gamesPerDay = std::max(3.0, games / 2000.0);
    // A session has 4.5 games on average. For 400 games, at 3 a day, the gap is 129600 seconds, a
    // day and a half.
    const double sessionGap = 86400.0 * 4.5 / gamesPerDay; // seconds, on average
    qint64 at = 0;
    int sessionLeft = 0;
    for (int i = 0; i < games; ++i) {
        // Runs from 0 at the first game to 1 at the last; a single game counts as 1, which avoids
        // dividing by zero.
        const double progress = games > 1 ? static_cast<double>(i) / (games - 1) : 1.0;
        HistoryEntry e;
        GameConfig config;
        const double which = draw.unit();
        if (which < 0.72) {
            applyGameCode(favourites[static_cast<size_t>(draw.below(4))] - 1, config);
        } else if (which < 0.92) {
            applyGameCode(draw.below(standardGameCount), config);
        } else {
            decodeCombination(1 + draw.below(combinationCount), config);
        }
        // A drawn combination may turn out to be a standard game, so number and difficulty come
        // from the configuration, not from the branch taken.
        const GameIdentity id = identify(config);
        e.combinationNumber = id.combinationNumber;
        e.gameNumber = id.gameNumber;
        const int difficulty = id.nonStandard ? estimatedDifficulty(config) : id.difficulty;

        const double type = draw.unit();
        e.gameType = type < 0.82   ? GameType::Klasika
                     : type < 0.94 ? GameType::Trening
                                   : GameType::Chaos;
        if (e.gameType == GameType::Klasika) {
            const double setter = draw.unit();
            e.codeSetter = setter < 0.9    ? CodeSetter::Computer
                           : setter < 0.97 ? CodeSetter::SecondPlayer
                                           : CodeSetter::SavedGame;
        }
        const bool timeMeasured = draw.chance(0.97);
        e.scored = timeMeasured && e.gameType == GameType::Klasika && !id.nonStandard &&
                   e.codeSetter != CodeSetter::SavedGame;
        e.coachUsed = draw.chance(0.12 - 0.08 * progress);

        // Seconds a row takes this player at this difficulty.
        const double perRow = (14.0 + 8.0 * difficulty) * (1.15 - 0.35 * progress);
        // At difficulty 5 the chance rises from 0.685 in the first game to 0.805 in the last,
        // before the game type changes it.
        double winChance = 0.96 - 0.055 * difficulty + 0.12 * progress;
        if (e.gameType == GameType::Trening) winChance += 0.08;
        if (e.gameType == GameType::Chaos) winChance *= 0.55;
        winChance = std::clamp(winChance, 0.08, 0.98);
        if (draw.chance(winChance)) {
            e.result = GameResult::Won;
            const double mean = 2.6 + 0.72 * difficulty - 1.4 * progress;
            e.rows = e.gameType == GameType::Chaos
                         ? maxRows
                         : std::clamp(static_cast<int>(std::lround(mean + 1.5 * draw.bell())), 1,
                                      maxRows);
            e.seconds = static_cast<int>(e.rows * perRow * (0.55 + 0.9 * draw.unit()));
        } else {
            const double how = draw.unit();
            if (how < 0.6) {
                e.result = GameResult::Lost;
                e.rows = maxRows;
                e.seconds = static_cast<int>(maxRows * perRow * (0.6 + 0.8 * draw.unit()));
            } else if (how < 0.75) {
                e.result = GameResult::OutOfTime;
                e.rows = 3 + draw.below(12);
                // The time that uses up all points left after the row penalties, the unfinished
                // row included, in agreement with the score of 0 below.
                e.seconds = e.gameType == GameType::Klasika
                                ? std::max(0, startScore - rowPenalties(e.rows + 1))
                                : 7200;
            } else {
                e.result = GameResult::GivenUp;
                e.rows = draw.below(11);
                // The extra half row is time spent on the row left unfinished, so giving up before
                // any row still takes time.
                e.seconds = static_cast<int>((e.rows + 0.5) * perRow * (0.5 + draw.unit()));
            }
        }
        e.seconds = std::clamp(e.seconds, 0, 24 * 3600);
        if (e.scored) {
            const int cancelled = draw.chance(0.3) ? 20 * (1 + draw.below(6)) : 0;
            // The row that ends a game on the board costs nothing.
            const bool lastRowFree = e.won() || e.result == GameResult::Lost;
            // A win in row 3 pays for rows 2 and 3; giving up after 3 rows pays for row 4 as well,
            // which was already begun.
            const int penalties = rowPenalties(lastRowFree ? e.rows : e.rows + 1);
            e.score =
                e.result == GameResult::OutOfTime
                    ? 0
                    : std::clamp(startScore - e.seconds - penalties - cancelled, 0, startScore);
            if (e.won() && e.codeSetter == CodeSetter::Computer && timeMeasured &&
                e.score > best[static_cast<size_t>(e.gameNumber)]) {
                e.recordSet = true;
                // Later games must beat this score, so the records of one game only rise.
                best[static_cast<size_t>(e.gameNumber)] = e.score;
            }
        }

        // Sessions of a few games, a day or two apart; a long history is
        // played more often, so that it spans some nine years at most.
        if (sessionLeft == 0) {
            sessionLeft = 1 + draw.below(8);
            at += static_cast<qint64>(sessionGap * (0.3 + 1.4 * draw.unit()));
        } else {
            at += 20 + draw.below(240);
        }
        --sessionLeft;
        // `at` is now the end of this game. The pause before it is at least 20 seconds, so the
        // ends strictly increase.
        at += e.seconds;
        e.endedAt = at;
        history.push_back(e);
    }
    // The last game ends at `lastEnd`; each keeps the clock's offset of its day.
    const qint64 shift = history.empty() ? 0 : lastEnd.toSecsSinceEpoch() - history.back().endedAt;
    for (HistoryEntry& e : history) {
        e.endedAt += shift;
        // Read after the shift, because the local offset depends on the final date, for example in
        // summer time.
        e.utcOffsetMinutes = QDateTime::fromSecsSinceEpoch(e.endedAt).offsetFromUtc() / 60;
    }
    return history;
}
