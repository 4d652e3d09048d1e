#include "records/RecordFile.h"

#include "records/TextShift.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {

constexpr int maxRecordRows = 15;
constexpr int maxRecordScore = 9999;
constexpr int maxDifficulty = 13;

void appendWord(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

std::uint16_t wordAt(QByteArrayView bytes, qsizetype offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                      static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

// Writes `bytes` at `offset` of an open file.
void writeAt(QFile& file, qint64 offset, const QByteArray& bytes) {
    if (file.seek(offset)) file.write(bytes);
}

// Replaces the file with the 192 records of the table; false when it cannot
// be created.
bool rebuildRecordFile(const QString& path, const RecordTable& table) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(encodeRecordFile(table));
    return true;
}

bool isRecordIndex(int index) {
    return index >= 0 && index < static_cast<int>(RecordTable{}.size());
}

} // namespace

QByteArray encodeRecord(const RecordEntry& entry) {
    QByteArray out;
    out.reserve(recordBytes);
    appendWord(out, entry.gameNumber);
    appendWord(out, entry.difficulty);
    appendWord(out, entry.bestRows);
    out.append(shiftedField(entry.bestTime, timeFieldWidth, timeShift));
    appendWord(out, entry.bestScore);
    out.append(shiftedField(entry.holderName, nameFieldWidth, nameShift));
    out.append(shiftedField(entry.gameCode, codeFieldWidth, codeShift));
    return out;
}

QByteArray encodeRecordHead(const RecordEntry& entry) {
    return encodeRecord(entry).first(recordHeadBytes);
}

QByteArray encodeRecordFile(const RecordTable& table) {
    QByteArray out;
    out.reserve(recordFileBytes);
    for (const RecordEntry& entry : table) out.append(encodeRecord(entry));
    return out;
}

std::optional<RecordEntry> decodeRecord(QByteArrayView record) {
    if (record.size() != recordBytes) return std::nullopt;
    RecordEntry entry;
    entry.gameNumber = wordAt(record, 0);
    if (!isRecordIndex(entry.gameNumber - 1)) return std::nullopt;
    entry.difficulty = wordAt(record, 2);
    if (entry.difficulty < 1 || entry.difficulty > maxDifficulty) return std::nullopt;
    const std::uint16_t rows = wordAt(record, 4);
    if (static_cast<std::int16_t>(rows) > maxRecordRows) return std::nullopt;
    entry.bestRows = rows;
    entry.bestTime = unshiftedText(record.sliced(6, timeFieldWidth), timeShift);
    const std::uint16_t score = wordAt(record, 14);
    if (static_cast<std::int16_t>(score) > maxRecordScore) return std::nullopt;
    entry.bestScore = score;
    entry.holderName = unshiftedText(record.sliced(16, nameFieldWidth), nameShift);
    entry.gameCode = unshiftedText(record.sliced(26, codeFieldWidth), codeShift);
    entry.archived = false;
    return entry;
}

std::optional<RecordTable> decodeRecordFile(QByteArrayView bytes) {
    if (bytes.size() != recordFileBytes) return std::nullopt;
    RecordTable table;
    for (size_t i = 0; i < table.size(); ++i) {
        const auto entry =
            decodeRecord(bytes.sliced(static_cast<qsizetype>(i) * recordBytes, recordBytes));
        if (!entry) return std::nullopt;
        table[i] = *entry;
    }
    return table;
}

RecordFileLoad loadRecordFile(const QString& path, RecordTable& table) {
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return RecordFileLoad::Missing;
    if (file.size() != recordFileBytes) return RecordFileLoad::WrongSize;
    const QByteArray bytes = file.read(recordFileBytes);
    if (bytes.size() != recordFileBytes) return RecordFileLoad::WrongSize;
    auto loaded = decodeRecordFile(bytes);
    if (!loaded) return RecordFileLoad::Rejected;
    table = *loaded;
    return RecordFileLoad::Loaded;
}

FileWrite writeRecord(const QString& path, const RecordTable& table, int index) {
    if (!isRecordIndex(index)) return FileWrite::NotCreated;
    const QByteArray head = encodeRecordHead(table[static_cast<size_t>(index)]);
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return FileWrite::ReadOnly;
        if (file.size() == recordFileBytes) {
            writeAt(file, qint64{index} * recordBytes, head);
            return FileWrite::Written;
        }
    }
    // The table already holds the new record, so the rebuilt file carries
    // its first 26 bytes as well as its code.
    return rebuildRecordFile(path, table) ? FileWrite::Written : FileWrite::NotCreated;
}

FileWrite deleteRecords(const QString& path, RecordTable& table, int index, bool all) {
    if (!all && !isRecordIndex(index)) return FileWrite::NotCreated;
    const QFileInfo info(path);
    if (!info.exists() || info.size() != recordFileBytes) rebuildRecordFile(path, table);
    if (!QFileInfo::exists(path)) return FileWrite::NotCreated;

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return FileWrite::ReadOnly;
    const QByteArray zeros(recordClearBytes, '\0');
    const int first = all ? 0 : index;
    const int last = all ? static_cast<int>(table.size()) - 1 : index;
    for (int i = first; i <= last; ++i) {
        writeAt(file, qint64{i} * recordBytes + recordClearOffset, zeros);
        RecordEntry& entry = table[static_cast<size_t>(i)];
        entry.bestRows = 0;
        entry.bestTime = QString(timeFieldWidth, QLatin1Char(' '));
        entry.bestScore = 0;
        entry.holderName = QString(nameFieldWidth, QLatin1Char(' '));
        entry.archived = false;
    }
    return FileWrite::Written;
}

QString recordTimeText(const QString& elapsedText) {
    return elapsedText.size() < timeFieldWidth ? QLatin1Char(' ') + elapsedText : elapsedText;
}

QString recordNameText(const QString& name) {
    return name.leftJustified(nameFieldWidth, QLatin1Char(' '));
}
