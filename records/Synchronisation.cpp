// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Synchronisation.h"

#include "records/ArchiveFile.h"
#include "records/BinaryFields.h"
#include "records/DataFolder.h"
#include "records/FileReading.h"
#include "records/RecordFile.h"
#include "records/SharedFolderFiles.h"

#include <QDir>

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

// Where the score of a record lies within it.
constexpr qsizetype scoreOffset = 14;

qint64 recordOffset(int i) {
    return qint64{i} * recordBytes;
}

qint64 gameOffset(int i) {
    return qint64{i} * archiveRecordBytes;
}

QString sharedFile(const ExchangePlaces& places, const char* name) {
    return QDir(places.sharedFolder).filePath(QString::fromLatin1(name));
}

// The shared record of game index i is one the player may take: it is a
// record (rows 1..15, a score) of the same standard game as the player's
// entry.
bool fetchable(const RecordEntry& shared, const RecordEntry& own, int i) {
    return shared.gameNumber == i + 1 && shared.gameNumber == own.gameNumber &&
           shared.difficulty == own.difficulty && shared.gameCode == own.gameCode &&
           static_cast<std::int16_t>(shared.bestRows) >= 1 && shared.bestScore > 0;
}

enum class Check { Fetch, Skip, Damage };

// The second pass for one game to fetch. A record that fails the rules of
// the game is passed over, not taken for damage: the other records of the
// shared files stay as they are.
Check checkFetch(int i, const RecordTable& table, QByteArrayView record, QByteArrayView game,
                 const SharedRecordCheck& consistent) {
    const auto shared = decodeRecord(record);
    if (!shared) return Check::Damage;
    if (!fetchable(*shared, table[static_cast<size_t>(i)], i)) return Check::Skip;
    switch (matchArchiveRecord(game, *shared)) {
    case ArchiveMatch::Matches:
        break;
    case ArchiveMatch::Damaged:
        return Check::Damage;
    case ArchiveMatch::Empty:
    case ArchiveMatch::Differs:
        return Check::Skip;
    }
    const auto archived = decodeArchivedGame(game);
    return archived && consistent && consistent(*shared, *archived) ? Check::Fetch : Check::Skip;
}

// The player's own record and game of index i, read from the player's files
// now, when they are the record the table holds and its archived game.
struct OwnRecord {
    QByteArray record;
    QByteArray game;
};
std::optional<OwnRecord> ownRecord(const RecordFiles& files, const RecordTable& table, int i) {
    const FileContents records = readRegularFile(files.records, recordFileBytes);
    const FileContents archive = readRegularFile(files.archive, archiveFileBytes);
    if (records.status != FileOpen::Opened || records.bytes.size() != recordFileBytes ||
        records.larger || archive.status != FileOpen::Opened ||
        archive.bytes.size() != archiveFileBytes || archive.larger)
        return std::nullopt;
    OwnRecord own{records.bytes.sliced(recordOffset(i), recordBytes),
                  archive.bytes.sliced(gameOffset(i), archiveRecordBytes)};
    RecordEntry expected = table[static_cast<size_t>(i)];
    expected.archived = false;
    const auto entry = decodeRecord(own.record);
    if (!entry || *entry != expected ||
        matchArchiveRecord(own.game, *entry) != ArchiveMatch::Matches)
        return std::nullopt;
    return own;
}

// The shared files as the player's own make them: the player's record file
// when it is sound, else the table; the player's archive when it has its
// size, else the table's records without games.
QByteArray seedRecords(const RecordFiles& files, const RecordTable& table) {
    const FileContents read = readRegularFile(files.records, recordFileBytes);
    if (read.status == FileOpen::Opened && !read.larger && decodeRecordFile(read.bytes))
        return read.bytes;
    return encodeRecordFile(table);
}

QByteArray seedArchive(const RecordFiles& files, const RecordTable& table) {
    const FileContents read = readRegularFile(files.archive, archiveFileBytes);
    if (read.status == FileOpen::Opened && !read.larger && read.bytes.size() == archiveFileBytes)
        return read.bytes;
    QByteArray bytes;
    for (const RecordEntry& entry : table) bytes.append(emptyArchiveRecord(entry));
    return bytes;
}

