// SPDX-License-Identifier: GPL-3.0-or-later
// The player's history file: every field of an entry as it is stored, the
// checks that make a damaged entry cost only itself, files empty, cut,
// foreign and huge, and the append, which never harms an earlier game,
// whatever stops it, and refuses anything but a plain history file.

#include "records/HistoryFile.h"
#include "records/PlayerHistory.h"

#include "support/Fifos.h"
#include "support/Files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::readFile;
using testing_support::writeFile;

// The CRC-32 of zlib, bit by bit, apart from the table the program uses.
std::uint32_t referenceCrc(QByteArrayView bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) {
        c ^= static_cast<std::uint8_t>(b);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// An entry with its checksum made again after a change of its bytes, so that
// only the field checks can refuse it.
QByteArray resealed(QByteArray entry) {
    const std::uint32_t crc = referenceCrc(QByteArrayView(entry).first(28));
    for (int i = 0; i < 4; ++i) entry[28 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return entry;
}

// A won game 9 ("725_AknB", difficulty 5) ended on 14 March 2026 at 10:00
// in Central Europe.
HistoryEntry wonGame(qint64 at = 1773478800) {
    HistoryEntry e;
    e.endedAt = at;
    e.utcOffsetMinutes = 60;
    e.combinationNumber = 144; // 7 positions, 25 cubes, A, k, n, B
    e.gameNumber = 9;
    e.result = GameResult::Won;
    e.rows = 6;
    e.seconds = 245;
    e.score = 8455;
    e.scored = true;
    return e;
}

std::vector<HistoryEntry> sampleGames(int n) {
    std::vector<HistoryEntry> games;
    for (int i = 0; i < n; ++i) {
        HistoryEntry e = wonGame(1773478800 + 600LL * i);
        e.rows = 1 + i % 15;
        e.seconds = 30 + i % 3000;
        e.score = 9000 - i % 1000;
        if (i % 3 == 1) {
            e.result = GameResult::Lost;
            e.rows = 15;
        }
        games.push_back(e);
    }
    return games;
}

TEST(HistoryFile, AnEntryIsStoredFieldByFieldAsDocumented) {
    HistoryEntry e = wonGame();
    e.recordSet = true;
    e.coachUsed = true;
    e.codeSetter = CodeSetter::Computer;
    const QByteArray bytes = encodeHistoryEntry(e);
    ASSERT_EQ(bytes.size(), 32);
    // Marker, length, won; 2026-03-14 09:00 UTC, 60 minutes ahead;
    // combination 144, game 9, Klasika, the computer, row 6; 245 seconds,
    // 8455 points; scored, a record, the coach.
    const QByteArray expected = QByteArray::fromHex(
        "d748 20 01  9023b56900000000 3c00  9000 09 01 00 06  f5000000 0721  0700");
    EXPECT_EQ(bytes.first(28).toHex(), expected.toHex());
    EXPECT_EQ(bytes.sliced(28), resealed(bytes).sliced(28)) << "the CRC-32 of zlib";
    // 0x89 "DVHIST" LF, version 1.
    EXPECT_EQ(historyHeader(), QByteArray::fromHex("89 445648495354 0a  0100"));
    EXPECT_EQ(decodeHistoryEntry(bytes), e);
    EXPECT_EQ(e.difficulty(), 5);
    EXPECT_EQ(e.endedLocal().toString(Qt::ISODate), QStringLiteral("2026-03-14T10:00:00+01:00"));
}

// Every field at the ends of its range reads back as it was written.
TEST(HistoryFile, EveryFieldAtItsLimitsReadsBack) {
    std::vector<HistoryEntry> entries;
    HistoryEntry low;
    low.endedAt = 0;
    low.utcOffsetMinutes = -840;
    low.combinationNumber = 1;
    low.gameNumber = 0;
    low.gameType = GameType::Chaos;
    low.codeSetter = CodeSetter::SavedGame;
    low.result = GameResult::GivenUp;
    entries.push_back(low);
    HistoryEntry high = wonGame(253402300799);
    high.utcOffsetMinutes = 840;
    high.combinationNumber = 2688;
    high.gameNumber = 192;
    high.rows = 15;
    high.seconds = 86400;
    high.score = 10000;
    high.recordSet = true;
    entries.push_back(high);
    HistoryEntry secondPlayer = wonGame();
    secondPlayer.codeSetter = CodeSetter::SecondPlayer;
    secondPlayer.gameType = GameType::Trening;
    secondPlayer.scored = false;
    secondPlayer.score = 0;
    secondPlayer.result = GameResult::OutOfTime;
    entries.push_back(secondPlayer);
    for (const HistoryEntry& e : entries) EXPECT_EQ(decodeHistoryEntry(encodeHistoryEntry(e)), e);

    const QByteArray file = encodeHistoryFile(entries);
    EXPECT_EQ(file.size(), 10 + 3 * 32);
    const HistoryRead read = decodeHistoryFile(file);
    EXPECT_EQ(read.status, HistoryStatus::Read);
    EXPECT_EQ(read.entries, entries);
    EXPECT_EQ(read.damaged, 0);
}

// A field out of its range, with a checksum that matches, is no entry.
TEST(HistoryFile, AFieldOutOfRangeIsRefusedEvenWithItsChecksum) {
    struct Case {
        const char* what;
        int offset;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"length", 2, QByteArray::fromHex("21")},
        {"result 0", 3, QByteArray::fromHex("00")},
        {"result 5", 3, QByteArray::fromHex("05")},
        {"before 1970", 4, QByteArray::fromHex("ffffffffffffffff")},
        {"after 9999", 4, QByteArray::fromHex("8041f4ff3a000000")},
        {"offset beyond 14 hours", 12, QByteArray::fromHex("4903")},
        {"offset beyond 14 hours behind", 12, QByteArray::fromHex("b7fc")},
        {"combination 0", 14, QByteArray::fromHex("0000")},
        {"combination 2689", 14, QByteArray::fromHex("810a")},
        {"game number of another combination", 16, QByteArray::fromHex("0a")},
        {"game number of a configuration that has none", 14, QByteArray::fromHex("0100")},
        {"game type 0", 17, QByteArray::fromHex("00")},
        {"game type 4", 17, QByteArray::fromHex("04")},
        {"code setter 3", 18, QByteArray::fromHex("03")},
        {"row 16", 19, QByteArray::fromHex("10")},
        {"more than a day", 20, QByteArray::fromHex("81510100")},
        {"score 10001", 24, QByteArray::fromHex("1127")},
        {"unknown flag", 26, QByteArray::fromHex("0900")},
        {"score of an unscored game", 26, QByteArray::fromHex("0000")},
        {"record of an unscored game", 26, QByteArray::fromHex("0200")},
    };
    const QByteArray valid = encodeHistoryEntry(wonGame());
    ASSERT_TRUE(decodeHistoryEntry(resealed(valid)));
    for (const Case& c : cases) {
        QByteArray bytes = valid;
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        EXPECT_FALSE(decodeHistoryEntry(resealed(bytes))) << c.what;
    }
    HistoryEntry lost = wonGame();
    lost.result = GameResult::Lost;
    lost.recordSet = true;
    EXPECT_FALSE(decodeHistoryEntry(encodeHistoryEntry(lost))) << "a record of a game not won";
    QByteArray changed = valid;
    changed[21] = static_cast<char>(changed[21] ^ 0x01);
    EXPECT_FALSE(decodeHistoryEntry(changed)) << "a changed byte breaks the checksum";
    EXPECT_FALSE(decodeHistoryEntry(QByteArrayView(valid).first(31)));
}

// Damage costs the entries it touches and no other: the reader finds the
// next entry by its marker, and counts each damaged stretch once.
TEST(HistoryFile, DamagedEntriesAreSkippedAndTheRestRead) {
    const std::vector<HistoryEntry> games = sampleGames(6);
    const QByteArray whole = encodeHistoryFile(games);
    const auto at = [](int entry) { return 10 + 32 * entry; };
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<int> kept;
        int damaged;
    };
    QByteArray flipped = whole;
    flipped[at(2) + 10] = static_cast<char>(flipped[at(2) + 10] ^ 0x40);
    QByteArray twoInARow = flipped;
    twoInARow[at(3) + 5] = static_cast<char>(twoInARow[at(3) + 5] ^ 0x01);
    QByteArray twoApart = flipped;
    twoApart[at(4)] = 'x';
    QByteArray inserted = whole;
    inserted.insert(at(1), QByteArray("\xD7\x48 noise \xD7", 10));
    QByteArray tornThenAppended =
        whole.first(at(4) + 13) + encodeHistoryEntry(games[4]) + encodeHistoryEntry(games[5]);
    const Case cases[] = {
        {"a changed byte", flipped, {0, 1, 3, 4, 5}, 1},
        {"two damaged entries in a row", twoInARow, {0, 1, 4, 5}, 1},
        {"two damaged entries apart", twoApart, {0, 1, 3, 5}, 2},
        {"bytes put between two entries, with markers", inserted, {0, 1, 2, 3, 4, 5}, 1},
        {"an append cut short, then more games", tornThenAppended, {0, 1, 2, 3, 4, 5}, 1},
        // What a killed append leaves at the end, which the next append cuts.
        {"the end of an append cut short", whole.first(at(5) + 31), {0, 1, 2, 3, 4}, 0},
        {"an end that begins no entry", whole + QByteArray("abcde"), {0, 1, 2, 3, 4, 5}, 1},
        {"the first entry cut to nothing but its marker",
         whole.first(12) + whole.sliced(at(1)),
         {1, 2, 3, 4, 5},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HistoryRead read = decodeHistoryFile(c.bytes);
        EXPECT_EQ(read.status, HistoryStatus::Read);
        std::vector<HistoryEntry> expected;
        for (int k : c.kept) expected.push_back(games[static_cast<size_t>(k)]);
        EXPECT_EQ(read.entries, expected);
        EXPECT_EQ(read.damaged, c.damaged);
    }
}

TEST(HistoryFile, EmptyCutForeignAndOtherVersions) {
    struct Case {
        const char* what;
        QByteArray bytes;
        HistoryStatus status;
    };
    QByteArray version2 = encodeHistoryFile(sampleGames(2));
    version2[8] = 2;
    const Case cases[] = {
        {"empty", QByteArray(), HistoryStatus::Read},
        {"a header cut short", historyHeader().first(7), HistoryStatus::Read},
        {"a header alone", historyHeader(), HistoryStatus::Read},
        {"text", QByteArray("date,time\r\n"), HistoryStatus::Foreign},
        {"a few other bytes", QByteArray("\x89PNG"), HistoryStatus::Foreign},
        {"version 2", version2, HistoryStatus::OtherVersion},
    };
    for (const Case& c : cases) {
        const HistoryRead read = decodeHistoryFile(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_TRUE(read.entries.empty()) << c.what;
        EXPECT_EQ(read.damaged, 0) << c.what;
    }
}

// 100 000 games read back whole; of a file larger than the reader takes, the
// newest games are read, and where the cut falls is no damage.
TEST(HistoryFile, AHugeFileReadsItsNewestGames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const std::vector<HistoryEntry> games = sampleGames(100000);
    writeFile(path, encodeHistoryFile(games));
    HistoryRead read = readHistoryFile(path);
    EXPECT_EQ(read.status, HistoryStatus::Read);
    EXPECT_EQ(read.entries, games);
    EXPECT_FALSE(read.olderGamesLeftOut);

    // A limit that cuts an entry in two.
    read = readHistoryFile(path, 1000 * 32 + 17);
    EXPECT_EQ(read.status, HistoryStatus::Read);
    EXPECT_TRUE(read.olderGamesLeftOut);
    EXPECT_EQ(read.damaged, 0);
    EXPECT_EQ(read.entries, std::vector<HistoryEntry>(games.end() - 1000, games.end()));
}

// Only a plain file is read, and nothing makes the reader wait.
TEST(HistoryFile, OnlyAPlainFileIsRead) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("elsewhere.lhs"));
    writeFile(real, encodeHistoryFile(sampleGames(3)));
    const QString link = dir.filePath(QStringLiteral("link.lhs"));
    ASSERT_TRUE(QFile::link(real, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo.lhs"));
    testing_support::Fifos fifos;
    ASSERT_TRUE(fifos.make(fifo));
    fifos.watch();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.lhs")));

    EXPECT_EQ(readHistoryFile(real).entries.size(), 3u);
    EXPECT_EQ(readHistoryFile(link).status, HistoryStatus::NotRegular);
    EXPECT_EQ(readHistoryFile(fifo).status, HistoryStatus::NotRegular);
    EXPECT_EQ(readHistoryFile(dir.filePath(QStringLiteral("folder.lhs"))).status,
              HistoryStatus::NotRegular);
    EXPECT_EQ(readHistoryFile(dir.filePath(QStringLiteral("none.lhs"))).status,
              HistoryStatus::Missing);
    EXPECT_FALSE(fifos.stop()) << "no reader waited on the pipe";
}

// --- the append ------------------------------------------------------------------------

TEST(HistoryAppend, AMissingFileIsMadeAndEachGameAppended) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const std::vector<HistoryEntry> games = sampleGames(3);
    for (const HistoryEntry& e : games) EXPECT_EQ(appendHistoryEntry(path, e), FileWrite::Written);
    EXPECT_EQ(readFile(path), encodeHistoryFile(games));

    // A first append cut short left nothing, or only part of the header.
    for (const QByteArray& start : {QByteArray(), historyHeader().first(4)}) {
        writeFile(path, start);
        EXPECT_EQ(appendHistoryEntry(path, games[0]), FileWrite::Written);
        EXPECT_EQ(readFile(path), encodeHistoryFile(std::vector{games[0]}));
    }
}

// Stopped at any of its file operations, an append leaves every earlier
// game, and the file as it was unless it says Written.
// The system may end a write early when its process is killed, where the
// write crosses a page of the file: the next append cuts away the beginning
// of the entry it left, and only that.
TEST(HistoryAppend, TheRestOfAnAppendCutShortGoesFirst) {
    QTemporaryDir dir;
    const std::vector<HistoryEntry> games = sampleGames(5);
    const QByteArray three = encodeHistoryFile({games.begin(), games.begin() + 3});
    const QByteArray header = encodeHistoryFile({});
    const QByteArray next = encodeHistoryEntry(games[3]);
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray after;
        int damaged;
    };
    const Case cases[] = {
        {"after whole entries", three + next.first(13), three + encodeHistoryEntry(games[4]), 0},
        {"after whole entries, one byte of it", three + next.first(1),
         three + encodeHistoryEntry(games[4]), 0},
        {"right after the header", header + next.first(31), header + encodeHistoryEntry(games[4]),
         0},
        {"bytes that begin no entry stay", three + QByteArray("abcde"),
         three + QByteArray("abcde") + encodeHistoryEntry(games[4]), 1},
        {"a beginning after damage stays", three + QByteArray("ab") + next.first(13),
         three + QByteArray("ab") + next.first(13) + encodeHistoryEntry(games[4]), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".lhs"));
        writeFile(path, c.before);
        ASSERT_EQ(appendHistoryEntry(path, games[4]), FileWrite::Written);
        EXPECT_EQ(readFile(path), c.after);
        EXPECT_EQ(decodeHistoryFile(c.after).damaged, c.damaged);
    }
}

