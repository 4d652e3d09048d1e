// SPDX-License-Identifier: GPL-3.0-or-later
// The services the game takes from its surroundings without any window: the
// clock, the random source and the folders. Each has a real implementation
// used by the program; tests hand in their own so that a game can be
// replayed exactly.
#pragma once

#include <QDateTime>
#include <QString>

#include <random>

namespace sys {

// Local date and time. All game time arithmetic reads the clock through here.
// Nothing of the game waits on it: what must happen later is a timer of the
// window.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// One pseudo-random generator for the whole run.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1; 0 when n <= 1.
    virtual int below(int n) = 0;
};

// Where things are: the directory the program was started in, the folder of
// the running executable, the user's application-data folder and the folder
// shared by all users of the computer.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString startDirectory() const = 0;
    virtual QString executableFolder() const = 0;
    virtual QString userDataFolder() const = 0;
    virtual QString sharedFolder() const = 0;
};

// The buttons of the game's message boxes; None when a box was closed
// without one.
enum class MessageButton { None, Ok, Cancel, Yes, No };

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

// Mersenne twister seeded once per run from a high-resolution source, so
// two games started within the same second still differ.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    int below(int n) override;

private:
    std::mt19937 engine_;
};

class SystemFolders final : public Folders {
public:
    QString startDirectory() const override;
    QString executableFolder() const override;
    QString userDataFolder() const override;
    QString sharedFolder() const override;
};

} // namespace sys
