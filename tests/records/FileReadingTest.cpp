// SPDX-License-Identifier: GPL-3.0-or-later
// Reading data files that are not files: a named pipe, a folder, a link. No
// reader of the game waits on a named pipe, and each answers as for a
// damaged or unreadable file.

#include "records/ArchiveFile.h"
#include "records/DataFolder.h"
#include "records/FileReading.h"
#include "records/FileWriting.h"
#include "records/RecordFile.h"
#include "rules/SavedGame.h"

#include "support/Fakes.h"
#include "support/Fifos.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::Fifos;
using testing_support::writeFile;

// Three tests share one pattern: build a temporary folder holding the awkward entry, call the
// reading or copying functions on it, then check the result and what is left on disk. The first
// two also make named pipes and bracket the calls with fifos.watch() and fifos.stop(), whose
// answer tells whether some reader waited. Here a table of paths and link modes goes through
// openRegularFile, then readRegularFile is tried on both sides of its size limit. The last test
// turns to the copy that seeds files.
TEST(OpenRegularFile, OpensOnlyARegularFile) {
    QTemporaryDir dir;
    Fifos fifos;
    const QString file = dir.filePath(QStringLiteral("file"));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    const QString link = dir.filePath(QStringLiteral("link"));
    const QString pipeLink = dir.filePath(QStringLiteral("pipe-link"));
    writeFile(file, "contents");
    ASSERT_TRUE(fifos.make(pipe));
    ASSERT_TRUE(QFile::link(file, link));
    ASSERT_TRUE(QFile::link(pipe, pipeLink));
    fifos.watch();

    struct Case {
        QString path;
        FileLinks links;
        FileOpen expected;
    };
    // Refuse rejects even a link to a regular file, while Follow judges the link by what it leads
    // to: link opens, pipe-link does not. A folder counts as NotRegular, and only a name with
    // nothing there gives Missing.
    const Case cases[] = {
        {file, FileLinks::Follow, FileOpen::Opened},
        {file, FileLinks::Refuse, FileOpen::Opened},
        {link, FileLinks::Follow, FileOpen::Opened},
        {link, FileLinks::Refuse, FileOpen::NotRegular},
        {pipe, FileLinks::Follow, FileOpen::NotRegular},
        {pipeLink, FileLinks::Follow, FileOpen::NotRegular},
        {dir.path(), FileLinks::Follow, FileOpen::NotRegular},
        {dir.filePath(QStringLiteral("missing")), FileLinks::Follow, FileOpen::Missing},
    };
    for (const Case& c : cases) {
        QFile opened;
        EXPECT_EQ(openRegularFile(c.path, opened, c.links), c.expected)
            << QFileInfo(c.path).fileName().toStdString();
        // The QFile must agree with the returned value: after any refusal the caller gets it
        // closed, so an open handle never comes with an error.
        EXPECT_EQ(opened.isOpen(), c.expected == FileOpen::Opened);
        if (opened.isOpen()) {
            EXPECT_EQ(opened.readAll(), "contents");
        }
    }
    EXPECT_FALSE(fifos.stop()) << "a reader waited on the pipe";

    // The file holds 8 bytes. A limit of 5 returns the first 5 and sets larger, so a caller can
    // tell a cut file from a whole one.
    const FileContents cut = readRegularFile(file, 5);
    EXPECT_EQ(cut.bytes, "conte");
    EXPECT_TRUE(cut.larger);
    // A file of exactly the limit is not larger: 8 bytes under a limit of 8 come back whole.
    const FileContents whole = readRegularFile(file, 8);
    EXPECT_EQ(whole.bytes, "contents");
    EXPECT_FALSE(whole.larger);
}

