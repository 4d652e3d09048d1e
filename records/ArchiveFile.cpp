// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ArchiveFile.h"

#include "records/BinaryFields.h"
#include "records/FileReading.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// The record's game code inside an archive record: after the present flag
// and the first 26 record bytes.
constexpr qsizetype codeAt = 1 + recordHeadBytes;
// What follows the present flag and the 34 record bytes.
constexpr qsizetype gameBytes = archiveRecordBytes - 1 - recordBytes;

// The stored names compare on their first 8 characters only.
constexpr int comparedNameLength = 8;

// Equal as the 16-bit values the files hold: the table keeps rows and score
// unsigned, the archive reads them signed.
bool sameWord(int a, int b) {
    return (a & 0xFFFF) == (b & 0xFFFF);
}

int asSigned(int word) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(word));
}

void writeGrid(FieldWriter& out, const RowGrid& grid) {
    for (const CodeCubes& row : grid)
        for (int v : row) out.word(v);
}

void readGrid(FieldReader& in, RowGrid& grid) {
    for (CodeCubes& row : grid)
        for (int& v : row) v = in.signedWord();
}

bool isRecordIndex(int index) {
    return index >= 0 && index < standardGameCount;
}

// Record i of an archive's bytes when the bytes hold it whole.
std::optional<QByteArrayView> wholeRecord(QByteArrayView archive, size_t i) {
    const qsizetype at = static_cast<qsizetype>(i) * archiveRecordBytes;
    if (at + archiveRecordBytes > archive.size()) return std::nullopt;
    return archive.sliced(at, archiveRecordBytes);
}

// The archive as a rebuild makes it: each slot holds the first whole game
// that matches its entry in one of `sources` (the earlier file first), and
// its entry is marked archived; a slot without one holds its entry's record
// fields alone and its entry is not archived. No slot is ever marked present
// without its game.
QByteArray rebuiltArchive(RecordTable& table, const QList<QByteArray>& sources) {
    QByteArray out;
    out.reserve(archiveFileBytes);
    for (size_t i = 0; i < table.size(); ++i) {
        RecordEntry& entry = table[i];
        entry.archived = false;
        for (const QByteArray& source : sources) {
            const auto record = wholeRecord(source, i);
            if (record && matchArchiveRecord(*record, entry) == ArchiveMatch::Matches) {
                out.append(record->toByteArray());
                entry.archived = true;
                break;
            }
        }
        if (!entry.archived) out.append(emptyArchiveRecord(entry));
    }
    return out;
}

// At most a whole archive's bytes of the file; empty when it cannot be read
// or is not a regular file.
QByteArray readArchiveBytes(const QString& path) {
    return readRegularFile(path, archiveFileBytes).bytes;
}

// The bytes of a whole archive, when the file is one: 113664 bytes of a
// regular file. Nothing otherwise.
std::optional<QByteArray> readWholeArchive(const QString& path) {
    FileContents read = readRegularFile(path, archiveFileBytes);
    if (read.status != FileOpen::Opened || read.larger || read.bytes.size() != archiveFileBytes)
        return std::nullopt;
    return read.bytes;
}

// The start-up scan would go through every record of the archive against
// this table: none is damaged. An archive where one is hides every game
// after it.
bool scanGoesThrough(QByteArrayView archive, const RecordTable& table) {
    for (size_t i = 0; i < table.size(); ++i)
        if (matchArchiveRecord(*wholeRecord(archive, i), table[i]) == ArchiveMatch::Damaged)
            return false;
    return true;
}

} // namespace

ArchivedGame archivedGameOf(const RecordEntry& entry) {
    ArchivedGame g;
    g.present = true;
    g.record = entry;
    g.record.archived = false;
    return g;
}

QByteArray emptyArchiveRecord(const RecordEntry& entry) {
    QByteArray out;
    out.reserve(archiveRecordBytes);
    FieldWriter writer(out);
    writer.byte(0);
    writeRecordFields(writer, entry);
    writer.zeros(gameBytes);
    return out;
}

QByteArray encodeArchivedGame(const ArchivedGame& game) {
    QByteArray out;
    out.reserve(archiveRecordBytes);
    FieldWriter w(out);
    w.byte(game.present ? 1 : 0);
    writeRecordFields(w, game.record);
    w.word(game.environment);
    w.byte(game.reserved);
    w.zeros(6);
    for (int k = 1; k <= maxCubes; ++k) w.word(game.cubeLabels[static_cast<size_t>(k)]);
    for (int v : game.secretCode) w.word(v);
    writeGrid(w, game.rowCubes);
    writeGrid(w, game.rowPegs);
    w.word(game.oldRecordScore);
    return out;
}

