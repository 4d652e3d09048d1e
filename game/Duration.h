// SPDX-License-Identifier: GPL-3.0-or-later
// A span of whole seconds as the game shows it.
#pragma once

#include <QString>

// H:MM:SS: the hours without a leading zero, running on past a day.
QString hoursMinutesSeconds(qint64 seconds);
