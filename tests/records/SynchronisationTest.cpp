// SPDX-License-Identifier: GPL-3.0-or-later
// Exchanging records between players through the shared folder: which
// records travel, that they travel byte for byte with their games, that a
// single game's exchange touches that game alone, that damaged shared files
// are made again from the player's own, that the lock makes a run wait for
// another game and give up, and that nothing another user puts into the
// shared folder makes a game write outside it, wait for ever or lose the
// player's own records.

#include "records/RecordBook.h"
#include "records/SharedFolderFiles.h"
#include "records/Synchronisation.h"

#include "support/Exchange.h"
#include "support/Fakes.h"
#include "support/Fifos.h"
#include "support/Files.h"
#include "support/ForgedRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing_support;

// Runs record exchanges between players, each with a record file, an archive and a table, through
// one shared folder, and compares the files byte by byte around each run. The planning tests hand
// altered bytes straight to planExchange and look at the direction chosen for each game; the
// others go through a whole run and judge its result, the four files and the player's table. The
// slice helpers find game n at n - 1 times the slot size, in the record file as in the archive.
// Waiting for the lock is measured on the clock passed to the run. The last test lets two real
// processes compete for the same folder.
QByteArray recordSlice(const QByteArray& file, int game) {
    return file.mid(qsizetype{game - 1} * recordBytes, recordBytes);
}

QByteArray gameSlice(const QByteArray& file, int game) {
    return file.mid(qsizetype{game - 1} * archiveRecordBytes, archiveRecordBytes);
}

// The bytes of a file outside the slot of one game.
QByteArray withoutSlot(QByteArray file, int game, int slotBytes) {
    // The parameter is a copy, so the removal leaves the caller's bytes alone. Two results are
    // equal only if everything before and after the slot agrees.
    return file.remove(qsizetype{game - 1} * slotBytes, slotBytes);
}

// --- which records travel ------------------------------------------------------------

TEST(Synchronisation, TheBetterRecordTravelsWithItsGameFromOnePlayerToTheOther) {
    SharedFolder shared;
    Player a(shared.path);
    Player b(shared.path);
    a.holds(recordOf(30, 7200, "A"));
    b.holds(recordOf(30, 6900, "B"));

    ASSERT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
    EXPECT_EQ(recordSlice(readFile(shared.records()), 30), recordSlice(readFile(a.records()), 30));
    EXPECT_EQ(gameSlice(readFile(shared.archive()), 30), gameSlice(readFile(a.archive()), 30));

    ASSERT_EQ(b.synchronise(0), ExchangeResult::Exchanged);
    // B's files hold A's record and game, byte for byte, and B's table shows
    // them with the game archived.
    EXPECT_EQ(recordSlice(readFile(b.records()), 30), recordSlice(readFile(a.records()), 30));
    EXPECT_EQ(gameSlice(readFile(b.archive()), 30), gameSlice(readFile(a.archive()), 30));
    EXPECT_EQ(b.entry(30).bestScore, 7200);
    EXPECT_EQ(b.entry(30).holderName.trimmed(), QStringLiteral("A"));
    EXPECT_TRUE(b.entry(30).archived);
    // Every other record of B stays as it was.
    EXPECT_EQ(withoutSlot(readFile(b.records()), 30, recordBytes),
              withoutSlot(encodeRecordFile(installedRecords()), 30, recordBytes));
}

