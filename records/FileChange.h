// SPDX-License-Identifier: GPL-3.0-or-later
// A change of a record file or an archive, planned before anything is
// written: the new bytes for places of the existing file, or its whole new
// contents. The writers of the two files plan their change first and make it
// afterwards, so that a change of both files can be written into the journal
// before either file changes (records/RecordJournal.h), and so that a file
// the next start would ignore is never written into: it is made anew as a
// whole instead.
#pragma once

#include "records/FileWriting.h"

#include <QByteArray>
#include <QList>
#include <QString>

// New bytes for one place of a file.
struct FilePiece {
    qint64 offset = 0;
    QByteArray bytes;

    bool operator==(const FilePiece&) const = default;
};

// The change of one file.
struct FileChange {
    // Set: `pieces` holds one piece at offset 0, the whole new file, which
    // replaces whatever stands at the file's name (replaceFile). Clear: each
    // piece is written over the existing file in place.
    bool whole = false;
    QList<FilePiece> pieces;

    static FileChange wholeFile(QByteArray contents) { return {true, {{0, std::move(contents)}}}; }
    bool operator==(const FileChange&) const = default;
};

// What the writer of a file found, and the change it would make.
struct PlannedWrite {
    // Written: `change` is to be made. ReadOnly: the existing file cannot be
    // opened for writing. NotAFile: what stands there is no plain file.
    // Failed: it could not be read. Nothing is to be written then.
    FileWrite found = FileWrite::Written;
    FileChange change;
};

// Makes `change` in the file at `path`, a file of `size` bytes when it is
// whole (the record file's or the archive's size). Pieces go into the
// existing file in place, each in one write, then the file is flushed to
// the disk once; a file that is no longer a regular file of `size` bytes is
// not the one they were planned for and is left as it is (NotCreated). A
// whole file is written through replaceFile.
FileWrite applyFileChange(const QString& path, qint64 size, const FileChange& change,
                          const FileFault& fault = {});
