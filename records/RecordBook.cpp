// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordBook.h"

#include "records/DataFolder.h"
#include "records/RecordFile.h"

#include <QDir>
#include <QFileInfo>

// Builds full paths from the two folders in places_ and hands them, with the one table held here,
// to the functions that load, store, delete and exchange records. open has to run first, because
// the paths are made from places_ on each call. A reserved byte read with an archived game is kept
// for the next store.
QString RecordBook::dataFile(const char* name) const {
    return QDir(places_.dataFolder).filePath(QString::fromLatin1(name));
}

QString RecordBook::programFile(const char* name) const {
    return QDir(places_.programFolder).filePath(QString::fromLatin1(name));
}

void RecordBook::open(const RecordPlaces& places) {
    places_ = places;
    // A change a stopped game left half-made is made whole before the table
    // is read.
    const RecordFilesInUse inUse(files());
    const QString shipped = programFile(kShippedArchiveName);
    const QString archive = dataFile(kArchiveFileName);
    QString firstArchive = programFile(kArchiveFileName);
    // An installed program folder is usually not writable: the seed then goes
    // straight into the data folder.
    if (!QFileInfo(places_.programFolder).isWritable() && !QFileInfo::exists(firstArchive) &&
        QFileInfo::exists(shipped)) {
        seedArchiveFromShipped(shipped, archive);
        firstArchive = archive;
    }
    loadRecordTable(dataFile(kRecordFileName), archive, shipped, firstArchive, table_);
    if (firstArchive != archive && !QFileInfo::exists(archive))
        copyWithoutReplacing(firstArchive, archive, archiveFileBytes);
}

RecordFiles RecordBook::files() const {
    // A rebuilt archive takes the games it lacks from the archives beside the
    // program, so that the shipped games stay whole.
    return {dataFile(kRecordFileName),
            dataFile(kArchiveFileName),
            {programFile(kArchiveFileName), programFile(kShippedArchiveName)}};
}

void RecordBook::reload() {
    reloadRecordTable(files(), table_);
}

RecordStore RecordBook::store(ArchivedGame game) {
    // Whatever the caller put in reserved is overwritten.
    game.reserved = archiveReserved_;
    return storeRecordAndGame(files(), table_, game);
}

FileWrite RecordBook::remove(int index, bool all) {
    return removeRecords(files(), table_, index, all);
}

ArchiveReadResult RecordBook::readArchive(int index) {
    ArchiveReadResult read = readArchivedGame(dataFile(kArchiveFileName), table_, index);
    // A read that fails leaves the byte of the last game loaded.
    if (read.result == ArchiveRead::Loaded) archiveReserved_ = read.game.reserved;
    return read;
}

ExchangeResult RecordBook::synchronise(int n, const SharedRecordCheck& consistent,
                                       ExchangeProgress& progress) {
    if (!sharing()) return ExchangeResult::Invalid;
    return synchroniseRecords(n, {files(), places_.dataFolder, places_.sharedFolder}, table_,
                              consistent, progress);
}
