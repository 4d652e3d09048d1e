// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FileReading.h"

#include <QFileInfo>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if defined(Q_OS_UNIX)
// The file type is asked with fstat of the descriptor already held, not of the path, so a name
// swapped after the open changes nothing. The caller owns the returned descriptor.
int openRegularDescriptor(const QString& path, int access, FileLinks links, FileOpen& status) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    int flags = access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == FileLinks::Refuse) flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        // O_NOFOLLOW on a link gives ELOOP.
        status = errno == ENOENT  ? FileOpen::Missing
                 : errno == ELOOP ? FileOpen::NotRegular
                                  : FileOpen::Unreadable;
        return -1;
    }
    struct stat st {};
    // A folder opens without error under O_RDONLY and is turned away only here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        status = FileOpen::NotRegular;
        return -1;
    }
    // A regular file never blocks; reads behave as usual without the flag.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    status = FileOpen::Opened;
    return fd;
}
#endif

FileOpen openRegularFile(const QString& path, QFile& file, FileLinks links) {
    file.close();
#if defined(Q_OS_UNIX)
    FileOpen status = FileOpen::Missing;
    const int fd = openRegularDescriptor(path, O_RDONLY, links, status);
    if (fd < 0) return status;
    // Once this open succeeds, `file` closes the descriptor; until then it is still this
    // function's to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileOpen::Unreadable;
    }
    return FileOpen::Opened;
#else
    const QFileInfo info(path);
    // exists() follows links, so a link leading nowhere needs the isSymLink() test to end as
    // NotRegular below instead of Missing.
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
    // Room for what the file holds and one byte more, which tells a larger
    // file apart, not for the whole limit at once; a file that grew since
    // its size was taken is read on to the limit.
    const qint64 room = std::min(limit, std::max<qint64>(file.size(), 0)) + 1;
    QByteArray bytes = file.read(room);
    if (bytes.size() == room && room <= limit) bytes += file.read(limit + 1 - room);
    if (file.error() != QFileDevice::NoError) {
        read.status = FileOpen::Unreadable;
        return read;
    }
    read.larger = bytes.size() > limit;
    if (read.larger) bytes.truncate(limit);
    read.bytes = bytes;
    return read;
}
