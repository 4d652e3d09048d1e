// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordFile.h"

#include "game/GameState.h"
#include "records/BinaryFields.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {


bool isRecordIndex(int index) {
    return index >= 0 && index < static_cast<int>(RecordTable{}.size());
}

// Clears the record of entry i in file bytes: rows, time, score and name.
void clearRecordBytes(QByteArray& bytes, int i) {
    bytes.replace(qsizetype{i} * recordBytes + recordClearOffset, recordClearBytes,
                  QByteArray(recordClearBytes, '\0'));
}

void clearEntry(RecordEntry& entry) {
    entry.bestRows = 0;
    entry.bestTime = QString(timeFieldWidth, QLatin1Char(' '));
    entry.bestScore = 0;
    entry.holderName = QString(nameFieldWidth, QLatin1Char(' '));
    entry.archived = false;
}

} // namespace

void writeRecordFields(FieldWriter& out, const RecordEntry& entry) {
    out.word(entry.gameNumber);
    out.word(entry.difficulty);
    out.word(entry.bestRows);
    out.text(entry.bestTime, timeFieldWidth, timeShift);
    out.word(entry.bestScore);
    out.text(entry.holderName, nameFieldWidth, nameShift);
    out.text(entry.gameCode, codeFieldWidth, codeShift);
}

RecordEntry readRecordFields(FieldReader& in) {
    RecordEntry entry;
    entry.gameNumber = in.word();
    entry.difficulty = in.word();
    entry.bestRows = in.word();
    entry.bestTime = in.text(timeFieldWidth, timeShift);
    entry.bestScore = in.word();
    entry.holderName = in.text(nameFieldWidth, nameShift);
    entry.gameCode = in.text(codeFieldWidth, codeShift);
    entry.archived = false;
    return entry;
}

QByteArray encodeRecord(const RecordEntry& entry) {
    QByteArray out;
    out.reserve(recordBytes);
    FieldWriter writer(out);
    writeRecordFields(writer, entry);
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
    FieldReader reader(record);
    const RecordEntry entry = readRecordFields(reader);
    // Rows and score are limited as signed numbers: a negative one passes.
    if (!isRecordIndex(entry.gameNumber - 1) || entry.difficulty < 1 ||
        entry.difficulty > maxDifficulty ||
        static_cast<std::int16_t>(entry.bestRows) > maxRows ||
        static_cast<std::int16_t>(entry.bestScore) > maxRecordScore)
        return std::nullopt;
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

FileWrite writeRecord(const QString& path, const RecordTable& table, int index,
                      const FileFault& fault) {
    if (!isRecordIndex(index)) return FileWrite::NotCreated;
    if (QFileInfo::exists(path)) {
        FileUpdate file(path, fault);
        if (!file.open()) return FileWrite::ReadOnly;
        if (file.size() == recordFileBytes) {
            const QByteArray head = encodeRecordHead(table[static_cast<size_t>(index)]);
            if (!file.writeAt(qint64{index} * recordBytes, head) || !file.finish())
                return FileWrite::Failed;
            return FileWrite::Written;
        }
    }
    // The table already holds the new record, so the new file carries its
    // first 26 bytes as well as its code.
    return replaceFile(path, encodeRecordFile(table), fault);
}

FileWrite deleteRecords(const QString& path, RecordTable& table, int index, bool all,
                        const FileFault& fault) {
    if (!all && !isRecordIndex(index)) return FileWrite::NotCreated;
    const int count = static_cast<int>(table.size());
    const int first = all ? 0 : index;
    const int last = all ? count - 1 : index;

    FileWrite result = FileWrite::Failed;
    const QFileInfo info(path);
    if (info.exists() && info.size() == recordFileBytes) {
        FileUpdate file(path, fault);
        if (!file.open()) return FileWrite::ReadOnly;
        if (all) {
            // Every record changes: the file is replaced as a whole, with the
            // identities it stores.
            const auto bytes = file.readAt(0, recordFileBytes);
            if (!bytes) return FileWrite::Failed;
            QByteArray cleared = *bytes;
            for (int i = first; i <= last; ++i) clearRecordBytes(cleared, i);
            result = replaceFile(path, cleared, fault);
        } else {
            const QByteArray zeros(recordClearBytes, '\0');
            result = file.writeAt(qint64{index} * recordBytes + recordClearOffset, zeros) &&
                             file.finish()
                         ? FileWrite::Written
                         : FileWrite::Failed;
        }
    } else {
        // No usable file: a new one from the table, with the deletion in it.
        QByteArray bytes = encodeRecordFile(table);
        for (int i = first; i <= last; ++i) clearRecordBytes(bytes, i);
        result = replaceFile(path, bytes, fault);
    }
    if (result != FileWrite::Written) return result;
    for (int i = first; i <= last; ++i) clearEntry(table[static_cast<size_t>(i)]);
    return FileWrite::Written;
}

QString recordTimeText(const QString& elapsedText) {
    return elapsedText.size() < timeFieldWidth ? QLatin1Char(' ') + elapsedText : elapsedText;
}

QString recordNameText(const QString& name) {
    return name.leftJustified(nameFieldWidth, QLatin1Char(' '));
}