// A sender stopped between the two shared files: the shared record is the
// player's, its shared game the one before. Nobody could take that record,
// and equal scores never travel, so the sender's next exchange sends the
// pair again; a sound equal record is left as it stands.
TEST(Synchronisation, ASharedRecordTornFromItsGameIsSentAgainWhole) {
    SharedFolder shared;
    Player a(shared.path);
    a.holds(recordOf(30, 7200, "A"));
    const QByteArray oldGame = gameSlice(readFile(shared.archive()), 30);
    ASSERT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
    const QByteArray sentGame = gameSlice(readFile(shared.archive()), 30);
    ASSERT_NE(sentGame, oldGame);

    QByteArray torn = readFile(shared.archive());
    torn.replace(qsizetype{29} * archiveRecordBytes, archiveRecordBytes, oldGame);
    writeFile(shared.archive(), torn);
    const QByteArray sharedRecords = readFile(shared.records());

    ASSERT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
    EXPECT_EQ(gameSlice(readFile(shared.archive()), 30), sentGame);
    EXPECT_EQ(readFile(shared.records()), sharedRecords);

    Player b(shared.path);
    ASSERT_EQ(b.synchronise(0), ExchangeResult::Exchanged);
    EXPECT_EQ(b.entry(30).bestScore, 7200);
    EXPECT_EQ(gameSlice(readFile(b.archive()), 30), sentGame);

    // Sound and equal: nothing is written again.
    const QByteArray archive = readFile(shared.archive());
    ASSERT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
    EXPECT_EQ(readFile(shared.archive()), archive);
}

TEST(Synchronisation, ARecordWithoutItsGameIsNeverSent) {
    SharedFolder shared;
    Player a(shared.path);
    a.holds(recordOf(40, 9000, "A", false));
    const QByteArray sharedRecords = readFile(shared.records());
    const QByteArray sharedArchive = readFile(shared.archive());

    ASSERT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
    EXPECT_EQ(readFile(shared.records()), sharedRecords);
    EXPECT_EQ(readFile(shared.archive()), sharedArchive);
}

