// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the services of the model, so that a test controls time,
// chance and folders.
#pragma once

#include "system/SeededRandom.h"
#include "system/Services.h"

#include <QList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

namespace testing_support {

// A clock that only moves when told to.
class FakeClock final : public sys::Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)))
        : now_(start) {}
    QDateTime now() const override { return now_; }
    void set(QDateTime t) { now_ = t; }
    void advance(qint64 milliseconds) { now_ = now_.addMSecs(milliseconds); }

private:
    QDateTime now_;
};

// Hands out queued values first (each reduced below n), then a fixed
// linear sequence, so a test replays the same game every time.
class ScriptedRandom final : public sys::RandomSource {
public:
    int below(int n) override;
    void queue(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }

private:
    std::deque<int> queued_;
    unsigned state_ = 12345;
};

// For tests that need many different but repeatable draws (openings,
// fuzzing).
using sys::SeededRandom;

// Fresh temporary folders for the program, the user's data and the shared
// data; removed with the object.
class TempFolders final : public sys::Folders {
public:
    TempFolders();
    QString startDirectory() const override { return program_; }
    QString executableFolder() const override { return program_; }
    QString userDataFolder() const override { return user_; }
    QString sharedFolder() const override { return shared_; }
    QString root() const { return dir_.path(); }
    // A shared folder that does not exist: the records cannot be shared.
    void withoutSharedFolder() { shared_ = dir_.filePath("no-such-folder"); }

private:
    QTemporaryDir dir_;
    QString program_, user_, shared_;
};

} // namespace testing_support