TEST(HistoryAppend, AFailedAppendLeavesTheEarlierGames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const std::vector<HistoryEntry> games = sampleGames(4);
    const std::vector<HistoryEntry> earlier(games.begin(), games.begin() + 3);
    for (FileStep step :
         {FileStep::Open, FileStep::Read, FileStep::Write, FileStep::Sync, FileStep::Close}) {
        SCOPED_TRACE(static_cast<int>(step));
        writeFile(path, encodeHistoryFile(earlier));
        const FileFault fault = [step](FileStep s) { return s == step; };
        EXPECT_EQ(appendHistoryEntry(path, games[3], fault), FileWrite::Failed);
        const HistoryRead read = readHistoryFile(path);
        EXPECT_EQ(read.damaged, 0);
        // A refused close comes after the entry reached the disk: it may be
        // there, reported as not stored.
        if (step == FileStep::Close)
            EXPECT_EQ(read.entries, games);
        else
            EXPECT_EQ(readFile(path), encodeHistoryFile(earlier));
    }
}

// A real write that the system cuts short (here at a file-size limit of the
// process) is taken back: the file is as it was.
TEST(HistoryAppend, AShortWriteIsTakenBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const std::vector<HistoryEntry> games = sampleGames(3);
    const QByteArray before = encodeHistoryFile(std::vector(games.begin(), games.begin() + 2));
    writeFile(path, before);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(before.size() + 10),
                           static_cast<rlim_t>(before.size() + 10)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        ::_exit(appendHistoryEntry(path, games[2]) == FileWrite::Failed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the append says it failed";
    EXPECT_EQ(readFile(path), before);
}

// Nothing but a plain history file of this version is appended to, and what
// is refused stays as it was.
TEST(HistoryAppend, AnythingButAPlainHistoryFileIsRefused) {
    QTemporaryDir dir;
    const HistoryEntry game = wonGame();
    const QByteArray history = encodeHistoryFile(sampleGames(2));
    const QString real = dir.filePath(QStringLiteral("real.lhs"));
    writeFile(real, history);
    const QString link = dir.filePath(QStringLiteral("link.lhs"));
    ASSERT_TRUE(QFile::link(real, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling.lhs"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
    const QString fifo = dir.filePath(QStringLiteral("fifo.lhs"));
    testing_support::Fifos fifos;
    ASSERT_TRUE(fifos.make(fifo));
    fifos.watch();
    const QString folder = dir.filePath(QStringLiteral("folder.lhs"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString foreign = dir.filePath(QStringLiteral("foreign.lhs"));
    writeFile(foreign, QByteArray("a table of my own\n"));
    const QString version2 = dir.filePath(QStringLiteral("version2.lhs"));
    QByteArray v2 = history;
    v2[8] = 2;
    writeFile(version2, v2);

    for (const QString& path : {link, dangling, fifo, folder, foreign, version2})
        EXPECT_EQ(appendHistoryEntry(path, game), FileWrite::NotCreated) << path.toStdString();
    EXPECT_EQ(appendHistoryEntry(dir.filePath(QStringLiteral("no/such/folder.lhs")), game),
              FileWrite::NotCreated);
    EXPECT_FALSE(fifos.stop()) << "the append never waited on the pipe";
    EXPECT_EQ(readFile(real), history);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    EXPECT_EQ(readFile(foreign), QByteArray("a table of my own\n"));
    EXPECT_EQ(readFile(version2), v2);

    // A device made in the folder (root alone may make one) is no file
    // either; this one would take every byte and keep none.
    if (geteuid() == 0) {
        const QString device = dir.filePath(QStringLiteral("device.lhs"));
        ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        EXPECT_EQ(appendHistoryEntry(device, game), FileWrite::NotCreated);
        EXPECT_EQ(readHistoryFile(device).status, HistoryStatus::NotRegular);
    }
}

TEST(HistoryAppend, AReadOnlyFileIsReportedAndStaysAsItWas) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const QByteArray history = encodeHistoryFile(sampleGames(2));
    writeFile(path, history);
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_EQ(appendHistoryEntry(path, wonGame()), FileWrite::ReadOnly);
    EXPECT_EQ(readFile(path), history);
    // In a folder that cannot be written, no history is made.
    QTemporaryDir other;
    QFile::setPermissions(other.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString none = QDir(other.path()).filePath(QStringLiteral("Dorvanta.lhs"));
    EXPECT_EQ(appendHistoryEntry(none, wonGame()), FileWrite::NotCreated);
    EXPECT_FALSE(QFileInfo::exists(none));
    QFile::setPermissions(other.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A process appending game after game is killed at a random moment, 40
// times. Every game it had finished appending is in the file, whole and in
// order, and nothing else but at most the game it was appending.
TEST(HistoryAppend, AKilledAppendLosesNoEarlierGame) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const std::vector<HistoryEntry> games = sampleGames(4000);
    size_t next = 0;
    for (int kill = 0; kill < 40 && next + 200 < games.size(); ++kill) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            for (size_t k = next; k < games.size(); ++k) {
                if (appendHistoryEntry(path, games[k]) != FileWrite::Written) ::_exit(1);
                const char c = 1;
                if (::write(done[1], &c, 1) != 1) ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(done[1]);
        // Let it append a few games, then kill it wherever it is.
        size_t appended = 0;
        char buffer[64];
        const size_t wanted = 1 + static_cast<size_t>(kill * 7 % 40);
        while (appended < wanted) {
            pollfd p{done[0], POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1) break;
            const ssize_t n = ::read(done[0], buffer, std::min(sizeof buffer, wanted - appended));
            if (n <= 0) break;
            appended += static_cast<size_t>(n);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // What the pipe still held was appended too.
        pollfd p{done[0], POLLIN, 0};
        while (::poll(&p, 1, 0) == 1) {
            const ssize_t n = ::read(done[0], buffer, sizeof buffer);
            if (n <= 0) break;
            appended += static_cast<size_t>(n);
        }
        ::close(done[0]);
        ASSERT_GE(appended, wanted) << "the appending process ran";

        const HistoryRead read = readHistoryFile(path);
        ASSERT_EQ(read.status, HistoryStatus::Read);
        EXPECT_EQ(read.damaged, 0) << "kill " << kill;
        const size_t confirmed = next + appended;
        ASSERT_GE(read.entries.size(), confirmed) << "kill " << kill;
        ASSERT_LE(read.entries.size(), confirmed + 1) << "kill " << kill;
        EXPECT_TRUE(std::equal(read.entries.begin(), read.entries.end(), games.begin()))
            << "kill " << kill;
        next = read.entries.size();
    }
}

// Two games of the same player appending at once take turns: every game of
// both is there, whole.
TEST(HistoryAppend, TwoAppendingProcessesTakeTurns) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    const std::vector<HistoryEntry> games = sampleGames(400);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            for (size_t k = static_cast<size_t>(c); k < games.size(); k += 2)
                if (appendHistoryEntry(path, games[k]) != FileWrite::Written) ::_exit(1);
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const HistoryRead read = readHistoryFile(path);
    EXPECT_EQ(read.damaged, 0);
    ASSERT_EQ(read.entries.size(), games.size());
    // Each process's games in its own order.
    std::vector<qint64> seen;
    for (const HistoryEntry& e : read.entries) seen.push_back(e.endedAt);
    std::sort(seen.begin(), seen.end());
    for (size_t k = 0; k < games.size(); ++k) EXPECT_EQ(seen[k], games[k].endedAt);
}

// --- clearing and repairing --------------------------------------------------------------

TEST(HistoryFile, ClearingLeavesTheHeaderAndNewGamesFollow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.lhs"));
    writeFile(path, encodeHistoryFile(sampleGames(5)));
    EXPECT_EQ(clearHistoryFile(path), FileWrite::Written);
    EXPECT_EQ(readFile(path), historyHeader());
    EXPECT_EQ(appendHistoryEntry(path, wonGame()), FileWrite::Written);
    EXPECT_EQ(readHistoryFile(path).entries, std::vector{wonGame()});

    // A failed clear keeps every game.
    writeFile(path, encodeHistoryFile(sampleGames(5)));
    const FileFault refuseWrite = [](FileStep s) { return s == FileStep::Write; };
    EXPECT_EQ(clearHistoryFile(path, refuseWrite), FileWrite::Failed);
    EXPECT_EQ(readHistoryFile(path).entries, sampleGames(5));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Nothing is made where there was no history, and a foreign file stays.
    const QString none = dir.filePath(QStringLiteral("none.lhs"));
    EXPECT_EQ(clearHistoryFile(none), FileWrite::Written);
    EXPECT_FALSE(QFileInfo::exists(none));
    const QString foreign = dir.filePath(QStringLiteral("foreign.lhs"));
    writeFile(foreign, QByteArray("my own table"));
    EXPECT_EQ(clearHistoryFile(foreign), FileWrite::NotCreated);
    EXPECT_EQ(readFile(foreign), QByteArray("my own table"));
}

// Damage is reported once: the first reading says so and rewrites the file
// without it, so the next reads it clean.
TEST(PlayerHistory, DamageIsReportedOnceAndRepaired) {
    QTemporaryDir dir;
    PlayerHistory history;
    history.open(dir.path());
    const std::vector<HistoryEntry> games = sampleGames(4);
    QByteArray bytes = encodeHistoryFile(games);
    bytes[10 + 32 + 6] = 'x';
    writeFile(history.path(), bytes);
    const std::vector<HistoryEntry> kept = {games[0], games[2], games[3]};

    PlayerHistoryRead read = history.read();
    EXPECT_TRUE(read.reportDamage);
    EXPECT_EQ(read.history.damaged, 1);
    EXPECT_EQ(read.history.entries, kept);
    EXPECT_EQ(readFile(history.path()), encodeHistoryFile(kept));

    read = history.read();
    EXPECT_FALSE(read.reportDamage);
    EXPECT_EQ(read.history.damaged, 0);
    EXPECT_EQ(read.history.entries, kept);
    EXPECT_EQ(history.append(games[1]), FileWrite::Written);
    EXPECT_EQ(history.read().history.entries.size(), 4u);
    EXPECT_EQ(history.clear(), FileWrite::Written);
    EXPECT_TRUE(history.read().history.entries.empty());
}

// Where the file cannot be rewritten, the damage stays, and the same run does
// not report it again.
TEST(PlayerHistory, DamageThatCannotBeRepairedIsNotReportedTwice) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    QTemporaryDir dir;
    PlayerHistory history;
    history.open(dir.path());
    QByteArray bytes = encodeHistoryFile(sampleGames(3));
    bytes[10 + 3] = 'x';
    writeFile(history.path(), bytes);
    QFile::setPermissions(history.path(), QFile::ReadOwner);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(history.read().reportDamage);
    const PlayerHistoryRead again = history.read();
    EXPECT_EQ(again.history.damaged, 1);
    EXPECT_FALSE(again.reportDamage);
    EXPECT_EQ(readFile(history.path()), bytes);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