// Puts `bytes` in the shared file at `path`: over the file that stands there
// when it is a regular file this user may write, else in a new file once
// what stands there could be removed.
bool rebuildSharedFile(const QString& path, const QByteArray& bytes) {
    SharedFile file;
    switch (file.open(path, true)) {
    case SharedFile::Open::Opened:
        return file.replaceContents(bytes);
    case SharedFile::Open::Unusable:
        if (!removeSharedEntry(path)) return false;
        break;
    case SharedFile::Open::Missing:
        break;
    }
    return file.create(path) && file.writeAt(0, bytes) && file.sync();
}

// The system folders play no part in seeding the shared folder again.
class NoSystemFolders final : public sys::Folders {
public:
    QString startDirectory() const override { return {}; }
    QString executableFolder() const override { return {}; }
    QString userDataFolder() const override { return {}; }
    QString sharedFolder() const override { return {}; }
};

// Damaged shared files: both made again from the player's, then whatever
// else the shared folder lacks seeded from the data folder.
ExchangeResult rebuildShared(const ExchangePlaces& places, const RecordTable& table) {
    if (!rebuildSharedFile(sharedFile(places, kRecordFileName), seedRecords(places.data, table)) ||
        !rebuildSharedFile(sharedFile(places, kArchiveFileName), seedArchive(places.data, table)))
        return ExchangeResult::NotRebuilt;
    DataFolders folders{places.dataFolder, places.sharedFolder};
    const NoSystemFolders none;
    if (!prepareDataFolder(DataFolderMode::ReseedShared, places.dataFolder, none, folders))
        return ExchangeResult::NotRebuilt;
    return ExchangeResult::Rebuilt;
}

// Copies the planned records and games. The shared files are opened once,
// as the plan found them. When a record is to be sent and either shared
// file cannot be opened for writing or is no longer of its size, nothing is
// copied and the exchange fails.
ExchangeResult transferRecords(GameRange range, const ExchangePlan& plan,
                               const ExchangePlaces& places, RecordTable& table,
                               ExchangeProgress& progress) {
    SharedFile sharedRecords;
    SharedFile sharedArchive;
    const bool sending =
        std::find(plan.directions.begin() + range.first, plan.directions.begin() + range.last + 1,
                  Exchange::Send) != plan.directions.begin() + range.last + 1;
    if (sending &&
        (sharedRecords.open(sharedFile(places, kRecordFileName), true) !=
             SharedFile::Open::Opened ||
         sharedArchive.open(sharedFile(places, kArchiveFileName), true) !=
             SharedFile::Open::Opened ||
         sharedRecords.size() != recordFileBytes || sharedArchive.size() != archiveFileBytes))
        return ExchangeResult::Failed;
    bool sent = false;
    std::map<int, FetchedRecord> fetched;
    for (int i = range.first; i <= range.last; ++i) {
        progress.at(i, 30);
        switch (plan.directions[static_cast<size_t>(i)]) {
        case Exchange::None:
        case Exchange::Mend: // planning only: a plan holds none
            break;
        case Exchange::Send: {
            const auto own = ownRecord(places.data, table, i);
            if (!own) break;
            if (!sharedRecords.writeAt(recordOffset(i), own->record) ||
                !sharedArchive.writeAt(gameOffset(i), own->game))
                return ExchangeResult::Failed;
            sent = true;
            break;
        }
        case Exchange::Fetch:
            fetched[i] = {plan.records[static_cast<size_t>(i)], plan.games[static_cast<size_t>(i)]};
            break;
        }
    }
    // The fetched records and their games go into the player's files in one
    // change, all or nothing.
    if (!fetched.empty() && !storeFetchedRecords(places.data, table, fetched))
        return ExchangeResult::Failed;
    if (sent && (!sharedRecords.sync() || !sharedArchive.sync())) return ExchangeResult::Failed;
    return ExchangeResult::Exchanged;
}

} // namespace

void ExchangeProgress::at(int index, int span) {
    moveTo(base_ + index * span / standardGameCount);
}

void ExchangeProgress::finish() {
    moveTo(100);
}

