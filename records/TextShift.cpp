// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/TextShift.h"

#include "system/Cp1250.h"

QByteArray shiftedField(const QString& text, int width, std::uint8_t shift) {
    QByteArray field(width, '\0');
    const QByteArray bytes = sys::toCp1250(text);
    const qsizetype n = std::min<qsizetype>(bytes.size(), width);
    // The addition wraps within one byte: 'A' (0x41) with shift 0xE9 gives 0x12A, stored as 0x2A.
    // Bytes past n stay 0 and unshifted, which marks the end for unshiftedText.
    for (qsizetype i = 0; i < n; ++i)
        field[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) + shift);
    return field;
}

QString unshiftedText(QByteArrayView field, std::uint8_t shift) {
    QByteArray bytes;
    bytes.reserve(field.size());
    for (const char c : field) {
        // Tested before the shift is taken off, since padding would otherwise decode to a control
        // character.
        if (c == '\0') break;
        bytes.append(static_cast<char>(static_cast<std::uint8_t>(c) - shift));
    }
    return sys::fromCp1250(bytes);
}
