// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/DataFolder.h"

#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::TempFolders;

// Makes the parent folders first, so a test can place a file in a tree that does not exist yet. An
// existing file is emptied before the write. The ASSERT leaves only this helper, not the calling
// test; the file is closed when `f` goes out of scope.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that cannot be opened yields a marker text, so it is told apart from an empty file and
// the failure output shows what happened.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString join(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

QString savedGame(const QString& folder, const char* name) {
    return QDir(join(folder, kSavedGamesFolderName)).filePath(name);
}

// The program folder of an installed game: the three data files and the four
// sample games.
void installProgram(const QString& program) {
    // Each file's content names its source and itself, for example "program Dorvanta.ldt". A later
    // comparison therefore shows which file was copied and from which folder.
    for (const char* name : kSeededDataFiles)
        writeFile(join(program, name), QByteArray("program ") + name);
    for (const char* name : kSampleGames)
        writeFile(savedGame(program, name), QByteArray("sample ") + name);
}

// The start-up sequence: the user's folder, then the shared one only when
// the user's could be set up.
struct StartUp {
    bool userReady = false;
    bool sharedReady = false;
};

// Both calls fill the same `out`, one folder each. When the user's folder fails, the shared one is
// not tried and `sharedReady` stays false.
StartUp startUp(const TempFolders& folders, DataFolders& out) {
    StartUp s;
    s.userReady = prepareDataFolder(DataFolderMode::User, folders.startDirectory(), folders, out);
    if (s.userReady)
        s.sharedReady =
            prepareDataFolder(DataFolderMode::Shared, folders.startDirectory(), folders, out);
    return s;
}

// Folders whose system folders are chosen by the test; an empty path is a
// folder the system cannot name.
class ChosenFolders final : public sys::Folders {
public:
    ChosenFolders(QString user, QString shared, bool throws = false)
        : user_(std::move(user)), shared_(std::move(shared)), throws_(throws) {}
    // The tests pass the start directory of a TempFolders as a separate argument, so this one can
    // stay empty.
    QString startDirectory() const override { return {}; }
    QString executableFolder() const override { return {}; }
    // Two different failures: an empty path is an expected answer that makes the mode fail
    // quietly, while the exception stands for a failure nobody planned for and leads to the
    // message.
    QString userDataFolder() const override {
        if (throws_) throw std::runtime_error("no folder service");
        return user_;
    }
    QString sharedFolder() const override { return shared_; }

private:
    QString user_, shared_;
    bool throws_;
};

TEST(DataFolder, FirstStartCreatesBothFoldersAndSeedsThem) {
    TempFolders folders;
    installProgram(folders.startDirectory());
    DataFolders out;

    const StartUp s = startUp(folders, out);

    ASSERT_TRUE(s.userReady);
    ASSERT_TRUE(s.sharedReady);
    EXPECT_EQ(out.dataFolder, join(join(folders.userDataFolder(), "Tolvex"), "Dorvanta.dat"));
    EXPECT_EQ(out.sharedFolder, join(join(folders.sharedFolder(), "Tolvex"), "Dorvanta.dat"));
    // Both folders are seeded from the program folder, so the shared copies carry the same
    // "program" and "sample" texts as the user's.
    for (const QString& folder : {out.dataFolder, out.sharedFolder}) {
        for (const char* name : kSeededDataFiles)
            EXPECT_EQ(readFile(join(folder, name)), QByteArray("program ") + name) << name;
        for (const char* name : kSampleGames)
            EXPECT_EQ(readFile(savedGame(folder, name)), QByteArray("sample ") + name) << name;
    }
}

