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

// The name of a file beside `target`: "<target>.<hex>.new".
QString besideName(const QString& target, quint32 tag) {
    return QStringLiteral("%1.%2%3").arg(target, QString::number(tag, 16), besideSuffix);
}

// `name` is the name of a file beside the target named `targetName`.
bool isBesideName(const QString& name, const QString& targetName) {
    if (!name.startsWith(targetName + QLatin1Char('.')) || !name.endsWith(besideSuffix))
        return false;
    const QString tag = name.mid(targetName.size() + 1,
                                 name.size() - targetName.size() - 1 - besideSuffix.size());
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

// A new file of its own beside a target, created exclusively (never through
// an existing name or link) and locked while this object lives, so that no
// clean-up takes it for an abandoned one. Unless it was given its place, it
// is removed when the object ends.
class BesideFile {
public:
    explicit BesideFile(QString target) : target_(std::move(target)) {}
    BesideFile(const BesideFile&) = delete;
    BesideFile& operator=(const BesideFile&) = delete;
    ~BesideFile() {
        file_.close();
        if (!name_.isEmpty() && !placed_) QFile::remove(name_);
#if defined(Q_OS_UNIX)
        if (fd_ >= 0) ::close(fd_);
#endif
    }

    bool create() {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString name = besideName(target_, QRandomGenerator::global()->generate());
#if defined(Q_OS_UNIX)
            const int fd = ::open(QFile::encodeName(name).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST) continue; // taken: try another name
                return false;
            }
            ::flock(fd, LOCK_EX);
            // A clean-up may have taken the name away before the lock held.
            if (!standsAt(fd, name)) {
                ::close(fd);
                continue;
            }
            if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
                ::unlink(QFile::encodeName(name).constData());
                ::close(fd);
                return false;
            }
            fd_ = fd;
            name_ = name;
            return true;
#else
            file_.setFileName(name);
            if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                name_ = name;
                return true;
            }
            if (QFileInfo::exists(name)) continue;
            return false;
#endif
        }
        return false;
    }

    QFile& file() { return file_; }
    const QString& name() const { return name_; }
    // Gives the new file its rights on its descriptor, before anything is
    // written into it.
    bool setPermissions(QFileDevice::Permissions permissions) {
#if defined(Q_OS_UNIX)
        return ::fchmod(fd_, modeOf(permissions)) == 0;
#else
        return QFile::setPermissions(name_, permissions);
#endif
    }
    // Its name has been taken over by the target: nothing to remove.
    void placed() { placed_ = true; }

private:
    QString target_;
    QString name_;
    QFile file_;
    bool placed_ = false;
#if defined(Q_OS_UNIX)
    int fd_ = -1; // holds the lock until the object ends
#endif
};

// What stands at a path, links followed.
enum class Standing { Missing, Regular, Device, Folder, Other };

Standing standingAt(const QString& path) {
#if defined(Q_OS_UNIX)
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return Standing::Missing;
    if (S_ISREG(st.st_mode)) return Standing::Regular;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return Standing::Device;
    if (S_ISDIR(st.st_mode)) return Standing::Folder;
    return Standing::Other;
#else
    const QFileInfo info(path);
    if (!info.exists()) return Standing::Missing;
    if (info.isFile()) return Standing::Regular;
    if (info.isDir()) return Standing::Folder;
    return Standing::Device;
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

} // namespace

FileUpdate::FileUpdate(const QString& path, FileFault fault)
    : file_(path), fault_(std::move(fault)) {}