// The plan for one game, by the scores and the shared game that stands
// beside the shared record.
TEST(Synchronisation, PlanFollowsScoresArchivedGamesAndDamage) {
    enum class SharedGame { Matching, Empty, OtherHolder };
    struct Case {
        const char* what;
        int ownScore;
        bool ownArchived;
        int sharedScore;
        SharedGame sharedGame;
        std::optional<Exchange> expected; // nothing: the shared files are damaged
        int sharedGameNumber = 30;        // stored in the shared record
        int sharedDifficulty = 0;         // 0: the game's own
    };
    const Case cases[] = {
        {"better own archived record is sent", 7200, true, 6900, SharedGame::Matching,
         Exchange::Send},
        {"better own record without its game stays", 7200, false, 6900, SharedGame::Matching,
         Exchange::None},
        {"equal scores stay", 7000, true, 7000, SharedGame::Matching, Exchange::None},
        {"better shared record with its game is fetched", 6900, true, 7200, SharedGame::Matching,
         Exchange::Fetch},
        {"better shared record without a game stays", 6900, true, 7200, SharedGame::Empty,
         Exchange::None},
        {"better shared record whose game differs stays", 6900, true, 7200,
         SharedGame::OtherHolder, Exchange::None},
        {"a record of another game in the slot stays", 6900, true, 7200, SharedGame::Matching,
         Exchange::None, 31},
        {"a shared score of 10000 is damage", 6900, true, 10000, SharedGame::Matching,
         std::nullopt},
        {"a negative shared score is damage", 6900, true, -1, SharedGame::Matching, std::nullopt},
        {"a fetched record of difficulty 14 is damage", 6900, true, 7200, SharedGame::Matching,
         std::nullopt, 30, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordTable own = installedRecords();
        own[29] = recordOf(30, c.ownScore, "Own", c.ownArchived);

        RecordTable shared = installedRecords();
        RecordEntry sharedEntry = recordOf(30, c.sharedScore, "Shared");
        shared[29] = sharedEntry;
        QByteArray archive = archiveOf(shared);
        if (c.sharedGame == SharedGame::Empty)
            archive.replace(29 * archiveRecordBytes, archiveRecordBytes,
                            emptyArchiveRecord(sharedEntry));
        if (c.sharedGame == SharedGame::OtherHolder)
            archive.replace(29 * archiveRecordBytes, archiveRecordBytes,
                            encodeArchivedGame(exchangeGameOf(recordOf(30, c.sharedScore, "X"))));
        QByteArray records = encodeRecordFile(shared);
        setWord16(records, 29 * recordBytes + 14, c.sharedScore);
        setWord16(records, 29 * recordBytes, c.sharedGameNumber);
        if (c.sharedDifficulty != 0) setWord16(records, 29 * recordBytes + 2, c.sharedDifficulty);

        ExchangeProgress progress;
        const auto plan =
            planExchange(*exchangeRange(0), own, records, archive, consistentRecord, progress);
        ASSERT_EQ(plan.has_value(), c.expected.has_value());
        if (!plan) continue;
        EXPECT_EQ(plan->directions[29], *c.expected);
        // Nothing else differs between the two tables.
        for (size_t i = 0; i < plan->directions.size(); ++i)
            if (i != 29) {
                EXPECT_EQ(plan->directions[i], Exchange::None) << i;
            }
    }
}

TEST(Synchronisation, SharedFilesOfTheWrongSizeAreDamage) {
    const RecordTable table = installedRecords();
    const QByteArray records = encodeRecordFile(table);
    const QByteArray archive = archiveOf(table);
    ExchangeProgress progress;
    EXPECT_FALSE(planExchange(*exchangeRange(0), table, records.left(6527), archive,
                              consistentRecord, progress));
    EXPECT_FALSE(
        planExchange(*exchangeRange(0), table, records, archive + "x", consistentRecord, progress));
}

TEST(Synchronisation, ASingleGameTouchesOnlyThatRecordInAllFourFiles) {
    SharedFolder shared;
    Player a(shared.path);
    Player b(shared.path);
    // Game 12 and game 40 would both travel in a full exchange, each way.
    b.holds(recordOf(12, 8000, "B"));
    b.holds(recordOf(40, 8000, "B"));
    ASSERT_EQ(b.synchronise(0), ExchangeResult::Exchanged);
    a.holds(recordOf(12, 9000, "A"));
    a.holds(recordOf(60, 9000, "A"));

    const QByteArray before[4] = {readFile(a.records()), readFile(a.archive()),
                                  readFile(shared.records()), readFile(shared.archive())};
    ASSERT_EQ(a.synchronise(12), ExchangeResult::Exchanged);
    const QByteArray after[4] = {readFile(a.records()), readFile(a.archive()),
                                 readFile(shared.records()), readFile(shared.archive())};
    for (int f = 0; f < 4; ++f) {
        const int slot = f % 2 == 0 ? recordBytes : archiveRecordBytes;
        EXPECT_EQ(after[f].size(), before[f].size()) << f;
        EXPECT_EQ(withoutSlot(after[f], 12, slot), withoutSlot(before[f], 12, slot)) << f;
    }
    EXPECT_EQ(recordSlice(after[2], 12), recordSlice(after[0], 12));
    EXPECT_EQ(a.entry(40).bestScore, installedRecords()[39].bestScore);
}

TEST(Synchronisation, ProgressRunsFromTheStartToAHundredOnEveryRun) {
    SharedFolder shared;
    Player a(shared.path);
    for (int run = 0; run < 2; ++run) {
        std::vector<int> shown;
        ExchangeProgress progress([&shown](int p) { shown.push_back(p); });
        ASSERT_EQ(synchroniseRecords(0, a.places(), a.table, consistentRecord, progress),
                  ExchangeResult::Exchanged);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), 0);
        EXPECT_EQ(shown.back(), 100);
        // Each position once: the bar is drawn again only when it moves.
        EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end(), std::greater_equal<>()),
                  shown.end());
    }
}

// --- damaged shared files --------------------------------------------------------------

