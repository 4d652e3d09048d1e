// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FileWriting.h"

#include "records/FileReading.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path nativePath(const QString& path) {
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Pushes what the system holds of the file to the disk, so that a rename
// after it never puts an empty file in place of the earlier one.
bool syncToDisk(QFile& file) {
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

#if defined(Q_OS_UNIX)
// The open file `fd` is the one that stands at `path` now (no link followed).
bool standsAt(int fd, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 &&
           ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
#endif

constexpr QLatin1StringView besideSuffix(".new");

// The name of a file beside `target`: "<target>.<8 hex digits>.new".
QString besideName(const QString& target, quint32 tag) {
    // Joined, not formatted: the target's name may hold a "%".
    return target + QLatin1Char('.') + QStringLiteral("%1").arg(tag, 8, 16, QLatin1Char('0')) +
           besideSuffix;
}

// `name` is the name of a file beside some target: "<name>.<hex>.new" with
// one to eight hex digits (earlier writers left out leading zeros), and,
// when `targetName` is given, beside that one.
bool isBesideName(const QString& name, const QString& targetName = {}) {
    if (!name.endsWith(besideSuffix)) return false;
    const QString stem = name.chopped(besideSuffix.size());
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) return false;
    if (!targetName.isEmpty() && stem.first(dot) != targetName) return false;
    const QString tag = stem.mid(dot + 1);
    if (tag.isEmpty() || tag.size() > 8) return false;
    for (QChar c : tag)
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f'))) return false;
    return true;
}

#if defined(Q_OS_UNIX)
// The permission bits of Qt's flags of owner, group and others.
mode_t modeOf(QFileDevice::Permissions permissions) {
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},  {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [flag, bit] : bits)
        if (permissions.testFlag(flag)) mode |= bit;
    return mode;
}
#endif

// How giving a new file a name came out.
enum class Naming { Named, Taken, Failed };

// A new file of a writer's own in the folder of its target (see the header):
// unnamed where the file system allows, else created exclusively under a
// name beside the target, never through an existing name or link. It is
// locked from its creation on while this object lives, so that no clean-up
// takes it, once it has a name, for an abandoned one. A name beside the
// target that was not renamed into place is removed when the object ends.
class NewFile {
public:
    explicit NewFile(QString target) : target_(std::move(target)) {}
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        file_.close();
        if (!beside_.isEmpty() && !renamed_) QFile::remove(beside_);
#if defined(Q_OS_UNIX)
        if (fd_ >= 0) ::close(fd_);
#endif
    }

    // False when no file can be made in the folder; `refusedAccess` then
    // tells whether the folder refused this user.
    bool create() {
#if defined(Q_OS_UNIX)
        const QByteArray folder = QFile::encodeName(QFileInfo(target_).path());
        const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) return take(fd);
        // A file system or a system without unnamed files.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return refused(errno);
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = freshBesideName();
            const int named = ::open(QFile::encodeName(name).constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (named < 0) {
                if (errno == EEXIST) continue; // taken: try another name
                return refused(errno);
            }
            ::flock(named, LOCK_EX);
            // A clean-up may have taken the name away before the lock held.
            if (!standsAt(named, name)) {
                ::close(named);
                continue;
            }
            beside_ = name;
            return take(named);
        }
        return false;
#else
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = freshBesideName();
            file_.setFileName(name);
            if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                beside_ = name;
                return true;
            }
            if (QFileInfo::exists(name)) continue;
            return false;
        }
        return false;
