// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordKeeping.h"

#include "records/RecordFile.h"

// Both functions change a copy of the table and assign it back only after the record file was read
// or written, so a failed step leaves the caller's table as it stood. Storing reloads first,
// compares, writes the record file and then the archive; when the archive fails, the new record
// still stands.
void reloadRecordTable(const RecordFiles& files, RecordTable& table) {
    RecordTable stored = table;
    if (loadRecordFile(files.records, stored) != RecordFileLoad::Loaded) return;
    // Loading sets archived to false in every entry, so the scan has to come after it.
    scanArchiveFile(files.archive, stored);
    table = stored;
}

RecordStore storeRecordAndGame(const RecordFiles& files, RecordTable& table, ArchivedGame game) {
    const int index = game.record.gameNumber - 1;
    if (index < 0 || index >= static_cast<int>(table.size())) return RecordStore::NotStored;
    reloadRecordTable(files, table);
    const size_t i = static_cast<size_t>(index);
    // An equal score does not beat the record: 7800 against a stored 7800 ends here.
    if (!beatsRecord(game.record.bestScore, table[i])) return RecordStore::BeatenMeanwhile;

    RecordTable updated = table;
    RecordEntry& entry = updated[i];
    // Taken before bestScore is overwritten: when 7800 replaces 7519, the archive gets 7519 as
    // oldRecordScore.
    const int replacedScore = entry.bestScore;
    entry.bestRows = game.record.bestRows;
    entry.bestTime = recordTimeText(game.record.bestTime);
    entry.bestScore = game.record.bestScore;
    entry.holderName = recordNameText(game.record.holderName);
    // The game of the replaced record no longer belongs to it.
    entry.archived = false;
    if (writeRecord(files.records, updated, index) != FileWrite::Written)
        return RecordStore::NotStored;
    table = updated;

    ArchivedGame stored = archivedGameOf(entry);
    stored.environment = game.environment;
    stored.reserved = game.reserved;
    stored.cubeLabels = game.cubeLabels;
    stored.secretCode = game.secretCode;
    stored.rowCubes = game.rowCubes;
    stored.rowPegs = game.rowPegs;
    stored.oldRecordScore = replacedScore;
    if (writeArchiveRecord(files.archive, table, stored, files.seedArchives) != FileWrite::Written)
        return RecordStore::GameNotStored;
    return RecordStore::Stored;
}
