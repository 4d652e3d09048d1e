#include "records/ArchiveFile.h"

#include "records/TextShift.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {

constexpr int maxArchiveRows = 15;
constexpr int maxArchiveScore = 9999;
constexpr int maxDifficulty = 13;

// Offsets inside a 592-byte record.
constexpr qsizetype presentAt = 0;
constexpr qsizetype gameNumberAt = 1;
constexpr qsizetype difficultyAt = 3;
constexpr qsizetype rowsAt = 5;
constexpr qsizetype timeAt = 7;
constexpr qsizetype scoreAt = 15;
constexpr qsizetype nameAt = 17;
constexpr qsizetype codeAt = 27;
constexpr qsizetype environmentAt = 35;
constexpr qsizetype reservedAt = 37;
constexpr qsizetype labelsAt = 44;
constexpr qsizetype secretCodeAt = 94;
constexpr qsizetype rowCubesAt = 110;
constexpr qsizetype rowPegsAt = 350;
constexpr qsizetype oldRecordScoreAt = 590;

// The stored names compare on their first 8 characters only.
constexpr int comparedNameLength = 8;

void appendWord(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

int signedWordAt(QByteArrayView bytes, qsizetype offset) {
    const auto word = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                                 static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
    return static_cast<std::int16_t>(word);
}

// Equal as the 16-bit values the files hold: the table keeps rows and score
// unsigned, the archive reads them signed.
bool sameWord(int a, int b) {
    return (a & 0xFFFF) == (b & 0xFFFF);
}

void appendGrid(QByteArray& out, const RowGrid& grid) {
    for (const CodeCubes& row : grid)
        for (int v : row) appendWord(out, v);
}

void readGrid(QByteArrayView record, qsizetype offset, RowGrid& grid) {
    for (CodeCubes& row : grid)
        for (int& v : row) {
            v = signedWordAt(record, offset);
            offset += 2;
        }
}

bool isRecordIndex(int index) {
    return index >= 0 && index < static_cast<int>(RecordTable{}.size());
}

// The archive as a rebuild makes it from the table: per entry its archived
// flag, its 34 record bytes, zeros after them.
QByteArray rebuiltArchive(const RecordTable& table) {
    QByteArray out;
    out.reserve(archiveFileBytes);
    for (const RecordEntry& entry : table) {
        out.append(entry.archived ? '\1' : '\0');
        out.append(encodeRecord(entry));
        out.append(QByteArray(archiveRecordBytes - 1 - recordBytes, '\0'));
    }
    return out;
}

} // namespace

ArchivedGame archivedGameOf(const RecordEntry& entry) {
    ArchivedGame g;
    g.present = true;
    g.gameNumber = entry.gameNumber;
    g.difficulty = entry.difficulty;
    g.rows = entry.bestRows;
    g.time = entry.bestTime;
    g.score = entry.bestScore;
    g.holderName = entry.holderName;
    g.gameCode = entry.gameCode;
    return g;
}

QByteArray encodeArchivedGame(const ArchivedGame& game) {
    QByteArray out;
    out.reserve(archiveRecordBytes);
    out.append(game.present ? '\1' : '\0');
    appendWord(out, game.gameNumber);
    appendWord(out, game.difficulty);
    appendWord(out, game.rows);
    out.append(shiftedField(game.time, timeFieldWidth, timeShift));
    appendWord(out, game.score);
    out.append(shiftedField(game.holderName, nameFieldWidth, nameShift));
    out.append(shiftedField(game.gameCode, codeFieldWidth, codeShift));
    appendWord(out, game.environment);
    out.append(static_cast<char>(game.reserved & 0xFF));
    out.append(QByteArray(6, '\0'));
    for (int k = 1; k <= maxCubes; ++k) appendWord(out, game.cubeLabels[static_cast<size_t>(k)]);
    for (int v : game.secretCode) appendWord(out, v);
    appendGrid(out, game.rowCubes);
    appendGrid(out, game.rowPegs);
    appendWord(out, game.oldRecordScore);
    return out;
}

std::optional<ArchivedGame> decodeArchivedGame(QByteArrayView record) {
    if (record.size() != archiveRecordBytes) return std::nullopt;
    ArchivedGame game;
    game.present = record[presentAt] != '\0';
    game.gameNumber = signedWordAt(record, gameNumberAt);
    game.difficulty = signedWordAt(record, difficultyAt);
    game.rows = signedWordAt(record, rowsAt);
    game.time = unshiftedText(record.sliced(timeAt, timeFieldWidth), timeShift);
    game.score = signedWordAt(record, scoreAt);
    game.holderName = unshiftedText(record.sliced(nameAt, nameFieldWidth), nameShift);
    game.gameCode = unshiftedText(record.sliced(codeAt, codeFieldWidth), codeShift);
    game.environment = signedWordAt(record, environmentAt);
    game.reserved = static_cast<std::uint8_t>(record[reservedAt]);
    for (int k = 1; k <= maxCubes; ++k)
        game.cubeLabels[static_cast<size_t>(k)] = signedWordAt(record, labelsAt + 2 * (k - 1));
    for (size_t i = 0; i < game.secretCode.size(); ++i)
        game.secretCode[i] = signedWordAt(record, secretCodeAt + 2 * static_cast<qsizetype>(i));
    readGrid(record, rowCubesAt, game.rowCubes);
    readGrid(record, rowPegsAt, game.rowPegs);
    game.oldRecordScore = signedWordAt(record, oldRecordScoreAt);
    return game;
}

