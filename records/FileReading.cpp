// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FileReading.h"

#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FileOpen openRegularFile(const QString& path, QFile& file, FileLinks links) {
    file.close();
#if defined(Q_OS_UNIX)
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == FileLinks::Refuse) flags |= O_NOFOLLOW;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags);
    if (fd < 0) {
        if (errno == ENOENT) return FileOpen::Missing;
        // O_NOFOLLOW on a link gives ELOOP.
        if (errno == ELOOP) return FileOpen::NotRegular;
        return FileOpen::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileOpen::NotRegular;
    }
    // A regular file never blocks; reads behave as usual without the flag.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileOpen::Unreadable;
    }
    return FileOpen::Opened;
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return FileOpen::Missing;
    if (!info.isFile() || (links == FileLinks::Refuse && info.isSymLink()))
        return FileOpen::NotRegular;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? FileOpen::Opened : FileOpen::Unreadable;
#endif
}

FileContents readRegularFile(const QString& path, qint64 limit, FileLinks links) {
    FileContents read;
    QFile file;
    read.status = openRegularFile(path, file, links);
    if (read.status != FileOpen::Opened) return read;
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        read.status = FileOpen::Unreadable;
        return read;
    }
    read.larger = bytes.size() > limit;
    if (read.larger) bytes.truncate(limit);
    read.bytes = bytes;
    return read;
}
