// SPDX-License-Identifier: GPL-3.0-or-later
// Named pipes standing where the game expects data files, for the tests that
// the game never waits on one. A reader that opens a pipe blocks until a
// writer comes; so that such a fault fails the test instead of hanging it, a
// watchdog opens every pipe for writing after a few seconds, which lets a
// blocked reader go on, and notes that it had to.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

class Fifos {
public:
    Fifos() = default;
    Fifos(const Fifos&) = delete;
    Fifos& operator=(const Fifos&) = delete;
    ~Fifos() { stop(); }

    // A named pipe at `path`; false when it cannot be made.
    bool make(const QString& path) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0666) != 0) return false;
        // Pipes may be made while the watch runs.
        std::lock_guard<std::mutex> lock(mutex_);
        paths_ << path;
        return true;
    }

    // Starts watching: from `patience` on, any reader waiting on one of the
    // pipes is let go.
    void watch(std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        watcher_ = std::thread([this, patience] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (stopped_.wait_for(lock, patience, [this] { return stop_; })) return;
            while (!stop_) {
                for (const QString& path : paths_) {
                    // Succeeds only while a reader has the pipe open.
                    const int fd = ::open(QFile::encodeName(path).constData(),
                                          O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd < 0) continue;
                    struct stat st {};
                    if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) blocked_ = true;
                    ::close(fd);
                }
                stopped_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stop_; });
            }
        });
    }

    // Stops watching; true when some reader had to be let go.
    bool stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_all();
        if (watcher_.joinable()) watcher_.join();
        return blocked_;
    }

private:
    QStringList paths_;
    std::thread watcher_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::atomic<bool> blocked_{false};
};

} // namespace testing_support
