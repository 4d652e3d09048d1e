// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace sys {

// Answers requests for time, chance and folders from Qt and the standard library. The clock and
// the folders keep no state, while the random source seeds its engine once and advances it as
// numbers are drawn.
QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

void SystemClock::sleep(int milliseconds) {
    // Without an application object there are no window events to serve, so the thread just
    // blocks; a negative time counts as 0.
    if (QCoreApplication::instance() == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(milliseconds, 0)));
        return;
    }
    if (milliseconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // Pending window events are handled while the time passes.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

SystemRandom::SystemRandom() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The 64-bit tick count goes in as two halves, beside two device values.
    std::seed_seq seed{device(), device(), static_cast<unsigned>(ticks),
                       static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seed);
}

int SystemRandom::below(int n) {
    // The distribution needs its upper bound n - 1 to be at least 0.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

QString SystemFolders::startDirectory() const {
    return QDir::currentPath();
}

QString SystemFolders::executableFolder() const {
    return QCoreApplication::applicationDirPath();
}

QString SystemFolders::userDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SystemFolders::sharedFolder() const {
    return QStringLiteral("/var/games");
}

} // namespace sys
