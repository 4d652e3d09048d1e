// The game clock and the score: one point per second of game time, the gap
// rule for missed ticks, the penalties, the end of a game by score or by the
// time limit, and the total running time of the application.
#pragma once

#include <QString>

class Tfrm_Dorvanta;

// H:MM:SS of a time span given in days (hours without a leading zero).
QString formatDuration(double days);

// Game time between a start time of day and the time of day now, both in
// days; a game that crossed midnight goes on counting.
double elapsedBetween(double startTimeOfDay, double nowTimeOfDay);

// Points a cancelled row costs in row `row` (60 in rows 1..4, 40 in rows
// 5..9, 20 from row 10 on).
int cancelPenalty(int row);

// The current time of day as a fraction of a day.
double timeOfDay(Tfrm_Dorvanta& w);

void startClock(Tfrm_Dorvanta& w);
void stopClock(Tfrm_Dorvanta& w);
void resetScore(Tfrm_Dorvanta& w);
void timeCasTimer(Tfrm_Dorvanta& w);
void timeKCasTimer(Tfrm_Dorvanta& w);

// Shows the score in the status bar (the placeholder when time is not
// measured), except in Tréning and Chaos and outside the standard games.
void showScore(Tfrm_Dorvanta& w);

// "Zrušiť riadok".
void btnZrusitClick(Tfrm_Dorvanta& w);
