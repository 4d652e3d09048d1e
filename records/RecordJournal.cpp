// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordJournal.h"

#include "records/ArchiveFile.h"
#include "records/FileReading.h"
#include "records/RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <cstdint>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

constexpr QByteArrayView journalMagic("DVJOURNL");
constexpr quint16 journalVersion = 1;
constexpr qsizetype headerBytes = 16;
constexpr qsizetype pieceHeaderBytes = 10;
constexpr qsizetype checksumBytes = 4;
// More than any change of the two files needs: both files whole, or every
// record of both in a piece of its own.
constexpr qint64 journalLimit = 2 * (recordFileBytes + archiveFileBytes) +
                                4 * standardGameCount * pieceHeaderBytes + headerBytes +
                                checksumBytes;

enum class FileTag : quint8 { Records = 1, Archive = 2 };
enum class How : quint8 { InPlace = 0, Whole = 1 };

qint64 fileSize(FileTag tag) {
    return tag == FileTag::Records ? recordFileBytes : archiveFileBytes;
}

// CRC-32 with the reflected polynomial 0xEDB88320, as zlib computes it.
constexpr std::array<quint32, 256> crcTable = [] {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

quint32 crc32Of(QByteArrayView bytes) {
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes) c = crcTable[(c ^ static_cast<quint8>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

template <typename T>
void put(QByteArray& out, T value) {
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

template <typename T>
T take(QByteArrayView in, qsizetype at) {
    return qFromLittleEndian<T>(in.data() + at);
}

void putPieces(QByteArray& out, FileTag tag, const std::optional<FileChange>& change) {
    if (!change) return;
    for (const FilePiece& piece : change->pieces) {
        put<quint8>(out, static_cast<quint8>(tag));
        put<quint8>(out, static_cast<quint8>(change->whole ? How::Whole : How::InPlace));
        put<quint32>(out, static_cast<quint32>(piece.offset));
        put<quint32>(out, static_cast<quint32>(piece.bytes.size()));
        out.append(piece.bytes);
    }
}

#if defined(Q_OS_UNIX)
// Pushes the folder's entries (a new or renamed file in it) to the disk.
bool syncFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
#endif

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

bool anyWhole(const PairChange& change) {
    return (change.records && change.records->whole) || (change.archive && change.archive->whole);
}

// How far a change of the two files went: the record file takes its part
// first, since a game never goes in without its record.
enum class Applied {
    Both,        // both files hold their part
    RecordsOnly, // the record file holds its part; the archive could not take its own
    None,        // the record file could not take its part, and the archive was not touched
};

// Makes the change in the two files. `recovering`: a file that is no longer
// the one its pieces were planned for (the player changed the folder by
// hand since) counts as done.
Applied applyPair(const JournalPaths& paths, const PairChange& change, const FileFault& fault,
                  bool recovering) {
    const auto apply = [&](const QString& path, qint64 size, const std::optional<FileChange>& c) {
        if (!c) return true;
        const FileWrite written = applyFileChange(path, size, *c, fault);
        return written == FileWrite::Written || (recovering && written == FileWrite::NotCreated);
    };
    if (!apply(paths.records, recordFileBytes, change.records)) return Applied::None;
    if (!apply(paths.archive, archiveFileBytes, change.archive)) return Applied::RecordsOnly;
    return Applied::Both;
}

Commit committed(Applied applied) {
    switch (applied) {
    case Applied::Both:
        return Commit::Done;
    case Applied::RecordsOnly:
        return Commit::RecordsOnly;
    case Applied::None:
        break;
    }
    return Commit::NotBegun;
}

// The journal written whole and pushed to the disk with the folder's entry
// for it. Answers whether it was; `refused` tells that the folder does not
// let the player make a file in it. A journal not written whole is removed.
bool writeJournal(const QString& path, const QByteArray& journal, const FileFault& fault,
                  bool& refused) {
    refused = false;
    const auto stopped = [&fault](FileStep step) { return fault && fault(step); };
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    if (stopped(FileStep::Open)) return false;
    // Never through a link or over anything that stands there: the recovery
    // before every change has removed any journal of an earlier one.
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        refused = errno == EACCES || errno == EPERM;
        return false;
    }
    bool whole = !stopped(FileStep::Write);
    for (qsizetype done = 0; whole && done < journal.size();) {
        const ssize_t n =
            ::write(fd, journal.constData() + done, static_cast<size_t>(journal.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            whole = false;
        else
            done += n;
    }
    whole = whole && !stopped(FileStep::Sync) && ::fsync(fd) == 0;
    whole = whole && !stopped(FileStep::Close);
    whole = ::close(fd) == 0 && whole;
    whole = whole && !stopped(FileStep::Sync) && syncFolder(folderOf(path));
    if (!whole) ::unlink(name.constData());
    return whole;
#else
    QFile file(path);
    if (stopped(FileStep::Open) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool whole = !stopped(FileStep::Write) && file.write(journal) == journal.size() &&
                       !stopped(FileStep::Flush) && file.flush();
    file.close();
    if (!whole) QFile::remove(path);
    return whole;
#endif
}

// The journal goes once the files hold its change; a file renamed into place
// is first made to stay on the disk.
void removeJournal(const JournalPaths& paths, const PairChange& change) {
#if defined(Q_OS_UNIX)
    if (anyWhole(change)) syncFolder(folderOf(paths.records));
    ::unlink(QFile::encodeName(paths.journal).constData());
#else
    Q_UNUSED(change);
    QFile::remove(paths.journal);
#endif
}

} // namespace

QByteArray encodeJournal(const PairChange& change) {
    QByteArray pieces;
    putPieces(pieces, FileTag::Records, change.records);
    putPieces(pieces, FileTag::Archive, change.archive);
    const qsizetype count = (change.records ? change.records->pieces.size() : 0) +
                            (change.archive ? change.archive->pieces.size() : 0);
    QByteArray out;
    out.reserve(headerBytes + pieces.size() + checksumBytes);
    out.append(journalMagic);
    put<quint16>(out, journalVersion);
    put<quint16>(out, static_cast<quint16>(count));
    put<quint32>(out, static_cast<quint32>(headerBytes + pieces.size() + checksumBytes));
    out.append(pieces);
    put<quint32>(out, crc32Of(out));
    return out;
}

std::optional<PairChange> decodeJournal(QByteArrayView journal) {
    const qsizetype size = journal.size();
    if (size < headerBytes + checksumBytes || size > journalLimit) return std::nullopt;
    if (journal.first(journalMagic.size()) != journalMagic) return std::nullopt;
    if (take<quint16>(journal, 8) != journalVersion) return std::nullopt;
    if (take<quint32>(journal, 12) != static_cast<quint32>(size)) return std::nullopt;
    const qsizetype end = size - checksumBytes;
    if (take<quint32>(journal, end) != crc32Of(journal.first(end))) return std::nullopt;

    PairChange change;
    qsizetype at = headerBytes;
    for (int n = take<quint16>(journal, 10); n > 0; --n) {
        if (end - at < pieceHeaderBytes) return std::nullopt;
        const quint8 file = take<quint8>(journal, at);
        const quint8 how = take<quint8>(journal, at + 1);
        const qint64 offset = take<quint32>(journal, at + 2);
        const qint64 length = take<quint32>(journal, at + 6);
        at += pieceHeaderBytes;
        if (file != static_cast<quint8>(FileTag::Records) &&
            file != static_cast<quint8>(FileTag::Archive))
            return std::nullopt;
        const FileTag tag = static_cast<FileTag>(file);
        const bool whole = how == static_cast<quint8>(How::Whole);
        if (!whole && how != static_cast<quint8>(How::InPlace)) return std::nullopt;
        if (length > end - at || length < 1 || offset + length > fileSize(tag)) return std::nullopt;
        if (whole && (offset != 0 || length != fileSize(tag))) return std::nullopt;

        std::optional<FileChange>& target =
            tag == FileTag::Records ? change.records : change.archive;
        // A whole file is the one piece of its file.
        if (target && (whole || target->whole)) return std::nullopt;
        if (!target) target = FileChange{whole, {}};
        target->pieces.append({offset, journal.sliced(at, length).toByteArray()});
        at += length;
    }
    if (at != end) return std::nullopt;
    return change;
}

Commit commitPairChange(const JournalPaths& paths, const PairChange& change,
                        const FileFault& fault) {
    const qsizetype pieces = (change.records ? change.records->pieces.size() : 0) +
                             (change.archive ? change.archive->pieces.size() : 0);
    if (pieces == 0) return Commit::Done;
    // One piece needs no journal: one write, or one whole file renamed into
    // place, leaves its earlier bytes or its new ones.
    if (pieces == 1) return committed(applyPair(paths, change, fault, false));

    bool refused = false;
    if (!writeJournal(paths.journal, encodeJournal(change), fault, refused))
        return refused ? committed(applyPair(paths, change, fault, false)) : Commit::NotBegun;
    const Applied applied = applyPair(paths, change, fault, false);
    // The record file could not take its part: the journal stays for the
    // next start to try again.
    if (applied == Applied::None) return Commit::Unfinished;
    removeJournal(paths, change);
    return committed(applied);
}

Recovery recoverPairChange(const JournalPaths& paths, const FileFault& fault) {
    const QFileInfo info(paths.journal);
    if (!info.exists() && !info.isSymLink()) return Recovery::None;
    const FileContents read = readRegularFile(paths.journal, journalLimit, FileLinks::Refuse);
    std::optional<PairChange> change;
    if (read.status == FileOpen::Opened && !read.larger) change = decodeJournal(read.bytes);
    if (!change) {
        // Torn, or something else under its name (a link is removed, not
        // where it leads).
#if defined(Q_OS_UNIX)
        ::unlink(QFile::encodeName(paths.journal).constData());
#else
        QFile::remove(paths.journal);
#endif
        return Recovery::Discarded;
    }
    if (applyPair(paths, *change, fault, true) == Applied::None) return Recovery::Unfinished;
    removeJournal(paths, *change);
    return Recovery::RolledForward;
}

RecordFolderLock::RecordFolderLock(const QString& folder) {
#if defined(Q_OS_UNIX)
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
#else
    Q_UNUSED(folder);
#endif
}

RecordFolderLock::~RecordFolderLock() {
#if defined(Q_OS_UNIX)
    if (fd_ >= 0) ::close(fd_);
#endif
}
