// SPDX-License-Identifier: GPL-3.0-or-later
// The history as CSV, for players who keep their own tables: UTF-8, a header
// line, one game a line, lines ended by CR LF, fields quoted as RFC 4180 asks
// (a field with a comma, a double quote, a CR or an LF is put in double
// quotes, and its double quotes doubled). The columns, in order:
//
//   date, time   when the game ended, as the player's clock showed it
//                (YYYY-MM-DD, HH:MM:SS)
//   combination  1..2688
//   game         the standard game's number 1..192; empty for others
//   code         the game code, such as 511_AknB
//   difficulty   1..13 for a standard game; empty for others
//   positions, cubes
//   type         Klasika, Tréning, Chaos
//   code set by  computer, second player, saved game
//   result       won, lost, out of time, given up
//   rows         rows evaluated; in a won game the winning row
//   game time    H:MM:SS
//   score        empty for a game that was not scored
//   record, coach  yes or no
//
// The header's names and the words of the columns may be given in the
// language of the windows.
#pragma once

#include "records/FileWriting.h"
#include "records/HistoryFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

struct HistoryCsvTexts {
    // The 16 column names of the header line.
    QStringList header;
    // Indexed by GameType - 1, CodeSetter and GameResult - 1.
    std::array<QString, 3> gameTypes;
    std::array<QString, 3> codeSetters;
    std::array<QString, 4> results;
    QString yes;
    QString no;
};
inline constexpr int historyCsvColumns = 16;

// The column names and words above, in English.
HistoryCsvTexts englishHistoryCsvTexts();

// One field as RFC 4180 writes it.
QString csvField(const QString& text);

// The header line and one line per game.
QString historyCsv(std::span<const HistoryEntry> games,
                   const HistoryCsvTexts& texts = englishHistoryCsvTexts());

// The CSV of the games written to `path` through the checked writer
// (replaceFile), as UTF-8.
FileWrite exportHistoryCsv(const QString& path, std::span<const HistoryEntry> games,
                           const HistoryCsvTexts& texts = englishHistoryCsvTexts());
