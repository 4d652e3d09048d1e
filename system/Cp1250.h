// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where 8-bit Windows-1250 text meets the program's Unicode
// strings. Every text field of a data file and every language file passes
// through these two functions.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sys {

// Each character becomes one byte; a character that Windows-1250 cannot
// represent becomes '?'.
QByteArray toCp1250(const QString& text);

// Each byte becomes one character. The five bytes the code page leaves
// unassigned (0x81, 0x83, 0x88, 0x90, 0x98) become U+0081 etc., so that any
// byte string survives a round trip unchanged.
QString fromCp1250(QByteArrayView bytes);

// The character byte 0x80 + i stands for in the program's table of the code
// page (i = 0..127).
char16_t cp1250BuiltInUpperHalf(int i);

} // namespace sys
