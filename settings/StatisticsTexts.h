// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the statistics window that are not the caption of a
// control: the choice of all games, the titles, axes and series of its
// three charts, the default names of its files, and the messages and the
// question of the player's history. Language files give them with the keys
// S3B (B = the text's number); until one does, they are the built-in Slovak
// ones. A text with a directive is a format of formatTableText
// (settings/Messages.h): "%i" takes a number, "%s" a name.
#pragma once

#include <QString>

#include <cstddef>

enum class StatisticsText {
    AllGames = 0,          // the first choice of the games a view takes
    StandardGame = 1,      // %s: a standard game's number (EASY, 2..191, GOLD)
    ScoresTitle = 2,       // the chart of the scores over time
    ScoreSeries = 3,       //   the score of each won game
    AverageSeries = 4,     //   %i: the games of the moving average
    DateAxis = 5,          //   its axes
    ScoreAxis = 6,
    RowsTitle = 7,         // the chart of the rows to win
    RowAxis = 8,
    WonGamesAxis = 9,
    DifficultyTitle = 10,  // the chart of wins and losses by difficulty
    DifficultyAxis = 11,
    GamesAxis = 12,
    WinsSeries = 13,
    LossesSeries = 14,
    ChartsMissing = 15,    // %s: the charts' library, which is not there
    AppendFailed = 16,     // a game that ended could not be written to the history
    HistoryDamaged = 17,   // damaged entries were skipped
    HistoryUnreadable = 18, // the history file cannot be read at all
    ClearQuestion = 19,    // asked before the history is cleared; Yes clears
    ClearFailed = 20,      // the history could not be cleared
    FileNotWritten = 21,   // %s: the picture or the table could not be written
    PictureName = 22,      // the name a saved chart is offered, without ".png"
    TableName = 23,        // the name the exported history is offered, without ".csv"
};

inline constexpr std::size_t statisticsTextCount =
    static_cast<std::size_t>(StatisticsText::TableName) + 1;

// The text the program is built with.
QString builtInStatisticsText(StatisticsText text);
