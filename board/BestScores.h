// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores list: the record table as a report list of 192 rows with
// the game number, difficulty, rows, time, score, holder and whether the
// archive holds the game. The main window shows it over the board and
// handles its keys and pop-up menu.
#pragma once

#include "records/RecordTable.h"

class QTableWidget;

inline constexpr int bestScoresColumnCount = 7;

// The list's seven columns with their captions and widths, made once; a
// language file may give them other captions afterwards.
void prepareBestScoresColumns(QTableWidget* list);
// Every entry of the table, in game-number order; games 1 and 192 read
// "EASY" and "GOLD".
void fillBestScoresList(QTableWidget* list, const RecordTable& records);
// The entry at index (game number - 1), or every entry, shown again after a
// change.
void refillBestScoresRows(QTableWidget* list, const RecordTable& records, int index, bool all);
