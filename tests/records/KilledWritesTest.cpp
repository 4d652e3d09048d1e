// SPDX-License-Identifier: GPL-3.0-or-later
// Every write of the game killed at every system call it makes, for real
// (tests/support/KilledWrites.h): after each kill the next start finds
// every file whole, as it was or as the write makes it, and nothing else.

#include "records/ArchiveFile.h"
#include "records/ConfigFile.h"
#include "records/HistoryFile.h"
#include "records/RecordFile.h"
#include "support/ArchivedGames.h"
#include "support/Exchange.h"
#include "support/Files.h"
#include "support/KilledWrites.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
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
            const ArchiveReadResult replay = readArchivedGame(
                layout.dataFile(kArchiveFileName), started.records(), static_cast<int>(i));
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

// The probe's operation with the same arguments in every world.
std::function<QStringList(const ProbeLayout&)> operation(std::initializer_list<const char*> words) {
    QStringList list;
    for (const char* w : words) list << QString::fromLatin1(w);
    return [list](const ProbeLayout&) { return list; };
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
                    operation({"record", "30", "9990"}), installedRecordFiles, stored});
    killEverywhere({"into a data folder without record file and archive",
                    operation({"record", "30", "9990"}), [](const ProbeLayout&) {}, stored});
}

TEST_F(KilledWrites, DeletingRecords) {
    killEverywhere({"one record, in place", operation({"delete", "3"}), installedRecordFiles});
    killEverywhere({"every record: the record file rewritten", operation({"delete", "all"}),
                    installedRecordFiles});
}

// An exchange that fetches the better records of three games with their
// games from the shared folder: all three come with their games, or none.
TEST_F(KilledWrites, ExchangingRecords) {
    killEverywhere({"fetching three records into the record file and archive in place",
                    operation({"exchange"}), sharedFolderWithBetterRecords,
                    everyRecordWithItsOwnGame({{1, 9901}, {3, 9903}, {6, 9906}},
                                              testing_support::exchangeGameOf, true)});
}

TEST_F(KilledWrites, SavingTheSettings) {
    const auto earlierSettings = [](const ProbeLayout& layout) {
        StoredSettings stored;
        stored.settings.windowLeft = 10;
        testing_support::writeFile(layout.dataFile(kConfigurationFileName),
                                   encodeConfigFile(stored));
    };
    killEverywhere({"over the earlier settings", operation({"settings"}), earlierSettings});
    killEverywhere({"for the first time", operation({"settings"})});
}

// The saved games and pictures in the game's "Data" folder, where both
// dialogs open, and a new one in a folder of the player's choice.
TEST_F(KilledWrites, SavingAGameAndExportingAPicture) {
    const auto earlier = [](const char* name) {
        return [name](const ProbeLayout& layout) {
            testing_support::writeFile(QDir(layout.games).filePath(name), QByteArray(1095, 'e'));
        };
    };
    const auto into = [](const char* what, const char* folder, const char* name) {
        return [what, folder, name](const ProbeLayout& layout) {
            const QString in = QLatin1String(folder) == "games" ? layout.games : layout.elsewhere;
            return QStringList{QString::fromLatin1(what), QDir(in).filePath(name)};
        };
    };
    killEverywhere({"a game over an earlier one", into("savedgame", "games", "First_game.dvt"),
                    earlier("First_game.dvt")});
    killEverywhere({"a new game", into("savedgame", "games", "Moja.dvt")});
    killEverywhere({"a new game elsewhere", into("savedgame", "elsewhere", "Moja.dvt")});
    // The player names the file: a "%" in it is a character like any other.
    killEverywhere({"a picture over an earlier one",
                    into("picture", "games", "Obrázok %1 100%.jpg"),
                    earlier("Obrázok %1 100%.jpg")});
    killEverywhere({"a new picture elsewhere", into("picture", "elsewhere", "Obrázok.jpg")});
}

// A file system without unnamed files (a network file system, say): the new
// file has a name beside its target from the start, which the next start
// removes as well.
TEST_F(KilledWrites, WithoutUnnamedFiles) {
    KilledWrite settings{"the settings over the earlier ones", operation({"settings"}),
                         [](const ProbeLayout& layout) {
                             testing_support::writeFile(layout.dataFile(kConfigurationFileName),
                                                        encodeConfigFile({}));
                         }};
    KilledWrite records{"a record into a data folder without record file and archive",
                        operation({"record", "30", "9990"})};
    KilledWrite picture{"a picture over an earlier one",
                        [](const ProbeLayout& layout) {
                            return QStringList{"picture", QDir(layout.games).filePath("Obraz.jpg")};
                        },
                        [](const ProbeLayout& layout) {
                            testing_support::writeFile(QDir(layout.games).filePath("Obraz.jpg"),
                                                       QByteArray(1000, 'e'));
                        }};
    for (KilledWrite* write : {&settings, &records, &picture}) {
        write->withoutUnnamedFiles = true;
        killEverywhere(*write);
    }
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
    const auto append = operation({"history"});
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
    killEverywhere({"of three games", operation({"clearhistory"}),
                    [](const ProbeLayout& layout) {
                        testing_support::writeFile(layout.dataFile(kHistoryFileName),
                                                   encodeHistoryFile(earlierGames()));
                    }});
}

} // namespace
