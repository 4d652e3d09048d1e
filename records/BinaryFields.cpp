// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/BinaryFields.h"

#include <QtGlobal>

// Turns integers, bytes and texts into stored fields and back; the writer appends to the caller's
// array, while the reader moves one offset forward, so both must make their calls in the same
// field order.
void FieldWriter::word(int value) {
    out_.append(static_cast<char>(value & 0xFF));
    out_.append(static_cast<char>((value >> 8) & 0xFF));
}

void FieldWriter::byte(int value) {
    out_.append(static_cast<char>(value & 0xFF));
}

void FieldWriter::text(const QString& text, int width, std::uint8_t shift) {
    out_.append(shiftedField(text, width, shift));
}

void FieldWriter::zeros(qsizetype count) {
    out_.append(QByteArray(count, '\0'));
}

std::uint16_t FieldReader::word() {
    Q_ASSERT(at_ + 2 <= in_.size());
    // Going through an unsigned byte stops a char of 0x80 or more from sign-extending over the
    // high byte: FB FF gives 0xFFFB, which signedWord returns as -5.
    const auto low = static_cast<std::uint8_t>(in_[at_]);
    const auto high = static_cast<std::uint8_t>(in_[at_ + 1]);
    at_ += 2;
    return static_cast<std::uint16_t>(low | high << 8);
}

std::uint8_t FieldReader::byte() {
    Q_ASSERT(at_ < in_.size());
    return static_cast<std::uint8_t>(in_[at_++]);
}

QString FieldReader::text(int width, std::uint8_t shift) {
    Q_ASSERT(at_ + width <= in_.size());
    const QString t = unshiftedText(in_.sliced(at_, width), shift);
    at_ += width;
    return t;
}
