// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the game's files so that a write never lies and never loses what
// was there: every file operation is checked, and a change that did not
// reach the file whole is reported as not stored.
//
// Three kinds of change exist. One record is changed in place, in a single
// write of its bytes into the existing file, so that after an interruption
// the record holds either its earlier bytes or the new ones. A file
// rewritten as a whole is written into a new file of its own in the same
// folder, flushed to disk and only then given the file's name, so that a
// crash or a full disk leaves the earlier file whole.
//
// The new file has no name while it is written (O_TMPFILE): a writer killed
// then leaves nothing behind. When it is whole it is linked to the target's
// name if nothing stands there; over an existing file it is linked to a name
// beside the target, "<target>.<hex>.new", and renamed over it. Only a
// writer killed between those two steps leaves that name behind, locked by
// nobody; removeAbandonedWrites clears such files away, every whole-file
// writer calls it for its target first, and the start of the game calls
// removeAbandonedWritesIn for the folders the game writes. Where the file
// system has no unnamed files, the new file is made under the name beside
// the target from the start.
//
// A file that only grows (the player's history) is appended to in a single
// write at its end, which leaves every earlier byte as it was (appendToFile
// below).
//
// The rename is refused in a folder shared by several users where the file
// belongs to another one (a folder with the sticky bit), and a new file
// cannot be made in a folder the user cannot write to although the file
// itself is writable. Then, and only then, the new contents are written over
// the existing file in place, in one write from its start; a crash during
// that write may leave the file torn, which the readers' checks of size and
// fields reject. Any other failure (a full disk among them) leaves the
// earlier file as it was.
//
// A file that is a link is written where the link leads, and the link
// stays. Nothing that is not a plain file is ever written or replaced: a
// device, a named pipe, a socket or a folder standing at the name, or where
// its link leads, is refused (NotAFile) and stays what it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

// What became of a write.
enum class FileWrite {
    Written,    // the file holds the change
    ReadOnly,   // the existing file cannot be opened for writing; nothing was
                // written
    NotCreated, // there was no usable file and none could be created;
                // nothing was written
    Failed,     // an operation failed on the way (seek, read, write, flush,
                // close, rename): the change is not stored, and every record
                // of the file holds either its earlier bytes or the new ones
    NotAFile,   // what stands at the name, or where its link leads, is no
                // plain file (a device, a named pipe, a socket, a folder):
                // nothing was written, and it stays what it was
};

// The file operations of the writers. Rename is the step that gives a whole
// new file the target's name: the rename over the earlier file, or the link
// to a name where nothing stood.
enum class FileStep { Open, Seek, Read, Write, Resize, Flush, Sync, Close, Rename };

// Asked before each file operation of a writer; answering true makes that
// operation fail as if the system had refused it. After any refused step but
// the rename the writer makes no further change to the file it writes, as if
// it had been stopped there; a refused rename over an earlier file stands
// for the refusal of a shared folder and is answered as above, by writing
// in place. An empty function injects nothing. Tests use it to
// interrupt a write at any point.
using FileFault = std::function<bool(FileStep)>;

// An existing file opened for changing it in place, unbuffered, so that each
// write is one write to the file.
class FileUpdate {
public:
    FileUpdate(const QString& path, FileFault fault);

    // Opens the existing regular file for reading and writing, without
    // waiting on anything; false when there is no file, it is no plain file
    // or it cannot be opened for writing (refusal() tells which). Nothing
    // but a plain file is ever opened for writing.
    bool open();
    // After open() failed: NotCreated (no file), NotAFile or ReadOnly.
    FileWrite refusal() const { return refusal_; }
    qint64 size() const { return file_.size(); }
    // `count` bytes from `offset`; nothing when they cannot all be read.
    std::optional<QByteArray> readAt(qint64 offset, qsizetype count);
    // All of `bytes` at `offset` in one write; false on a short or failed
    // write.
    bool writeAt(qint64 offset, QByteArrayView bytes);
    bool resize(qint64 size);
    // The opened file is a regular file (not a device or a pipe).
    bool isRegular() const;
    // Flushes and closes the file; false when either fails.
    bool finish();

private:
    bool refused(FileStep step) const { return fault_ && fault_(step); }