#endif
    }

    bool refusedAccess() const { return refusedAccess_; }
    QFile& file() { return file_; }

    // Gives the new file its rights on its descriptor, before anything is
    // written into it.
    bool setPermissions(QFileDevice::Permissions permissions) {
#if defined(Q_OS_UNIX)
        return ::fchmod(fd_, modeOf(permissions)) == 0;
#else
        return QFile::setPermissions(beside_, permissions);
#endif
    }

    // Gives the whole file the target's name, which must be free: Taken
    // when something stands there.
    Naming nameAsTarget() {
#if defined(Q_OS_UNIX)
        const QByteArray to = QFile::encodeName(target_);
        if (beside_.isEmpty()) {
            if (linkTo(to)) return Naming::Named;
            return errno == EEXIST ? Naming::Taken : Naming::Failed;
        }
        // A second name for the file beside the target, whose own name
        // goes when this object ends; the name taken already refuses it.
        const QByteArray from = QFile::encodeName(beside_);
        if (::link(from.constData(), to.constData()) == 0) return Naming::Named;
        if (errno == EEXIST) return Naming::Taken;
        // A file system without second names: renamed, unless the name was
        // taken in the meantime.
        struct stat st {};
        if (::lstat(to.constData(), &st) == 0) return Naming::Taken;
        if (::rename(from.constData(), to.constData()) != 0) return Naming::Failed;
        renamed_ = true;
        return Naming::Named;
#else
        if (QFileInfo::exists(target_) || QFileInfo(target_).isSymLink()) return Naming::Taken;
        if (!QFile::rename(beside_, target_)) return Naming::Failed;
        renamed_ = true;
        return Naming::Named;
#endif
    }

    // Gives the whole file a name beside the target, for the rename over
    // it; an unnamed file is linked to a fresh one. False when that fails.
    bool nameBeside() {
        if (!beside_.isEmpty()) return true;
#if defined(Q_OS_UNIX)
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = freshBesideName();
            if (linkTo(QFile::encodeName(name))) {
                beside_ = name;
                return true;
            }
            if (errno != EEXIST) return false;
        }
#endif
        return false;
    }

    // Renames the file beside the target over the target; false with the
    // system's error in `error`.
    bool renameOverTarget(std::error_code& error) {
        std::filesystem::rename(nativePath(beside_), nativePath(target_), error);
        if (error) return false;
        renamed_ = true;
        return true;
    }

private:
    QString freshBesideName() const {
        return besideName(target_, QRandomGenerator::global()->generate());
    }

#if defined(Q_OS_UNIX)
    bool take(int fd) {
        if (beside_.isEmpty()) ::flock(fd, LOCK_EX);
        if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            if (!beside_.isEmpty()) ::unlink(QFile::encodeName(beside_).constData());
            beside_.clear();
            ::close(fd);
            return false;
        }
        fd_ = fd;
        return true;
    }

    bool refused(int error) {
        refusedAccess_ = error == EACCES || error == EPERM;
        return false;
    }

    // Gives the unnamed file the name `to`; false with errno EEXIST when
    // something stands there. The link goes through the file's entry in
    // /proc, which any user may link; without /proc, through the
    // descriptor itself, which needs more rights.
    bool linkTo(const QByteArray& to) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != ENOENT) return false;
        return ::linkat(fd_, "", AT_FDCWD, to.constData(), AT_EMPTY_PATH) == 0;
    }
#endif

    QString target_;
    QString beside_; // the file's name beside the target, if it has one
    QFile file_;
    bool renamed_ = false;
    bool refusedAccess_ = false;
#if defined(Q_OS_UNIX)
    int fd_ = -1; // holds the lock until the object ends
#endif
};

// What stands at a path, links followed.
enum class Standing { Missing, Regular, NotAFile };

Standing standingAt(const QString& path) {
#if defined(Q_OS_UNIX)
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return Standing::Missing;
    return S_ISREG(st.st_mode) ? Standing::Regular : Standing::NotAFile;
#else
    const QFileInfo info(path);
    if (!info.exists()) return Standing::Missing;
    return info.isFile() ? Standing::Regular : Standing::NotAFile;
#endif
}

// The permission bits of owner, group and others of a file. Qt's flags of
// the current user say what this user may do (root may write anything),
// which is no bit of the file, and setting them would set the owner's.
QFileDevice::Permissions permissionBitsOf(const QString& path) {
    const auto userFlags = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    return QFileInfo(path).permissions() & ~userFlags;
}