TEST(Synchronisation, DamagedSharedFilesAreMadeAgainFromThePlayersOwn) {
    struct Case {
        const char* what;
        std::function<void(const SharedFolder&)> damage;
    };
    const Case cases[] = {
        {"record file of the wrong size",
         [](const SharedFolder& s) { writeFile(s.records(), readFile(s.records()).left(100)); }},
        {"archive of the wrong size",
         [](const SharedFolder& s) { writeFile(s.archive(), readFile(s.archive()) + "x"); }},
        {"a score of 10000",
         [](const SharedFolder& s) {
             QByteArray bytes = readFile(s.records());
             setWord16(bytes, 49 * recordBytes + 14, 10000);
             writeFile(s.records(), bytes);
         }},
        {"no record file", [](const SharedFolder& s) { QFile::remove(s.records()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder shared;
        Player a(shared.path);
        a.holds(recordOf(30, 7200, "A"));
        c.damage(shared);
        const RecordTable shown = a.table;

        EXPECT_EQ(a.synchronise(0), ExchangeResult::Rebuilt);
        EXPECT_EQ(readFile(shared.records()), readFile(a.records()));
        EXPECT_EQ(readFile(shared.archive()), readFile(a.archive()));
        EXPECT_EQ(a.table, shown);
        // The next run exchanges again.
        EXPECT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
    }
}

// A shared file that cannot be written while a record is to be sent (a
// read-only shared folder): the run fails, the bar never reaches its end,
// and nothing changes in either folder.
TEST(Synchronisation, SharedFilesThisUserCannotWriteFailTheSend) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    SharedFolder shared;
    Player a(shared.path);
    a.holds(recordOf(30, 7200, "A"));
    for (const QString& file : {shared.records(), shared.archive()})
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path).constData(), 0555), 0);
    const QByteArray before[4] = {readFile(a.records()), readFile(a.archive()),
                                  readFile(shared.records()), readFile(shared.archive())};
    std::vector<int> shown;
    ExchangeProgress progress([&shown](int p) { shown.push_back(p); });

    const ExchangeResult result =
        synchroniseRecords(0, a.places(), a.table, consistentRecord, progress);
    ::chmod(QFile::encodeName(shared.path).constData(), 01777);
    EXPECT_EQ(result, ExchangeResult::Failed);
    EXPECT_TRUE(exchangeFailed(result));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 100), 0);
    const QByteArray after[4] = {readFile(a.records()), readFile(a.archive()),
                                 readFile(shared.records()), readFile(shared.archive())};
    for (int f = 0; f < 4; ++f) EXPECT_EQ(after[f], before[f]) << f;
}

// --- records that are not what they say -------------------------------------------------

// A better shared record whose game does not bear it out is not fetched; it
// is no damage either: the other shared records stay and a consistent one
// beside it travels. One that passes every rule is fetched like any other.
TEST(Synchronisation, ASharedRecordItsGameDoesNotBearOutIsNotFetched) {
    for (const ForgedRecord& forged : forgedRecords()) {
        SCOPED_TRACE(forged.what);
        SharedFolder shared;
        Player b(shared.path);
        b.holds(recordOf(30, 6900, "B"));
        RecordTable table = installedRecords();
        const auto [record, game] = forgedRecordOf(forged);
        table[29] = record;
        table[39] = recordOf(40, 7000, "A");
        QByteArray archive = archiveOf(table);
        archive.replace(29 * archiveRecordBytes, archiveRecordBytes, encodeArchivedGame(game));
        writeFile(shared.records(), encodeRecordFile(table));
        writeFile(shared.archive(), archive);
        const QByteArray ownRecord = recordSlice(readFile(b.records()), 30);
        const QByteArray ownGame = gameSlice(readFile(b.archive()), 30);

        ASSERT_EQ(b.synchronise(0), ExchangeResult::Exchanged);
        EXPECT_EQ(b.entry(40).bestScore, 7000);
        EXPECT_EQ(b.entry(40).holderName.trimmed(), QStringLiteral("A"));
        EXPECT_EQ(readFile(shared.archive()), archive) << "the shared files were made again";
        if (forged.fault == RecordFault::None) {
            EXPECT_EQ(b.entry(30).bestScore, record.bestScore);
            EXPECT_EQ(gameSlice(readFile(b.archive()), 30), encodeArchivedGame(game));
            continue;
        }
        EXPECT_EQ(recordSlice(readFile(b.records()), 30), ownRecord);
        EXPECT_EQ(gameSlice(readFile(b.archive()), 30), ownGame);
        EXPECT_EQ(b.entry(30).bestScore, 6900);
    }
}

