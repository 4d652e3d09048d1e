// SPDX-License-Identifier: GPL-3.0-or-later
// A record and its archived game are stored all or nothing: the journal is
// stored as its header describes, a torn or broken journal is never taken
// for a change, and a game killed before any file operation of a record
// store or of the records an exchange fetches is found by the next start
// with every record beside its own game, the earlier pair or the new one,
// and nothing else left in the data folder.

#include "records/RecordJournal.h"
#include "records/RecordBook.h"
#include "records/RecordKeeping.h"

#include "support/ArchivedGames.h"
#include "support/Exchange.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing_support;

// CRC-32 as zlib computes it, bit by bit.
quint32 crc32(QByteArrayView bytes) {
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes) {
        c ^= static_cast<quint8>(b);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

void appendLittleEndian(QByteArray& out, quint32 value, int width) {
    for (int i = 0; i < width; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct HandPiece {
    int file; // 1 the record file, 2 the archive
    int how;  // 0 in place, 1 the whole file
    quint32 offset;
    QByteArray bytes;
};

// A journal as its header describes it, byte by byte; `count` and `length`
// of -1 are the right ones.
QByteArray handJournal(const QList<HandPiece>& pieces, int version = 1, int count = -1,
                       qint64 length = -1) {
    QByteArray body;
    for (const HandPiece& p : pieces) {
        body.append(static_cast<char>(p.file));
        body.append(static_cast<char>(p.how));
        appendLittleEndian(body, p.offset, 4);
        appendLittleEndian(body, static_cast<quint32>(p.bytes.size()), 4);
        body.append(p.bytes);
    }
    QByteArray out("DVJOURNL");
    appendLittleEndian(out, static_cast<quint32>(version), 2);
    appendLittleEndian(out, static_cast<quint32>(count < 0 ? pieces.size() : count), 2);
    appendLittleEndian(out, static_cast<quint32>(length < 0 ? 16 + body.size() + 4 : length), 4);
    out.append(body);
    appendLittleEndian(out, crc32(out), 4);
    return out;
}

TEST(Journal, IsStoredAsItsHeaderDescribes) {
    ASSERT_EQ(crc32("123456789"), 0xCBF43926u) << "the check value of CRC-32";
    const QByteArray head(26, 'h');
    const QByteArray record(34, 'r');
    const QByteArray game(592, 'g');
    const QByteArray wholeArchive(archiveFileBytes, 'a');
    struct Case {
        const char* what;
        PairChange change;
        QByteArray journal;
    };
    const Case cases[] = {
        {"a record and its game in place",
         {FileChange{false, {{6 * 34, head}}}, FileChange{false, {{6 * 592, game}}}},
         handJournal({{1, 0, 6 * 34, head}, {2, 0, 6 * 592, game}})},
        {"two fetched records and a rebuilt archive",
         {FileChange{false, {{29 * 34, record}, {30 * 34, record}}},
          FileChange::wholeFile(wholeArchive)},
         handJournal({{1, 0, 29 * 34, record}, {1, 0, 30 * 34, record}, {2, 1, 0, wholeArchive}})},
        {"the record file alone",
         {FileChange{false, {{0, head}}}, std::nullopt},
         handJournal({{1, 0, 0, head}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encodeJournal(c.change), c.journal);
        EXPECT_EQ(decodeJournal(c.journal), c.change);
    }
}

TEST(Journal, ATornOrBrokenJournalIsNone) {
    const QByteArray head(26, 'h');
    const QByteArray game(592, 'g');
    const QByteArray whole = handJournal({{1, 0, 204, head}, {2, 0, 3552, game}});
    ASSERT_TRUE(decodeJournal(whole));

    // Cut anywhere, or with any byte changed.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(decodeJournal(whole.first(n))) << "cut to " << n;
        QByteArray flipped = whole;
        flipped[n] = static_cast<char>(flipped[n] ^ 0x10);
        EXPECT_FALSE(decodeJournal(flipped)) << "byte " << n << " changed";
    }
    EXPECT_FALSE(decodeJournal(whole + 'x'));

    // Whole, with a right checksum, but breaking a rule of the format.
    struct Case {
        const char* what;
        QByteArray journal;
    };
    const Case cases[] = {
        {"a third file", handJournal({{3, 0, 0, head}})},
        {"an unknown way of writing", handJournal({{1, 2, 0, head}})},
        {"a piece past the end of the record file", handJournal({{1, 0, 6528 - 25, head}})},
        {"a piece past the end of the archive", handJournal({{2, 0, 113664 - 591, game}})},
        {"an empty piece", handJournal({{1, 0, 0, QByteArray()}})},
        {"a whole record file of the wrong size", handJournal({{1, 1, 0, QByteArray(6527, 'w')}})},
        {"a whole file not at its start", handJournal({{1, 1, 1, QByteArray(6528, 'w')}})},
        {"a whole file beside a piece of it",
         handJournal({{1, 0, 0, head}, {1, 1, 0, QByteArray(6528, 'w')}})},
        {"version 2", handJournal({{1, 0, 0, head}}, 2)},
        {"one piece more than it holds", handJournal({{1, 0, 0, head}}, 1, 2)},
        {"one piece less than it holds", handJournal({{1, 0, 0, head}, {2, 0, 0, game}}, 1, 1)},
        {"a length that is not its own", handJournal({{1, 0, 0, head}}, 1, -1, 60)},
        {"no magic", QByteArray("DVJOURNX") + whole.mid(8)},
    };
    for (const Case& c : cases) EXPECT_FALSE(decodeJournal(c.journal)) << c.what;
}

// --- the player's data folder ------------------------------------------------------

// A player's data folder holding the records of the installation, each with
// its game, and the player's own 6900 for game 30 with its game.
struct DataFolder {
    QTemporaryDir dir;
    QTemporaryDir program;
    QString ldt = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    QString lar = dir.filePath(QStringLiteral("Dorvanta.lar"));

    DataFolder() {
        RecordTable table = installedRecords();
        table[29] = recordOf(30, 6900, QStringLiteral("Own"));
        writeFile(ldt, encodeRecordFile(table));
        writeFile(lar, archiveOf(table));
    }
    RecordFiles files() const { return {ldt, lar, {}}; }
    // The table a start of the game shows.
    RecordTable start() const {
        RecordBook book;
        book.open({program.path(), dir.path(), QString()});
        return book.table();
    }
    QStringList names() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// The ways the player's files can stand when a change comes: the start
// shows what it can read of them.
struct Damage {
    const char* what;
    std::function<void(DataFolder&)> apply;
};
const Damage damages[] = {
    {"sound files", [](DataFolder&) {}},
    {"a record file with game number 0 in record 1",
     [](DataFolder& f) {
         QByteArray bytes = readFile(f.ldt);
         setWord16(bytes, 0, 0);
         writeFile(f.ldt, bytes);
     }},
    {"an archive with game number 0 in record 1",
     [](DataFolder& f) {
         QByteArray bytes = readFile(f.lar);
         setWord16(bytes, 1, 0);
         writeFile(f.lar, bytes);
     }},
    {"no archive", [](DataFolder& f) { QFile::remove(f.lar); }},
};

std::string describe(const RecordEntry& e) {
    return QStringLiteral("game %1: %2 by '%3' in %4 rows,%5 archived")
        .arg(e.gameNumber)
        .arg(e.bestScore)
        .arg(e.holderName)
        .arg(e.bestRows)
        .arg(e.archived ? "" : " not")
        .toStdString();
}

testing::AssertionResult sameEntry(const RecordEntry& a, const RecordEntry& b) {
    if (a == b) return testing::AssertionSuccess();
    return testing::AssertionFailure() << describe(a) << " / " << describe(b);
}

testing::AssertionResult sameTable(const RecordTable& a, const RecordTable& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameEntry(a[i], b[i])) return sameEntry(a[i], b[i]);
    return testing::AssertionSuccess();
}

// The board of an archived game, which tells one game from another.
struct Board {
    std::array<int, maxCubes + 1> cubeLabels{};
    CodeCubes secretCode{};
    RowGrid rowCubes{};
    bool operator==(const Board&) const = default;
};
Board boardOf(const ArchivedGame& g) {
    return {g.cubeLabels, g.secretCode, g.rowCubes};
}

// After a restart, game index i shows either the record it showed before
// with the game it replayed then, or `fresh` with its game `freshGame`.
// Answers whether it shows the new one.
bool oldOrNewPair(const DataFolder& folder, const RecordTable& shown, const RecordTable& restarted,
                  int i, const RecordEntry& fresh, const Board& freshGame,
                  const std::optional<Board>& oldGame) {
    const RecordEntry& now = restarted[static_cast<size_t>(i)];
    const ArchiveReadResult replay = readArchivedGame(folder.lar, restarted, i);
    if (now.bestScore == fresh.bestScore) {
        EXPECT_EQ(now.holderName, fresh.holderName) << "game " << i + 1;
        EXPECT_TRUE(now.archived) << "the new record of game " << i + 1 << " without its game";
        EXPECT_EQ(replay.result, ArchiveRead::Loaded) << "game " << i + 1;
        if (replay.result == ArchiveRead::Loaded) {
            EXPECT_EQ(boardOf(replay.game), freshGame) << "game " << i + 1;
        }
        return true;
    }
    EXPECT_TRUE(sameEntry(now, shown[static_cast<size_t>(i)]));
    if (oldGame) {
        EXPECT_EQ(replay.result, ArchiveRead::Loaded) << "game " << i + 1;
        if (replay.result == ArchiveRead::Loaded) {
            EXPECT_EQ(boardOf(replay.game), *oldGame) << "game " << i + 1;
        }
    }
    return false;
}

// The game archived for entry i as a start shows it, if any.
std::optional<Board> shownGame(const DataFolder& folder, const RecordTable& shown, int i) {
    if (!shown[static_cast<size_t>(i)].archived) return std::nullopt;
    const ArchiveReadResult replay = readArchivedGame(folder.lar, shown, i);
    if (replay.result != ArchiveRead::Loaded) return std::nullopt;
    return boardOf(replay.game);
}

// Every record but those of `changed` is shown after the restart as it was
// before, and every game archived then still is.
void othersAsShown(const RecordTable& shown, const RecordTable& restarted,
                   const std::set<int>& changed) {
    for (size_t i = 0; i < shown.size(); ++i) {
        if (changed.count(static_cast<int>(i))) continue;
        EXPECT_EQ(restarted[i].bestScore, shown[i].bestScore) << "game " << i + 1;
        EXPECT_EQ(restarted[i].holderName, shown[i].holderName) << "game " << i + 1;
        if (shown[i].archived) {
            EXPECT_TRUE(restarted[i].archived) << "game " << i + 1;
        }
    }
}

// Runs `operation` in a child process killed just before its first, second,
// third ... file operation in turn, until it runs through; after each kill
// `check` looks at the folders `prepare` made afresh for that run.
void killBeforeEveryOperation(const std::function<void()>& prepare,
                              const std::function<void(const FileFault&)>& operation,
                              const std::function<void(int)>& check) {
    for (int killAt = 0;; ++killAt) {
        prepare();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int calls = 0;
            operation([&calls, killAt](FileStep) {
                if (calls++ == killAt) ::raise(SIGKILL);
                return false;
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            ASSERT_GT(killAt, 10) << "the operation had file operations to kill it at";
            return;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        SCOPED_TRACE(testing::Message() << "killed before file operation " << killAt);
        check(killAt);
    }
}

TEST(KilledStore, EveryRecordKeepsItsOwnGameOldOrNew) {
    const RecordEntry fresh = recordOf(30, 7200, QStringLiteral("Nová"));
    const ArchivedGame freshGame = markedGameOf(fresh, 77);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::unique_ptr<DataFolder> folder;
        RecordTable shown;
        std::optional<Board> oldGame;
        int kept = 0;
        int stored = 0;
        killBeforeEveryOperation(
            [&] {
                folder = std::make_unique<DataFolder>();
                damage.apply(*folder);
                shown = folder->start();
                oldGame = shownGame(*folder, shown, 29);
            },
            [&](const FileFault& kill) {
                RecordTable table = shown;
                storeRecordAndGame(folder->files(), table, freshGame, kill);
            },
            [&](int) {
                const RecordTable restarted = folder->start();
                (oldOrNewPair(*folder, shown, restarted, 29, fresh, boardOf(freshGame), oldGame)
                     ? stored
                     : kept)++;
                othersAsShown(shown, restarted, {29});
                for (const QString& name : folder->names())
                    EXPECT_TRUE(name == "Dorvanta.ldt" || name == "Dorvanta.lar")
                        << "left behind: " << name.toStdString();
            });
        EXPECT_GT(kept, 0);
        EXPECT_GT(stored, 0);
    }
}

// An exchange fetches the records of games 30, 31 and 40 with their games:
// the next start shows all three with their games, or none of them.
TEST(KilledExchange, TheFetchedRecordsComeWithTheirGamesAllOrNone) {
    std::map<int, FetchedRecord> fetched;
    std::map<int, RecordEntry> fresh;
    for (const int game : {30, 31, 40}) {
        const RecordEntry e = recordOf(game, 8000 + game, QStringLiteral("Shared"));
        fresh[game - 1] = e;
        fetched[game - 1] = {encodeRecord(e), encodeArchivedGame(exchangeGameOf(e))};
    }
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::unique_ptr<DataFolder> folder;
        RecordTable shown;
        std::map<int, std::optional<Board>> oldGames;
        int none = 0;
        int all = 0;
        killBeforeEveryOperation(
            [&] {
                folder = std::make_unique<DataFolder>();
                damage.apply(*folder);
                shown = folder->start();
                for (const auto& [i, e] : fresh) oldGames[i] = shownGame(*folder, shown, i);
            },
            [&](const FileFault& kill) {
                RecordTable table = shown;
                storeFetchedRecords(folder->files(), table, fetched, kill);
            },
            [&](int) {
                const RecordTable restarted = folder->start();
                int taken = 0;
                for (const auto& [i, e] : fresh)
                    taken += oldOrNewPair(*folder, shown, restarted, i, e,
                                          boardOf(exchangeGameOf(e)), oldGames[i]);
                EXPECT_TRUE(taken == 0 || taken == 3) << taken << " of 3 taken";
                (taken == 0 ? none : all)++;
                othersAsShown(shown, restarted, {29, 30, 39});
                for (const QString& name : folder->names())
                    EXPECT_TRUE(name == "Dorvanta.ldt" || name == "Dorvanta.lar")
                        << "left behind: " << name.toStdString();
            });
        EXPECT_GT(none, 0);
        EXPECT_GT(all, 0);
    }
}

// --- the journal on disk -----------------------------------------------------------

// The change of a store written into the journal as a game killed during
// the journal's writing leaves it: cut anywhere, the start drops it and
// shows the earlier record with its game; whole, the start makes the change,
// also when the record file had taken its part already.
TEST(JournalAtStart, AWholeJournalIsFinishedAndATornOneDropped) {
    const RecordEntry fresh = recordOf(30, 7200, QStringLiteral("Nová"));
    const ArchivedGame freshGame = markedGameOf(fresh, 77);
    // The journal the store writes, left behind by a record file that
    // refuses to be opened once the journal is whole.
    QByteArray journal;
    {
        DataFolder folder;
        RecordTable table = folder.start();
        const QString path = folder.files().journal().journal;
        const FileFault refuseTheRecordFile = [&](FileStep step) {
            return step == FileStep::Open && QFileInfo::exists(path);
        };
        EXPECT_EQ(storeRecordAndGame(folder.files(), table, freshGame, refuseTheRecordFile),
                  RecordStore::NotStored);
        journal = readFile(path);
        ASSERT_TRUE(decodeJournal(journal));
    }

    for (qsizetype length = 0; length <= journal.size(); ++length) {
        SCOPED_TRACE(testing::Message() << length << " of " << journal.size() << " bytes");
        DataFolder folder;
        const RecordTable shown = folder.start();
        const QByteArray ldt = readFile(folder.ldt);
        const QByteArray lar = readFile(folder.lar);
        writeFile(folder.files().journal().journal, journal.first(length));
        const RecordTable restarted = folder.start();
        EXPECT_EQ(folder.names().join(' ').toStdString(), "Dorvanta.lar Dorvanta.ldt");
        if (length < journal.size()) {
            EXPECT_EQ(readFile(folder.ldt), ldt);
            EXPECT_EQ(readFile(folder.lar), lar);
            EXPECT_TRUE(sameTable(restarted, shown));
        } else {
            EXPECT_TRUE(oldOrNewPair(folder, shown, restarted, 29, fresh, boardOf(freshGame),
                                     std::nullopt));
        }
    }

    // The record file has its part, the archive not yet.
    DataFolder folder;
    const RecordTable shown = folder.start();
    const auto change = decodeJournal(journal);
    ASSERT_EQ(applyFileChange(folder.ldt, recordFileBytes, *change->records), FileWrite::Written);
    writeFile(folder.files().journal().journal, journal);
    EXPECT_TRUE(
        oldOrNewPair(folder, shown, folder.start(), 29, fresh, boardOf(freshGame), std::nullopt));
    EXPECT_EQ(folder.names().join(' ').toStdString(), "Dorvanta.lar Dorvanta.ldt");
}

// --- failures ------------------------------------------------------------------

// Each file operation of a store refused in turn, as a full disk or a
// failing device refuses it: the store says what it stored, and whatever it
// says, the next start shows every record with its own game.
TEST(RefusedStore, SaysWhatItStoredAndKeepsEveryRecordWithItsGame) {
    const RecordEntry fresh = recordOf(30, 7200, QStringLiteral("Nová"));
    const ArchivedGame freshGame = markedGameOf(fresh, 77);
    for (int refuse = 0;; ++refuse) {
        SCOPED_TRACE(testing::Message() << "file operation " << refuse << " refused");
        DataFolder folder;
        const RecordTable shown = folder.start();
        const std::optional<Board> oldGame = shownGame(folder, shown, 29);
        RecordTable table = shown;
        int calls = 0;
        const RecordStore result = storeRecordAndGame(folder.files(), table, freshGame,
                                                      [&](FileStep) { return calls++ == refuse; });
        if (calls <= refuse) {
            EXPECT_EQ(result, RecordStore::Stored);
            break;
        }
        const RecordTable restarted = folder.start();
        const RecordEntry& now = restarted[29];
        switch (result) {
        case RecordStore::Stored:
            EXPECT_TRUE(
                oldOrNewPair(folder, shown, restarted, 29, fresh, boardOf(freshGame), oldGame));
            EXPECT_TRUE(sameTable(table, restarted));
            break;
        case RecordStore::GameNotStored:
            // Message 3: the record without "A"; a game written whole before
            // its flush to the disk failed is on the disk all the same.
            EXPECT_EQ(now.bestScore, 7200);
            EXPECT_FALSE(table[29].archived);
            if (now.archived) {
                oldOrNewPair(folder, shown, restarted, 29, fresh, boardOf(freshGame), oldGame);
            }
            break;
        case RecordStore::NotStored:
            // Message 2; a journal that was whole lets the start finish the
            // store.
            oldOrNewPair(folder, shown, restarted, 29, fresh, boardOf(freshGame), oldGame);
            break;
        case RecordStore::BeatenMeanwhile:
            ADD_FAILURE() << "nothing better was stored meanwhile";
            break;
        }
        othersAsShown(shown, restarted, {29});
        EXPECT_EQ(folder.names().join(' ').toStdString(), "Dorvanta.lar Dorvanta.ldt");
    }
}

// A folder in which the player may change the files but make no new one
// (as FileWriting.h keeps writing in place there): no journal can lie
// there, and the record and its game are stored all the same, each file
// changed in place.
TEST(RefusedStore, AFolderThatTakesNoNewFileStillTakesTheRecordAndItsGame) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    DataFolder folder;
    const RecordTable shown = folder.start();
    const RecordEntry fresh = recordOf(30, 7200, QStringLiteral("Nová"));
    const ArchivedGame freshGame = markedGameOf(fresh, 77);
    ASSERT_TRUE(QFile::setPermissions(folder.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    RecordTable table = shown;
    EXPECT_EQ(storeRecordAndGame(folder.files(), table, freshGame), RecordStore::Stored);
    const RecordTable restarted = folder.start();
    ASSERT_TRUE(QFile::setPermissions(folder.dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(
        oldOrNewPair(folder, shown, restarted, 29, fresh, boardOf(freshGame), std::nullopt));
    EXPECT_EQ(folder.names().join(' ').toStdString(), "Dorvanta.lar Dorvanta.ldt");
}

// Another game of the same player that is in the middle of a change holds
// the data folder: a start waits for it instead of taking its journal for a
// torn one.
TEST(JournalAtStart, AStartWaitsForAChangeUnderWay) {
    DataFolder folder;
    const RecordTable shown = folder.start();
    const RecordEntry fresh = recordOf(30, 7200, QStringLiteral("Nová"));
    const ArchivedGame freshGame = markedGameOf(fresh, 77);

    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordTable table = shown;
        bool paused = false;
        // Pauses once the journal is written, before the record file changes.
        storeRecordAndGame(folder.files(), table, freshGame, [&](FileStep step) {
            if (!paused && step == FileStep::Open &&
                QFileInfo::exists(folder.files().journal().journal)) {
                paused = true;
                char c = 1;
                if (::write(fromChild[1], &c, 1) != 1 || ::read(toChild[0], &c, 1) != 1) ::_exit(1);
            }
            return false;
        });
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(fromChild[0], &c, 1), 1) << "the other game reached its journal";

    RecordTable started;
    std::thread start([&] { started = folder.start(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(QFileInfo::exists(folder.files().journal().journal))
        << "the journal of the change under way was taken away";
    ASSERT_EQ(::write(toChild[1], &c, 1), 1);
    start.join();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(oldOrNewPair(folder, shown, started, 29, fresh, boardOf(freshGame), std::nullopt));
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
}

} // namespace