TEST(DataFolder, SharedFolderIsOpenToEveryUser) {
    TempFolders folders;
    installProgram(folders.startDirectory());
    // The seed is made read-only (0444). A copy that took over its permissions would fail both the
    // 0666 check and the owner's write check at the end.
    QFile::setPermissions(join(folders.startDirectory(), "Dorvanta.ldt"),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    DataFolders out;
    ASSERT_TRUE(startUp(folders, out).sharedReady);

    // Every user makes files in the folders, and only a file's owner removes
    // or renames one; every user reads and writes the files. The mode is
    // exact, whatever the file-creation mask.
    const auto modeOf = [](const QString& path) {
        // lstat looks at the name itself and does not follow a link. The mask 07777 drops the file
        // type and keeps the permission bits with the sticky bit; a failed call gives 0, which
        // matches no expected mode.
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    // 01777 is 0777 for everyone plus the sticky bit 01000, which keeps users from removing each
    // other's files. With a common creation mask of 022, creating alone would leave folders at
    // 0755 and files at 0644, so these modes have to be set explicitly.
    for (const QString& path :
         {join(folders.sharedFolder(), "Tolvex"), out.sharedFolder, join(out.sharedFolder, "Data")})
        EXPECT_EQ(modeOf(path), 01777u) << path.toStdString();
    for (const QString& path :
         {join(out.sharedFolder, "Dorvanta.ldt"), savedGame(out.sharedFolder, kSampleGames[0])})
        EXPECT_EQ(modeOf(path), 0666u) << path.toStdString();
    // The user's own copy of a read-only seed can still be rewritten by its owner.
    EXPECT_TRUE(QFile::permissions(join(out.dataFolder, "Dorvanta.ldt")) & QFileDevice::WriteOwner);
}

// The start clears the data folder and its "Data" folder of what writes
// killed before their end left there, whatever file they wrote; a file whose
// writer still runs, a link and every other name stay.
TEST(DataFolder, TheStartRemovesWhatKilledWritesLeft) {
    TempFolders folders;
    DataFolders out;
    // The first start only creates the folders. The leftovers are put in afterwards, and the
    // second start has to clear them.
    ASSERT_TRUE(startUp(folders, out).userReady);
    const QString data = out.dataFolder;
    // The pattern is a file name, a dot, a short run of hexadecimal digits and ".new". The digits
    // may be fewer than eight, as in "beef" and "c0ffee", and the name in front may hold spaces
    // and letters outside ASCII.
    const QStringList abandoned = {"Dorvanta.lcf.1a2b3c4d.new", "Dorvanta.ldt.beef.new",
                                   "Data/Moja hra.dvt.0000ab12.new", "Data/Obrázok.jpg.c0ffee.new"};
    // Each of these misses the pattern in one way: no ".new" at all, "dvt" or "backup" where the
    // digits belong, nine digits, or nothing in front of the first dot.
    const QStringList kept = {"notes.txt", "Data/Moja.dvt.new", "Data/x.dvt.backup.new",
                              "Data/x.dvt.123456789.new", "Data/.1.new"};
    for (const QString& name : abandoned + kept) writeFile(join(data, name), "left");
    const QString held = join(data, "Dorvanta.lar.12345678.new");
    writeFile(held, "in progress");
    // The test plays the running writer by holding an exclusive lock. A flock belongs to the
    // opened file and not to the process, so a second open within this same process still finds it
    // taken. The descriptor has to stay open until the second start is over, because closing it
    // releases the lock.
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The link's name fits the pattern, so only its being a link can save it.
    const QString linked = join(data, "Data/y.dvt.1.new");
    ASSERT_TRUE(QFile::link(join(data, "notes.txt"), linked));

    ASSERT_TRUE(startUp(folders, out).userReady);
    for (const QString& name : abandoned)
        EXPECT_FALSE(QFileInfo::exists(join(data, name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(join(data, name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(held));
    // isSymLink looks at the link itself; exists() would follow it to notes.txt.
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    ::close(fd);
}

TEST(DataFolder, ExistingFilesAreNeverOverwritten) {
    TempFolders folders;
    installProgram(folders.startDirectory());
    const QString data = join(join(folders.userDataFolder(), "Tolvex"), "Dorvanta.dat");
    // The player's files are in place before the first start, so the data folder already exists in
    // part when it is set up. The record file is still seeded at the end: what is missing is
    // decided file by file, not by whether the folder is new.
    writeFile(join(data, "Dorvanta.lcf"), "player's settings");
    writeFile(savedGame(data, "Prva_hra.dvt"), "player's game");
    DataFolders out;

    ASSERT_TRUE(startUp(folders, out).userReady);

    EXPECT_EQ(readFile(join(data, "Dorvanta.lcf")), "player's settings");
    EXPECT_EQ(readFile(savedGame(data, "Prva_hra.dvt")), "player's game");
    EXPECT_EQ(readFile(join(data, "Dorvanta.ldt")), "program Dorvanta.ldt");
}

TEST(DataFolder, DeletedRecordFileComesBackAtTheNextStart) {
    TempFolders folders;
    installProgram(folders.startDirectory());
    DataFolders out;
    ASSERT_TRUE(startUp(folders, out).userReady);
    writeFile(join(out.dataFolder, "Dorvanta.lar"), "player's archive");
    ASSERT_TRUE(QFile::remove(join(out.dataFolder, "Dorvanta.ldt")));

    // A fresh DataFolders shows that the second start finds the same folder from the system's
    // folders and not from what the first one left in `out`.
    DataFolders again;
    ASSERT_TRUE(startUp(folders, again).userReady);

    EXPECT_EQ(again.dataFolder, out.dataFolder);
    EXPECT_EQ(readFile(join(out.dataFolder, "Dorvanta.ldt")), "program Dorvanta.ldt");
    EXPECT_EQ(readFile(join(out.dataFolder, "Dorvanta.lar")), "player's archive");
}

TEST(DataFolder, ProgramWithoutSeedsStillGetsEmptyDataSubfolders) {
    // Missing seeds are no failure: both modes succeed and simply have nothing to copy.
    TempFolders folders; // the program folder holds nothing at all
    DataFolders out;

    const StartUp s = startUp(folders, out);

    ASSERT_TRUE(s.userReady);
    ASSERT_TRUE(s.sharedReady);
    for (const QString& folder : {out.dataFolder, out.sharedFolder}) {
        // This check has to stand beside the next one, since isEmpty() is also true for a folder
        // that does not exist.
        EXPECT_TRUE(QFileInfo(join(folder, "Data")).isDir());
        EXPECT_TRUE(QDir(join(folder, "Data")).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(join(folder, "Dorvanta.ldt")));
    }
}

TEST(DataFolder, ReseedingCopiesTheDataFolderOnlyWhereTheSharedFolderLacksFiles) {
    TempFolders folders;
    const QString data = join(folders.root(), "data");
    writeFile(join(data, "Dorvanta.ldt"), "user's records");
    writeFile(join(data, "Dorvanta.lar"), "user's archive");
    writeFile(savedGame(data, "First_game.dvt"), "user's game");
    // The shared folder as synchronisation finds it after deleting its
    // damaged record file: the archive is still there, "Data" is gone.
    const QString shared = join(folders.root(), "shared-set-up");
    writeFile(join(shared, "Dorvanta.lar"), "shared archive");
    // Reseeding takes the shared folder from here and does not ask the system for it, so both
    // paths may lie anywhere. The source is the folder passed as the second argument, here the
    // data folder and not the program folder.
    DataFolders out{data, shared};

    ASSERT_TRUE(prepareDataFolder(DataFolderMode::ReseedShared, data, folders, out));

    EXPECT_EQ(out.sharedFolder, shared);
    EXPECT_EQ(out.dataFolder, data);
    // The missing record file and saved game come from the user's folder, while the archive that
    // was already there keeps its own content.
    EXPECT_EQ(readFile(join(shared, "Dorvanta.ldt")), "user's records");
    EXPECT_EQ(readFile(join(shared, "Dorvanta.lar")), "shared archive");
    EXPECT_EQ(readFile(savedGame(shared, "First_game.dvt")), "user's game");
    // The shared path is used as it stands: no company folder is added below it, and none is made
    // in the system's shared folder.
    EXPECT_FALSE(QFileInfo::exists(join(shared, "Tolvex")));
    EXPECT_FALSE(QFileInfo::exists(join(folders.sharedFolder(), "Tolvex")));
}

TEST(DataFolder, ReseedingNeedsASharedFolderThatWasSetUp) {
    TempFolders folders;
    // Without an earlier set-up the shared path is empty, and there is nothing to reseed.
    DataFolders none;
    EXPECT_FALSE(
        prepareDataFolder(DataFolderMode::ReseedShared, folders.startDirectory(), folders, none));
    // A path that is set but whose folder is gone fails as well, and the folder is not made again.
    DataFolders gone{{}, join(folders.root(), "removed")};
    EXPECT_FALSE(
        prepareDataFolder(DataFolderMode::ReseedShared, folders.startDirectory(), folders, gone));
    EXPECT_FALSE(QFileInfo::exists(join(folders.root(), "removed")));
}

TEST(DataFolder, MissingAllUsersFolderLeavesOnlyTheUsersFolder) {
    TempFolders folders;
    ASSERT_TRUE(QDir(folders.sharedFolder()).removeRecursively());
    DataFolders out;

    const StartUp s = startUp(folders, out);

    EXPECT_TRUE(s.userReady);
    EXPECT_FALSE(s.sharedReady);
    // The system's folder for all users is not created when it is missing, unlike the user's own
    // data folder, which is made with all its parents.
    EXPECT_FALSE(QFileInfo::exists(folders.sharedFolder()));
}

TEST(DataFolder, FolderThatCannotBeCreatedFailsWithoutAMessage) {
    TempFolders folders;
    installProgram(folders.startDirectory());
    // A file stands where the company folder belongs.
    writeFile(join(folders.userDataFolder(), "Tolvex"), "not a folder");
    DataFolders out;
    int messages = 0;

    // An obstacle in the file system is reported through the result alone; the callback is left
    // for unexpected failures, as the last test shows.
    EXPECT_FALSE(prepareDataFolder(DataFolderMode::User, folders.startDirectory(), folders, out,
                                   [&] { ++messages; }));
    EXPECT_EQ(messages, 0);
}

TEST(DataFolder, UsersApplicationDataFolderIsCreatedWhenMissing) {
    TempFolders folders;
    // None of the three levels below the root exists yet, so the whole path has to be made.
    const QString fresh = join(folders.root(), "home/.local/share");
    ChosenFolders chosen(fresh, folders.sharedFolder());
    DataFolders out;

    ASSERT_TRUE(prepareDataFolder(DataFolderMode::User, folders.startDirectory(), chosen, out));
    EXPECT_EQ(out.dataFolder, join(join(fresh, "Tolvex"), "Dorvanta.dat"));
    EXPECT_TRUE(QFileInfo(join(out.dataFolder, "Data")).isDir());
}

TEST(DataFolder, SharedFolderThisUserCannotWriteIsNotSetUp) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes every folder";
    TempFolders folders;
    const QString shared = join(join(folders.sharedFolder(), "Tolvex"), "Dorvanta.dat");
    QDir().mkpath(join(shared, "Data"));
    // The folders exist already, so creating them cannot be what fails. Without the write bit on
    // the inner folder, being able to read and enter it is not enough.
    QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    DataFolders out;

    EXPECT_FALSE(prepareDataFolder(DataFolderMode::Shared, folders.startDirectory(), folders, out));
    // The write bit comes back so that the temporary tree can be removed.
    QFile::setPermissions(shared,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(DataFolder, FolderTheSystemCannotNameFailsThatMode) {
    TempFolders folders;
    ChosenFolders noUser({}, folders.sharedFolder());
    ChosenFolders noShared(folders.userDataFolder(), {});
    // Both members start with a text, so a failed call that cleared or half filled one of them
    // would be noticed.
    DataFolders out{"kept data", "kept shared"};

    EXPECT_FALSE(fetchShellFolder(DataFolderMode::User, noUser, out));
    EXPECT_FALSE(prepareDataFolder(DataFolderMode::User, folders.startDirectory(), noUser, out));
    EXPECT_FALSE(
        prepareDataFolder(DataFolderMode::Shared, folders.startDirectory(), noShared, out));
    EXPECT_EQ(out.dataFolder, "kept data");
    EXPECT_EQ(out.sharedFolder, "kept shared");
    // Any other mode asks for nothing and succeeds.
    EXPECT_TRUE(fetchShellFolder(static_cast<DataFolderMode>(7), noUser, out));
    EXPECT_FALSE(
        prepareDataFolder(static_cast<DataFolderMode>(7), folders.startDirectory(), folders, out));
}

TEST(DataFolder, UnexpectedFailureShowsTheMessageOnce) {
    TempFolders folders;
    ChosenFolders broken(folders.userDataFolder(), folders.sharedFolder(), /*throws=*/true);
    DataFolders out;
    int messages = 0;

    // The exception from userDataFolder() must not reach the caller: it turns into a false result
    // and one call of the message callback.
    EXPECT_FALSE(prepareDataFolder(DataFolderMode::User, folders.startDirectory(), broken, out,
                                   [&] { ++messages; }));
    EXPECT_EQ(messages, 1);
}

} // namespace
