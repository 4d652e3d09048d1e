// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SharedFolderFiles.h"

#include "records/FileReading.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray nativeName(const QString& path) {
    return QFile::encodeName(path);
}

// Opens `path` without following a link and without waiting on a pipe.
int openNoFollow(const QString& path, int access) {
    return ::open(nativeName(path).constData(),
                  access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

} // namespace

SharedFile::Open SharedFile::open(const QString& path, bool writable) {
    close();
    FileOpen status = FileOpen::Missing;
    const int fd =
        openRegularDescriptor(path, writable ? O_RDWR : O_RDONLY, FileLinks::Refuse, status);
    if (fd < 0) return status == FileOpen::Missing ? Open::Missing : Open::Unusable;
    fd_ = fd;
    return Open::Opened;
}

bool SharedFile::create(const QString& path) {
    close();
    // Created for this user alone, and opened to every user on the
    // descriptor, whatever the process's file-creation mask says.
    const int fd = ::open(nativeName(path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return false;
    if (::fchmod(fd, kSharedRecordMode) != 0) {
        ::close(fd);
        ::unlink(nativeName(path).constData());
        return false;
    }
    fd_ = fd;
    return true;
}

qint64 SharedFile::size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

std::optional<QByteArray> SharedFile::readAt(qint64 offset, qint64 count) const {
    if (fd_ < 0 || offset < 0 || count < 0) return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, static_cast<size_t>(count - done),
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        done += n;
    }
    return bytes;
}

bool SharedFile::writeAt(qint64 offset, QByteArrayView bytes) {
    if (fd_ < 0 || offset < 0) return false;
    qint64 done = 0;
    const qint64 count = bytes.size();
    while (done < count) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, static_cast<size_t>(count - done),
                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

bool SharedFile::replaceContents(QByteArrayView bytes) {
    return writeAt(0, bytes) && ::ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0 && sync();
}

bool SharedFile::sync() {
    return fd_ >= 0 && ::fsync(fd_) == 0;
}

void SharedFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<QByteArray> readSharedFile(const QString& path, qint64 size,
                                         SharedFile::Open* status) {
    SharedFile file;
    const SharedFile::Open opened = file.open(path, false);
    if (status) *status = opened;
    if (opened != SharedFile::Open::Opened || file.size() != size) return std::nullopt;
    auto bytes = file.readAt(0, size);
    // Grown meanwhile: not the file it was.
    if (bytes && file.size() != size) return std::nullopt;
    return bytes;
}

bool removeSharedEntry(const QString& path) {
    const QByteArray name = nativeName(path);
    if (::unlink(name.constData()) == 0) return true;
    if (errno == EISDIR || errno == EPERM) return ::rmdir(name.constData()) == 0;
    return false;
}

ExchangeLock& ExchangeLock::operator=(ExchangeLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void ExchangeLock::release() {
    // Closing the descriptor releases the lock; the lock file stays.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

namespace {

// What every user of the computer locks: the lock file when it is a file or
// folder every user may read (a lock needs nothing more), else the shared
// folder itself. -1 when neither can be opened, or, when `make` is false,
// when the lock file is not there.
int lockTarget(const QString& sharedFolder, bool make = true) {
    const QString path = QDir(sharedFolder).filePath(QString::fromLatin1(kLockFileName));
    int fd = openNoFollow(path, O_RDONLY);
    if (fd < 0 && errno == ENOENT && !make) return -1;
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(nativeName(path).constData(),
                    O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        // Every user opens it to lock it; nobody ever writes into it.
        if (fd >= 0) ::fchmod(fd, 0444);
        // Made by another game just now: opened as it stands.
        else if (errno == EEXIST)
            fd = openNoFollow(path, O_RDONLY);
    }
    if (fd >= 0) {
        struct stat st {};
        const bool everyoneLocks = ::fstat(fd, &st) == 0 &&
                                   (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) &&
                                   (st.st_mode & S_IROTH) != 0;
        if (everyoneLocks) return fd;
        ::close(fd);
    }
    // Something at the name that not every user can open: the folder.
    return ::open(nativeName(sharedFolder).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
}

} // namespace

std::optional<ExchangeLock> ExchangeLock::tryTake(const QString& sharedFolder) {
    const int fd = lockTarget(sharedFolder);
    if (fd < 0) return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return ExchangeLock(fd);
}

LockHolder ExchangeLock::holder(const QString& sharedFolder) {
    // Nobody can hold a lock on a lock file that is not there.
    const int fd = lockTarget(sharedFolder, false);
    if (fd < 0) return {errno == ENOENT ? LockHolder::Kind::Nobody : LockHolder::Kind::Unknown};
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    // The system's table of locks names each held lock by the device and
    // inode of its file: "1: FLOCK  ADVISORY  WRITE 4711 fe:00:1234 0 EOF".
    // Lines of processes that wait for a lock begin with "->".
    QFile locks(QStringLiteral("/proc/locks"));
    if (!known || !locks.open(QIODevice::ReadOnly)) return {LockHolder::Kind::Unknown};
    const QByteArray target = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') +
                              ':' +
                              QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') +
                              ':' + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "FLOCK" || fields[5] != target) continue;
        bool number = false;
        const qint64 process = fields[4].toLongLong(&number);
        if (number) return {LockHolder::Kind::Process, process};
    }
    return {LockHolder::Kind::Nobody};
}
