// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that find no room, for the tests that a full disk never costs the
// earlier file.
//
// FileSizeLimit works for every user: while it lives, no file this process
// writes may grow beyond a size, and a write beyond it fails as a write on a
// full disk does.
//
// onFullDisk is the real thing, for the superuser: a child process with a
// mount namespace of its own mounts a small memory file system on a
// temporary folder, which vanishes with the child, and runs a piece of a
// test there once its room (and, when asked, its room for new files) is
// used up.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

// What is left of the room of a full disk.
enum class Room {
    NoBytes,           // no byte more, but new (empty) files may be made
    NoBytesAndNoFiles, // nor any new file
};

// Fills the folder's file system: a filler file takes every byte left, and
// with Room::NoBytesAndNoFiles empty files take every file left.
inline void useUpRoom(const QString& folder, Room room) {
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        filler.write(QByteArray(1, 'f'));
        filler.close();
    }
    if (room == Room::NoBytesAndNoFiles)
        for (int n = 0;; ++n) {
            QFile empty(QDir(folder).filePath(QStringLiteral("empty%1").arg(n)));
            if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        }
}

// Runs `body` in a child process on the empty folder of a small file
// system of its own; `body` answers what went wrong, nothing when all went
// well. Answers the same, or why it could not run (`*ran` false then).
inline std::string onFullDisk(const std::function<std::string(const QString& folder)>& body,
                              bool* ran) {
    *ran = false;
    if (::geteuid() != 0) return "only the superuser mounts a file system";
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    int said[2];
    if (::pipe(said) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        const auto answer = [&](int status, const std::string& text) {
            if (::write(said[1], text.data(), text.size()) < 0) status = 3;
            ::_exit(status);
        };
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("dorvanta-test", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=256k,nr_inodes=64,mode=0700") != 0)
            answer(77, "no file system of its own could be mounted here");
        const std::string failure = body(dir.path());
        answer(failure.empty() ? 0 : 1, failure);
    }
    ::close(said[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return text;
    *ran = true;
    if (!WIFEXITED(status)) return "the child ended with status " + std::to_string(status);
    return text;
}

} // namespace testing_support