// --- damaged files of the player --------------------------------------------------------

// The player's record file or archive has the right size but game number 0
// in its first record, which the next start rejects (the record file) or
// where its scan of the archive stops. The exchange fetches games 30 and 31
// and sends the player's better 7200 for game 32. The damaged file is made
// again from the records the player is shown before the fetched ones go in:
// after a restart both fetched records are there with their games, and the
// player's own better record stays with its game.
TEST(Synchronisation, FetchedRecordsNeverGoIntoAFileTheStartRejects) {
    for (const char* damaged : {"Dorvanta.ldt", "Dorvanta.lar"}) {
        SCOPED_TRACE(damaged);
        SharedFolder shared;
        Player other(shared.path);
        for (const auto& [game, score] : {std::pair{30, 7300}, {31, 7400}, {32, 6900}})
            other.holds(recordOf(game, score, "Other"));
        ASSERT_EQ(other.synchronise(0), ExchangeResult::Exchanged);

        Player a(shared.path);
        a.holds(recordOf(32, 7200, "A"));
        const QString path = sharedPath(a.folder, damaged);
        QByteArray bytes = readFile(path);
        setWord16(bytes, QByteArrayView(damaged) == "Dorvanta.ldt" ? 0 : 1, 0);
        writeFile(path, bytes);

        ASSERT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
        const QTemporaryDir program;
        RecordBook restarted;
        restarted.open({program.path(), a.folder, QString()});
        for (const auto& [game, holder] : {std::pair{30, "Other"}, {31, "Other"}, {32, "A"}}) {
            SCOPED_TRACE(game);
            const RecordEntry& e = restarted.table()[static_cast<size_t>(game - 1)];
            EXPECT_EQ(e.holderName.trimmed(), QString::fromLatin1(holder));
            EXPECT_TRUE(e.archived);
            const ArchiveReadResult replay = restarted.readArchive(game - 1);
            ASSERT_EQ(replay.result, ArchiveRead::Loaded);
            EXPECT_EQ(replay.game.cubeLabels, exchangeGameOf(e).cubeLabels);
        }
        EXPECT_EQ(restarted.table()[29].bestScore, 7300);
        EXPECT_EQ(restarted.table()[30].bestScore, 7400);
        EXPECT_EQ(restarted.table()[31].bestScore, 7200);
    }
}

// --- the lock ----------------------------------------------------------------------------

