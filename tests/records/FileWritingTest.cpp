// SPDX-License-Identifier: GPL-3.0-or-later
// Writes of the record file and the archive that cannot lie: interrupted at
// any file operation, every writer leaves the file either as it was or
// wholly changed, and says which; a full disk is reported; a refused rename
// falls back to writing in place; links stay links; a killed writer leaves
// nothing behind after the next start.

#include "records/FileWriting.h"
#include "records/ArchiveFile.h"
#include "records/ConfigFile.h"
#include "records/RecordFile.h"
#include "records/TextShift.h"

#include "support/Fifos.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/Nodes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::readFile;
using testing_support::writeFile;

// The built-in table with a new record for game 7, as storing it leaves the
// table before the files are written.
RecordTable tableWithGame7() {
    RecordTable t = builtInRecords();
    t[6].bestRows = 3;
    t[6].bestTime = QStringLiteral(" 0:04:05");
    t[6].bestScore = 8400;
    t[6].holderName = QStringLiteral("Ľubomír   ");
    return t;
}

ArchivedGame game7(const RecordTable& t) {
    ArchivedGame g = archivedGameOf(t[6]);
    g.environment = 1;
    for (int k = 1; k <= 25; ++k) g.cubeLabels[k] = k;
    g.secretCode = {1, 2, 3, 4, 5, 6, 7, 0};
    for (int r = 0; r < 3; ++r) {
        g.rowCubes[r] = {7, 6, 5, 4, 3, 2, 1, 0};
        g.rowPegs[r] = {1, -1, -1, 0, 0, 0, 0, 0};
    }
    return g;
}

// A valid archive: the built-in records, every slot with a game of its own.
QByteArray fullArchive() {
    QByteArray bytes;
    for (const RecordEntry& e : builtInRecords()) {
        ArchivedGame g = archivedGameOf(e);
        g.secretCode = {e.gameNumber % 7 + 1, 2, 3, 0, 0, 0, 0, 0};
        bytes.append(encodeArchivedGame(g));
    }
    return bytes;
}

QByteArray recordFileWithEditedCode() {
    QByteArray bytes = encodeRecordFile(builtInRecords());
    bytes.replace(6 * 34 + 26, 8, shiftedField(QStringLiteral("EDITED!!"), 8, codeShift));
    return bytes;
}

// One writer: the file it finds, and the write it makes.
struct Writer {
    const char* what;
    const char* fileName;
    QByteArray earlier;
    bool replacesWhole; // writes a new file beside it and renames it into place
    std::function<FileWrite(const QString& path, const FileFault& fault)> write;
};

std::vector<Writer> writers() {
    const auto storeRecord = [](const QString& path, const FileFault& fault) {
        return writeRecord(path, tableWithGame7(), 6, fault);
    };
    const auto deleteOne = [](const QString& path, const FileFault& fault) {
        RecordTable t = builtInRecords();
        return deleteRecords(path, t, 2, false, fault);
    };
    const auto deleteAll = [](const QString& path, const FileFault& fault) {
        RecordTable t = builtInRecords();
        return deleteRecords(path, t, 0, true, fault);
    };
    const auto storeGame = [](const QString& path, const FileFault& fault) {
        RecordTable t = tableWithGame7();
        return writeArchiveRecord(path, t, game7(t), {}, fault);
    };
    const QByteArray records = recordFileWithEditedCode();
    const QByteArray archive = fullArchive();
    return {
        {"record stored in place", "Dorvanta.ldt", records, false, storeRecord},
        {"record into a wrongly sized file", "Dorvanta.ldt", records.first(6527), true,
         storeRecord},
        {"record into a missing file", "Dorvanta.ldt", QByteArray(), true, storeRecord},
        {"one record deleted", "Dorvanta.ldt", records, false, deleteOne},
        {"one record deleted from a wrongly sized file", "Dorvanta.ldt", records + 'x', true,
         deleteOne},
        {"all records deleted", "Dorvanta.ldt", records, true, deleteAll},
        {"game stored in place", "Dorvanta.lar", archive, false, storeGame},
        {"game into a wrongly sized archive", "Dorvanta.lar", archive.first(5000), true, storeGame},
        {"game into a missing archive", "Dorvanta.lar", QByteArray(), true, storeGame},
    };
}

