// SPDX-License-Identifier: GPL-3.0-or-later
// Every write of the game killed at every system call it makes, for real
// (tests/support/KilledWrites.h): after each kill the next start finds
// every file whole, as it was or as the write makes it, and nothing else.

#include "records/ArchiveFile.h"
#include "records/RecordFile.h"
#include "support/ArchivedGames.h"
#include "support/Exchange.h"
#include "support/Files.h"
#include "support/KilledWrites.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using testing_support::KilledWrite;
using testing_support::ProbeLayout;

// The records of a fresh installation with their games, in the data folder.
void installedRecordFiles(const ProbeLayout& layout) {
    testing_support::writeFile(layout.dataFile(kRecordFileName),
                               encodeRecordFile(testing_support::installedRecords()));
    testing_support::writeFile(layout.dataFile(kArchiveFileName),
                               testing_support::archiveOf(testing_support::installedRecords()));
}

// Better records of games 1, 3 and 6, with their games, that another
// player has put into the shared folder.
RecordTable sharedBetterRecords() {
    RecordTable table = testing_support::installedRecords();
    for (const int game : {1, 3, 6})
        table[static_cast<size_t>(game - 1)] =
            testing_support::recordOf(game, 9900 + game, QStringLiteral("Druhý"));
    return table;
}

void sharedFolderWithBetterRecords(const ProbeLayout& layout) {
    installedRecordFiles(layout);
    const auto shared = [&layout](const char* name) {
        return QDir(layout.shared).filePath(QLatin1StringView(name));
    };
    testing_support::writeFile(shared(kRecordFileName), encodeRecordFile(sharedBetterRecords()));
    testing_support::writeFile(shared(kArchiveFileName),
                               testing_support::archiveOf(sharedBetterRecords()));
}

// After a kill, each of the games shows the record it had with the game it
// had, or its new record with the new game; `allOrNone`: all of them the
// one or the other. `newGame` gives the game of a new record.
std::function<void(const ProbeLayout&, const GameModel&)>
everyRecordWithItsOwnGame(std::map<int, int> newScores,
                          std::function<ArchivedGame(const RecordEntry&)> newGame,
                          bool allOrNone = false) {
    return [=](const ProbeLayout& layout, const GameModel& started) {
        int shownNew = 0;
        for (const auto& [game, score] : newScores) {
            SCOPED_TRACE(testing::Message() << "game " << game);
            const size_t i = static_cast<size_t>(game - 1);
            const RecordEntry& e = started.records()[i];
            const RecordEntry old = testing_support::installedRecords()[i];
            const bool isNew = e.bestScore == score;
            shownNew += isNew;
            EXPECT_TRUE(isNew || e.bestScore == old.bestScore) << e.bestScore;
            if (e.bestScore == 0) continue;
            ASSERT_TRUE(e.archived) << "a record without its game";
            const ArchiveReadResult replay =
                readArchivedGame(layout.dataFile(kArchiveFileName), started.records(),
                                 static_cast<int>(i));
            ASSERT_EQ(replay.result, ArchiveRead::Loaded);
            EXPECT_EQ(replay.game.cubeLabels,
                      (isNew ? newGame(e) : testing_support::exchangeGameOf(e)).cubeLabels);
        }
        if (allOrNone) {
            EXPECT_TRUE(shownNew == 0 || shownNew == static_cast<int>(newScores.size()))
                << shownNew << " of " << newScores.size() << " new records";
        }
    };
}

QStringList operation(std::initializer_list<const char*> words) {
    QStringList list;
    for (const char* w : words) list << QString::fromLatin1(w);
    return list;
}

class KilledWrites : public testing::Test {
protected:
    void SetUp() override {
        if (const auto reason = testing_support::killedWritesUnavailable()) GTEST_SKIP() << *reason;
    }
    static void killEverywhere(const KilledWrite& write) {
        EXPECT_GT(testing_support::killAtEverySystemCall(write), 0);
    }
};

TEST_F(KilledWrites, StoringARecordWithItsGame) {
    // The probe stores the record with a game marked by its number.
    const auto stored = everyRecordWithItsOwnGame(
        {{30, 9990}}, [](const RecordEntry& e) { return testing_support::markedGameOf(e, 30); });
    killEverywhere({"into the record file and archive in place",
                    [](const ProbeLayout&) { return operation({"record", "30", "9990"}); },
                    installedRecordFiles, stored});
    killEverywhere({"into a data folder without record file and archive",
                    [](const ProbeLayout&) { return operation({"record", "30", "9990"}); },
                    [](const ProbeLayout&) {}, stored});
}

TEST_F(KilledWrites, DeletingRecords) {
    killEverywhere({"one record, in place",
                    [](const ProbeLayout&) { return operation({"delete", "3"}); },
                    installedRecordFiles});
    killEverywhere({"every record: the record file rewritten",
                    [](const ProbeLayout&) { return operation({"delete", "all"}); },
                    installedRecordFiles});
}

// An exchange that fetches the better records of three games with their
// games from the shared folder: all three come with their games, or none.
TEST_F(KilledWrites, ExchangingRecords) {
    killEverywhere({"fetching three records into the record file and archive in place",
                    [](const ProbeLayout&) { return operation({"exchange"}); },
                    sharedFolderWithBetterRecords,
                    everyRecordWithItsOwnGame({{1, 9901}, {3, 9903}, {6, 9906}},
                                              testing_support::exchangeGameOf, true)});
}

} // namespace