std::optional<ArchivedGame> decodeArchivedGame(QByteArrayView record) {
    if (record.size() != archiveRecordBytes) return std::nullopt;
    FieldReader r(record);
    ArchivedGame game;
    game.present = r.byte() != 0;
    game.record = readRecordFields(r);
    for (int* word : {&game.record.gameNumber, &game.record.difficulty, &game.record.bestRows,
                      &game.record.bestScore})
        *word = asSigned(*word);
    game.environment = r.signedWord();
    game.reserved = r.byte();
    r.skip(6);
    for (int k = 1; k <= maxCubes; ++k) game.cubeLabels[static_cast<size_t>(k)] = r.signedWord();
    for (int& v : game.secretCode) v = r.signedWord();
    readGrid(r, game.rowCubes);
    readGrid(r, game.rowPegs);
    game.oldRecordScore = r.signedWord();
    return game;
}

ArchiveMatch matchArchiveRecord(QByteArrayView record, const RecordEntry& entry) {
    if (record.size() < archiveRecordBytes) return ArchiveMatch::Damaged;
    FieldReader r(record);
    if (r.byte() == 0) return ArchiveMatch::Empty;
    const RecordEntry stored = readRecordFields(r);

    const int gameNumber = asSigned(stored.gameNumber);
    if (gameNumber < 1 || gameNumber > static_cast<int>(RecordTable{}.size()))
        return ArchiveMatch::Damaged;
    if (!sameWord(gameNumber, entry.gameNumber)) return ArchiveMatch::Differs;

    const int difficulty = asSigned(stored.difficulty);
    if (difficulty < 1 || difficulty > maxDifficulty) return ArchiveMatch::Damaged;
    if (!sameWord(difficulty, entry.difficulty)) return ArchiveMatch::Differs;

    const int rows = asSigned(stored.bestRows);
    if (rows > maxRows) return ArchiveMatch::Damaged;
    if (!sameWord(rows, entry.bestRows)) return ArchiveMatch::Differs;

    if (stored.bestTime != entry.bestTime) return ArchiveMatch::Differs;

    const int score = asSigned(stored.bestScore);
    if (score > maxRecordScore) return ArchiveMatch::Damaged;
    if (!sameWord(score, entry.bestScore)) return ArchiveMatch::Differs;

    if (stored.holderName.left(comparedNameLength) != entry.holderName.left(comparedNameLength))
        return ArchiveMatch::Differs;

    if (stored.gameCode != entry.gameCode) return ArchiveMatch::Differs;
    return ArchiveMatch::Matches;
}

void scanArchive(QByteArrayView archiveBytes, RecordTable& table) {
    if (archiveBytes.size() != archiveFileBytes) return;
    for (size_t i = 0; i < table.size(); ++i) {
        switch (matchArchiveRecord(*wholeRecord(archiveBytes, i), table[i])) {
        case ArchiveMatch::Matches:
            table[i].archived = true;
            break;
        case ArchiveMatch::Damaged:
            return;
        case ArchiveMatch::Empty:
        case ArchiveMatch::Differs:
            break;
        }
    }
}

void scanArchiveFile(const QString& path, RecordTable& table) {
    if (const auto bytes = readWholeArchive(path)) scanArchive(*bytes, table);
}

namespace {

// The change that puts whole games (592 bytes each, by entry) into the
// archive at `path`. With `keepStoredCodes` each game takes the game code
// its slot holds, so that the stored code stays as the record file's does;
// otherwise the bytes go in as they are.
ArchivePlan planArchiveChange(const QString& path, const RecordTable& table,
                              std::map<int, QByteArray> games, bool keepStoredCodes,
                              const QStringList& seedArchives, const FileFault& fault) {
    ArchivePlan plan;
    plan.table = table;
    for (const auto& [index, bytes] : games)
        if (!isRecordIndex(index) || bytes.size() != archiveRecordBytes) {
            plan.write.found = FileWrite::NotCreated;
            return plan;
        }
    const auto putGames = [&](QByteArrayView codesFrom, QByteArray* into) {
        for (auto& [index, bytes] : games) {
            const qint64 offset = qint64{index} * archiveRecordBytes;
            if (keepStoredCodes)
                bytes.replace(codeAt, codeFieldWidth,
                              codesFrom.sliced(offset + codeAt, codeFieldWidth).toByteArray());
            if (into)
                into->replace(offset, archiveRecordBytes, bytes);
            else
                plan.write.change.pieces.append({offset, bytes});
            plan.table[static_cast<size_t>(index)].archived = true;
        }
    };

    QList<QByteArray> sources;
    if (QFileInfo::exists(path)) {
        FileUpdate file(path, fault);
        if (!file.open()) {
            plan.write.found = file.refusal();
            return plan;
        }
        if (file.isRegular()) {
            const auto earlier = file.readAt(0, std::min<qint64>(file.size(), archiveFileBytes));
            if (!earlier) {
                plan.write.found = FileWrite::Failed;
                return plan;
            }
            if (file.size() == archiveFileBytes && scanGoesThrough(*earlier, table)) {
                // Each game goes to the file in one write.
                putGames(*earlier, nullptr);
                return plan;
            }
            // A wrongly sized or damaged archive, in which the next start
            // would not find the new games: the whole games it still holds
            // are kept in the rebuilt one.
            sources.append(*earlier);
        }
    }
    for (const QString& seed : seedArchives) sources.append(readArchiveBytes(seed));

    QByteArray contents = rebuiltArchive(plan.table, sources);
    // Each game's slot keeps the code the rebuild gave it: the entry's.
    const QByteArray codes = contents;
    putGames(codes, &contents);
    plan.write.change = FileChange::wholeFile(std::move(contents));
    return plan;
}

} // namespace

