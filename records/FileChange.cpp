// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FileChange.h"

#include <QFileInfo>

// Sends a whole change to replaceFile, where size plays no part, and writes pieces through one
// FileUpdate, stopping at the first that fails.
FileWrite applyFileChange(const QString& path, qint64 size, const FileChange& change,
                          const FileFault& fault) {
    if (change.whole) {
        // The count is tested first, as front() must not be called on an empty list.
        if (change.pieces.size() != 1 || change.pieces.front().offset != 0)
            return FileWrite::Failed;
        return replaceFile(path, change.pieces.front().bytes, fault);
    }
    if (!QFileInfo::exists(path)) return FileWrite::NotCreated;
    FileUpdate file(path, fault);
    if (!file.open()) return file.refusal();
    // Checked on the opened file, since the path may have changed after the test above.
    if (!file.isRegular() || file.size() != size) return FileWrite::NotCreated;
    for (const FilePiece& piece : change.pieces)
        if (!file.writeAt(piece.offset, piece.bytes)) return FileWrite::Failed;
    return file.finish() ? FileWrite::Written : FileWrite::Failed;
}
