// SPDX-License-Identifier: GPL-3.0-or-later
// The generated history of a player: the same for the same seed, every game
// one the history file takes, in order up to the end asked for, and a mix of
// games that looks like play: wins and losses of every kind, all game types,
// improving scores.

#include "tools/HistoryGenerator.h"

#include "records/HistoryFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(HistoryGenerator, APlausibleHistoryTheFileTakesWhole) {
    const QDateTime end(QDate(2026, 3, 14), QTime(21, 30, 0));
    const std::vector<HistoryEntry> games = plausibleHistory(400, 7, end);
    ASSERT_EQ(games.size(), 400u);
    EXPECT_EQ(plausibleHistory(400, 7, end), games);
    EXPECT_NE(plausibleHistory(400, 8, end), games);
    EXPECT_EQ(decodeHistoryFile(encodeHistoryFile(games)).entries, games)
        << "every game passes the reader's checks";
    EXPECT_EQ(games.back().endedAt, end.toSecsSinceEpoch());
    EXPECT_TRUE(std::is_sorted(
        games.begin(), games.end(),
        [](const HistoryEntry& a, const HistoryEntry& b) { return a.endedAt < b.endedAt; }));

    std::set<GameResult> results;
    std::set<GameType> types;
    std::set<CodeSetter> setters;
    int records = 0;
    for (const HistoryEntry& e : games) {
        results.insert(e.result);
        types.insert(e.gameType);
        setters.insert(e.codeSetter);
        records += e.recordSet;
        // A scored game's points are what the clock and the rows left.
        if (e.scored && e.won()) {
            EXPECT_LE(e.score, startScore - e.seconds);
        }
    }
    EXPECT_EQ(results.size(), 4u);
    EXPECT_EQ(types.size(), 3u);
    EXPECT_EQ(setters.size(), 3u);
    EXPECT_GT(records, 0);

    // The player gets better: the later half wins more, in fewer rows.
    const std::span<const HistoryEntry> all(games);
    const HistorySummary first = summarise(all.first(200));
    const HistorySummary second = summarise(all.last(200));
    EXPECT_GT(second.wins, first.wins);
    EXPECT_LT(*second.averageRows, *first.averageRows);
    const DifficultyResults byDifficulty = resultsByDifficulty(games);
    int standard = 0;
    for (const WinsAndLosses& r : byDifficulty) standard += r.wins + r.losses;
    EXPECT_GT(standard, 300) << "mostly standard games";
    EXPECT_LT(standard, 400) << "and a few others";

    // A long history fits ten years, and the file takes it whole too.
    const std::vector<HistoryEntry> lifetime = plausibleHistory(100000, 1, end);
    EXPECT_GE(lifetime.front().endedAt, end.addYears(-10).toSecsSinceEpoch());
    EXPECT_EQ(decodeHistoryFile(encodeHistoryFile(lifetime)).entries.size(), 100000u);
}

} // namespace
