// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the statistics window's charts: a history of 100 000 games
// (tools/HistoryGenerator.h), its figures handed to the real window with the
// charts' module beside the executable, and the chart of the scores drawn
// into a picture, many times over, on the offscreen platform. The first
// draw, which loads the module and makes the charts, is timed on its own.
//
//     dorvanta_charts_bench [runs] [games]
//
// Prints the median and the largest time.

#include "dialogs/Statistika.h"
#include "tools/HistoryGenerator.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const int games = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;

    const QDateTime end(QDate(2026, 3, 14), QTime(21, 30, 0));
    const std::vector<HistoryEntry> history = plausibleHistory(games, 1, end);
    HistoryChartData charts;
    charts.now = end.toSecsSinceEpoch();
    charts.scores = scoresOverTime(history);
    charts.rows = rowsToWin(history);
    charts.difficulties = resultsByDifficulty(history);
    const HistorySummary summary = summarise(history);

    QElapsedTimer timer;
    timer.start();
    Tfrm_Statistika window({QString::fromUtf8(DORVANTA_PROGRAM_DIR)});
    if (!window.chartsShown()) {
        std::fprintf(stderr, "dorvanta_charts_bench: no charts' module in %s\n",
                     DORVANTA_PROGRAM_DIR);
        return 1;
    }
    window.showTexts(LanguageTexts(), settings::Language::Slovak);
    window.show();
    window.showFigures(summary, charts);
    if (window.chartPicture().isNull()) return 1;
    const double first = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        const qint64 start = timer.nsecsElapsed();
        window.showFigures(summary, charts);
        if (window.chartPicture().isNull()) return 1;
        ms.push_back(static_cast<double>(timer.nsecsElapsed() - start) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%d games, %zu won and scored; %d runs\n", games, charts.scores.size(), runs);
    std::printf("%-40s %9.1f ms\n", "window made, module loaded, first draw", first);
    std::printf("%-40s %9.1f ms (median), %.1f ms (max)\n", "the charts drawn again",
                ms[ms.size() / 2], ms.back());
    return 0;
}