bool FileUpdate::open() {
    if (refused(FileStep::Open)) return false;
    return file_.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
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
    if (refused(FileStep::Seek)) return false;
    // A device has no places to seek to; it is only ever written from its
    // start.
    if (file_.isSequential() ? offset != 0 : !file_.seek(offset)) return false;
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

    // A pipe or a socket is no data file and holds nothing to keep: the new
    // file takes its place as if the name were free.
    const Standing standing = standingAt(target);
    const bool exists = standing == Standing::Regular || standing == Standing::Device ||
                        standing == Standing::Folder;
    FileUpdate existing(target, fault);
    if (exists) {
        // Opening it for writing first keeps a read-only file as it is: the
        // rename would replace it all the same.
        if (!existing.open()) return FileWrite::ReadOnly;
        if (standing != Standing::Regular) return overwrite(existing, contents);
    }
    const auto permissions = permissionBitsOf(target);

    if (fault && fault(FileStep::Open)) return FileWrite::Failed;
    BesideFile fresh(target);
    if (!fresh.create()) {
        if (exists) return overwrite(existing, contents);
        return FileWrite::NotCreated;
    }
    if (exists) QFile::setPermissions(fresh.name(), permissions);

    QFile& file = fresh.file();
    const auto refused = [&fault](FileStep step) { return fault && fault(step); };
    if (refused(FileStep::Write) || file.write(contents) != contents.size()) return FileWrite::Failed;
    if (refused(FileStep::Flush) || !file.flush()) return FileWrite::Failed;
    if (refused(FileStep::Sync) || !syncToDisk(file)) return FileWrite::Failed;
    if (refused(FileStep::Close)) return FileWrite::Failed;
    file.close();
    if (file.error() != QFileDevice::NoError) return FileWrite::Failed;

    std::error_code error;
    if (!refused(FileStep::Rename))
        std::filesystem::rename(nativePath(fresh.name()), nativePath(target), error);
    else
        error = std::make_error_code(std::errc::operation_not_permitted);
    if (error) {
        // The rename was refused (a shared folder where the file belongs to
        // another user): the earlier file is still whole, and the new
        // contents, which the disk had room for just now, go over it in
        // place. The file beside it goes when `fresh` ends.
        if (exists) return overwrite(existing, contents);
        return FileWrite::Failed;
    }
    fresh.placed();
    return FileWrite::Written;
}

void removeAbandonedWrites(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.dir();
    const QString targetName = info.fileName();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isBesideName(name, targetName)) continue;
        const QString path = folder.filePath(name);
#if defined(Q_OS_UNIX)
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // The lock is free only when no writer holds the file: its writer
        // has ended without renaming it.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            standsAt(fd, path))
            ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
#else
        QFile::remove(path);
#endif
    }
}

bool createWholeFile(const QString& path, const QByteArray& contents,
                     std::optional<QFileDevice::Permissions> permissions) {
    const QFileInfo named(path);
    if (named.exists() || named.isSymLink()) return false;
    removeAbandonedWrites(path);
    BesideFile fresh(path);
    if (!fresh.create() || (permissions && !fresh.setPermissions(*permissions))) return false;
    QFile& file = fresh.file();
    if (file.write(contents) != contents.size() || !file.flush() || !syncToDisk(file)) return false;
    file.close();
    if (file.error() != QFileDevice::NoError) return false;
#if defined(Q_OS_UNIX)
    // A second name for the whole file; the name taken already refuses it.
    const QByteArray from = QFile::encodeName(fresh.name());
    const QByteArray to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) == 0) return true; // `fresh` drops its own name
    if (errno == EEXIST) return false;
    // A file system without second names: renamed, unless the name was taken
    // in the meantime.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) return false;
    if (::rename(from.constData(), to.constData()) != 0) return false;
    fresh.placed();
    return true;
#else
    if (!QFile::rename(fresh.name(), path)) return false;
    fresh.placed();
    return true;
#endif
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

// `count` bytes from the start of the open file; nothing on a short read.
std::optional<QByteArray> readFromStart(int fd, qsizetype count) {
    QByteArray bytes(count, '\0');
    qsizetype done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, bytes.data() + done, static_cast<size_t>(count - done),
                                  static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        done += n;
    }
    return bytes;
}

#endif

} // namespace

FileWrite appendToFile(const QString& path, QByteArrayView header, QByteArrayView bytes,
                       const FileFault& fault) {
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
    const qint64 earlier = st.st_size;
    const qsizetype headerSize = header.size();
    std::optional<QByteArray> start;
    if (refused(FileStep::Read) ||
        !(start = readFromStart(fd, static_cast<qsizetype>(std::min<qint64>(earlier, headerSize))))) {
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
    const std::optional<QByteArray> start = readFromStart(fd, count);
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