// The folder as it stands: every name in it with its bytes.
std::map<QString, QByteArray> contents(const QDir& dir) {
    std::map<QString, QByteArray> files;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files[name] = readFile(dir.filePath(name));
    return files;
}

// The writer is stopped at its first, second, third ... file operation in
// turn, until it runs through without meeting the fault. Each time the
// folder holds the earlier file byte for byte, or the file the undisturbed
// write makes, and nothing else. Written is reported only for the new file;
// a whole file that was not renamed into place leaves the earlier one. (A
// record written in place whose flush or close then fails may be on disk
// although it is reported as not stored: the report errs on the safe side.)
// A refused write stands for a full disk as well.
TEST(InterruptedWrite, LeavesTheEarlierFileOrTheNewOneAndSaysWhich) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.what);
        const auto prepare = [&](const QTemporaryDir& dir) {
            if (!w.earlier.isNull()) writeFile(dir.filePath(w.fileName), w.earlier);
        };
        QTemporaryDir cleanDir;
        prepare(cleanDir);
        ASSERT_EQ(w.write(cleanDir.filePath(w.fileName), {}), FileWrite::Written);
        const auto before = [&] {
            QTemporaryDir d;
            prepare(d);
            return contents(QDir(d.path()));
        }();
        const auto after = contents(QDir(cleanDir.path()));
        ASSERT_NE(before, after);

        std::set<FileStep> stepsMet;
        for (int stopAt = 0;; ++stopAt) {
            QTemporaryDir dir;
            prepare(dir);
            int calls = 0;
            const FileFault fault = [&](FileStep step) {
                stepsMet.insert(step);
                return calls++ == stopAt;
            };
            const FileWrite result = w.write(dir.filePath(w.fileName), fault);
            const auto now = contents(QDir(dir.path()));
            const bool old = now == before;
            const bool changed = now == after;
            EXPECT_TRUE(old || changed) << "stopped at operation " << stopAt;
            if (result == FileWrite::Written) {
                EXPECT_TRUE(changed) << "stopped at operation " << stopAt;
            } else if (w.replacesWhole) {
                // Nothing is renamed into place unless all of it was written.
                EXPECT_TRUE(old) << "stopped at operation " << stopAt;
            }
            if (calls <= stopAt) break; // ran through: every operation was tried
        }
        EXPECT_TRUE(stepsMet.count(FileStep::Write));
        EXPECT_TRUE(stepsMet.count(FileStep::Flush));
        EXPECT_TRUE(stepsMet.count(FileStep::Close));
    }
}

// A file rewritten as a whole goes through a file beside it and a rename;
// a change of one record goes into the file in place.
TEST(InterruptedWrite, WholeFilesAreRenamedIntoPlace) {
    for (const Writer& w : writers()) {
        QTemporaryDir dir;
        if (!w.earlier.isNull()) writeFile(dir.filePath(w.fileName), w.earlier);
        bool renamed = false;
        const FileFault watch = [&](FileStep step) {
            renamed = renamed || step == FileStep::Rename;
            return false;
        };
        ASSERT_EQ(w.write(dir.filePath(w.fileName), watch), FileWrite::Written) << w.what;
        EXPECT_EQ(renamed, w.replacesWhole) << w.what;
    }
}

