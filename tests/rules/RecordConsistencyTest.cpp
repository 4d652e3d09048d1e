// SPDX-License-Identifier: GPL-3.0-or-later
// The test a record of another player passes before it is taken from the
// shared folder: every game the model really plays and stores passes it,
// whatever its configuration, cube look, blocks and penalties; a forged or
// malformed record fails it on the rule it breaks.

#include "rules/RecordConsistency.h"

#include "game/Identity.h"
#include "records/DataFolder.h"
#include "rules/GameModel.h"
#include "support/Exchange.h"
#include "support/Fakes.h"
#include "support/ForgedRecords.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

// --- games the model plays --------------------------------------------------------------

struct PlayedGame {
    const char* what;
    int gameNumber;
    CubeLook look;
    bool numbersFromZero;
    std::vector<int> code;
    // The rows before the winning one, each confirmed after `secondsPerRow`.
    std::vector<std::vector<int>> misses;
    int secondsPerRow;
    // Points charged beyond rows and time: a block, a take-back and a
    // cancelled row in row 1.
    bool aids = false;
    // The last tick comes 1.6 seconds after the one before it: the time
    // shown is rounded up to a second the score has not paid.
    bool lateTick = false;
};

void PrintTo(const PlayedGame& game, std::ostream* out) {
    *out << game.what;
}

class PlayedGames : public ::testing::TestWithParam<PlayedGame> {};

