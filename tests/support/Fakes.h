// Stand-ins for the four services, so that a test controls time, chance,
// folders and the answers to every message box.
#pragma once

#include "platform/Services.h"

#include <QList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace testing_support {

// A clock that only moves when told to.
class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)))
        : now_(start) {}
    QDateTime now() const override { return now_; }
    void sleep(int milliseconds) override { now_ = now_.addMSecs(milliseconds); }
    void set(QDateTime t) { now_ = t; }
    void advance(qint64 milliseconds) { now_ = now_.addMSecs(milliseconds); }

private:
    QDateTime now_;
};

// Hands out queued values first (each reduced below n), then a fixed
// linear sequence, so a test replays the same game every time.
class ScriptedRandom final : public platform::RandomSource {
public:
    int below(int n) override;
    void queue(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }

private:
    std::deque<int> queued_;
    unsigned state_ = 12345;
};

// Fresh temporary folders for the program, the user's data and the shared
// data; removed with the object.
class TempFolders final : public platform::Folders {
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

// Records every message box and answers from a queue; when the queue is
// empty it answers with the box's Escape button.
class RecordingAnswerer final : public platform::MessageAnswerer {
public:
    platform::MessageButton answer(QWidget* parent,
                                   const platform::MessageRequest& request) override;
    void queue(platform::MessageButton b) { answers_.push_back(b); }
    const QList<platform::MessageRequest>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    std::deque<platform::MessageButton> answers_;
    QList<platform::MessageRequest> shown_;
};

// A complete set of fakes, with pointers kept for the test to steer.
struct FakeServices {
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<TempFolders> folders = std::make_shared<TempFolders>();
    std::shared_ptr<RecordingAnswerer> answerer = std::make_shared<RecordingAnswerer>();
    QSize screen{1280, 1024};

    platform::Services services() const {
        platform::Services s;
        s.clock = clock;
        s.random = random;
        s.folders = folders;
        s.answerer = answerer;
        s.screenSize = screen;
        return s;
    }
};

} // namespace testing_support
