// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the fields of the record file and the archive, the
// one place that knows how they store a value: integers as little-endian
// 16-bit words, texts as fixed-width shifted fields (records/TextShift.h),
// single bytes and runs of zeros. A record is written and read field after
// field in its stored order, so the layout of each record lives in one
// sequence of calls.
#pragma once

#include "records/TextShift.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// Appends fields to a byte array.
class FieldWriter {
public:
    explicit FieldWriter(QByteArray& out) : out_(out) {}

    // The low 16 bits of value, low byte first.
    void word(int value);
    // The low 8 bits of value.
    void byte(int value);
    // `text` in a field of `width` bytes, shifted by `shift`.
    void text(const QString& text, int width, std::uint8_t shift);
    void zeros(qsizetype count);

private:
    QByteArray& out_;
};

// Reads fields one after another from a view. Reading beyond the end is a
// programming error; callers check the size of the whole record first.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView in, qsizetype offset = 0) : in_(in), at_(offset) {}

    std::uint16_t word();
    // The word read as a signed 16-bit number.
    int signedWord() { return static_cast<std::int16_t>(word()); }
    std::uint8_t byte();
    // The text of a field of `width` bytes shifted by `shift`.
    QString text(int width, std::uint8_t shift);
    void skip(qsizetype count) { at_ += count; }
    qsizetype offset() const { return at_; }

private:
    QByteArrayView in_;
    qsizetype at_;
};
