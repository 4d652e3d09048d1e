// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/DataFolder.h"

#include "records/FileWriting.h"
#include "records/SharedFolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Files of the shared folder are open to every user of the computer, so
// that each of them can exchange records through it; its folders let every
// user make files, and only a file's owner remove or rename one
// (records/SharedFolderFiles.h).
constexpr QFileDevice::Permissions kSharedFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

// Gives the folder just made the rights of a shared folder, on the folder
// opened without following a link. The mode is set as a whole, whatever
// the process's file-creation mask took away.
void openSharedFolder(const QString& path) {
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    ::fchmod(fd, kSharedFolderMode);
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

bool isSharedMode(DataFolderMode mode) {
    return mode == DataFolderMode::Shared || mode == DataFolderMode::ReseedShared;
}

// Creates the folder unless it exists; its parent must exist. False when it
// still is not a folder afterwards.
bool ensureFolder(const QString& path, bool shared) {
    if (QFileInfo(path).isDir()) return true;
    if (!QDir().mkdir(path)) return false;
    if (shared) openSharedFolder(path);
    return true;
}

// No data file or saved game is larger; anything larger is not one.
constexpr qint64 kLargestSeededFile = 1 << 20;

// Copies source to target when the source exists and the target does not.
// A failed copy is passed over: the file is made when it is first written.
// Only a regular file is copied, read without blocking, and the target
// receives it whole or not at all.
void seedFile(const QString& source, const QString& target, bool shared) {
    if (!QFileInfo::exists(source) || QFileInfo::exists(target)) return;
    // A shared file is open to every user from its first byte on.
    if (shared) {
        copyWithoutReplacing(source, target, kLargestSeededFile, kSharedFilePermissions);
        return;
    }
    if (!copyWithoutReplacing(source, target, kLargestSeededFile)) return;
    // The copy keeps the source's permissions; an installed program folder
    // may hand out read-only files, which the game must be able to rewrite.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

bool prepare(DataFolderMode mode, const QString& sourceFolder, const sys::Folders& folders,
             DataFolders& out) {
    if (mode != DataFolderMode::Shared && mode != DataFolderMode::User && mode != DataFolderMode::ReseedShared)
        return false;
    if (!fetchShellFolder(mode, folders, out)) return false;
    const bool shared = isSharedMode(mode);

    QString folder;
    if (mode == DataFolderMode::ReseedShared) {
        // Only a shared folder set up before can be seeded again.
        if (out.sharedFolder.isEmpty() || !QFileInfo(out.sharedFolder).isDir()) return false;
        folder = out.sharedFolder;
    } else {
        const QString base = mode == DataFolderMode::User ? out.dataFolder : out.sharedFolder;
        // The user's application-data folder need not exist on a fresh
        // account; the folder of all users must, or nobody shares anything.
        if (mode == DataFolderMode::User && !QFileInfo(base).isDir() && !QDir().mkpath(base))
            return false;
        folder = QDir(base).filePath(kCompanyFolderName);
        if (!ensureFolder(folder, shared)) return false;
        folder = QDir(folder).filePath(kDataFolderName);
        if (!ensureFolder(folder, shared)) return false;
        if (shared && !QFileInfo(folder).isWritable()) return false;
    }

    // What writes killed between naming their new file and renaming it over
    // the earlier one left behind goes first.
    removeAbandonedWritesIn(folder);
    const QDir source(sourceFolder);
    const QDir target(folder);
    for (const char* name : kSeededDataFiles)
        seedFile(source.filePath(name), target.filePath(name), shared);

    if (mode == DataFolderMode::User)
        out.dataFolder = folder;
    else
        out.sharedFolder = folder;

    const QString games = target.filePath(kSavedGamesFolderName);
    if (!ensureFolder(games, shared)) return false;
    removeAbandonedWritesIn(games);
    const QDir sourceGames(source.filePath(kSavedGamesFolderName));
    const QDir targetGames(games);
    for (const char* name : kSampleGames)
        seedFile(sourceGames.filePath(name), targetGames.filePath(name), shared);
    return true;
}

} // namespace

bool fetchShellFolder(DataFolderMode mode, const sys::Folders& folders, DataFolders& out) {
    if (mode == DataFolderMode::Shared) {
        const QString path = folders.sharedFolder();
        if (path.isEmpty()) return false;
        out.sharedFolder = path;
    } else if (mode == DataFolderMode::User) {
        const QString path = folders.userDataFolder();
        if (path.isEmpty()) return false;
        out.dataFolder = path;
    }
    return true;
}

bool prepareDataFolder(DataFolderMode mode, const QString& sourceFolder, const sys::Folders& folders,
                       DataFolders& out, const std::function<void()>& showFailure) {
    try {
        return prepare(mode, sourceFolder, folders, out);
    } catch (...) {
        if (showFailure) showFailure();
        return false;
    }
}
