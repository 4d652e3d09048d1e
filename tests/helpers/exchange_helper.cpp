// SPDX-License-Identifier: GPL-3.0-or-later
// One player's game for the test of two games exchanging records at once:
//
//     exchange_helper SHARED DATA ID RUNS
//
// RUNS times over: stores a better record of its own for one of three
// games in the player's files (printing "GAME SCORE" for every record it
// stored), then exchanges all records with SHARED, trying again until the
// other game lets it. The waits for the lock
// are a tenth of their real length, so that the test runs quickly. After
// every exchange it looks at the shared files under the lock: a record that
// fell back or came apart from its game fails it.

#include "records/RecordKeeping.h"
#include "records/SharedFolderFiles.h"
#include "records/Synchronisation.h"
#include "rules/RecordConsistency.h"
#include "support/Exchange.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Waits a tenth of the pause between two tries of the lock.
void waitForTheLock() {
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockPauseMs / 10));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: exchange_helper SHARED DATA ID RUNS\n");
        return 2;
    }
    const QString shared = args[1];
    const QString data = args[2];
    const int id = args[3].toInt();
    const int runs = args[4].toInt();
    const QString holder = QStringLiteral("P%1").arg(id);

    const RecordFiles files{QDir(data).filePath(QStringLiteral("Dorvanta.ldt")),
                            QDir(data).filePath(QStringLiteral("Dorvanta.lar")),
                            {}};
    const ExchangePlaces places{files, data, shared};
    RecordTable table = testing_support::installedRecords();
    reloadRecordTable(files, table);
    int failures = 0;
    std::array<int, standardGameCount> best{};
    for (int run = 0; run < runs; ++run) {
        const int game = run % 3 + 1;
        // Below the 8611 points the record's rows and time allow for 280
        // runs.
        const int score = 3000 + run * 20 + id;
        const ArchivedGame won =
            testing_support::exchangeGameOf(testing_support::recordOf(game, score, holder));
        if (storeRecordAndGame(files, table, won) == RecordStore::Stored)
            std::printf("%d %d\n", game, score);
        // A run that finds the other game exchanging gives up; this one
        // tries again, so that every record it stored reaches the shared
        // folder.
        ExchangeResult result = ExchangeResult::Busy;
        for (;;) {
            ExchangeProgress progress;
            result = synchroniseRecords(0, places, table, consistentRecord, progress);
            if (result != ExchangeResult::Busy) break;
            waitForTheLock();
        }
        if (result == ExchangeResult::Failed || result == ExchangeResult::NotRebuilt) ++failures;
        // Under the lock the shared folder only ever gets better records,
        // each whole with its game.
        auto lock = ExchangeLock::tryTake(shared);
        while (!lock) {
            waitForTheLock();
            lock = ExchangeLock::tryTake(shared);
        }
        const QByteArray records = readSharedFile(places.sharedFolder + "/Dorvanta.ldt",
                                                  recordFileBytes).value_or(QByteArray());
        const QByteArray archive = readSharedFile(places.sharedFolder + "/Dorvanta.lar",
                                                  archiveFileBytes).value_or(QByteArray());
        lock.reset();
        const auto seen = decodeRecordFile(records);
        if (!seen || archive.size() != archiveFileBytes) {
            std::fprintf(stderr, "run %d: shared files torn\n", run);
            ++failures;
            continue;
        }
        for (size_t i = 0; i < seen->size(); ++i) {
            const RecordEntry& e = (*seen)[i];
            if (e.bestScore < best[i]) {
                std::fprintf(stderr, "run %d: game %zu fell from %d to %d\n", run, i + 1, best[i],
                             e.bestScore);
                ++failures;
            }
            best[i] = e.bestScore;
            const QByteArray game = archive.mid(qsizetype(i) * archiveRecordBytes,
                                                archiveRecordBytes);
            // The records the players stored (held by "P1" or "P2") travel
            // with their games.
            if (e.holderName.startsWith(QLatin1Char('P')) &&
                matchArchiveRecord(game, e) != ArchiveMatch::Matches) {
                std::fprintf(stderr, "run %d: game %zu without its game\n", run, i + 1);
                ++failures;
            }
        }
    }
    std::fflush(stdout);
    if (failures != 0) std::fprintf(stderr, "%d exchanges failed\n", failures);
    return failures == 0 ? 0 : 1;
}
