// SPDX-License-Identifier: GPL-3.0-or-later
// The three charts of the statistics window: the score of every won game
// over time with its moving average, the rows the won games took, and the
// wins and losses at each difficulty. They are drawn with Qt Charts in a
// module of their own, "DorvantaCharts" beside the executable, which the
// statistics window loads when it is first made: the start of the game
// never pays for Qt Charts. This header is all that the module and the
// window share: the data and texts of the charts, the interface of what the
// module makes, and the one function it exports.
#pragma once

#include "records/HistoryFigures.h"

#include <QLocale>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

enum class HistoryChart { Scores, Rows, Difficulties };
inline constexpr int historyChartCount = 3;

// The words of the charts, in the language of the windows.
struct HistoryChartTexts {
    QString scoresTitle, scoreSeries, averageSeries, dateAxis, scoreAxis;
    QString rowsTitle, rowAxis, wonGamesAxis;
    QString difficultyTitle, difficultyAxis, gamesAxis, winsSeries, lossesSeries;
};

// What the charts show of the games a view takes (records/HistoryFigures.h).
struct HistoryChartData {
    // The clock's time, where the chart of scores stands without any.
    qint64 now = 0; // seconds since 1970-01-01 00:00 UTC
    std::vector<ScorePoint> scores;
    RowsHistogram rows{};
    DifficultyResults difficulties{};
};

// The charts the module makes.
class HistoryCharts {
public:
    virtual ~HistoryCharts() = default;
    // The widget that shows chart c, made with the charts as a child of
    // their parent; the window places it.
    virtual QWidget* widget(HistoryChart c) const = 0;
    // Draws every chart anew: its data, its words, dates and numbers as the
    // locale writes them, and the colours of the palette (its base as the
    // background, its text for the words, its highlight for the series).
    virtual void show(const HistoryChartData& data, const HistoryChartTexts& texts,
                      const QLocale& locale, const QPalette& palette) = 0;
};

// The module's file, without the system's suffix, and its one export, which
// makes the three charts as children of `parent`.
inline constexpr char historyChartsModule[] = "DorvantaCharts";
inline constexpr char historyChartsMaker[] = "dorvantaMakeHistoryCharts";
using MakeHistoryCharts = HistoryCharts* (*)(QWidget* parent);

// Loads the module from the first of `folders` that holds it and makes the
// charts; nothing when no folder does (the window then says so).
std::unique_ptr<HistoryCharts> loadHistoryCharts(QWidget* parent, const QStringList& folders);
