// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a data file for reading. Every data file the game reads (record
// file, archive, saved game, the archives beside the program, and the files
// of the shared folder) may be anything a user of the computer put under its
// name: a named pipe, a device, a folder, a link. Only a regular file is
// read, and finding out never blocks: the file is opened without waiting for
// a writer, and what it is is asked of the opened file itself, so that it
// cannot be swapped between the question and the reading.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whether the last part of the path may be a link.
enum class FileLinks {
    Follow, // a link is read where it leads (the player's own files)
    Refuse, // a link is refused (files other users can put there)
};

enum class FileOpen {
    Opened,
    Missing,    // nothing of that name
    NotRegular, // a pipe, device, socket or folder, or a refused link
    Unreadable, // the system refused to open or read it
};

// Opens the file at `path` for reading into `file` (closed first), when it is
// a regular file; otherwise `file` stays closed.
FileOpen openRegularFile(const QString& path, QFile& file, FileLinks links = FileLinks::Follow);

#if defined(Q_OS_UNIX)
// The descriptor of the regular file at `path`, opened with `access`
// (O_RDONLY or O_RDWR) without waiting on a pipe and set back to blocking
// reads and writes; -1 otherwise, with `status` telling why.
int openRegularDescriptor(const QString& path, int access, FileLinks links, FileOpen& status);
#endif

// The first bytes of a regular file, read as openRegularFile opens it.
struct FileContents {
    FileOpen status = FileOpen::Missing;
    QByteArray bytes;    // at most `limit` bytes; empty unless Opened
    bool larger = false; // the file holds more than `limit` bytes
};
// Reads at most `limit` bytes of the file; a failed read is Unreadable.
FileContents readRegularFile(const QString& path, qint64 limit,
                             FileLinks links = FileLinks::Follow);
