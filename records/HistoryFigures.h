// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the player's history: which games a view takes, what they
// add up to, and the data of its three charts. Pure functions over the
// entries in the order the games ended (records/HistoryFile.h).
//
// Rows are those of won games only, and scores those of won games that were
// scored: a lost game's score and rows say nothing of how well it went.
#pragma once

#include "game/GameConfig.h"
#include "game/GameState.h"
#include "records/HistoryFile.h"
#include "records/RecordTable.h"

#include <QDateTime>

#include <array>
#include <optional>
#include <span>
#include <vector>

// Which games a view of the history takes: all of them, those of one
// configuration or of one game type; of all time, of the last 30 days or the
// last 100 of them.
struct HistoryFilter {
    enum class Scope { All, Configuration, GameType };
    enum class Period { All, Last30Days, Last100Games };
    Scope scope = Scope::All;
    int combinationNumber = 0;             // with Scope::Configuration
    GameType gameType = GameType::Klasika; // with Scope::GameType
    Period period = Period::All;
};

inline constexpr int historyPeriodDays = 30;
inline constexpr int historyPeriodGames = 100;

// The games of `history` the filter takes, in their order. The 30 days are
// the 30 times 24 hours before `now` (the clock's), the 100 games the last
// 100 of the scope.
std::vector<HistoryEntry> selectGames(std::span<const HistoryEntry> history,
                                      const HistoryFilter& filter, const QDateTime& now);

struct HistorySummary {
    int games = 0;
    int wins = 0;
    // wins / games, 0..1; nothing without games.
    std::optional<double> winRate;
    // Wins in a row at the end of the games, and the longest such run.
    int currentStreak = 0;
    int bestStreak = 0;
    // Of the won games: the rows they took on average, and the fewest.
    std::optional<double> averageRows;
    std::optional<int> bestRows;
    // Of the won games that were scored: their average and highest score.
    std::optional<double> averageScore;
    std::optional<int> bestScore;
    // The game time of all games, in seconds.
    qint64 totalSeconds = 0;

    bool operator==(const HistorySummary&) const = default;
};

HistorySummary summarise(std::span<const HistoryEntry> games);

// A configuration the history holds games of: its combination number, its
// standard game's number (0 for none) and how many games were played in it.
struct PlayedConfiguration {
    int combinationNumber = 0;
    int gameNumber = 0;
    int games = 0;
    bool operator==(const PlayedConfiguration&) const = default;
};

// Every configuration of the history once, the most played first; of as
// many games, the lower combination number first.
std::vector<PlayedConfiguration> configurationsPlayed(std::span<const HistoryEntry> history);

// One won and scored game on the chart of scores over time, with the average
// of its score and those of the games before it in the window.
struct ScorePoint {
    qint64 endedAt = 0; // seconds since 1970-01-01 00:00 UTC
    int score = 0;
    double movingAverage = 0;
    bool operator==(const ScorePoint&) const = default;
};
inline constexpr int scoreAverageWindow = 10;

// The score of every won and scored game in order, each with the average of
// the last `window` such scores up to it (fewer at the start).
std::vector<ScorePoint> scoresOverTime(std::span<const HistoryEntry> games,
                                       int window = scoreAverageWindow);

// How many games were won on each row: entry r (1..15) for row r, entry 0
// unused.
using RowsHistogram = std::array<int, maxRows + 1>;
RowsHistogram rowsToWin(std::span<const HistoryEntry> games);

// The standard games won and not won at each difficulty: entry d (1..13) for
// difficulty d, entry 0 unused. Games of other configurations have no
// difficulty and are left out.
struct WinsAndLosses {
    int wins = 0;
    int losses = 0;
    bool operator==(const WinsAndLosses&) const = default;
};
using DifficultyResults = std::array<WinsAndLosses, maxDifficulty + 1>;
DifficultyResults resultsByDifficulty(std::span<const HistoryEntry> games);
