// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordKeeping.h"

#include "records/RecordFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The table as the files hold it, when the record file can be read; the
// caller holds the files.
void readRecordTable(const RecordFiles& files, RecordTable& table) {
    // The work goes on in a copy, so the caller's table never shows freshly loaded records whose
    // archived flags are not yet set. A load that fails returns before the scan, which must not
    // run over a rejected record file.
    RecordTable stored = table;
    if (loadRecordFile(files.records, stored) != RecordFileLoad::Loaded) return;
    scanArchiveFile(files.archive, stored);
    table = stored;
}

bool isRecordIndex(int index) {
    return index >= 0 && index < standardGameCount;
}

} // namespace

// The journal lies in the record file's own folder, the one RecordFilesInUse locks.
JournalPaths RecordFiles::journal() const {
    return {records, archive,
            QFileInfo(records).absoluteDir().filePath(QString::fromLatin1(kJournalFileName))};
}

// The lock must be held before recovery starts, or a journal another running game is still writing
// could be taken for a torn one. Members are initialised in the order the class declares them, so
// lock_ has to be declared before recovery_.
RecordFilesInUse::RecordFilesInUse(const RecordFiles& files, const FileFault& fault)
    : lock_(QFileInfo(files.records).absolutePath()),
      recovery_(recoverPairChange(files.journal(), fault)) {}

void reloadRecordTable(const RecordFiles& files, RecordTable& table) {
    // Needs a name: an unnamed temporary would give the lock back before the read below.
    const RecordFilesInUse inUse(files);
    readRecordTable(files, table);
}

RecordStore storeRecordAndGame(const RecordFiles& files, RecordTable& table, ArchivedGame game,
                               const FileFault& fault) {
    // Game 1 gives index 0 and game 192 gives 191; game number 0 gives -1 and is turned away
    // before the lock is taken.
    const int index = game.record.gameNumber - 1;
    if (!isRecordIndex(index)) return RecordStore::NotStored;
    const RecordFilesInUse inUse(files, fault);
    // Another running game may have stored a better record since the caller last looked, so the
    // comparison uses the files as they are under the lock. The caller's table is refreshed even
    // when the answer is BeatenMeanwhile.
    readRecordTable(files, table);
    const size_t i = static_cast<size_t>(index);
    if (!beatsRecord(game.record.bestScore, table[i])) return RecordStore::BeatenMeanwhile;

    RecordTable updated = table;
    RecordEntry& entry = updated[i];
    // Read before the new score overwrites it; the archived game keeps it as oldRecordScore.
    const int replacedScore = entry.bestScore;
    entry.bestRows = game.record.bestRows;
    entry.bestTime = recordTimeText(game.record.bestTime);
    entry.bestScore = game.record.bestScore;
    entry.holderName = recordNameText(game.record.holderName);
    // The game of the replaced record no longer belongs to it.
    entry.archived = false;
    const PlannedWrite record = planRecordWrite(files.records, updated, index, fault);
    if (record.found != FileWrite::Written) return RecordStore::NotStored;

    ArchivedGame stored = archivedGameOf(entry);
    stored.environment = game.environment;
    stored.reserved = game.reserved;
    stored.cubeLabels = game.cubeLabels;
    stored.secretCode = game.secretCode;
    stored.rowCubes = game.rowCubes;
    stored.rowPegs = game.rowPegs;
    stored.oldRecordScore = replacedScore;
    const ArchivePlan archive =
        planArchiveWrite(files.archive, updated, stored, files.seedArchives, fault);
    // An archive that cannot take the game does not hold the record back: the change then carries
    // the record part alone, and Done is answered as GameNotStored.
    const bool withGame = archive.write.found == FileWrite::Written;

    PairChange change{record.change, std::nullopt};
    if (withGame) change.archive = archive.write.change;
    switch (commitPairChange(files.journal(), change, fault)) {
    case Commit::Done:
        table = withGame ? archive.table : updated;
        return withGame ? RecordStore::Stored : RecordStore::GameNotStored;
    case Commit::RecordsOnly:
        table = updated;
        return RecordStore::GameNotStored;
    case Commit::NotBegun:
    // The table stays as re-read above. After Unfinished the journal remains, so a later recovery
    // may still bring the record in.
    case Commit::Unfinished:
        break;
    }
    return RecordStore::NotStored;
}

bool storeFetchedRecords(const RecordFiles& files, RecordTable& table,
                         const std::map<int, FetchedRecord>& fetched, const FileFault& fault) {
    const RecordFilesInUse inUse(files, fault);
    readRecordTable(files, table);
    RecordTable updated = table;
    std::map<int, QByteArray> records;
    std::map<int, QByteArray> games;
    for (const auto& [index, taken] : fetched) {
        const auto entry = decodeRecord(taken.record);
        // One bad entry refuses the whole batch, before either file is touched.
        if (!isRecordIndex(index) || !entry) return false;
        if (!beatsRecord(entry->bestScore, table[static_cast<size_t>(index)])) continue;
        updated[static_cast<size_t>(index)] = *entry;
        records[index] = taken.record;
        games[index] = taken.game;
    }
    // Nothing better than the stored records counts as success.
    if (records.empty()) return true;

    const PlannedWrite record = planRecordsPut(files.records, updated, records, fault);
    if (record.found != FileWrite::Written) return false;
    // A record is worth taking only with its game.
    const ArchivePlan archive =
        planArchivePut(files.archive, updated, games, files.seedArchives, fault);
    if (archive.write.found != FileWrite::Written) return false;
    switch (commitPairChange(files.journal(), {record.change, archive.write.change}, fault)) {
    case Commit::Done:
        table = archive.table;
        return true;
    case Commit::RecordsOnly:
        // The records are in without their games: shown without "A".
        table = updated;
        // Still answers false, although the record file and the table have changed.
        break;
    case Commit::NotBegun:
    case Commit::Unfinished:
        break;
    }
    return false;
}

FileWrite removeRecords(const RecordFiles& files, RecordTable& table, int index, bool all) {
    // A journal left behind is dealt with before the deletion; rolled forward afterwards, it would
    // write the deleted record back.
    const RecordFilesInUse inUse(files);
    return deleteRecords(files.records, table, index, all);
}