    QFile file_;
    FileFault fault_;
    FileWrite refusal_ = FileWrite::ReadOnly;
};

// Replaces the file at `path` with `contents`: written into a new file,
// flushed and given its name (see above for when it is written in place
// instead). An existing file that cannot be opened for writing is ReadOnly
// and stays as it is; a missing file that cannot be created is NotCreated;
// anything but a plain file is NotAFile. The earlier file keeps its
// permissions.
FileWrite replaceFile(const QString& path, const QByteArray& contents, const FileFault& fault = {});

// How the end of an appended file tells the rest of a write that was cut
// short: the system may end a write that crosses a page of the file early
// when its process is killed, so the next appender finds a beginning of
// `bytes` there. `length` is given the file's last bytes after its header
// (at most `window` of them) and returns how many of them at the very end
// are such a rest, 0 for none. Without a window nothing is ever cut.
struct TornEnd {
    qsizetype window = 0;
    std::function<qsizetype(QByteArrayView last)> length;
};

// Appends `bytes` to the plain file at `path` in one write and pushes it to
// the disk, so that an interrupted append leaves every earlier byte of the
// file as it was, and of `bytes` either nothing, all of them, or a beginning
// that the next append cuts away first (`torn`). The file
// begins with `header`. A missing file is made whole with the header and
// `bytes` (createWholeFile, read and write for all less the umask), so that
// the name never holds a part of it; an empty file or one holding only the
// beginning of the header is replaced the same way (replaceFile). The file is
// opened without following a link and without waiting on a pipe: a link, a
// pipe, a device, a folder, or a file that begins with anything else is
// refused (NotCreated), and so is a missing file that cannot be made; an
// existing file the user may not write is ReadOnly. Appenders of the same
// file take turns, also across processes (an advisory lock on the file,
// which rewriteAppendedFile takes too). A failed write or sync cuts the file
// back to its earlier size where the system lets it.
FileWrite appendToFile(const QString& path, QByteArrayView header, QByteArrayView bytes,
                       const FileFault& fault = {}, const TornEnd& torn = {});

// Rewrites a file that appendToFile appends to while holding the appenders'
// lock, so that no append goes into the file being replaced: `rewrite` is
// given the file's first `limit` bytes, and whether that is the whole file,
// and returns the new contents, or nothing to leave the file as it is
// (Written). The new contents replace the file as replaceFile does, written
// beside it and renamed into place. A missing file stays missing (Written,
// `rewrite` not asked); a link or anything but a plain file is refused
// (NotCreated).
using AppendedRewrite =
    std::function<std::optional<QByteArray>(const QByteArray& start, bool whole)>;
FileWrite rewriteAppendedFile(const QString& path, qint64 limit, const AppendedRewrite& rewrite,
                              const FileFault& fault = {});

// Removes the files that writers of `target` killed before their rename left
// beside it ("<target>.<hex>.new"), leaving alone any whose writer still
// runs. Anything else of a similar name stays.
void removeAbandonedWrites(const QString& target);
// The same for every target in `folder`: every regular file named
// "<name>.<hex>.new" that no writer holds.
void removeAbandonedWritesIn(const QString& folder);

// Makes a new file at `path` holding `contents`, with the given permissions
// (set on the new file before anything is written into it; without them,
// read and write for all less the umask), only when nothing stands at that
// name: it is written unnamed (or beside it) and given the name when whole,
// so that the name never holds a part of it. False when the name is taken or
// anything fails; nothing is left behind then.
bool createWholeFile(const QString& path, const QByteArray& contents,
                     std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Copies the regular file `source` of at most `limit` bytes to `target`
// unless something stands there (createWholeFile), with `permissions` or
// else the source's. A source that is missing, not a regular file (read
// without blocking, records/FileReading.h) or larger than `limit` is not
// copied.
bool copyWithoutReplacing(const QString& source, const QString& target, qint64 limit,
                          std::optional<QFileDevice::Permissions> permissions = std::nullopt);
