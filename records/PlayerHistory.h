// SPDX-License-Identifier: GPL-3.0-or-later
// The player's history as the game keeps it: the history file of the data
// folder (records/HistoryFile.h), appended to as games end, read for the
// statistics, cleared on the player's word. Damage the reading finds is
// reported once: the file is rewritten without it, and while it cannot be,
// the same run does not report it again.
#pragma once

#include "records/DataFolder.h"
#include "records/FileWriting.h"
#include "records/HistoryFile.h"

#include <QString>

struct PlayerHistoryRead {
    HistoryRead history;
    // Damaged entries were skipped, and this is the first time this run
    // that the reading found any.
    bool reportDamage = false;
};

class PlayerHistory {
public:
    // The history file of the data folder; only what writes of it killed
    // before their end left beside it is cleared away.
    void open(const QString& dataFolder);
    // Empty before open.
    const QString& path() const { return path_; }

    // Every game the file holds, in the order the games ended.
    PlayerHistoryRead read();
    // One game more; see appendHistoryEntry.
    FileWrite append(const HistoryEntry& entry, const FileFault& fault = {});
    // Every game forgotten; see clearHistoryFile.
    FileWrite clear(const FileFault& fault = {});

private:
    QString path_;
    bool damageReported_ = false;
};