// The whole contents written over the open existing file from its start.
FileWrite overwrite(FileUpdate& existing, const QByteArray& contents) {
    if (!existing.writeAt(0, contents)) return FileWrite::Failed;
    if (existing.size() > contents.size() && !existing.resize(contents.size()))
        return FileWrite::Failed;
    return existing.finish() ? FileWrite::Written : FileWrite::Failed;
}

// Writes all of `contents` into the new file and pushes it to the disk.
bool fill(NewFile& fresh, const QByteArray& contents, const FileFault& fault) {
    const auto refused = [&fault](FileStep step) { return fault && fault(step); };
    QFile& file = fresh.file();
    if (refused(FileStep::Write) || file.write(contents) != contents.size()) return false;
    if (refused(FileStep::Flush) || !file.flush()) return false;
    if (refused(FileStep::Sync) || !syncToDisk(file)) return false;
    if (refused(FileStep::Close)) return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

FileUpdate::FileUpdate(const QString& path, FileFault fault)
    : file_(path), fault_(std::move(fault)) {}

bool FileUpdate::open() {
    refusal_ = FileWrite::ReadOnly;
    if (refused(FileStep::Open)) return false;
    // What is no plain file is never opened for writing: opening a device
    // may do something of its own, and a pipe would wait for a reader.
    switch (standingAt(file_.fileName())) {
    case Standing::Missing:
        refusal_ = FileWrite::NotCreated;
        return false;
    case Standing::NotAFile:
        refusal_ = FileWrite::NotAFile;
        return false;
    case Standing::Regular:
        break;
    }
#if defined(Q_OS_UNIX)
    FileOpen status = FileOpen::Missing;
    const int fd = openRegularDescriptor(file_.fileName(), O_RDWR, FileLinks::Follow, status);
    if (fd < 0) {
        // Something else may have come to stand there meanwhile.
        if (status == FileOpen::NotRegular) refusal_ = FileWrite::NotAFile;
        if (status == FileOpen::Missing) refusal_ = FileWrite::NotCreated;
        return false;
    }
    if (file_.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
#else
    return file_.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
#endif
}

bool FileUpdate::isRegular() const {
#if defined(Q_OS_UNIX)
    struct stat st {};
    return file_.isOpen() && ::fstat(file_.handle(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return file_.isOpen() && !file_.isSequential();
#endif
}

std::optional<QByteArray> FileUpdate::readAt(qint64 offset, qsizetype count) {
    if (refused(FileStep::Seek) || !file_.seek(offset)) return std::nullopt;
    if (refused(FileStep::Read)) return std::nullopt;
    QByteArray bytes = file_.read(count);
    if (bytes.size() != count) return std::nullopt;
    return bytes;
}

bool FileUpdate::writeAt(qint64 offset, QByteArrayView bytes) {
    if (refused(FileStep::Seek) || !file_.seek(offset)) return false;
    if (refused(FileStep::Write)) return false;
    return file_.write(bytes.data(), bytes.size()) == bytes.size();
}

bool FileUpdate::resize(qint64 size) {
    return !refused(FileStep::Resize) && file_.resize(size);
}

bool FileUpdate::finish() {
    if (refused(FileStep::Flush) || !file_.flush()) return false;
    if (refused(FileStep::Sync) || !syncToDisk(file_)) return false;
    if (refused(FileStep::Close)) return false;
    file_.close();
    return file_.error() == QFileDevice::NoError;
}

FileWrite replaceFile(const QString& path, const QByteArray& contents, const FileFault& fault) {
    // A link is followed to the file it names, so that the link stays.
    QString target = path;
    const QFileInfo named(path);
    if (named.isSymLink() && named.exists()) target = named.canonicalFilePath();
    removeAbandonedWrites(target);

    Standing standing = standingAt(target);
    if (standing == Standing::NotAFile) return FileWrite::NotAFile;
    FileUpdate existing(target, fault);
    // Opening it for writing first keeps a read-only file as it is: the
    // rename would replace it all the same.
    if (standing == Standing::Regular && !existing.open()) return existing.refusal();
    const auto permissions = permissionBitsOf(target);

    if (fault && fault(FileStep::Open)) return FileWrite::Failed;
    NewFile fresh(target);
    if (!fresh.create()) {
        // A folder this user may not write in, with a file this user may
        // write: the new contents go over it in place. A folder that could
        // not take a new file for any other reason (a full disk) could not
        // take them in place either.
        if (standing == Standing::Regular)
            return fresh.refusedAccess() ? overwrite(existing, contents) : FileWrite::Failed;
        return FileWrite::NotCreated;
    }
    if (standing == Standing::Regular) fresh.setPermissions(permissions);
    if (!fill(fresh, contents, fault)) return FileWrite::Failed;

    const bool refuseName = fault && fault(FileStep::Rename);
    if (standing == Standing::Missing) {
        if (refuseName) return FileWrite::Failed;
        switch (fresh.nameAsTarget()) {
        case Naming::Named:
            return FileWrite::Written;
        case Naming::Failed:
            return FileWrite::Failed;
        case Naming::Taken:
            // A link that leads nowhere stands there and is replaced; so is
            // a file made there meanwhile. Anything else stays.
            standing = standingAt(target);
            if (standing == Standing::NotAFile) return FileWrite::NotAFile;
            break;
        }
    }
    if (!fresh.nameBeside()) return FileWrite::Failed;
    std::error_code error;
    if (refuseName) error = std::make_error_code(std::errc::operation_not_permitted);
    if (!refuseName && fresh.renameOverTarget(error)) return FileWrite::Written;
    // The rename was refused (a shared folder where the file belongs to
    // another user): the earlier file is still whole, and the new contents,
    // which the disk had room for just now, go over it in place. The file
    // beside it goes when `fresh` ends.
    const bool refusedHere = error == std::errc::operation_not_permitted ||
                             error == std::errc::permission_denied;
    if (refusedHere && existing.isRegular()) return overwrite(existing, contents);
    return FileWrite::Failed;
}

namespace {

// Removes the file at `path` when it is a regular file beside some target
// that no writer holds any longer.
void removeWhenAbandoned(const QString& path) {
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // The lock is free only when no writer holds the file: its writer has
    // ended without renaming it.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        standsAt(fd, path))
        ::unlink(QFile::encodeName(path).constData());
    ::close(fd);
#else
    QFile::remove(path);
#endif
}

void removeAbandoned(const QDir& folder, const QString& targetName) {
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (isBesideName(name, targetName)) removeWhenAbandoned(folder.filePath(name));
}

} // namespace

void removeAbandonedWrites(const QString& target) {
    const QFileInfo info(target);
    removeAbandoned(info.dir(), info.fileName());
}

void removeAbandonedWritesIn(const QString& folder) {
    if (QFileInfo(folder).isDir()) removeAbandoned(QDir(folder), QString());
}

bool createWholeFile(const QString& path, const QByteArray& contents,
                     std::optional<QFileDevice::Permissions> permissions) {
    const QFileInfo named(path);
    if (named.exists() || named.isSymLink()) return false;
    removeAbandonedWrites(path);
    NewFile fresh(path);
    if (!fresh.create() || (permissions && !fresh.setPermissions(*permissions))) return false;
    if (!fill(fresh, contents, {})) return false;
    return fresh.nameAsTarget() == Naming::Named;
}

bool copyWithoutReplacing(const QString& source, const QString& target, qint64 limit,
                          std::optional<QFileDevice::Permissions> permissions) {
    const FileContents read = readRegularFile(source, limit);
    if (read.status != FileOpen::Opened || read.larger) return false;
    return createWholeFile(target, read.bytes, permissions.value_or(permissionBitsOf(source)));
}

namespace {

#if defined(Q_OS_UNIX)
// The lock all appenders of one file take, released when its descriptor is
// closed; a process killed while it holds it lets go of it with its death.
bool lockForAppending(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

// The plain file at `path`, opened with `flags` (O_NOFOLLOW, O_NONBLOCK and
// O_CLOEXEC added) and locked for appending, once it is the file standing at
// that name; a file swapped for another while the lock was awaited is let go
// and the new one opened. -1 with `error` set (errno) otherwise; ENOTSUP
// stands for a file that is not a plain one.
int openLockedPlainFile(const QString& path, int flags, int& error) {
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int fd =
            ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0) {
            error = errno;
            return -1;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            error = ENOTSUP;
            return -1;
        }
        if (!lockForAppending(fd)) {
            error = errno;
            ::close(fd);
            return -1;
        }
        // A plain file reads and writes without waiting.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (standsAt(fd, path)) return fd;
        ::close(fd); // rewritten meanwhile: the file at the name now is the one
    }
    error = EAGAIN;
    return -1;
}

// `count` bytes of the open file from `offset`; nothing on a short read.
std::optional<QByteArray> readAt(int fd, qint64 offset, qsizetype count) {
    QByteArray bytes(count, '\0');
    qsizetype done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, bytes.data() + done, static_cast<size_t>(count - done),
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        done += n;
    }
    return bytes;
}

#endif

} // namespace

FileWrite appendToFile(const QString& path, QByteArrayView header, QByteArrayView bytes,
                       const FileFault& fault, const TornEnd& torn) {
    const auto refused = [&fault](FileStep step) { return fault && fault(step); };
    if (refused(FileStep::Open)) return FileWrite::Failed;
    QByteArray whole;
    whole.reserve(header.size() + bytes.size());
    whole.append(header.data(), header.size());
    whole.append(bytes.data(), bytes.size());
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    const auto nothingAt = [&name] {
        struct stat st {};
        return ::lstat(name.constData(), &st) != 0 && errno == ENOENT;
    };
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        if (nothingAt()) {
            if (refused(FileStep::Write)) return FileWrite::Failed;
            if (createWholeFile(path, whole)) return FileWrite::Written;
            // Still nothing there: no file can be made. Otherwise another
            // appender has just made it, and this one appends to it.
            if (nothingAt() || attempt > 0) return FileWrite::NotCreated;
        }
        int error = 0;
        fd = openLockedPlainFile(path, O_RDWR | O_APPEND, error);
        if (fd >= 0) break;
        if (error == ENOENT && attempt == 0) continue; // removed meanwhile: made anew
        // A plain file that refuses writing is read-only; a name that holds
        // no plain file, or where none can be made, has no file to append to.
        if (error == EACCES || error == EPERM || error == EROFS) {
            struct stat st {};
            const bool plain = ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
            return plain ? FileWrite::ReadOnly : FileWrite::NotCreated;
        }
        const bool noFile = error == ENOTSUP || error == ELOOP || error == EISDIR ||
                            error == ENOENT || error == ENOTDIR || error == ENXIO;
        return noFile ? FileWrite::NotCreated : FileWrite::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return FileWrite::Failed;
    }
    qint64 earlier = st.st_size;
    const qsizetype headerSize = header.size();
    std::optional<QByteArray> start;
    if (refused(FileStep::Read) ||
        !(start = readAt(fd, 0, static_cast<qsizetype>(std::min<qint64>(earlier, headerSize))))) {
        ::close(fd);
        return FileWrite::Failed;
    }
    if (earlier < headerSize) {
        // Nothing but the beginning of the header, which no appender leaves:
        // the file is made again whole, while the lock keeps other appenders
        // away.
        const FileWrite written = header.startsWith(QByteArrayView(*start))
                                      ? replaceFile(path, whole, fault)
                                      : FileWrite::NotCreated;
        ::close(fd);
        return written;
    }
    if (QByteArrayView(*start) != header) {
        ::close(fd);
        return FileWrite::NotCreated;
    }
    // The rest of a write cut short by a killed appender goes first, while
    // the lock keeps every other appender away.
    if (torn.window > 0 && torn.length && earlier > headerSize) {
        const qsizetype count =
            static_cast<qsizetype>(std::min<qint64>(earlier - headerSize, torn.window));
        const std::optional<QByteArray> last = readAt(fd, earlier - count, count);
        const qsizetype rest = last ? std::clamp<qsizetype>(torn.length(*last), 0, count) : 0;
        if (rest > 0) {
            if (refused(FileStep::Write) || ::ftruncate(fd, static_cast<off_t>(earlier - rest)) != 0) {
                ::close(fd);
                return FileWrite::Failed;
            }
            earlier -= rest;
        }
    }
    // Whatever part of the bytes a failed write or sync leaves goes again.
    const auto takeBack = [fd, earlier] {
        if (::ftruncate(fd, static_cast<off_t>(earlier)) == 0) ::fsync(fd);
    };
    if (refused(FileStep::Write)) {
        ::close(fd);
        return FileWrite::Failed;
    }
    ssize_t written = -1;
    do {
        written = ::write(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    } while (written < 0 && errno == EINTR);
    if (written != bytes.size()) {
        if (written > 0) takeBack();
        ::close(fd);
        return FileWrite::Failed;
    }
    if (refused(FileStep::Sync) || ::fsync(fd) != 0) {
        takeBack();
        ::close(fd);
        return FileWrite::Failed;
    }
    if (refused(FileStep::Close)) {
        ::close(fd);
        return FileWrite::Failed;
    }
    return ::close(fd) == 0 ? FileWrite::Written : FileWrite::Failed;
#else
    (void)torn;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        if (refused(FileStep::Write)) return FileWrite::Failed;
        return createWholeFile(path, whole) ? FileWrite::Written : FileWrite::NotCreated;
    }
    if (info.isSymLink() || !info.isFile()) return FileWrite::NotCreated;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return FileWrite::ReadOnly;
    const qint64 earlier = file.size();
    if (!file.seek(0)) return FileWrite::Failed;
    const QByteArray start = file.read(std::min<qint64>(earlier, header.size()));
    if (earlier < header.size()) {
        file.close();
        return header.startsWith(QByteArrayView(start)) ? replaceFile(path, whole, fault)
                                                        : FileWrite::NotCreated;
    }
    if (QByteArrayView(start) != header) return FileWrite::NotCreated;
    if (refused(FileStep::Write) || file.write(bytes.data(), bytes.size()) != bytes.size())
        return FileWrite::Failed;
    if (refused(FileStep::Flush) || !file.flush()) return FileWrite::Failed;
    if (refused(FileStep::Close)) return FileWrite::Failed;
    file.close();
    return file.error() == QFileDevice::NoError ? FileWrite::Written : FileWrite::Failed;
#endif
}

FileWrite rewriteAppendedFile(const QString& path, qint64 limit, const AppendedRewrite& rewrite,
                              const FileFault& fault) {
#if defined(Q_OS_UNIX)
    int error = 0;
    const int fd = openLockedPlainFile(path, O_RDONLY, error);
    if (fd < 0) {
        if (error == ENOENT) return FileWrite::Written; // nothing to rewrite
        return error == EACCES ? FileWrite::ReadOnly : FileWrite::NotCreated;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (fault && fault(FileStep::Read))) {
        ::close(fd);
        return FileWrite::Failed;
    }
    const qsizetype count = static_cast<qsizetype>(std::min<qint64>(st.st_size, limit));
    const std::optional<QByteArray> start = readAt(fd, 0, count);
    if (!start) {
        ::close(fd);
        return FileWrite::Failed;
    }
    const std::optional<QByteArray> fresh = rewrite(*start, st.st_size <= limit);
    // The lock is held until the new file has taken the name.
    const FileWrite written = fresh ? replaceFile(path, *fresh, fault) : FileWrite::Written;
    ::close(fd);
    return written;
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return FileWrite::Written;
    if (info.isSymLink() || !info.isFile()) return FileWrite::NotCreated;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileWrite::ReadOnly;
    const QByteArray start = file.read(limit);
    const bool whole = file.size() <= limit;
    file.close();
    const std::optional<QByteArray> fresh = rewrite(start, whole);
    return fresh ? replaceFile(path, *fresh, fault) : FileWrite::Written;
#endif
}
