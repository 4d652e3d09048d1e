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
    model.setConfig(c);
    // With option N the cube numbers are drawn before the code.
    if (c.randomNumbers)
        for (int k = 1; k <= c.cubeCount; ++k) random.queue({(k * 53) % 999});
    for (int cube : p.code) random.queue({cube - 1});
    model.newComputerGame();
    ASSERT_EQ(std::vector<int>(model.state().secretCode.begin(),
                               model.state().secretCode.begin() + c.positionCount),
              p.code);

    const auto fill = [&](const std::vector<int>& row) {
        for (int cube : row) ASSERT_TRUE(model.placeInFirstFreeCell(cube).done) << cube;
    };
    const auto wait = [&](int seconds) {
        for (int s = 0; s < seconds; ++s) {
            clock.advance(1000);
            model.tick();
        }
    };
    if (p.aids) {
        fill({p.misses[0][0]});
        ASSERT_TRUE(model.toggleBlock(c.cubeCount));
        ASSERT_GT(model.takeBackCube(0).penalty, 0);
        fill({p.misses[0][0]});
        ASSERT_GT(model.cancelRow(), 0);
    }
    for (const std::vector<int>& row : p.misses) {
        fill(row);
        wait(p.secondsPerRow);
        ASSERT_EQ(model.confirmRow().end.end, GameEnd::Running);
    }
    fill(p.code);
    wait(p.secondsPerRow);
    if (p.lateTick) {
        clock.advance(1600);
        model.tick();
    }
    ASSERT_EQ(model.confirmRow().end.offer, RecordOffer::Offer);
    ASSERT_EQ(model.storeRecord(QStringLiteral("Eva Nová")), RecordStore::Stored);

    const int index = p.gameNumber - 1;
    const RecordEntry& record = model.records()[static_cast<size_t>(index)];
    const ArchiveReadResult read = readArchivedGame(
        QDir(folder.path()).filePath(QString::fromLatin1(kArchiveFileName)), model.records(),
        index);
    ASSERT_EQ(read.result, ArchiveRead::Loaded);
    EXPECT_EQ(recordFault(record, read.game), RecordFault::None);
    // The score rule is tight: without aids a game keeps the most its rows
    // and time allow, less the second given back for the rounding.
    const int highest =
        highestRecordScore(record.bestRows, *recordTimeSeconds(record.bestTime));
    if (!p.aids && !p.lateTick && record.bestScore < maxRecordScore) {
        EXPECT_EQ(record.bestScore, highest - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RecordConsistency, PlayedGames,
    ::testing::Values(
        PlayedGame{"EASY won in row 1 before a second", 1, CubeLook::Coloured, false,
                   {3, 5, 6, 7, 8}, {}, 0},
        PlayedGame{"grey numbers from zero, aids, three rows", 4, CubeLook::Grey, true,
                   {1, 2, 3, 4, 5, 6},
                   {{7, 8, 9, 10, 1, 2}, {2, 1, 4, 3, 6, 5}},
                   20, true},
        PlayedGame{"option N with the mix look", 27, CubeLook::Mix, false, {25, 1, 13, 2, 24},
                   {{1, 2, 3, 4, 5}, {24, 25, 1, 13, 2}, {6, 7, 8, 9, 10}},
                   45},
        PlayedGame{"repeated cubes (K), blocking off", 64, CubeLook::Grey, false,
                   {2, 2, 7, 7, 1, 1},
                   {{2, 2, 2, 2, 2, 2}, {7, 7, 2, 2, 1, 1}},
                   61},
        PlayedGame{"GOLD, a late last tick", 192, CubeLook::Grey, false,
                   {25, 25, 1, 2, 3, 4, 5, 6},
                   {{1, 1, 1, 1, 1, 1, 1, 1}},
                   7, false, true}),
    [](const ::testing::TestParamInfo<PlayedGame>& info) {
        return "Game" + std::to_string(info.param.gameNumber);
    });

// --- forged and malformed records ------------------------------------------------------

// The markers the rows give against the code, for the rows of the record.
void giveMarkers(ArchivedGame& g) {
    GameConfig c;
    applyGameCode(g.record.gameNumber - 1, c);
    const auto positions = static_cast<size_t>(c.positionCount);
    for (int r = 0; r < maxRows; ++r) {
        const size_t at = static_cast<size_t>(r);
        g.rowPegs[at] = {};
        if (r >= g.record.bestRows) continue;
        const RowScore s = scoreRow(std::span<const int>(g.secretCode.data(), positions),
                                    std::span<const int>(g.rowCubes[at].data(), positions));
        for (int i = 0; i < maxPositions; ++i)
            g.rowPegs[at][static_cast<size_t>(i)] = i < s.hits ? 1 : i < s.hits + s.displaced ? -1 : 0;
    }
}

// Record and game changed together, as a forger who writes both files would.
void setRecord(RecordEntry& record, ArchivedGame& game,
               const std::function<void(RecordEntry&)>& change) {
    change(record);
    change(game.record);
}

TEST(RecordConsistency, ForgedAndMalformedRecordsFailOnTheRuleTheyBreak) {
    // Game 30 is 625_AkNB: 6 positions, 25 cubes, option N, cubes once.
    struct Case {
        const char* what;
        std::function<void(RecordEntry&, ArchivedGame&)> forge;
        RecordFault fault;
    };
    const Case cases[] = {
        {"the record as it was won", [](RecordEntry&, ArchivedGame&) {}, RecordFault::None},
        {"a name with an escape sequence",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.holderName = QStringLiteral("\x1b[31mEva  "); });
         },
         RecordFault::Texts},
        {"a name with a byte the code page leaves unassigned",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.holderName = QStringLiteral("Eva\u0081      "); });
         },
         RecordFault::Texts},
        {"a time that is not H:MM:SS",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.bestTime = QStringLiteral("quick!  "); });
         },
         RecordFault::Texts},
        {"a time of 61 minutes past the hour",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.bestTime = QStringLiteral(" 0:61:00"); });
         },
         RecordFault::Texts},
        {"another game's difficulty",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.difficulty = 7; });
         },
         RecordFault::Game},
        {"another game's code",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.gameCode = QStringLiteral("625_AkNb"); });
         },
         RecordFault::Game},
        {"a game not marked present", [](RecordEntry&, ArchivedGame& g) { g.present = false; },
         RecordFault::Game},
        {"9999 on row 1 in 0:00:01 with a game of six rows",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) {
                 e.bestRows = 1;
                 e.bestScore = 9999;
                 e.bestTime = QStringLiteral(" 0:00:01");
             });
         },
         RecordFault::RowCubes},
        {"a code cube beyond the cubes of the game",
         [](RecordEntry&, ArchivedGame& g) {
             g.secretCode[0] = 26;
             giveMarkers(g);
         },
         RecordFault::SecretCode},
        {"a code cube twice without option K",
         [](RecordEntry&, ArchivedGame& g) {
             g.secretCode[1] = g.secretCode[0];
             giveMarkers(g);
         },
         RecordFault::SecretCode},
        {"a code cube past the game's six positions",
         [](RecordEntry&, ArchivedGame& g) { g.secretCode[6] = 1; }, RecordFault::SecretCode},
        {"two cubes with the same random number",
         [](RecordEntry&, ArchivedGame& g) { g.cubeLabels[2] = g.cubeLabels[1]; },
         RecordFault::CubeNumbers},
        {"a number of 1000 and more",
         [](RecordEntry&, ArchivedGame& g) { g.cubeLabels[3] = 1234; },
         RecordFault::CubeNumbers},
        {"coloured odd cubes beside numbered even ones",
         [](RecordEntry&, ArchivedGame& g) {
             for (int k = 1; k <= 25; k += 2) g.cubeLabels[static_cast<size_t>(k)] = colouredCubeLabel;
         },
         RecordFault::CubeNumbers},
        {"a row cube outside the game",
         [](RecordEntry&, ArchivedGame& g) {
             g.rowCubes[0][0] = 0;
             giveMarkers(g);
         },
         RecordFault::RowCubes},
        {"a row with a cube twice without option K",
         [](RecordEntry&, ArchivedGame& g) {
             g.rowCubes[1][1] = g.rowCubes[1][0];
             giveMarkers(g);
         },
         RecordFault::RowCubes},
        {"markers the row does not give",
         [](RecordEntry&, ArchivedGame& g) { g.rowPegs[2] = {1, 1, 1, 0, 0, 0, 0, 0}; },
         RecordFault::Markers},
        {"markers in a row after the record's",
         [](RecordEntry&, ArchivedGame& g) { g.rowPegs[9] = {-1, 0, 0, 0, 0, 0, 0, 0}; },
         RecordFault::Markers},
        {"an earlier row that solves the code",
         [](RecordEntry&, ArchivedGame& g) {
             g.rowCubes[3] = g.secretCode;
             giveMarkers(g);
         },
         RecordFault::WinningRow},
        {"a record row that does not solve the code",
         [](RecordEntry&, ArchivedGame& g) {
             std::swap(g.rowCubes[5][0], g.rowCubes[5][1]);
             giveMarkers(g);
         },
         RecordFault::WinningRow},
        {"more points than six rows in 1:30 allow",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.bestScore = highestRecordScore(6, 90) + 1; });
         },
         RecordFault::Score},
        {"all the points six rows in 1:30 allow",
         [](RecordEntry& r, ArchivedGame& g) {
             setRecord(r, g, [](RecordEntry& e) { e.bestScore = highestRecordScore(6, 90); });
         },
         RecordFault::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordEntry record = testing_support::recordOf(30, 7200, QStringLiteral("Eva"));
        ArchivedGame game = testing_support::exchangeGameOf(record);
        c.forge(record, game);
        EXPECT_EQ(recordFault(record, game), c.fault);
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
        {" 0:00:00", 0},         {" 0:01:30", 90},         {" 2:46:40", 10000},
        {"12:00:00", 43200},     {"0:01:30 ", std::nullopt}, {"00:01:30", std::nullopt},
        {" 0:1:300", std::nullopt}, {" 0:00:60", std::nullopt}, {" 0-01-30", std::nullopt},
        {" 0:01:3", std::nullopt},  {"        ", std::nullopt},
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
