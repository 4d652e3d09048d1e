// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PlayerHistory.h"

#include <QDir>

void PlayerHistory::open(const QString& dataFolder) {
    path_ = QDir(dataFolder).filePath(QString::fromLatin1(kHistoryFileName));
    damageReported_ = false;
    // What a first append or a rewrite killed before its end left beside
    // the file goes first.
    removeAbandonedWrites(path_);
}

PlayerHistoryRead PlayerHistory::read() {
    PlayerHistoryRead out;
    if (path_.isEmpty()) return out;
    out.history = readHistoryFile(path_);
    if (out.history.damaged == 0) return out;
    out.reportDamage = !damageReported_;
    damageReported_ = true;
    // Rewritten without the damage, the file reads clean from now on; a
    // larger file than the reader takes is left as it is.
    if (!out.history.olderGamesLeftOut) repairHistoryFile(path_);
    return out;
}

FileWrite PlayerHistory::append(const HistoryEntry& entry, const FileFault& fault) {
    if (path_.isEmpty()) return FileWrite::NotCreated;
    return appendHistoryEntry(path_, entry, fault);
}

FileWrite PlayerHistory::clear(const FileFault& fault) {
    if (path_.isEmpty()) return FileWrite::NotCreated;
    return clearHistoryFile(path_, fault);
}
