// SPDX-License-Identifier: GPL-3.0-or-later
// Time as the game counts it: whole milliseconds of game time between two
// times of day, shown as H:MM:SS.
#pragma once

#include <QString>

inline constexpr qint64 msPerDay = 24LL * 3600 * 1000;

// H:MM:SS of a time span (hours without a leading zero). The clock ticks a
// few milliseconds early or late, so the span is rounded to the nearest
// second and the display advances by one every tick.
QString formatDuration(qint64 ms);
// The whole seconds of a time span as formatDuration shows them.
qint64 wholeSeconds(qint64 ms);

// The running time of the application as H:MM:SS: after 24 hours it starts
// again from 0:00:00.
QString formatRunningTime(qint64 ms);

// Game time between two times of day (milliseconds since midnight); a game
// that crossed midnight goes on counting. The same time of day is no time.
qint64 elapsedBetween(qint64 startMsOfDay, qint64 nowMsOfDay);
