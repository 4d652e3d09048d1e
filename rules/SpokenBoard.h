// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the board, built from the model in the
// language shown (the spoken texts of settings/LanguageTexts.h): each cell
// with its row, position and cube, the result area, each evaluated row's
// markers and the palette's cubes. A cube is said by the number it is typed
// by (rules/KeyPlay.h), so that a coloured cube has its number too.
#pragma once

#include <QString>

class GameModel;

// "kocka 7": what a cell holding `cube` holds.
QString spokenCube(const GameModel& model, int cube);
// Cell `position` (0-based) of row `row` (1..15) holding `cube`, 0 for an
// empty cell and -1 for a hidden one.
QString spokenRowCell(const GameModel& model, int row, int position, int cube);
// Cell `position` of an evaluated row, as the board shows it: its cube, or
// hidden when it is the hidden cell of a Chaos row.
QString spokenPlayedCell(const GameModel& model, int row, int position);
// Cell `position` of the result area: the cube the second player put there
// while the code is entered, the code's cube once it is shown, hidden while
// it is covered, empty between games.
QString spokenCodeCell(const GameModel& model, int position);
// Cell `cell` of the cells being edited: of the current row, of the second
// player's code, or an input slot of the Chaos fill over its row's cell or
// the code's position.
QString spokenEditCell(const GameModel& model, int cell);
// The markers of evaluated row `row`: its hits and its displaced cubes.
QString spokenMarkers(const GameModel& model, int row);
// Palette cube `cube`, and whether it is blocked or stands in a cell.
QString spokenPaletteCube(const GameModel& model, int cube);