// A child process that holds the exchange lock until it is killed.
class LockingProcess {
public:
    explicit LockingProcess(const QString& shared) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            auto lock = ExchangeLock::tryTake(shared);
            const char answer = lock ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char answer = 'n';
        locked_ = pid_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~LockingProcess() { kill(); }
    bool locked() const { return locked_; }
    qint64 pid() const { return pid_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool locked_ = false;
};

// The exchange never waits for the lock: the game that asked tries again
// later (rules/GameModel.h).
TEST(Synchronisation, ALockHeldByAnotherProcessMakesTheRunBusyAtOnce) {
    SharedFolder shared;
    Player a(shared.path);
    a.holds(recordOf(30, 7200, "A"));
    LockingProcess other(shared.path);
    ASSERT_TRUE(other.locked());
    const QByteArray sharedRecords = readFile(shared.records());
    std::vector<int> shown;
    ExchangeProgress progress([&shown](int p) { shown.push_back(p); });

    EXPECT_EQ(synchroniseRecords(0, a.places(), a.table, consistentRecord, progress),
              ExchangeResult::Busy);
    EXPECT_EQ(readFile(shared.records()), sharedRecords);
    EXPECT_TRUE(shown.empty()) << "the bar moved for an exchange that did not run";

    // A game killed while it holds the lock leaves nothing that blocks.
    other.kill();
    EXPECT_EQ(a.synchronise(0), ExchangeResult::Exchanged);
    EXPECT_EQ(recordSlice(readFile(shared.records()), 30), recordSlice(readFile(a.records()), 30));
}

// The system tells a waiting game who holds the lock, so that it can see
// the lock pass from game to game.
TEST(Synchronisation, TheHolderOfTheLockIsKnown) {
    SharedFolder shared;
    EXPECT_EQ(ExchangeLock::holder(shared.path).kind, LockHolder::Kind::Nobody)
        << "no lock file yet";
    {
        LockingProcess other(shared.path);
        ASSERT_TRUE(other.locked());
        EXPECT_EQ(ExchangeLock::holder(shared.path), (LockHolder{LockHolder::Kind::Process,
                                                                  other.pid()}));
    }
    EXPECT_EQ(ExchangeLock::holder(shared.path).kind, LockHolder::Kind::Nobody);
    auto own = ExchangeLock::tryTake(shared.path);
    ASSERT_TRUE(own);
    EXPECT_EQ(ExchangeLock::holder(shared.path),
              (LockHolder{LockHolder::Kind::Process, QCoreApplication::applicationPid()}));
}

TEST(Synchronisation, TheLockIsFreeAgainOnceReleased) {
    SharedFolder shared;
    auto first = ExchangeLock::tryTake(shared.path);
    ASSERT_TRUE(first);
    // Refused within the same process too, so two runs inside one program also exclude each other.
    EXPECT_FALSE(ExchangeLock::tryTake(shared.path));
    // The object lives on after this call: the lock is given up by release itself, not only when
    // the object is destroyed.
    first->release();
    EXPECT_TRUE(ExchangeLock::tryTake(shared.path));
}

// --- what other users put into the shared folder --------------------------------------

TEST(Synchronisation, PlantedThingsCauseNoWriteOutsideNoWaitAndNoLoss) {
    enum class Plant { LinkToOwnFile, LinkToOutside, Folder, FullFolder, Fifo, WrongSize };
    struct Case {
        const char* what;
        const char* name;
        Plant plant;
    };
    const Case cases[] = {
        {"record file linked to the player's own", "Dorvanta.ldt", Plant::LinkToOwnFile},
        {"archive linked to the player's own", "Dorvanta.lar", Plant::LinkToOwnFile},
        {"record file linked outside", "Dorvanta.ldt", Plant::LinkToOutside},
        {"archive as a folder", "Dorvanta.lar", Plant::Folder},
        {"record file as a folder with a file in it", "Dorvanta.ldt", Plant::FullFolder},
        {"record file as a named pipe", "Dorvanta.ldt", Plant::Fifo},
        {"archive as a named pipe", "Dorvanta.lar", Plant::Fifo},
        {"record file of the wrong size", "Dorvanta.ldt", Plant::WrongSize},
        {"lock file linked outside", "Dorvanta.tmp", Plant::LinkToOutside},
        {"lock file as a folder", "Dorvanta.tmp", Plant::Folder},
        {"lock file as a named pipe", "Dorvanta.tmp", Plant::Fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder shared;
        Player a(shared.path);
        a.holds(recordOf(30, 7200, "A"));
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("victim"));
        writeFile(outside, QByteArray(100, 'v'));

        const QString planted = sharedPath(shared.path, c.name);
        QFile::remove(planted);
        Fifos fifos;
        switch (c.plant) {
        case Plant::LinkToOwnFile:
            ASSERT_TRUE(QFile::link(QString::fromLatin1(c.name) == QLatin1String("Dorvanta.ldt")
                                        ? a.records()
                                        : a.archive(),
                                    planted));
            break;
        case Plant::LinkToOutside:
            ASSERT_TRUE(QFile::link(outside, planted));
            break;
        case Plant::Folder:
            ASSERT_TRUE(QDir().mkdir(planted));
            break;
        case Plant::FullFolder:
            ASSERT_TRUE(QDir().mkdir(planted));
            writeFile(QDir(planted).filePath(QStringLiteral("x")), "x");
            break;
        case Plant::Fifo:
            ASSERT_TRUE(fifos.make(planted));
            break;
        case Plant::WrongSize:
            writeFile(planted, QByteArray(5000, 'w'));
            break;
        }
        fifos.watch();
        const QByteArray ownRecords = readFile(a.records());
        const QByteArray ownArchive = readFile(a.archive());
        const RecordTable shown = a.table;

        const ExchangeResult result = a.synchronise(0);
        EXPECT_FALSE(fifos.stop()) << "waited on a named pipe";
        // What the run cannot replace fails it, and the player is told; what
        // it can is made again.
        EXPECT_EQ(exchangeFailed(result), c.plant == Plant::FullFolder) << static_cast<int>(result);
        EXPECT_EQ(readFile(outside), QByteArray(100, 'v'));
        EXPECT_EQ(readFile(a.records()), ownRecords);
        EXPECT_EQ(readFile(a.archive()), ownArchive);
        EXPECT_EQ(a.table, shown);
        // Whatever the run could not replace stays; whatever it replaced is
        // a regular shared file of its size.
        for (const QString& path : {shared.records(), shared.archive()}) {
            const QFileInfo info(path);
            if (info.isFile() && !info.isSymLink()) {
                EXPECT_TRUE(info.size() == recordFileBytes || info.size() == archiveFileBytes);
            }
        }
    }
}

// --- two games at once ---------------------------------------------------------------------

// Two processes exchange records through one shared folder many times over,
// each storing better records of its own between the runs
// (tests/helpers/exchange_helper.cpp).
TEST(Synchronisation, TwoProcessesAtOnceLoseAndTearNothing) {
    const QString helper = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("exchange_helper"));
    ASSERT_TRUE(QFileInfo(helper).isExecutable()) << helper.toStdString();
    SharedFolder shared;
    Player one(shared.path);
    Player two(shared.path);

