// SPDX-License-Identifier: GPL-3.0-or-later
// Every write of the game killed at every system call it makes, for real
// (tests/support/KilledWrites.h): after each kill the next start finds
// every file whole, as it was or as the write makes it, and nothing else.

#include "records/ArchiveFile.h"
#include "records/HistoryFile.h"
#include "records/RecordFile.h"
#include "support/Exchange.h"
#include "support/Files.h"
#include "support/KilledWrites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    killEverywhere({"into the record file and archive in place",
                    [](const ProbeLayout&) { return operation({"record", "30", "9990"}); },
                    installedRecordFiles});
    killEverywhere({"into a data folder without record file and archive",
                    [](const ProbeLayout&) { return operation({"record", "30", "9990"}); }});
}

TEST_F(KilledWrites, DeletingRecords) {
    killEverywhere({"one record, in place",
                    [](const ProbeLayout&) { return operation({"delete", "3"}); },
                    installedRecordFiles});
    killEverywhere({"every record: the record file rewritten",
                    [](const ProbeLayout&) { return operation({"delete", "all"}); },
                    installedRecordFiles});
}

// Three games the player ended before.
std::vector<HistoryEntry> earlierGames() {
    std::vector<HistoryEntry> games(3);
    for (size_t i = 0; i < games.size(); ++i) {
        games[i].endedAt = 1773478800 + 600 * static_cast<qint64>(i);
        games[i].combinationNumber = 82;
        games[i].gameNumber = 1;
        games[i].result = i == 1 ? GameResult::Won : GameResult::Lost;
        games[i].rows = i == 1 ? 5 : 15;
    }
    return games;
}

TEST_F(KilledWrites, AppendingAGameToTheHistory) {
    const auto append = [](const ProbeLayout&) { return operation({"history"}); };
    // Every earlier game is read after every kill, and at most the ending one
    // besides.
    const auto earlierKept = [](const ProbeLayout& layout, const GameModel&) {
        const HistoryRead read = readHistoryFile(layout.dataFile(kHistoryFileName));
        const std::vector<HistoryEntry> earlier = earlierGames();
        EXPECT_EQ(read.damaged, 0);
        ASSERT_GE(read.entries.size(), earlier.size());
        EXPECT_LE(read.entries.size(), earlier.size() + 1);
        EXPECT_TRUE(std::equal(earlier.begin(), earlier.end(), read.entries.begin()));
    };
    killEverywhere({"to the history of earlier games", append,
                    [](const ProbeLayout& layout) {
                        testing_support::writeFile(layout.dataFile(kHistoryFileName),
                                                   encodeHistoryFile(earlierGames()));
                    },
                    earlierKept});
    killEverywhere({"into a data folder without a history", append});
}

TEST_F(KilledWrites, ClearingTheHistory) {
    killEverywhere({"of three games", [](const ProbeLayout&) { return operation({"clearhistory"}); },
                    [](const ProbeLayout& layout) {
                        testing_support::writeFile(layout.dataFile(kHistoryFileName),
                                                   encodeHistoryFile(earlierGames()));
                    }});
}

} // namespace
