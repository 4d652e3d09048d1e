// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the player's history over a table of histories: win rate,
// streaks, rows and scores of the won games, total time; which games each
// view takes; the data of the three charts.

#include "records/HistoryFigures.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr qint64 march14 = 1773478800; // 2026-03-14 09:00 UTC

// A history written as games: "W6:8400" won on row 6 with 8400 points,
// "w6" won on row 6 unscored (Tréning, say), "L" lost, "T" lost by the
// clock, "G" given up. Each game takes 100 seconds and ends an hour after
// the one before.
std::vector<HistoryEntry> history(const char* games) {
    std::vector<HistoryEntry> out;
    qint64 at = march14;
    for (const QString& g :
         QString::fromLatin1(games).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        HistoryEntry e;
        e.endedAt = at;
        at += 3600;
        e.combinationNumber = 82; // game 1
        e.gameNumber = 1;
        e.seconds = 100;
        e.rows = 15;
        switch (g[0].toLatin1()) {
        case 'W':
        case 'w': {
            e.result = GameResult::Won;
            const QStringList parts = g.mid(1).split(QLatin1Char(':'));
            e.rows = parts[0].toInt();
            e.scored = g[0] == QLatin1Char('W');
            if (e.scored) e.score = parts.value(1).toInt();
            break;
        }
        case 'L':
            e.result = GameResult::Lost;
            break;
        case 'T':
            e.result = GameResult::OutOfTime;
            e.rows = 7;
            break;
        default:
            e.result = GameResult::GivenUp;
            e.rows = 2;
            break;
        }
        out.push_back(e);
    }
    return out;
}

void expectSame(std::optional<double> actual, std::optional<double> expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (actual) {
        EXPECT_DOUBLE_EQ(*actual, *expected);
    }
}

TEST(HistoryFigures, SummariesOfATableOfHistories) {
    struct Case {
        const char* games;
        HistorySummary expected;
    };
    const Case cases[] = {
        {"", {}},
        {"L", {1, 0, 0.0, 0, 0, {}, {}, {}, {}, 100}},
        {"W4:8000", {1, 1, 1.0, 1, 1, 4.0, 4, 8000.0, 8000, 100}},
        // The longest run is in the middle; the current one is at the end.
        {"W5:7000 W3:9000 W4:8000 L W6:6000", {5, 4, 0.8, 1, 3, 4.5, 3, 7500.0, 9000, 500}},
        {"W5:7000 G T W2:9500 W7:6500", {5, 3, 0.6, 2, 2, 14.0 / 3, 2, 23000.0 / 3, 9500, 500}},
        // Unscored wins count for the rows and the streaks, not the scores.
        {"w3 w9 W6:8000", {3, 3, 1.0, 3, 3, 6.0, 3, 8000.0, 8000, 300}},
        {"w3 w9", {2, 2, 1.0, 2, 2, 6.0, 3, {}, {}, 200}},
        {"L L G T", {4, 0, 0.0, 0, 0, {}, {}, {}, {}, 400}},
    };
    for (const Case& c : cases) {
        const HistorySummary s = summarise(history(c.games));
        SCOPED_TRACE(c.games);
        EXPECT_EQ(s.games, c.expected.games);
        EXPECT_EQ(s.wins, c.expected.wins);
        expectSame(s.winRate, c.expected.winRate);
        EXPECT_EQ(s.currentStreak, c.expected.currentStreak);
        EXPECT_EQ(s.bestStreak, c.expected.bestStreak);
        expectSame(s.averageRows, c.expected.averageRows);
        EXPECT_EQ(s.bestRows, c.expected.bestRows);
        expectSame(s.averageScore, c.expected.averageScore);
        EXPECT_EQ(s.bestScore, c.expected.bestScore);
        EXPECT_EQ(s.totalSeconds, c.expected.totalSeconds);
    }
}

