// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/GameClock.h"

#include <algorithm>
#include <cmath>

namespace {

QString formatSeconds(qint64 seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

qint64 wholeSeconds(qint64 ms) {
    return std::max<qint64>(0, std::llround(static_cast<double>(ms) / 1000.0));
}

QString formatDuration(qint64 ms) {
    return formatSeconds(wholeSeconds(ms));
}

QString formatRunningTime(qint64 ms) {
    return formatSeconds(wholeSeconds(ms) % (msPerDay / 1000));
}

qint64 elapsedBetween(qint64 startMsOfDay, qint64 nowMsOfDay) {
    return nowMsOfDay >= startMsOfDay ? nowMsOfDay - startMsOfDay
                                      : nowMsOfDay + msPerDay - startMsOfDay;
}
