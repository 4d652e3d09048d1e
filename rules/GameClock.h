// The game clock and the score: one point per second of game time, the gap
// rule for missed ticks, the penalties, the end of a game by score or by the
// time limit, and the total running time of the application.
#pragma once

#include <QString>

// H:MM:SS of a time span given in days (hours without a leading zero).
QString formatDuration(double days);

// Game time between a start time of day and the time of day now, both in
// days; a game that crossed midnight goes on counting.
double elapsedBetween(double startTimeOfDay, double nowTimeOfDay);

// Points a cancelled row costs in row `row` (60 in rows 1..4, 40 in rows
// 5..9, 20 from row 10 on).
int cancelPenalty(int row);

