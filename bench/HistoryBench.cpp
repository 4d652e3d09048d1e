// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and summarising the player's history: a history of 100 000 games
// (tools/HistoryGenerator.h) written as a file, then, many times over, the
// file read and checked entry by entry, and the statistics of one view
// worked out: the summary of all games and the data of the three charts.
// Goal: well under 50 ms for the whole.
//
//     dorvanta_history_bench [runs] [games]
//
// Prints the median and the largest time of each part. For instruction
// counts that do not depend on the machine's load, run it under
// `valgrind --tool=callgrind` with a few runs.

#include "records/HistoryFigures.h"
#include "records/HistoryFile.h"
#include "tools/HistoryGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Times {
    std::vector<double> ms;
    double median() {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
    double largest() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

double since(const QElapsedTimer& timer, qint64 startNs) {
    return static_cast<double>(timer.nsecsElapsed() - startNs) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    const int games = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;

    const QDateTime end(QDate(2026, 3, 14), QTime(21, 30, 0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const QByteArray bytes = encodeHistoryFile(plausibleHistory(games, 1, end));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "dorvanta_history_bench: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    Times reading, summarising, whole;
    long long sink = 0;
    QElapsedTimer timer;
    timer.start();
    // The first run reads the file into the system's cache; it is not counted.
    for (int run = 0; run <= runs; ++run) {
        const qint64 start = timer.nsecsElapsed();
        const HistoryRead read = readHistoryFile(path);
        const qint64 readNs = timer.nsecsElapsed();
        const std::vector<HistoryEntry> view = selectGames(read.entries, HistoryFilter{}, end);
        const HistorySummary summary = summarise(view);
        const std::vector<ScorePoint> scores = scoresOverTime(view);
        const RowsHistogram rows = rowsToWin(view);
        const DifficultyResults results = resultsByDifficulty(view);
        sink += summary.wins + static_cast<long long>(scores.size()) + rows[5] + results[3].wins;
        if (read.entries.size() != static_cast<size_t>(games) || read.damaged != 0) {
            std::fprintf(stderr, "dorvanta_history_bench: read %zu of %d games\n",
                         read.entries.size(), games);
            return 1;
        }
        if (run == 0) continue;
        reading.ms.push_back(static_cast<double>(readNs - start) / 1e6);
        summarising.ms.push_back(since(timer, readNs));
        whole.ms.push_back(since(timer, start));
    }

    std::printf("history of %d games (%lld bytes), %d runs (checksum %lld)\n", games,
                static_cast<long long>(bytes.size()), runs, sink);
    std::printf("%-34s %9s %9s\n", "", "median", "max");
    std::printf("%-34s %6.2f ms %6.2f ms\n", "read and checked", reading.median(),
                reading.largest());
    std::printf("%-34s %6.2f ms %6.2f ms\n", "summary and the three charts", summarising.median(),
                summarising.largest());
    std::printf("%-34s %6.2f ms %6.2f ms\n", "whole", whole.median(), whole.largest());
    return 0;
}