TEST(HistoryFigures, EachViewTakesItsGames) {
    // 150 games, one every hour: every third of another configuration, every
    // fifth a Tréning game.
    std::vector<HistoryEntry> games;
    for (int i = 0; i < 150; ++i) {
        HistoryEntry e;
        e.endedAt = march14 + 3600LL * 24 * i / 4; // four games a day
        e.combinationNumber = i % 3 == 0 ? 1 : 82;
        e.gameNumber = i % 3 == 0 ? 0 : 1;
        e.gameType = i % 5 == 0 ? GameType::Trening : GameType::Klasika;
        e.seconds = i;
        games.push_back(e);
    }
    const QDateTime now = QDateTime::fromSecsSinceEpoch(games.back().endedAt);
    const auto select = [&](HistoryFilter f) { return selectGames(games, f, now); };

    HistoryFilter all;
    EXPECT_EQ(select(all).size(), 150u);
    HistoryFilter configuration{HistoryFilter::Scope::Configuration, 82};
    EXPECT_EQ(select(configuration).size(), 100u);
    HistoryFilter trening;
    trening.scope = HistoryFilter::Scope::GameType;
    trening.gameType = GameType::Trening;
    EXPECT_EQ(select(trening).size(), 30u);

    // The last 100 of the view, in their order.
    HistoryFilter last100 = all;
    last100.period = HistoryFilter::Period::Last100Games;
    const auto latest = select(last100);
    ASSERT_EQ(latest.size(), 100u);
    EXPECT_EQ(latest.front().seconds, 50);
    EXPECT_EQ(latest.back().seconds, 149);
    configuration.period = HistoryFilter::Period::Last100Games;
    EXPECT_EQ(select(configuration).size(), 100u);

    // The last 30 days from the clock's now: 4 games a day, the last one
    // now, so 30 days hold 120 games and the one exactly 30 days ago.
    HistoryFilter month = all;
    month.period = HistoryFilter::Period::Last30Days;
    EXPECT_EQ(select(month).size(), 121u);
    EXPECT_EQ(selectGames(games, month, now.addDays(10)).size(), 81u);
    EXPECT_TRUE(selectGames(games, month, now.addDays(60)).empty());
}

// The configurations a view may take, the most played first.
TEST(HistoryFigures, TheConfigurationsPlayedByHowManyGames) {
    std::vector<HistoryEntry> games = history("L W3:1 L L W2:1 G");
    for (size_t i : {1u, 4u}) {
        games[i].combinationNumber = 2688; // game 192
        games[i].gameNumber = 192;
    }
    games[5].combinationNumber = 1; // no standard game
    games[5].gameNumber = 0;
    const std::vector<PlayedConfiguration> expected = {{82, 1, 3}, {2688, 192, 2}, {1, 0, 1}};
    EXPECT_EQ(configurationsPlayed(games), expected);
    // Of as many games, the lower number first, wherever it stands.
    games[0].combinationNumber = 2688;
    games[0].gameNumber = 192;
    games.push_back(games[5]);
    const std::vector<PlayedConfiguration> tied = {{1, 0, 2}, {82, 1, 2}, {2688, 192, 3}};
    const std::vector<PlayedConfiguration> sorted = configurationsPlayed(games);
    EXPECT_EQ(sorted, (std::vector<PlayedConfiguration>{tied[2], tied[0], tied[1]}));
    EXPECT_TRUE(configurationsPlayed({}).empty());
}

TEST(HistoryFigures, ScoresOverTimeWithTheirMovingAverage) {
    const auto games = history("W4:1000 L W5:2000 w3 W6:3000 W2:6000 G W3:4000");
    const std::vector<ScorePoint> points = scoresOverTime(games, 3);
    ASSERT_EQ(points.size(), 5u) << "only the won and scored games";
    const double averages[] = {1000, 1500, 2000, 11000.0 / 3, 13000.0 / 3};
    const int scores[] = {1000, 2000, 3000, 6000, 4000};
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].score, scores[i]);
        EXPECT_DOUBLE_EQ(points[i].movingAverage, averages[i]) << i;
    }
    EXPECT_EQ(points[0].endedAt, march14);
    EXPECT_EQ(points[4].endedAt, march14 + 7 * 3600);
    EXPECT_DOUBLE_EQ(scoresOverTime(games, 1)[3].movingAverage, 6000);
}

TEST(HistoryFigures, RowsToWinAndResultsByDifficulty) {
    std::vector<HistoryEntry> games = history("W4:1 w4 W15:1 L T G W1:1");
    games[1].combinationNumber = 1; // no standard game
    games[1].gameNumber = 0;
    games[3].combinationNumber = 2688; // game 192, difficulty 13
    games[3].gameNumber = 192;
    games[6].combinationNumber = 2688;
    games[6].gameNumber = 192;

    const RowsHistogram rows = rowsToWin(games);
    RowsHistogram expectedRows{};
    expectedRows[1] = 1;
    expectedRows[4] = 2;
    expectedRows[15] = 1;
    EXPECT_EQ(rows, expectedRows);

    const DifficultyResults results = resultsByDifficulty(games);
    DifficultyResults expected{};
    expected[1] = {2, 2};  // game 1: two wins, a loss by the clock and a give-up
    expected[13] = {1, 1}; // game 192
    EXPECT_EQ(results, expected) << "the game of no standard configuration has no difficulty";
}

} // namespace
