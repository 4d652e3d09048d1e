// SPDX-License-Identifier: GPL-3.0-or-later
// The three text fields that the record file, the archive and the record
// exchange between users store: times, holder names and game codes. Each is
// kept as Windows-1250 bytes with every character moved up by a fixed
// one-byte shift, one shift per kind of text. The same constants serve every
// reader and writer of these files; changing one makes all stored records
// unreadable.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// Each shift is chosen so that the only character it turns into a 0 byte,
// (256 - shift), is a control character that no time, name or code holds: a
// stored text never ends early.
inline constexpr std::uint8_t timeShift = 0xE9; // 0x17 would become 0
inline constexpr std::uint8_t nameShift = 0xF4; // 0x0C would become 0
inline constexpr std::uint8_t codeShift = 0xE3; // 0x1D would become 0

// Widths of the three fields in the record file and the archive.
inline constexpr int timeFieldWidth = 8;
inline constexpr int nameFieldWidth = 10;
inline constexpr int codeFieldWidth = 8;

// The field of `width` bytes holding `text`: each character as
// (Windows-1250 code + shift) mod 256; a shorter text is followed by 0 bytes,
// a longer one is cut to the width.
QByteArray shiftedField(const QString& text, int width, std::uint8_t shift);

// The text of a stored field: its bytes up to the first 0 byte (or all of
// them), each moved back by the shift.
QString unshiftedText(QByteArrayView field, std::uint8_t shift);
