#include "rules/GameClock.h"

#include <cmath>

namespace {

constexpr double secondsPerDay = 86400.0;

} // namespace

QString formatDuration(double days) {
    // The timer ticks a few milliseconds early or late; whole seconds are
    // shown, rounded, so the display advances by one every tick.
    const long long seconds = std::max(0LL, std::llround(days * secondsPerDay));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

double elapsedBetween(double startTimeOfDay, double nowTimeOfDay) {
    // Only a time of day before the start means that midnight has passed; the
    // same time of day is no time at all, not a whole day.
    return nowTimeOfDay >= startTimeOfDay ? nowTimeOfDay - startTimeOfDay
                                          : nowTimeOfDay + 1.0 - startTimeOfDay;
}

int cancelPenalty(int row) {
    return 20 + (row < 10 ? 20 : 0) + (row < 5 ? 20 : 0);
}

