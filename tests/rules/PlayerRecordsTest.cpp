// SPDX-License-Identifier: GPL-3.0-or-later
// The player's records apart from the game: the exchange with the other
// users of the computer and its wait for the lock of the shared folder.

#include "rules/PlayerRecords.h"

#include "records/SharedFolderFiles.h"
#include "support/Exchange.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An exchange never waits for the lock: while another game holds it the
// records keep the exchange waiting for the window to try again a few
// milliseconds later, take later requests into it, and give it up once one
// holder has kept the lock for the whole patience.
TEST(PlayerRecords, AnExchangeWaitsForTheLockJoinsLaterOnesAndGivesUp) {
    using namespace testing_support;
    SharedFolder shared;
    RecordTable sharedTable = installedRecords();
    sharedTable[11] = recordOf(12, 8000, QStringLiteral("S"));
    sharedTable[39] = recordOf(40, 8000, QStringLiteral("S"));
    writeFile(shared.records(), encodeRecordFile(sharedTable));
    writeFile(shared.archive(), archiveOf(sharedTable));
    QTemporaryDir data;
    PlayerRecords records;
    records.open({data.path(), data.path(), shared.path});

    auto held = ExchangeLock::tryTake(shared.path);
    ASSERT_TRUE(held);
    EXPECT_EQ(records.synchronise(12, 0), ExchangeResult::Busy);
    ASSERT_TRUE(records.exchangeRetryPause());
    EXPECT_GE(*records.exchangeRetryPause(), kLockPauseMinMs);
    EXPECT_LE(*records.exchangeRetryPause(), kLockPauseMaxMs);
    EXPECT_EQ(records.synchronise(40, 5), ExchangeResult::Busy);
    EXPECT_NE(records.table()[11].bestScore, 8000);
    held.reset();
    EXPECT_EQ(records.retryExchange(10), ExchangeResult::Exchanged);
    EXPECT_FALSE(records.exchangeRetryPause());
    EXPECT_EQ(records.table()[11].bestScore, 8000) << "the first game asked for";
    EXPECT_EQ(records.table()[39].bestScore, 8000) << "the game that joined it";

    // This process keeps the lock: the wait ends with the patience.
    held = ExchangeLock::tryTake(shared.path);
    ASSERT_TRUE(held);
    EXPECT_EQ(records.synchronise(0, 1000), ExchangeResult::Busy);
    EXPECT_EQ(records.retryExchange(1000 + kLockPatienceMs - 1), ExchangeResult::Busy);
    EXPECT_TRUE(records.exchangeRetryPause());
    EXPECT_EQ(records.retryExchange(1000 + kLockPatienceMs), ExchangeResult::Busy);
    EXPECT_FALSE(records.exchangeRetryPause()) << "given up";
    EXPECT_EQ(records.retryExchange(1000 + kLockPatienceMs), ExchangeResult::Invalid)
        << "nothing waits any more";
}

} // namespace