ArchivePlan planArchiveWrite(const QString& path, const RecordTable& table, const ArchivedGame& game,
                             const QStringList& seedArchives, const FileFault& fault) {
    ArchivedGame stored = game;
    stored.present = true;
    stored.record.bestTime = recordTimeText(game.record.bestTime);
    stored.record.holderName = recordNameText(game.record.holderName);
    return planArchiveChange(path, table, {{game.record.gameNumber - 1, encodeArchivedGame(stored)}},
                             true, seedArchives, fault);
}

ArchivePlan planArchivePut(const QString& path, const RecordTable& table,
                           const std::map<int, QByteArray>& games, const QStringList& seedArchives,
                           const FileFault& fault) {
    return planArchiveChange(path, table, games, false, seedArchives, fault);
}

FileWrite writeArchiveRecord(const QString& path, RecordTable& table, const ArchivedGame& game,
                             const QStringList& seedArchives, const FileFault& fault) {
    const ArchivePlan plan = planArchiveWrite(path, table, game, seedArchives, fault);
    if (plan.write.found != FileWrite::Written) return plan.write.found;
    const FileWrite result = applyFileChange(path, archiveFileBytes, plan.write.change, fault);
    if (result == FileWrite::Written) table = plan.table;
    return result;
}

ArchiveReadResult readArchivedGame(const QString& path, const RecordTable& table, int index) {
    ArchiveReadResult read;
    if (!QFileInfo::exists(path)) {
        read.result = ArchiveRead::Missing;
        return read;
    }
    read.result = ArchiveRead::Damaged;
    const auto bytes = readWholeArchive(path);
    if (!isRecordIndex(index) || !bytes) return read;
    const QByteArray record = bytes->sliced(qsizetype{index} * archiveRecordBytes, archiveRecordBytes);
    if (matchArchiveRecord(record, table[static_cast<size_t>(index)]) != ArchiveMatch::Matches)
        return read;
    read.game = *decodeArchivedGame(record);
    read.result = ArchiveRead::Loaded;
    return read;
}

std::array<int, maxCubes + 1> archivedCubeLabels(const CubeLabels& labels, const CubeFlags& blocked,
                                                 int cubeCount, bool cubeBlocking) {
    std::array<int, maxCubes + 1> stored = labels;
    if (!cubeBlocking) return stored;
    for (int k = 1; k <= cubeCount && k <= maxCubes; ++k) {
        int& label = stored[static_cast<size_t>(k)];
        if (blocked[static_cast<size_t>(k)] && label > 0) label = -label;
    }
    return stored;
}

RestoredCubes restoredCubes(const std::array<int, maxCubes + 1>& archivedLabels, int cubeCount) {
    RestoredCubes cubes;
    for (size_t k = 1; k <= maxCubes; ++k) {
        cubes.labels[k] = std::abs(archivedLabels[k]);
        cubes.blocked[k] = archivedLabels[k] < 0 && static_cast<int>(k) <= cubeCount;
    }
    return cubes;
}

int archivedCubeLook(const std::array<int, maxCubes + 1>& cubeLabels) {
    const auto coloured = [&](int k) {
        const int label = cubeLabels[static_cast<size_t>(k)];
        return label == colouredCubeLabel || label == -colouredCubeLabel;
    };
    if (coloured(1)) return 1;
    if (coloured(2)) return 2;
    return 0;
}

bool seedArchiveFromShipped(const QString& shippedPath, const QString& archivePath) {
    if (QFileInfo::exists(archivePath) || !QFileInfo::exists(shippedPath)) return false;
    // Only a regular file of at most an archive's size is an archive.
    copyWithoutReplacing(shippedPath, archivePath, archiveFileBytes);
    return true;
}

void loadRecordTable(const QString& recordPath, const QString& archivePath,
                     const QString& shippedPath, RecordTable& table) {
    // What writes killed before their end left beside the files goes first.
    for (const QString& path : {recordPath, archivePath}) removeAbandonedWrites(path);
    const RecordFileLoad load = loadRecordFile(recordPath, table);
    seedArchiveFromShipped(shippedPath, archivePath);
    if (load == RecordFileLoad::Rejected) return;
    scanArchiveFile(archivePath, table);
}