// Nothing that is no plain file is written or replaced by any writer: a
// named pipe, a folder, a socket or (for the superuser) a device at the
// file's name, or where a link of that name leads. The writer says so, and
// the thing, and the link to it, stay what they were, with nothing beside.
TEST(NotAFile, NoWriterWritesOrReplacesIt) {
    struct Named {
        const char* what;
        std::function<FileWrite(const QString& path)> write;
    };
    const Named named[] = {
        {"a record stored", [](const QString& p) { return writeRecord(p, tableWithGame7(), 6); }},
        {"one record deleted",
         [](const QString& p) {
             RecordTable t = builtInRecords();
             return deleteRecords(p, t, 2, false);
         }},
        {"every record deleted",
         [](const QString& p) {
             RecordTable t = builtInRecords();
             return deleteRecords(p, t, 0, true);
         }},
        {"a game archived",
         [](const QString& p) {
             RecordTable t = tableWithGame7();
             return writeArchiveRecord(p, t, game7(t));
         }},
        {"the settings saved", [](const QString& p) { return writeConfigFile(p, {}); }},
        {"a whole file replaced", [](const QString& p) { return replaceFile(p, "new"); }},
    };
    testing_support::Fifos fifos;
    fifos.watch();
    for (const testing_support::NotAFile& thing : testing_support::notAFiles()) {
        for (const Named& writer : named) {
            SCOPED_TRACE(thing.what + ", " + writer.what);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("Dorvanta.dat"));
            const QString node = testing_support::makeNotAFile(thing, path, fifos);
            ASSERT_FALSE(node.isEmpty()) << "made";
            const QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System |
                                                                 QDir::Hidden | QDir::NoDotAndDotDot);
            EXPECT_EQ(writer.write(path), FileWrite::NotAFile);
            EXPECT_TRUE(testing_support::standsAsMade(thing, path, node));
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                 QDir::NoDotAndDotDot),
                      names)
                << "nothing is left beside it";
        }
    }
    EXPECT_FALSE(fifos.stop()) << "a writer waited on a named pipe";
}

// A rewrite on a disk with no room left fails and leaves the earlier file
// byte for byte, also where not even a new file can be made: the new
// contents never go over the earlier ones in place then, where they would
// not fit either.
TEST(FullDisk, ARewriteWithoutRoomLeavesTheEarlierFile) {
    for (const auto room : {testing_support::Room::NoBytes, testing_support::Room::NoBytesAndNoFiles}) {
        bool ran = false;
        const std::string failure = testing_support::onFullDisk(
            [room](const QString& folder) -> std::string {
                const QString path = QDir(folder).filePath(QStringLiteral("Dorvanta.lar"));
                const QByteArray earlier(5000, 'o');
                {
                    QFile file(path);
                    if (!file.open(QIODevice::WriteOnly) || file.write(earlier) != earlier.size())
                        return "the earlier file could not be written";
                }
                testing_support::useUpRoom(folder, room);
                const QStringList names = QDir(folder).entryList(QDir::Files);
                if (replaceFile(path, QByteArray(113664, 'n')) != FileWrite::Failed)
                    return "the rewrite was not reported as failed";
                if (readFile(path) != earlier) return "the earlier file changed";
                if (QDir(folder).entryList(QDir::Files) != names) return "a file was left beside it";
                return {};
            },
            &ran);
        if (!ran) GTEST_SKIP() << failure;
        EXPECT_EQ(failure, "") << (room == testing_support::Room::NoBytes ? "no bytes left"
                                                                           : "no files left either");
    }
}

