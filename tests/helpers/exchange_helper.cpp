// SPDX-License-Identifier: GPL-3.0-or-later
// One player's game for the tests of games exchanging records, as its own
// process (and, in the test of two players, as its own user):
//
//     exchange_helper SHARED DATA ID RUNS
//         RUNS times over: stores a better record of its own for one of
//         three games in the player's files (printing "GAME SCORE" for every
//         record it stored), then exchanges all records with SHARED, trying
//         again until the other game lets it. After every exchange it looks
//         at the shared files under the lock: a record that fell back or
//         came apart from its game fails it.
//     exchange_helper once SHARED DATA
//         One exchange of all games, as the game makes it; prints the result
//         and the player's record of game 30 ("RESULT SCORE HOLDER"). Ends
//         with 0 when the exchange was done, 1 when it failed (the game
//         shows message 12), 3 when the lock stayed held.
//     exchange_helper store DATA GAME SCORE HOLDER
//         Stores a won game's record with its game in the player's files.
//     exchange_helper forge SHARED NAME
//         Writes the forged record NAME of game 30 (tests/support/
//         ForgedRecords.h) with its game into the shared files, as another
//         user may.
//     exchange_helper hold SHARED RELEASE
//         Holds the exchange lock, says "held", and lets it go once the file
//         RELEASE exists.
//
// The patience with a held lock is a tenth of the game's, so that the tests
// run quickly.

#include "records/LockWait.h"
#include "records/RecordKeeping.h"
#include "records/SharedFolderFiles.h"
#include "records/Synchronisation.h"
#include "rules/RecordConsistency.h"
#include "support/Exchange.h"
#include "support/ForgedRecords.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <thread>

#include <unistd.h>

namespace {

// Waits the shortest pause between two tries of the lock.
void waitForTheLock() {
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockPauseMinMs));
}

// Milliseconds since `start`, ten times over: the patience with a held lock
// runs out in a tenth of the game's time.
qint64 tenfoldSince(std::chrono::steady_clock::time_point start) {
    return 10 * std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - start)
                    .count();
}

RecordFiles playerFiles(const QString& data) {
    return {QDir(data).filePath(QStringLiteral("Dorvanta.ldt")),
            QDir(data).filePath(QStringLiteral("Dorvanta.lar")),
            {}};
}

RecordTable playerTable(const RecordFiles& files) {
    RecordTable table = testing_support::installedRecords();
    reloadRecordTable(files, table);
    return table;
}

ExchangeLock takeLock(const QString& shared) {
    for (;;) {
        if (auto lock = ExchangeLock::tryTake(shared)) return std::move(*lock);
        waitForTheLock();
    }
}

const char* resultName(ExchangeResult result) {
    switch (result) {
    case ExchangeResult::Exchanged:
        return "exchanged";
    case ExchangeResult::Rebuilt:
        return "rebuilt";
    case ExchangeResult::NotRebuilt:
        return "not-rebuilt";
    case ExchangeResult::Busy:
        return "busy";
    case ExchangeResult::Failed:
        return "failed";
    case ExchangeResult::Invalid:
        break;
    }
    return "invalid";
}

int once(const QString& shared, const QString& data) {
    const RecordFiles files = playerFiles(data);
    RecordTable table = playerTable(files);
    // As the game waits for the lock (records/LockWait.h).
    LockWait wait(static_cast<unsigned>(::getpid()));
    const auto start = std::chrono::steady_clock::now();
    ExchangeResult result = ExchangeResult::Busy;
    for (;;) {
        ExchangeProgress progress;
        result = synchroniseRecords(0, {files, data, shared}, table, consistentRecord, progress);
        if (result != ExchangeResult::Busy) break;
        const std::optional<int> pause =
            wait.busy(tenfoldSince(start), [&shared] { return ExchangeLock::holder(shared); });
        if (!pause) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(*pause));
    }
    const RecordEntry& e = table[29];
    std::printf("%s %d %s\n", resultName(result), e.bestScore, qPrintable(e.holderName.trimmed()));
    if (exchangeDone(result)) return 0;
    return result == ExchangeResult::Busy ? 3 : 1;
}

int store(const QString& data, int game, int score, const QString& holder) {
    const RecordFiles files = playerFiles(data);
    RecordTable table = playerTable(files);
    const ArchivedGame won =
        testing_support::exchangeGameOf(testing_support::recordOf(game, score, holder));
    return storeRecordAndGame(files, table, won) == RecordStore::Stored ? 0 : 1;
}

// Puts `slot` at record `index` of the shared file at `path`, made from
// `whole` when it is missing or of another size.
bool writeSlot(const QString& path, qint64 size, int index, const QByteArray& slot,
               const QByteArray& whole) {
    SharedFile file;
    const SharedFile::Open opened = file.open(path, true);
    if (opened == SharedFile::Open::Unusable) return false;
    if (opened == SharedFile::Open::Missing && !file.create(path)) return false;
    if (file.size() != size && !file.replaceContents(whole)) return false;
    return file.writeAt(qint64{index} * slot.size(), slot) && file.sync();
}

int forge(const QString& shared, const QString& name) {
    for (const testing_support::ForgedRecord& forged : testing_support::forgedRecords()) {
        if (name != QLatin1String(forged.name)) continue;
        const auto [record, game] = testing_support::forgedRecordOf(forged);
        const RecordTable installed = testing_support::installedRecords();
        const ExchangeLock lock = takeLock(shared);
        const bool written =
            writeSlot(QDir(shared).filePath(QStringLiteral("Dorvanta.ldt")), recordFileBytes, 29,
                      encodeRecord(record), encodeRecordFile(installed)) &&
            writeSlot(QDir(shared).filePath(QStringLiteral("Dorvanta.lar")), archiveFileBytes, 29,
                      encodeArchivedGame(game), testing_support::archiveOf(installed));
        return written ? 0 : 1;
    }
    std::fprintf(stderr, "no forged record %s\n", qPrintable(name));
    return 2;
}

int hold(const QString& shared, const QString& release) {
    const ExchangeLock lock = takeLock(shared);
    std::printf("held\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(release)) waitForTheLock();
    return 0;
}

int runs(const QString& shared, const QString& data, int id, int runs) {
    const QString holder = QStringLiteral("P%1").arg(id);
    const RecordFiles files = playerFiles(data);
    const ExchangePlaces places{files, data, shared};
    RecordTable table = playerTable(files);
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
        std::optional<ExchangeLock> lock = takeLock(shared);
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString mode = a.value(1);
    if (mode == QLatin1String("once") && a.size() == 4) return once(a[2], a[3]);
    if (mode == QLatin1String("store") && a.size() == 6)
        return store(a[2], a[3].toInt(), a[4].toInt(), a[5]);
    if (mode == QLatin1String("forge") && a.size() == 4) return forge(a[2], a[3]);
    if (mode == QLatin1String("hold") && a.size() == 4) return hold(a[2], a[3]);
    if (a.size() == 5) return runs(a[1], a[2], a[3].toInt(), a[4].toInt());
    std::fprintf(stderr, "usage: exchange_helper SHARED DATA ID RUNS | once SHARED DATA | store "
                         "DATA GAME SCORE HOLDER | forge SHARED NAME | hold SHARED RELEASE\n");
    return 2;
}
