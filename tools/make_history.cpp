// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a plausible history of one player (tools/HistoryGenerator.h) as a
// history file, for screenshots of the statistics:
//
//     make_history <output file> [games] [seed] [end]
//
// 300 games with seed 1 by default, the last ending now, or at `end` (a date
// and time such as 2026-03-14T21:30:00). An existing file is never replaced.
// Put the file into a data folder (Dorvanta.dat/Dorvanta.lhs) to see it in
// the game.

#include "records/FileWriting.h"
#include "records/HistoryFigures.h"
#include "records/HistoryFile.h"
#include "tools/HistoryGenerator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 5) {
        std::fprintf(stderr, "usage: make_history <output file> [games] [seed] [end]\n");
        return 2;
    }
    bool ok = true;
    const int games = args.size() > 2 ? args[2].toInt(&ok) : 300;
    if (!ok || games < 0 || games > 10000000) {
        std::fprintf(stderr, "make_history: games must be a number 0..10000000\n");
        return 2;
    }
    const quint64 seed = args.size() > 3 ? args[3].toULongLong(&ok) : 1;
    if (!ok) {
        std::fprintf(stderr, "make_history: the seed must be a number\n");
        return 2;
    }
    const QDateTime end = args.size() > 4 ? QDateTime::fromString(args[4], Qt::ISODate)
                                          : QDateTime::currentDateTime();
    if (!end.isValid()) {
        std::fprintf(stderr,
                     "make_history: the end is a date and time such as 2026-03-14T21:30:00\n");
        return 2;
    }
    const std::vector<HistoryEntry> history = plausibleHistory(games, seed, end);
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!createWholeFile(args[1], encodeHistoryFile(history), permissions)) {
        std::fprintf(stderr, "make_history: %s could not be made (does it exist?)\n",
                     qPrintable(args[1]));
        return 1;
    }
    const HistorySummary s = summarise(history);
    std::printf("%s: %d games, %d won, best streak %d\n", qPrintable(args[1]), s.games, s.wins,
                s.bestStreak);
    return 0;
}
