// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace sys {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

SystemRandom::SystemRandom() {
    std::random_device device;
    // Widened to 64 bits so that the shift by 32 below is valid; seed_seq keeps only 32 bits of
    // each value.
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), static_cast<unsigned>(ticks),
                       static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seed);
}

int SystemRandom::below(int n) {
    // An n of 0 or less would give the distribution an upper bound below its lower one, which is
    // undefined.
    if (n <= 1) return 0;
    // Both bounds are inclusive: n = 4 draws 0..3.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

QString SystemFolders::startDirectory() const {
    // Read at each call, so a later change of working directory shows here.
    return QDir::currentPath();
}

QString SystemFolders::executableFolder() const {
    // Needs the QCoreApplication object to exist already.
    return QCoreApplication::applicationDirPath();
}

QString SystemFolders::userDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SystemFolders::sharedFolder() const {
    return QStringLiteral("/var/games");
}

} // namespace sys