    constexpr int runs = 200;
    QProcess first;
    QProcess second;
    first.start(helper, {shared.path, one.folder, QStringLiteral("1"), QString::number(runs)});
    second.start(helper, {shared.path, two.folder, QStringLiteral("2"), QString::number(runs)});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    ASSERT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    // Each line a helper prints: a game and the score it stored for it.
    std::map<int, int> best;
    for (QProcess* p : {&first, &second})
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 2) continue;
            int& score = best[fields[0].toInt()];
            score = std::max(score, fields[1].toInt());
        }
    ASSERT_FALSE(best.empty());

    // The shared folder holds the best record each game stored, whole: no
    // run wrote an older record over a better one or tore one.
    const auto sharedHoldsTheBest = [&] {
        const QByteArray records = readFile(shared.records());
        const QByteArray archive = readFile(shared.archive());
        ASSERT_EQ(records.size(), recordFileBytes);
        ASSERT_EQ(archive.size(), archiveFileBytes);
        const auto table = decodeRecordFile(records);
        ASSERT_TRUE(table) << "a torn shared record";
        for (const auto& [game, score] : best) {
            const RecordEntry& e = (*table)[static_cast<size_t>(game - 1)];
            EXPECT_EQ(e.bestScore, score) << "game " << game;
            EXPECT_EQ(matchArchiveRecord(gameSlice(archive, game), e), ArchiveMatch::Matches)
                << "game " << game;
        }
    };
    sharedHoldsTheBest();

    // One more run of each, one after the other, brings both players up to
    // date.
    one.table = installedRecords();
    two.table = installedRecords();
    reloadRecordTable(one.files(), one.table);
    reloadRecordTable(two.files(), two.table);
    ASSERT_EQ(one.synchronise(0), ExchangeResult::Exchanged);
    ASSERT_EQ(two.synchronise(0), ExchangeResult::Exchanged);
    ASSERT_EQ(one.synchronise(0), ExchangeResult::Exchanged);
    sharedHoldsTheBest();
    for (Player* p : {&one, &two}) {
        EXPECT_EQ(QFileInfo(p->records()).size(), recordFileBytes);
        EXPECT_EQ(QFileInfo(p->archive()).size(), archiveFileBytes);
        for (const auto& [game, score] : best) {
            EXPECT_EQ(p->entry(game).bestScore, score) << "game " << game;
            EXPECT_TRUE(p->entry(game).archived) << "game " << game;
        }
    }
}

} // namespace
