// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HistoryFigures.h"

#include <algorithm>

namespace {

// Filters the history and computes its totals and chart data, keeping nothing between calls. A
// view first narrows the entries by scope and period, and the other functions then work on
// whatever list they are given. The streaks, the moving average and the last 100 games depend on
// the entries being in the order the games ended. Entries that do not count for a figure are
// skipped, and a figure with nothing to average or compare stays unset instead of becoming zero.
bool inScope(const HistoryEntry& e, const HistoryFilter& f) {
    switch (f.scope) {
    case HistoryFilter::Scope::All:
        return true;
    case HistoryFilter::Scope::Configuration:
        return e.combinationNumber == f.combinationNumber;
    case HistoryFilter::Scope::GameType:
        return e.gameType == f.gameType;
    }
    return false;
}

} // namespace

std::vector<HistoryEntry> selectGames(std::span<const HistoryEntry> history,
                                      const HistoryFilter& filter, const QDateTime& now) {
    std::vector<HistoryEntry> games;
    // The bound is 2,592,000 seconds before now. A game that ended exactly then is still taken,
    // since only earlier ones are skipped.
    const qint64 since = now.toSecsSinceEpoch() - qint64{historyPeriodDays} * 24 * 3600;
    for (const HistoryEntry& e : history) {
        if (!inScope(e, filter)) continue;
        if (filter.period == HistoryFilter::Period::Last30Days && e.endedAt < since) continue;
        games.push_back(e);
    }
    // Cut only after the scope has been applied, so the 100 are counted among matching games. With
    // 130 matches the first 30 are erased and the latest stay.
    if (filter.period == HistoryFilter::Period::Last100Games &&
        games.size() > static_cast<size_t>(historyPeriodGames))
        games.erase(games.begin(), games.end() - historyPeriodGames);
    return games;
}

HistorySummary summarise(std::span<const HistoryEntry> games) {
    HistorySummary s;
    qint64 rows = 0;
    qint64 scores = 0;
    int scoredWins = 0;
    int streak = 0;
    for (const HistoryEntry& e : games) {
        ++s.games;
        s.totalSeconds += e.seconds;
        // Anything but a win ends the run, a game given up or out of time included, and adds only
        // to the games and the total time.
        if (!e.won()) {
            streak = 0;
            continue;
        }
        ++s.wins;
        s.bestStreak = std::max(s.bestStreak, ++streak);
        rows += e.rows;
        // With no best yet, value_or supplies this game's own rows, so the first win sets the
        // figure.
        s.bestRows = std::min(s.bestRows.value_or(e.rows), e.rows);
        if (e.scored) {
            ++scoredWins;
            scores += e.score;
            s.bestScore = std::max(s.bestScore.value_or(e.score), e.score);
        }
    }
    s.currentStreak = streak;
    // Each division waits for a count above zero. The score average divides by the scored wins,
    // not by all wins.
    if (s.games > 0) s.winRate = static_cast<double>(s.wins) / s.games;
    if (s.wins > 0) s.averageRows = static_cast<double>(rows) / s.wins;
    if (scoredWins > 0) s.averageScore = static_cast<double>(scores) / scoredWins;
    return s;
}

std::vector<PlayedConfiguration> configurationsPlayed(std::span<const HistoryEntry> history) {
    // Counted by combination number, 1..2688, which the reader has checked.
    std::vector<PlayedConfiguration> byNumber(combinationCount + 1);
    for (const HistoryEntry& e : history) {
        // Keeps the index inside the table; an entry outside the range is left out of the counts.
        if (e.combinationNumber < 1 || e.combinationNumber > combinationCount) continue;
        PlayedConfiguration& c = byNumber[static_cast<size_t>(e.combinationNumber)];
        c.combinationNumber = e.combinationNumber;
        c.gameNumber = e.gameNumber;
        ++c.games;
    }
    std::vector<PlayedConfiguration> played;
    for (const PlayedConfiguration& c : byNumber)
        if (c.games > 0) played.push_back(c);
    // The table was walked by rising combination number, and a stable sort keeps that order among
    // equal counts: 5 played twice, 7 twice and 9 four times give 9, 5, 7.
    std::stable_sort(played.begin(), played.end(),
                     [](const PlayedConfiguration& a, const PlayedConfiguration& b) {
                         return a.games > b.games;
                     });
    return played;
}

std::vector<ScorePoint> scoresOverTime(std::span<const HistoryEntry> games, int window) {
    // A window of zero or less is treated as 1, which makes each average the game's own score.
    window = std::max(1, window);
    std::vector<ScorePoint> points;
    qint64 sum = 0;
    for (const HistoryEntry& e : games) {
        if (!e.won() || !e.scored) continue;
        sum += e.score;
        // The score leaving the window is taken off before the new point is added. With window 3
        // and scores 10, 20, 30, 40, the fourth step subtracts points[0], leaving 90 and an
        // average of 30.
        if (points.size() >= static_cast<size_t>(window))
            sum -= points[points.size() - static_cast<size_t>(window)].score;
        const auto count =
            static_cast<double>(std::min(points.size() + 1, static_cast<size_t>(window)));
        points.push_back({e.endedAt, e.score, static_cast<double>(sum) / count});
    }
    return points;
}

RowsHistogram rowsToWin(std::span<const HistoryEntry> games) {
    // The braces set all counts to zero, so a row nobody won on reads 0.
    RowsHistogram counts{};
    for (const HistoryEntry& e : games)
        if (e.won() && e.rows >= 1 && e.rows <= maxRows) ++counts[static_cast<size_t>(e.rows)];
    return counts;
}

DifficultyResults resultsByDifficulty(std::span<const HistoryEntry> games) {
    DifficultyResults results{};
    for (const HistoryEntry& e : games) {
        const int d = e.difficulty();
        // Difficulty 0 marks a game of no standard configuration; the check also keeps the index
        // inside the array.
        if (d < 1 || d > maxDifficulty) continue;
        WinsAndLosses& r = results[static_cast<size_t>(d)];
        (e.won() ? r.wins : r.losses) += 1;
    }
    return results;
}