// In a shared folder with the sticky bit, a file of another user cannot be
// renamed over. The new contents are then written over it in place.
TEST(ReplaceFile, ARefusedRenameWritesInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    writeFile(path, QByteArray(7000, 'o'));
    const FileFault refuseRename = [](FileStep step) { return step == FileStep::Rename; };
    EXPECT_EQ(replaceFile(path, QByteArray(6528, 'n'), refuseRename), FileWrite::Written);
    EXPECT_EQ(readFile(path), QByteArray(6528, 'n'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // With no earlier file there is nothing to write into.
    const QString fresh = dir.filePath(QStringLiteral("Dorvanta.lar"));
    EXPECT_EQ(replaceFile(fresh, QByteArray(10, 'n'), refuseRename), FileWrite::Failed);
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

// The shared folder's files are open to every user: a file replaced as a
// whole keeps the permissions of the one it replaces.
TEST(ReplaceFile, KeepsThePermissionsOfTheEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    writeFile(path, QByteArray(10, 'o'));
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                        QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(path, shared));
    EXPECT_EQ(replaceFile(path, QByteArray(20, 'n')), FileWrite::Written);
    EXPECT_EQ(QFile::permissions(path), shared);
}

// A data file that is a link is written where the link leads; the link
// stays.
TEST(ReplaceFile, ALinkedFileIsWrittenWhereItLeads) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString real = dir.filePath(QStringLiteral("elsewhere/records"));
    const QString link = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    writeFile(real, QByteArray(100, 'o'));
    ASSERT_TRUE(QFile::link(real, link));
    const RecordTable table = tableWithGame7();
    EXPECT_EQ(writeRecord(link, table, 6), FileWrite::Written);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(readFile(real), encodeRecordFile(table));
}

// A real process rewriting the record file and the archive as a whole, over
// and over, is killed at a random moment, 50 times. Each time both files are
// whole, the earlier contents or the new; and the next start leaves nothing
// in the folder but the two files, whatever the killed rewrites had begun.
TEST(KilledRewrite, LeavesWholeFilesAndTheNextStartNoStrayFile) {
    QTemporaryDir dir;
    const QString ldt = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    const QString lar = dir.filePath(QStringLiteral("Dorvanta.lar"));
    const QByteArray records[] = {encodeRecordFile(builtInRecords()),
                                  encodeRecordFile(tableWithGame7())};
    QByteArray changedArchive = fullArchive();
    changedArchive.replace(6 * 592, 592, encodeArchivedGame(game7(tableWithGame7())));
    const QByteArray archives[] = {fullArchive(), changedArchive};
    writeFile(ldt, records[0]);
    writeFile(lar, archives[0]);

    std::mt19937 random(50);
    std::set<std::pair<QByteArray, QByteArray>> found;
    for (int kill = 0; kill < 50; ++kill) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            for (unsigned n = 0;; ++n) {
                replaceFile(ldt, records[n % 2]);
                replaceFile(lar, archives[n % 2]);
                if (n == 0) {
                    const char c = 1;
                    if (::write(started[1], &c, 1) != 1) ::_exit(1);
                }
            }
        }
        ::close(started[1]);
        pollfd first{started[0], POLLIN, 0};
        char c = 0;
        const bool began = ::poll(&first, 1, 10000) == 1 && ::read(started[0], &c, 1) == 1;
        ::close(started[0]);
        if (!began) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ASSERT_TRUE(began) << "the rewriting process finished its first rewrites";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const QByteArray ldtNow = readFile(ldt);
        const QByteArray larNow = readFile(lar);
        EXPECT_TRUE(ldtNow == records[0] || ldtNow == records[1]) << "kill " << kill;
        EXPECT_TRUE(larNow == archives[0] || larNow == archives[1]) << "kill " << kill;
        found.insert({ldtNow, larNow});
    }
    EXPECT_GT(found.size(), 1u) << "the kills came at different moments of the rewrites";

    RecordTable table = builtInRecords();
    loadRecordTable(ldt, lar, dir.filePath(QStringLiteral("none")), table);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString(),
              "Dorvanta.lar Dorvanta.ldt");
}

// A file beside the target whose writer still runs is not taken for an
// abandoned one; one whose writer has ended is removed, and so is nothing
// else of a similar name.
TEST(AbandonedWrites, OnlyFilesNoWriterHoldsAreRemoved) {
    QTemporaryDir dir;
    const QString ldt = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    writeFile(ldt, "records");
    const QStringList others = {"Dorvanta.ldt.backup.new", "Dorvanta.ldt.1f.old",
                                "Dorvanta.lar.1f.new", "Dorvanta.ldt.123456789.new"};
    for (const QString& name : others) writeFile(dir.filePath(name), "keep");
    writeFile(dir.filePath("Dorvanta.ldt.c0ffee.new"), "abandoned");

    // A writer in progress: a file it holds locked, as a rewrite holds its own.
    const QString held = dir.filePath("Dorvanta.ldt.beef.new");
    writeFile(held, "in progress");
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    removeAbandonedWrites(ldt);
    EXPECT_TRUE(QFileInfo::exists(held));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Dorvanta.ldt.c0ffee.new")));
    for (const QString& name : others) EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    ::close(fd);
    removeAbandonedWrites(ldt);
    EXPECT_FALSE(QFileInfo::exists(held));

    // In a folder the start does not clear (a saved game or a picture
    // written elsewhere), the next write of the same file removes what a
    // killed one left beside it.
    const QString game = dir.filePath("Moja.dvt");
    writeFile(game, "earlier");
    writeFile(dir.filePath("Moja.dvt.0000abcd.new"), "abandoned");
    EXPECT_EQ(replaceFile(game, "new"), FileWrite::Written);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Moja.dvt.0000abcd.new")));
}

} // namespace
