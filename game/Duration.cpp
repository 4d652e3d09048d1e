// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Duration.h"

// Whole-number division drops remainders, and minutes and seconds are padded: 3725 gives 1:02:05.
QString hoursMinutesSeconds(qint64 seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
