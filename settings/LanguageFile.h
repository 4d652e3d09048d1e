// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a language file: the texts of one language for every window of
// the game, one entry a line, each line naming its target by a text key.
//
// The file is 8-bit Windows-1250 text; a line ends with CR LF, a lone CR or
// a lone LF. A file of fewer than 191 lines (blank and comment lines count)
// is not a language file. Only a line whose first character is "<" is an
// entry; every other line is a comment.
//
//   <KKKKKK>"text"             position 1 "<", positions 2..7 the key,
//   <KKKKKK>"text//second"     position 8 unread (">" by convention)
//
// Before a line is read, every "/n" in it becomes a line feed. The first
// double quote after the key opens the text; the text ends before the line's
// last character (the closing quote), or before the first "//" after the
// opening quote, when there is one. Then the second text runs from after the
// "//" to before the line's last character. Nothing in a text is ever read
// as a format: a text is data.
//
// This reader only reads; which target a key names is settings/LanguageTargets.h.
#pragma once

#include "settings/Settings.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The fewest lines a language file may have.
inline constexpr int kLanguageFileMinimumLines = 191;

// The file of a language in the program folder: "Dorvanta_EN.lng",
// "Dorvanta_SK.lng" or "Dorvanta_CZ.lng"; empty for a value that names no
// language.
QString languageFileName(settings::Language language);

// A character of a text key that gives no index: "x" by convention, and in
// fact any character that is not a base-36 digit.
inline constexpr int kKeyNotGiven = -1;

// The six characters of a text key, each a base-36 digit ("0".."9" are
// 0..9, "A".."Z" are 10..35) or kKeyNotGiven. Character 0 is the target
// kind, the others are indices whose meaning depends on the kind.
using LanguageKey = std::array<int, 6>;

// Reads six key characters; a view of another length gives a key with
// nothing given.
LanguageKey readLanguageKey(QStringView characters);

// One entry of a language file.
struct LanguageEntry {
    LanguageKey key{};
    QString text;
    // Present exactly when the text is followed by "//" (possibly empty):
    // a menu item's shortcut or a component's hint.
    std::optional<QString> secondText;
    int lineNumber = 0; // 1-based line of the file, for reports and tests
};

// The lines of a text as the file's line ends divide it. A line end at the
// very end of the text begins no further line; an empty text has no line.
QStringList splitLanguageLines(QStringView text);

// One line of the file. Nothing when it is not an entry: its first character
// is not "<", it is too short to hold the whole key (after "/n" became a line
// feed), or no double quote follows the key.
std::optional<LanguageEntry> readLanguageLine(const QString& line, int lineNumber = 0);

// The entries of a whole file, in file order, from its Windows-1250 bytes.
// Nothing when the file has fewer than kLanguageFileMinimumLines lines.
std::optional<QList<LanguageEntry>> readLanguageFile(QByteArrayView bytes);

// What reading a language file from disk gave. The two failures have
// reports of their own (languageFailureReport).
enum class LanguageFileStatus {
    Read,       // the entries are there
    OpenFailed, // the file is missing, or cannot be opened
    ReadFailed, // an error while reading, or fewer than 191 lines
};

struct LanguageFileResult {
    LanguageFileStatus status = LanguageFileStatus::OpenFailed;
    QList<LanguageEntry> entries; // empty unless Read
};

// Reads the language file at `path` whole and closes it at once.
LanguageFileResult loadLanguageFile(const QString& path);