TEST_P(PlayedGames, PassTheTestAndKeepAtMostTheirHighestScore) {
    const PlayedGame& p = GetParam();
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};
    QTemporaryDir folder;
    model.openRecords({folder.path(), folder.path(), {}});
    GameConfig c = model.config();
    applyGameCode(p.gameNumber - 1, c);
    c.cubeLook = p.look;
    c.numbersFromZero = p.numbersFromZero;
    model.game().setConfig(c);
    // With option N the cube numbers are drawn before the code.
    if (c.randomNumbers)
        for (int k = 1; k <= c.cubeCount; ++k) random.queue({(k * 53) % 999});
    for (int cube : p.code) random.queue({cube - 1});
    model.game().newComputerGame();
    ASSERT_EQ(std::vector<int>(model.state().secretCode.begin(),
                               model.state().secretCode.begin() + c.positionCount),
              p.code);

    const auto fill = [&](const std::vector<int>& row) {
        for (int cube : row) ASSERT_TRUE(model.game().placeInFirstFreeCell(cube).done) << cube;
    };
    const auto wait = [&](int seconds) {
        for (int s = 0; s < seconds; ++s) {
            clock.advance(1000);
            model.game().tick();
        }
    };
    if (p.aids) {
        fill({p.misses[0][0]});
        ASSERT_TRUE(model.aids().toggleBlock(c.cubeCount));
        ASSERT_GT(model.game().takeBackCube(0).penalty, 0);
        fill({p.misses[0][0]});
        ASSERT_GT(model.game().cancelRow(), 0);
    }
    for (const std::vector<int>& row : p.misses) {
        fill(row);
        wait(p.secondsPerRow);
        ASSERT_EQ(model.game().confirmRow().end.end, GameEnd::Running);
    }
    fill(p.code);
    wait(p.secondsPerRow);
    if (p.lateTick) {
        clock.advance(1600);
        model.game().tick();
    }
    ASSERT_EQ(model.game().confirmRow().end.offer, RecordOffer::Offer);
    ASSERT_EQ(model.storeRecord(QStringLiteral("Eva Nová")), RecordStore::Stored);

    const int index = p.gameNumber - 1;
    const RecordEntry& record = model.records()[static_cast<size_t>(index)];
    const ArchiveReadResult read =
        readArchivedGame(QDir(folder.path()).filePath(QString::fromLatin1(kArchiveFileName)),
                         model.records(), index);
    ASSERT_EQ(read.result, ArchiveRead::Loaded);
    EXPECT_EQ(recordFault(record, read.game), RecordFault::None);
    // The score rule is tight: without aids a game keeps the most its rows
    // and time allow, less the second given back for the rounding.
    const int highest = highestRecordScore(record.bestRows, *recordTimeSeconds(record.bestTime));
    if (!p.aids && !p.lateTick && record.bestScore < maxRecordScore) {
        EXPECT_EQ(record.bestScore, highest - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RecordConsistency, PlayedGames,
    ::testing::Values(PlayedGame{"EASY won in row 1 before a second",
                                 1,
                                 CubeLook::Coloured,
                                 false,
                                 {3, 5, 6, 7, 8},
                                 {},
                                 0},
                      PlayedGame{"grey numbers from zero, aids, three rows",
                                 4,
                                 CubeLook::Grey,
                                 true,
                                 {1, 2, 3, 4, 5, 6},
                                 {{7, 8, 9, 10, 1, 2}, {2, 1, 4, 3, 6, 5}},
                                 20,
                                 true},
                      PlayedGame{"option N with the mix look",
                                 27,
                                 CubeLook::Mix,
                                 false,
                                 {25, 1, 13, 2, 24},
                                 {{1, 2, 3, 4, 5}, {24, 25, 1, 13, 2}, {6, 7, 8, 9, 10}},
                                 45},
                      PlayedGame{"repeated cubes (K), blocking off",
                                 64,
                                 CubeLook::Grey,
                                 false,
                                 {2, 2, 7, 7, 1, 1},
                                 {{2, 2, 2, 2, 2, 2}, {7, 7, 2, 2, 1, 1}},
                                 61},
                      PlayedGame{"GOLD, a late last tick",
                                 192,
                                 CubeLook::Grey,
                                 false,
                                 {25, 25, 1, 2, 3, 4, 5, 6},
                                 {{1, 1, 1, 1, 1, 1, 1, 1}},
                                 7,
                                 false,
                                 true}),
    [](const ::testing::TestParamInfo<PlayedGame>& info) {
        return "Game" + std::to_string(info.param.gameNumber);
    });

// --- forged and malformed records ------------------------------------------------------

TEST(RecordConsistency, ForgedAndMalformedRecordsFailOnTheRuleTheyBreak) {
    for (const testing_support::ForgedRecord& forged : testing_support::forgedRecords()) {
        SCOPED_TRACE(forged.what);
        const auto [record, game] = testing_support::forgedRecordOf(forged);
        EXPECT_EQ(recordFault(record, game), forged.fault);
    }
}

TEST(RecordConsistency, EveryStandardGameOfTheTestsPasses) {
    // The games the exchange tests share are consistent in every
    // configuration, so that those tests fetch what they mean to.
    for (int n = 1; n <= standardGameCount; ++n) {
        const RecordEntry record = testing_support::recordOf(n, 8000, QStringLiteral("Eva"));
        EXPECT_EQ(recordFault(record, testing_support::exchangeGameOf(record)), RecordFault::None)
            << "game " << n;
    }
}

TEST(RecordConsistency, RecordTimesAndTheirSeconds) {
    const struct {
        const char* time;
        std::optional<int> seconds;
    } cases[] = {
        {" 0:00:00", 0},
        {" 0:01:30", 90},
        {" 2:46:40", 10000},
        {"12:00:00", 43200},
        {"0:01:30 ", std::nullopt},
        {"00:01:30", std::nullopt},
        {" 0:1:300", std::nullopt},
        {" 0:00:60", std::nullopt},
        {" 0-01-30", std::nullopt},
        {" 0:01:3", std::nullopt},
        {"        ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordTimeSeconds(QString::fromLatin1(c.time)), c.seconds) << c.time;
}

TEST(RecordConsistency, TheHighestScoreFollowsTheRowsAndTheTime) {
    // Rows 1..3 cost 300 each, 4..8 200, 9..14 100; a point a second, less
    // the second of the rounding; never above what a record file holds.
    EXPECT_EQ(highestRecordScore(1, 0), maxRecordScore);
    EXPECT_EQ(highestRecordScore(1, 2), maxRecordScore);
    EXPECT_EQ(highestRecordScore(1, 3), 9998);
    EXPECT_EQ(highestRecordScore(4, 10), startScore - 900 - 9);
    EXPECT_EQ(highestRecordScore(15, 61), startScore - 900 - 1000 - 600 - 60);
    EXPECT_LE(highestRecordScore(15, 10000), 0) << "no record after 10000 seconds";
}

} // namespace
