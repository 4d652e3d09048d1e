// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameClock.h"

#include "game/Duration.h"

#include <algorithm>
#include <cmath>

// Rounds millisecond spans to seconds for display, negative ones to 0, and measures spans across
// midnight.
qint64 wholeSeconds(qint64 ms) {
    return std::max<qint64>(0, std::llround(static_cast<double>(ms) / 1000.0));
}

QString formatDuration(qint64 ms) {
    return hoursMinutesSeconds(wholeSeconds(ms));
}

QString formatRunningTime(qint64 ms) {
    // Wrapping after rounding makes 86399600 ms show 0:00:00.
    return hoursMinutesSeconds(wholeSeconds(ms) % (msPerDay / 1000));
}

qint64 elapsedBetween(qint64 startMsOfDay, qint64 nowMsOfDay) {
    // From 23:59:50 to 0:00:10 this gives 20000 ms.
    return nowMsOfDay >= startMsOfDay ? nowMsOfDay - startMsOfDay
                                      : nowMsOfDay + msPerDay - startMsOfDay;
}