ArchiveMatch matchArchiveRecord(QByteArrayView record, const RecordEntry& entry) {
    if (record.size() < archiveRecordBytes) return ArchiveMatch::Damaged;
    if (record[presentAt] == '\0') return ArchiveMatch::Empty;

    const int gameNumber = signedWordAt(record, gameNumberAt);
    if (gameNumber < 1 || gameNumber > static_cast<int>(RecordTable{}.size()))
        return ArchiveMatch::Damaged;
    if (!sameWord(gameNumber, entry.gameNumber)) return ArchiveMatch::Differs;

    const int difficulty = signedWordAt(record, difficultyAt);
    if (difficulty < 1 || difficulty > maxDifficulty) return ArchiveMatch::Damaged;
    if (!sameWord(difficulty, entry.difficulty)) return ArchiveMatch::Differs;

    const int rows = signedWordAt(record, rowsAt);
    if (rows > maxArchiveRows) return ArchiveMatch::Damaged;
    if (!sameWord(rows, entry.bestRows)) return ArchiveMatch::Differs;

    if (unshiftedText(record.sliced(timeAt, timeFieldWidth), timeShift) != entry.bestTime)
        return ArchiveMatch::Differs;

    const int score = signedWordAt(record, scoreAt);
    if (score > maxArchiveScore) return ArchiveMatch::Damaged;
    if (!sameWord(score, entry.bestScore)) return ArchiveMatch::Differs;

    const QString name = unshiftedText(record.sliced(nameAt, nameFieldWidth), nameShift);
    if (name.left(comparedNameLength) != entry.holderName.left(comparedNameLength))
        return ArchiveMatch::Differs;

    if (unshiftedText(record.sliced(codeAt, codeFieldWidth), codeShift) != entry.gameCode)
        return ArchiveMatch::Differs;
    return ArchiveMatch::Matches;
}

void scanArchive(QByteArrayView archiveBytes, RecordTable& table) {
    if (archiveBytes.size() != archiveFileBytes) return;
    for (size_t i = 0; i < table.size(); ++i) {
        const QByteArrayView record =
            archiveBytes.sliced(static_cast<qsizetype>(i) * archiveRecordBytes, archiveRecordBytes);
        switch (matchArchiveRecord(record, table[i])) {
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
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
    if (file.size() != archiveFileBytes) return;
    scanArchive(file.read(archiveFileBytes), table);
}

FileWrite writeArchiveRecord(const QString& path, RecordTable& table, const ArchivedGame& game) {
    const int index = game.gameNumber - 1;
    if (!isRecordIndex(index)) return FileWrite::NotCreated;

    ArchivedGame stored = game;
    stored.present = true;
    stored.time = recordTimeText(game.time);
    stored.holderName = recordNameText(game.holderName);
    const QByteArray bytes = encodeArchivedGame(stored);
    const qint64 offset = qint64{index} * archiveRecordBytes;

    // The stored game code is left as it stands: the record is written in
    // two pieces around it.
    const auto writeGame = [&](QFile& file) {
        if (file.seek(offset)) file.write(bytes.first(codeAt));
        if (file.seek(offset + environmentAt)) file.write(bytes.sliced(environmentAt));
    };

    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return FileWrite::ReadOnly;
        if (file.size() == archiveFileBytes) {
            writeGame(file);
            table[static_cast<size_t>(index)].archived = true;
            return FileWrite::Written;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return FileWrite::NotCreated;
    file.write(rebuiltArchive(table));
    writeGame(file);
    table[static_cast<size_t>(index)].archived = true;
    return FileWrite::Written;
}

ArchiveReadResult readArchivedGame(const QString& path, const RecordTable& table, int index) {
    ArchiveReadResult read;
    if (!QFileInfo::exists(path)) {
        read.result = ArchiveRead::Missing;
        return read;
    }
    read.result = ArchiveRead::Damaged;
    QFile file(path);
    if (!isRecordIndex(index) || !file.open(QIODevice::ReadOnly) ||
        file.size() != archiveFileBytes || !file.seek(qint64{index} * archiveRecordBytes))
        return read;
    const QByteArray record = file.read(archiveRecordBytes);
    if (record.size() != archiveRecordBytes ||
        matchArchiveRecord(record, table[static_cast<size_t>(index)]) != ArchiveMatch::Matches)
        return read;
    read.game = *decodeArchivedGame(record);
    read.result = ArchiveRead::Loaded;
    return read;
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
    QFile::copy(shippedPath, archivePath); // refuses to replace an existing file
    return true;
}

void loadRecordTable(const QString& recordPath, const QString& dataArchivePath,
                     const QString& shippedPath, const QString& programArchivePath,
                     RecordTable& table) {
    const RecordFileLoad load = loadRecordFile(recordPath, table);
    const bool fromProgramFolder = seedArchiveFromShipped(shippedPath, programArchivePath);
    if (load == RecordFileLoad::Rejected) return;
    scanArchiveFile(fromProgramFolder ? programArchivePath : dataArchivePath, table);
}