void ExchangeProgress::moveTo(int position) {
    // Most games leave the bar where it stands: it is shown again only when
    // it moves.
    if (shown_ && position == position_) return;
    position_ = position;
    shown_ = true;
    if (show_) show_(position_);
}

std::optional<GameRange> exchangeRange(int n) {
    if (n == 0) return GameRange{0, standardGameCount - 1};
    if (n >= 1 && n <= standardGameCount) return GameRange{n - 1, n - 1};
    return std::nullopt;
}

std::optional<ExchangePlan> planExchange(GameRange range, const RecordTable& table,
                                         QByteArrayView sharedRecords, QByteArrayView sharedArchive,
                                         const SharedRecordCheck& consistent,
                                         ExchangeProgress& progress) {
    if (sharedRecords.size() != recordFileBytes || sharedArchive.size() != archiveFileBytes)
        return std::nullopt;
    ExchangePlan plan;
    // First pass: the scores, both read as the files hold them.
    for (int i = range.first; i <= range.last; ++i) {
        progress.at(i, 10);
        Exchange& direction = plan.directions[static_cast<size_t>(i)];
        direction = Exchange::None;
        const int shared = FieldReader(sharedRecords, recordOffset(i) + scoreOffset).signedWord();
        // A score the game never stores: below 0 it would beat every
        // record for good.
        if (shared < 0 || shared > maxRecordScore) return std::nullopt;
        const RecordEntry& own = table[static_cast<size_t>(i)];
        const bool sendable = own.bestScore <= maxRecordScore && own.archived;
        if (own.bestScore > shared && sendable)
            direction = Exchange::Send;
        else if (shared > own.bestScore)
            direction = Exchange::Fetch;
        else if (shared == own.bestScore && shared > 0 && sendable)
            direction = Exchange::Mend;
    }
    progress.endPhase();
    // Second pass: only a whole record with its own archived game is fetched.
    // An equal shared record stays unless its game does not bear it out (a
    // sender stopped between the two shared files): the player's sound
    // record and game then take its place, as nothing else would mend it.
    for (int i = range.first; i <= range.last; ++i) {
        progress.at(i, 60);
        const size_t at = static_cast<size_t>(i);
        const Exchange direction = plan.directions[at];
        if (direction != Exchange::Fetch && direction != Exchange::Mend) continue;
        const QByteArrayView record = sharedRecords.sliced(recordOffset(i), recordBytes);
        const QByteArrayView game = sharedArchive.sliced(gameOffset(i), archiveRecordBytes);
        const Check check = checkFetch(i, table, record, game, consistent);
        if (direction == Exchange::Mend) {
            plan.directions[at] = check == Check::Fetch ? Exchange::None : Exchange::Send;
            continue;
        }
        switch (check) {
        case Check::Damage:
            return std::nullopt;
        case Check::Skip:
            plan.directions[at] = Exchange::None;
            break;
        case Check::Fetch:
            plan.records[at] = record.toByteArray();
            plan.games[at] = game.toByteArray();
            break;
        }
    }
    progress.endPhase();
    return plan;
}

ExchangeResult synchroniseRecords(int n, const ExchangePlaces& places, RecordTable& table,
                                  const SharedRecordCheck& consistent, ExchangeProgress& progress) {
    const auto range = exchangeRange(n);
    if (!range || places.sharedFolder.isEmpty()) return ExchangeResult::Invalid;
    auto lock = ExchangeLock::tryTake(places.sharedFolder);
    if (!lock) return ExchangeResult::Busy;

    const auto records = readSharedFile(sharedFile(places, kRecordFileName), recordFileBytes);
    const auto archive = readSharedFile(sharedFile(places, kArchiveFileName), archiveFileBytes);
    std::optional<ExchangePlan> plan;
    if (records && archive)
        plan = planExchange(*range, table, *records, *archive, consistent, progress);

    ExchangeResult result = ExchangeResult::Exchanged;
    if (!plan)
        result = rebuildShared(places, table);
    else
        result = transferRecords(*range, *plan, places, table, progress);
    // The table as the player's files hold it now.
    reloadRecordTable(places.data, table);
    lock->release();
    if (exchangeDone(result)) progress.finish();
    return result;
}
