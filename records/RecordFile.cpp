// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordFile.h"

#include "game/GameState.h"
#include "records/BinaryFields.h"
#include "records/FileReading.h"

#include <QFileInfo>

#include <cstdint>

namespace {

bool isRecordIndex(int index) {
    return index >= 0 && index < standardGameCount;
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
    const FileContents read = readRegularFile(path, recordFileBytes);
    if (read.status != FileOpen::Opened) return RecordFileLoad::Missing;
    if (read.larger || read.bytes.size() != recordFileBytes) return RecordFileLoad::WrongSize;
    auto loaded = decodeRecordFile(read.bytes);
    if (!loaded) return RecordFileLoad::Rejected;
    table = *loaded;
    return RecordFileLoad::Loaded;
}

namespace {

// What a writer found of the record file it opened for writing.
enum class Found {
    Sound,   // 6528 bytes whose records all pass their checks
    Damaged, // anything else: the writer rebuilds the file from the table
    Failed,  // it could not be read
};

Found examine(FileUpdate& file, QByteArray* bytes = nullptr) {
    if (!file.isRegular() || file.size() != recordFileBytes) return Found::Damaged;
    const auto read = file.readAt(0, recordFileBytes);
    if (!read) return Found::Failed;
    if (!decodeRecordFile(*read)) return Found::Damaged;
    if (bytes) *bytes = *read;
    return Found::Sound;
}

// The change that puts `pieces` into the record file at `path`: written over
// the file in place when it is one the start-up reads; a missing, wrongly
// sized or damaged file, which the next start would ignore with the pieces
// in it, is made anew from `rebuilt` with the pieces put in.
PlannedWrite planRecordFileChange(const QString& path, const QList<FilePiece>& pieces,
                                  QByteArray rebuilt, const FileFault& fault) {
    if (QFileInfo::exists(path)) {
        FileUpdate file(path, fault);
        if (!file.open()) return {file.refusal(), {}};
        switch (examine(file)) {
        case Found::Sound:
            return {FileWrite::Written, {false, pieces}};
        case Found::Failed:
            return {FileWrite::Failed, {}};
        case Found::Damaged:
            break;
        }
    }
    for (const FilePiece& piece : pieces)
        rebuilt.replace(piece.offset, piece.bytes.size(), piece.bytes);
    return {FileWrite::Written, FileChange::wholeFile(std::move(rebuilt))};
}

} // namespace

PlannedWrite planRecordWrite(const QString& path, const RecordTable& table, int index,
                             const FileFault& fault) {
    if (!isRecordIndex(index)) return {FileWrite::NotCreated, {}};
    // A new file from the table carries the new record's first 26 bytes as
    // well as its code: the table already holds the new record.
    return planRecordFileChange(
        path, {{qint64{index} * recordBytes, encodeRecordHead(table[static_cast<size_t>(index)])}},
        encodeRecordFile(table), fault);
}

PlannedWrite planRecordsPut(const QString& path, const RecordTable& table,
                            const std::map<int, QByteArray>& records, const FileFault& fault) {
    QList<FilePiece> pieces;
    for (const auto& [index, bytes] : records) {
        if (!isRecordIndex(index) || bytes.size() != recordBytes) return {FileWrite::NotCreated, {}};
        pieces.append({qint64{index} * recordBytes, bytes});
    }
    return planRecordFileChange(path, pieces, encodeRecordFile(table), fault);
}

FileWrite writeRecord(const QString& path, const RecordTable& table, int index,
                      const FileFault& fault) {
    const PlannedWrite plan = planRecordWrite(path, table, index, fault);
    if (plan.found != FileWrite::Written) return plan.found;
    return applyFileChange(path, recordFileBytes, plan.change, fault);
}

FileWrite deleteRecords(const QString& path, RecordTable& table, int index, bool all,
                        const FileFault& fault) {
    if (!all && !isRecordIndex(index)) return FileWrite::NotCreated;
    const int count = static_cast<int>(table.size());
    const int first = all ? 0 : index;
    const int last = all ? count - 1 : index;

    std::optional<FileWrite> result;
    if (QFileInfo::exists(path)) {
        FileUpdate file(path, fault);
        if (!file.open()) return file.refusal();
        QByteArray stored;
        switch (examine(file, &stored)) {
        case Found::Sound:
            if (all) {
                // Every record changes: the file is replaced as a whole, with
                // the identities it stores.
                for (int i = first; i <= last; ++i) clearRecordBytes(stored, i);
                result = replaceFile(path, stored, fault);
            } else {
                const QByteArray zeros(recordClearBytes, '\0');
                result = file.writeAt(qint64{index} * recordBytes + recordClearOffset, zeros) &&
                                 file.finish()
                             ? FileWrite::Written
                             : FileWrite::Failed;
            }
            break;
        case Found::Failed:
            return FileWrite::Failed;
        case Found::Damaged:
            break;
        }
    }
    if (!result) {
        // No usable file: a new one from the table, with the deletion in it.
        QByteArray bytes = encodeRecordFile(table);
        for (int i = first; i <= last; ++i) clearRecordBytes(bytes, i);
        result = replaceFile(path, bytes, fault);
    }
    if (*result != FileWrite::Written) return *result;
    for (int i = first; i <= last; ++i) clearEntry(table[static_cast<size_t>(i)]);
    return FileWrite::Written;
}

QString recordTimeText(const QString& elapsedText) {
    return elapsedText.size() < timeFieldWidth ? QLatin1Char(' ') + elapsedText : elapsedText;
}

QString recordNameText(const QString& name) {
    return name.leftJustified(nameFieldWidth, QLatin1Char(' '));
}
