// SPDX-License-Identifier: GPL-3.0-or-later
// A small reader of Rich Text Format for the information texts the program
// ships beside itself. Qt reads no RTF; this reads the part of it that word
// processors write for formatted prose into a QTextDocument:
//
// - groups { } with their character and paragraph state;
// - paragraphs \par, line breaks \line, tabs \tab, page breaks \page;
// - bold \b, italic \i, underline \ul (\ulnone), strike-out \strike, size
//   \fs (half-points), colour \cf from the colour table, font \f from the
//   font table, \plain and \pard resets;
// - alignment \ql \qc \qr \qj and the indents and spacing \li \ri \fi \sb \sa
//   (twips);
// - characters: \'hh as a Windows-1250 byte (the code page of every text the
//   program ships), \uN with the fallback skip count \ucN, 8-bit bytes in the
//   text as Windows-1250 too, \~ \- \_ and the named quotes and dashes;
// - destinations that carry no visible text (\* groups, the style sheet,
//   document information, pictures, headers and footers, field
//   instructions, ...) are skipped, and so is every unknown control word.
//
// Input of any kind is read without crashing and without reading past its
// end: groups nest only to a fixed depth, numbers saturate, \bin data and
// unterminated groups end with the input. What could be read stands in the
// document; the result says whether the input was sound RTF.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

class QTextDocument;

namespace platform {

// Groups nested deeper than this keep the state of the deepest one.
inline constexpr int kRtfMaxGroupDepth = 200;

// The largest file readRtfFile reads; the shipped texts are a few kilobytes.
inline constexpr qint64 kRtfMaxFileBytes = 8 * 1024 * 1024;

struct RtfReading {
    bool isRtf = false;    // the input begins with "{\rtf"
    bool complete = false; // it is RTF, every group is closed, the outermost group ends the
                           // document (only white space follows), and no group nests
                           // deeper than kRtfMaxGroupDepth
    bool operator==(const RtfReading&) const = default;
};

// Replaces the contents of `document` with the text of `rtf`. Input that is
// not RTF at all is shown as plain text, as a rich-edit box shows it.
RtfReading readRtf(QByteArrayView rtf, QTextDocument& document);

// Reads the file into `document`. Nothing (and the document unchanged) when
// the file cannot be opened or is larger than kRtfMaxFileBytes.
std::optional<RtfReading> readRtfFile(const QString& path, QTextDocument& document);

} // namespace platform
