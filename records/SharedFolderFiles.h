// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the folder that all users of the computer share. Every user
// may create, change and (in a folder without the sticky bit) replace what
// stands there, so nothing in it is trusted: a file is opened without
// following a link, anything but a regular file is refused, opening never
// waits (a named pipe stays unread), and every read and write goes through
// the descriptor so opened, never through the name again. A file made here
// is given the rights of the shared records (read and write for every user)
// on its descriptor before anything is written into it.
//
// The exchange lock is an advisory lock on the lock file "Dorvanta.tmp",
// which the system releases when the process holding it ends in any way: a
// game that crashed during an exchange blocks nobody, and the lock file
// itself is never removed, so that two games can never lock two different
// files of that name. When the name holds something this user cannot open,
// or a file not every user may read, the lock is taken on the shared
// folder itself, which nobody can replace: every user then finds the same
// thing to lock.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The rights of the shared records: every user reads and writes them.
inline constexpr unsigned kSharedRecordMode = 0666;
// The rights of the shared folder: every user creates files there, and only a
// file's owner removes or renames it (the sticky bit).
inline constexpr unsigned kSharedFolderMode = 01777;

// One file of the shared folder, opened for one operation.
class SharedFile {
public:
    enum class Open {
        Opened,
        Missing,  // nothing stands at the name
        Unusable, // a link, a folder, a pipe, a device, or a file this user
                  // may not open so
    };

    SharedFile() = default;
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;
    ~SharedFile() { close(); }

    // Opens the regular file at `path` for reading, or for reading and
    // writing.
    Open open(const QString& path, bool writable);
    // Makes a new regular file at `path` (nothing may stand there), open for
    // reading and writing, with the rights of the shared records.
    bool create(const QString& path);

    bool isOpen() const { return fd_ >= 0; }
    // The size of the open file; -1 when it cannot be told.
    qint64 size() const;
    // `count` bytes from `offset`, or nothing when they cannot all be read.
    std::optional<QByteArray> readAt(qint64 offset, qint64 count) const;
    // All of `bytes` at `offset`; false on a short or failed write.
    bool writeAt(qint64 offset, QByteArrayView bytes);
    // The whole contents: `bytes` from the start, the rest cut off, and
    // pushed to the disk.
    bool replaceContents(QByteArrayView bytes);
    // Pushes what was written to the disk.
    bool sync();
    void close();

private:
    int fd_ = -1;
};

// Reads the whole regular file at `path` of exactly `size` bytes, opened as
// SharedFile opens it; nothing when it is missing, unusable or of another
// size. `status` tells which.
std::optional<QByteArray> readSharedFile(const QString& path, qint64 size,
                                         SharedFile::Open* status = nullptr);

// Removes what stands at `path` in the shared folder, not following a link:
// a file or an empty folder. False when it stays (another user's, in a
// folder with the sticky bit).
bool removeSharedEntry(const QString& path);

// Who holds the exchange lock of a shared folder, as far as the system tells.
struct LockHolder {
    enum class Kind {
        Unknown, // the system does not tell
        Nobody,  // the lock is free
        Process, // the process `process` holds it
    };
    Kind kind = Kind::Unknown;
    qint64 process = 0;
    friend bool operator==(const LockHolder&, const LockHolder&) = default;
};

// The exchange lock of the shared folder (above). Held while the object
// lives.
class ExchangeLock {
public:
    ExchangeLock() = default;
    ExchangeLock(const ExchangeLock&) = delete;
    ExchangeLock& operator=(const ExchangeLock&) = delete;
    ExchangeLock(ExchangeLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ExchangeLock& operator=(ExchangeLock&& other) noexcept;
    ~ExchangeLock() { release(); }

    // One try without waiting: nothing when another process holds the lock
    // (or nothing in the shared folder can be locked).
    static std::optional<ExchangeLock> tryTake(const QString& sharedFolder);
    // Who holds it now (on Linux the system's table of locks tells the
    // process; elsewhere it is Unknown). Makes no lock file.
    static LockHolder holder(const QString& sharedFolder);

    void release();

private:
    explicit ExchangeLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

inline constexpr char kLockFileName[] = "Dorvanta.tmp";