// A named pipe at the name of every file the game reads: the record file,
// the archive, a saved game, the shipped archive and the files a data folder
// is seeded from. None waits for a writer, and each is taken as damaged.
TEST(NamedPipes, NoReaderWaitsOnOne) {
    testing_support::TempFolders folders;
    const QDir program(folders.startDirectory());
    QTemporaryDir dir;
    const QString ldt = dir.filePath(QStringLiteral("Dorvanta.ldt"));
    const QString lar = dir.filePath(QStringLiteral("Dorvanta.lar"));
    const QString dvt = dir.filePath(QStringLiteral("fifo.dvt"));
    const QString zar = dir.filePath(QStringLiteral("Dorvanta.zar"));
    Fifos fifos;
    // The pipe for First_game.dvt is made inside Data, so that folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("Data"))));
    for (const QString& path :
         {ldt, lar, dvt, zar, program.filePath(QStringLiteral("Dorvanta.lcf")),
          program.filePath(QStringLiteral("Data/First_game.dvt"))})
        ASSERT_TRUE(fifos.make(path));
    fifos.watch();

    const RecordTable builtIn = builtInRecords();
    struct Case {
        const char* what;
        std::function<bool()> refused;
    };
    // The lambdas only run in the loop below, after fifos.watch() and before fifos.stop(), so
    // every read falls within the watch.
    const Case cases[] = {
        {"record file",
         [&] {
             // A fresh copy for each load keeps builtIn unchanged for the later cases. A pipe at
             // the record file's name is reported as Missing, the same answer as for no file.
             RecordTable t = builtIn;
             return loadRecordFile(ldt, t) == RecordFileLoad::Missing;
         }},
        {"archive at start",
         [&] {
             RecordTable t = builtIn;
             loadRecordTable(ldt, lar, zar, t);
             return !t[0].archived;
         }},
        {"archive replayed",
         [&] { return readArchivedGame(lar, builtIn, 0).result == ArchiveRead::Damaged; }},
        {"saved game", [&] { return !readSavedGameFile(dvt).has_value(); }},
        {"shipped archive",
         [&] {
             // Seeding still returns true when the shipped archive is a pipe; what counts is that
             // no seeded.lar appears.
             const QString seeded = dir.filePath(QStringLiteral("seeded.lar"));
             return seedArchiveFromShipped(zar, seeded) && !QFileInfo::exists(seeded);
         }},
        {"files a data folder is seeded from",
         [&] {
             // Preparing the folder succeeds too, and the two files whose sources are pipes are
             // simply absent from it.
             DataFolders out;
             return prepareDataFolder(DataFolderMode::User, program.path(), folders, out) &&
                    !QFileInfo::exists(QDir(out.dataFolder).filePath("Dorvanta.lcf")) &&
                    !QFileInfo::exists(QDir(out.dataFolder).filePath("Data/First_game.dvt"));
         }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.refused()) << c.what;
    EXPECT_FALSE(fifos.stop()) << "a reader waited on a named pipe";
}

// A copy that seeds a file is made whole or not at all, and never replaces
// what stands at its name, not even a link that leads nowhere.
TEST(CopyWithoutReplacing, CopiesOnlyWhereNothingStands) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    writeFile(source, QByteArray(100, 's'));
    // Read-only for the owner differs from the mode a new file normally gets, so the comparison
    // below fails if the copy does not take over the permissions.
    ASSERT_TRUE(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadUser));

    const QString target = dir.filePath(QStringLiteral("target"));
    EXPECT_TRUE(copyWithoutReplacing(source, target, 100));
    EXPECT_EQ(testing_support::readFile(target), QByteArray(100, 's'));
    // The mask leaves out the User flags, which Qt works out for whoever runs the test, and keeps
    // the owner, group and other bits stored with the file.
    const auto bits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFile::permissions(target) & bits, QFile::permissions(source) & bits);

    const QString taken = dir.filePath(QStringLiteral("taken"));
    writeFile(taken, "mine");
    EXPECT_FALSE(copyWithoutReplacing(source, taken, 100));
    EXPECT_EQ(testing_support::readFile(taken), "mine");

    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    // QFile::exists() follows links and answers false for this one, so such a check alone would
    // take the name for free. Writing through the link would create "nowhere", which must not
    // appear.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
    EXPECT_FALSE(copyWithoutReplacing(source, dangling, 100));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));

    // The source is 100 bytes: a limit of 100 let it through above, 99 refuses it.
    EXPECT_FALSE(copyWithoutReplacing(source, dir.filePath(QStringLiteral("small")), 99))
        << "larger than the limit";
    // QDir lists a link that leads nowhere only with the System filter, and Hidden would show a
    // leftover whose name starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4)
        << "source, target, taken and the link; nothing beside them";
}

} // namespace
