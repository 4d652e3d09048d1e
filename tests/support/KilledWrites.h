// SPDX-License-Identifier: GPL-3.0-or-later
// A write of the game killed for real at every system call it makes.
//
// The write runs in the write probe (tests/helpers/write_probe.cpp), which
// starts as the game does on a small world of folders (ProbeLayout.h),
// prepares the write and then waits. strace is attached to it only then, so
// that the kills fall within the write and never into the probe's own
// start. A first traced run counts the write's calls of each kind (the file
// and descriptor calls of `KilledWrite::systemCalls`); then, for every kind
// and every one of its calls in turn, the write runs again on a fresh copy
// of the world with that call turned into SIGKILL (strace counts `when=`
// per call name, from the attachment on). A kill on entering a call leaves
// the world as the calls before it made it, so a kill at each call that
// changes the file system, and the write run to its end, reach every state
// a kill at any moment can leave.
//
// After every kill the game starts again on that world (startGame), and
// the world must be one the write may leave: every file or folder holds
// what it held before the write or what the whole write left there, and
// nothing else stands anywhere: no file begun beside a target, no part of a
// file. A case adds its own checks of what the start found
// (`alsoAfterKill`), such as every record with its archived game.
//
// Without strace, or where the system lets no process trace another, the
// test is skipped with a message.
#pragma once

#include "rules/GameModel.h"
#include "support/Fakes.h"
#include "support/ProbeLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// The calls of a write that can change what the file system holds, and the
// closing of descriptors. A name this machine does not know is passed over.
inline QStringList writerSystemCalls() {
    return {QStringLiteral("?open"),   QStringLiteral("openat"),    QStringLiteral("?creat"),
            QStringLiteral("close"),   QStringLiteral("write"),     QStringLiteral("pwrite64"),
            QStringLiteral("writev"),  QStringLiteral("pwritev"),   QStringLiteral("pwritev2"),
            QStringLiteral("ftruncate"), QStringLiteral("?truncate"), QStringLiteral("fallocate"),
            QStringLiteral("fsync"),   QStringLiteral("fdatasync"), QStringLiteral("fchmod"),
            QStringLiteral("fchmodat"), QStringLiteral("?chmod"),   QStringLiteral("fchown"),
            QStringLiteral("flock"),   QStringLiteral("?link"),     QStringLiteral("linkat"),
            QStringLiteral("?symlink"), QStringLiteral("symlinkat"), QStringLiteral("?rename"),
            QStringLiteral("renameat"), QStringLiteral("renameat2"), QStringLiteral("?unlink"),
            QStringLiteral("unlinkat"), QStringLiteral("?mkdir"),   QStringLiteral("mkdirat"),
            QStringLiteral("?rmdir")};
}

// One write of the game to kill.
struct KilledWrite {
    std::string what;
    // The probe's operation and its arguments, in the world of `layout`.
    std::function<QStringList(const ProbeLayout& layout)> operation;
    // Lays out the files the write finds, in a world the game has started
    // on once (its folders are there).
    std::function<void(const ProbeLayout& layout)> prepare = [](const ProbeLayout&) {};
    // Checks of its own after each kill, of the world and of what the game
    // that started on it shows.
    std::function<void(const ProbeLayout& layout, const GameModel& started)> alsoAfterKill = {};
    QStringList systemCalls = writerSystemCalls();
};

namespace killed_writes {

// Everything that stands under a folder: each path below it with what it
// is and holds.
using World = std::map<QString, QByteArray>;

inline World worldOf(const QString& root) {
    World world;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray held;
        if (info.isSymLink()) {
            held = "link to " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            held = "folder";
        } else if (info.isFile()) {
            QFile file(path);
            held = file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable file";
        } else {
            held = "neither a file nor a folder";
        }
        world[QDir(root).relativeFilePath(path)] = held;
    }
    return world;
}

inline std::string describe(const QByteArray& held) {
    if (held.isNull()) return "nothing";
    if (!held.startsWith("file ")) return held.toStdString();
    return "a file of " + std::to_string(held.size() - 5) + " bytes";
}

// A fresh world for the write: started on once, then laid out by the case.
inline void prepareWorld(const KilledWrite& write, const ProbeLayout& layout) {
    ASSERT_TRUE(layout.make());
    FakeClock clock;
    SeededRandom random(1);
    GameModel model(clock, random);
    startGame(layout, model);
    write.prepare(layout);
}

// What the world holds once the game has started on it again.
inline World startedWorld(const ProbeLayout& layout, const KilledWrite* write = nullptr) {
    FakeClock clock;
    SeededRandom random(1);
    GameModel model(clock, random);
    startGame(layout, model);
    if (write && write->alsoAfterKill) write->alsoAfterKill(layout, model);
    return worldOf(layout.root);
}

inline QString probePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("write_probe"));
}

inline QString stracePath() {
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

// The outcome of one run of the probe under strace.
struct Run {
    bool attached = false; // strace held the probe when it went on
    int status = -1;       // the probe's status from waitpid
    std::string problem;   // why it could not run, when it could not
};

inline std::vector<QByteArray> encodedAll(const QStringList& args) {
    std::vector<QByteArray> encoded;
    for (const QString& a : args) encoded.push_back(QFile::encodeName(a));
    return encoded;
}

// Starts `args` with its standard output into `out` (or left as it is) and
// its standard error into the file `errors`.
inline pid_t startProgram(const QStringList& args, int out, const QString& errors) {
    const std::vector<QByteArray> encoded = encodedAll(args);
    std::vector<char*> argv;
    for (const QByteArray& a : encoded) argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    const QByteArray errorPath = QFile::encodeName(errors);
    // The leak checker of a sanitized build cannot work in a traced process
    // and fails it at its end; the other checks stay.
    std::vector<QByteArray> environment;
    for (char** e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("ASAN_OPTIONS=")) environment.emplace_back(*e);
    environment.push_back("ASAN_OPTIONS=" + qgetenv("ASAN_OPTIONS") + ":detect_leaks=0");
    std::vector<char*> envp;
    for (QByteArray& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int err = ::open(errorPath.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (err >= 0) ::dup2(err, 2);
    if (out >= 0) ::dup2(out, 1);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// Every thread of `pid` is traced.
inline bool traced(pid_t pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (ids.isEmpty()) return false;
    for (const QString& id : ids) {
        QFile status(tasks.filePath(id + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) return false;
        const QByteArray text = status.readAll();
        const qsizetype at = text.indexOf("TracerPid:");
        if (at < 0 || text.mid(at + 10, text.indexOf('\n', at) - at - 10).trimmed() == "0")
            return false;
    }
    return true;
}

// Runs the probe's operation in the world at `root`, strace attached once
// the probe has set itself up, with `straceOptions`; strace writes its
// trace into `log`, and both write their complaints into `errors`.
inline Run runProbe(const QString& root, const QStringList& operation,
                    const QStringList& straceOptions, const QString& log, const QString& errors) {
    Run run;
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        run.problem = "no pipe";
        return run;
    }
    const pid_t probe = startProgram(
        QStringList{probePath(), QStringLiteral("--wait"), root} + operation, ready[1], errors);
    ::close(ready[1]);
    char said[6] = {};
    pollfd readable{ready[0], POLLIN, 0};
    const bool set = ::poll(&readable, 1, 20000) == 1 && ::read(ready[0], said, 6) == 6 &&
                     std::string(said, 6) == "ready\n";
    ::close(ready[0]);
    if (!set) {
        ::kill(probe, SIGKILL);
        ::waitpid(probe, &run.status, 0);
        run.problem = "the probe did not set itself up";
        return run;
    }

    const pid_t tracer = startProgram(QStringList{stracePath(), QStringLiteral("-f"),
                                                  QStringLiteral("-qq"), QStringLiteral("-o"), log} +
                                          straceOptions +
                                          QStringList{QStringLiteral("-p"), QString::number(probe)},
                                      -1, errors);
    int tracerStatus = 0;
    bool tracerEnded = false;
    for (int wait = 0; wait < 20000 && !run.attached; ++wait) {
        run.attached = traced(probe);
        if (run.attached) break;
        if (::waitpid(tracer, &tracerStatus, WNOHANG) == tracer) {
            tracerEnded = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!run.attached) {
        ::kill(probe, SIGKILL);
        ::waitpid(probe, &run.status, 0);
        if (!tracerEnded) {
            ::kill(tracer, SIGKILL);
            ::waitpid(tracer, &tracerStatus, 0);
        }
        QFile said(errors);
        run.problem = "strace could not trace the probe: " +
                      (said.open(QIODevice::ReadOnly) ? said.readAll().trimmed().toStdString()
                                                      : std::string());
        return run;
    }
    ::kill(probe, SIGUSR1);
    ::waitpid(probe, &run.status, 0);
    ::waitpid(tracer, &tracerStatus, 0);
    return run;
}

// How many calls of each name a trace holds (a call that another thread
// interrupted is counted where it began).
inline std::map<QString, int> callsIn(const QString& log) {
    std::map<QString, int> calls;
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) return calls;
    static const QRegularExpression call(QStringLiteral("^(?:\\d+\\s+)?([a-z0-9_]+)\\("));
    while (!file.atEnd()) {
        const QRegularExpressionMatch m = call.match(QString::fromLatin1(file.readLine()));
        if (m.hasMatch()) ++calls[m.captured(1)];
    }
    return calls;
}

inline QString callSet(const QStringList& calls) {
    return QStringLiteral("trace=") + calls.join(QLatin1Char(','));
}

} // namespace killed_writes

// Kills the write at each of its calls in turn (above) and checks every
// world it leaves; answers how many times it was killed.
inline int killAtEverySystemCall(const KilledWrite& write) {
    using namespace killed_writes;
    SCOPED_TRACE(write.what);
    if (stracePath().isEmpty()) {
        ADD_FAILURE() << "strace is not installed (tools/deps.sh installs it)";
        return 0;
    }
    const auto world = [&write](const QTemporaryDir& dir) {
        const ProbeLayout layout(dir.filePath(QStringLiteral("world")));
        prepareWorld(write, layout);
        return layout;
    };

    // The world before the write, and after the whole write, as the next
    // start finds them.
    QTemporaryDir beforeDir;
    const World before = startedWorld(world(beforeDir));
    QTemporaryDir countedDir;
    const ProbeLayout counted = world(countedDir);
    const QString log = countedDir.filePath(QStringLiteral("trace"));
    const QString errors = countedDir.filePath(QStringLiteral("errors"));
    const Run whole = runProbe(counted.root, write.operation(counted),
                               {QStringLiteral("-e"), callSet(write.systemCalls)}, log, errors);
    if (!whole.problem.empty()) {
        ADD_FAILURE() << whole.problem;
        return 0;
    }
    EXPECT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0)
        << "the write, undisturbed, reports success (status " << whole.status << ")";
    const World after = startedWorld(counted);
    EXPECT_NE(before, after) << "the write changes something";
    const std::map<QString, int> calls = callsIn(log);
    EXPECT_FALSE(calls.empty()) << "the write makes calls of the traced kinds";

    int kills = 0;
    for (const auto& [name, count] : calls) {
        for (int n = 1; n <= count; ++n) {
            const std::string where = "killed at " + name.toStdString() + " " + std::to_string(n) +
                                      " of " + std::to_string(count);
            SCOPED_TRACE(where);
            QTemporaryDir dir;
            const ProbeLayout layout = world(dir);
            const Run run = runProbe(
                layout.root, write.operation(layout),
                {QStringLiteral("-e"), callSet(write.systemCalls), QStringLiteral("-e"),
                 QStringLiteral("inject=%1:signal=KILL:when=%2").arg(name).arg(n)},
                dir.filePath(QStringLiteral("trace")), dir.filePath(QStringLiteral("errors")));
            if (!run.problem.empty()) {
                ADD_FAILURE() << run.problem;
                return kills;
            }
            if (!WIFSIGNALED(run.status) || WTERMSIG(run.status) != SIGKILL) {
                ADD_FAILURE() << "the write ended without meeting that call (status "
                              << run.status << ")";
                continue;
            }
            ++kills;
            const World now = startedWorld(layout, &write);
            std::set<QString> paths;
            for (const World* w : {&before, &after, &now})
                for (const auto& entry : *w) paths.insert(entry.first);
            for (const QString& path : paths) {
                const auto held = [&path](const World& w) {
                    const auto it = w.find(path);
                    return it == w.end() ? QByteArray() : it->second;
                };
                const QByteArray was = held(before);
                const QByteArray becomes = held(after);
                const QByteArray is = held(now);
                EXPECT_TRUE(is == was || is == becomes)
                    << path.toStdString() << " holds " << describe(is) << ": before the write "
                    << describe(was) << ", after it " << describe(becomes);
            }
        }
    }
    return kills;
}

// The reason to skip a test of killed writes on this machine, if any.
inline std::optional<std::string> killedWritesUnavailable() {
    using namespace killed_writes;
    if (stracePath().isEmpty()) return "strace is not installed (tools/deps.sh installs it)";
    if (!QFileInfo(probePath()).isExecutable()) return "the write probe is missing";
    QTemporaryDir dir;
    const KilledWrite nothing{"set-up", [](const ProbeLayout&) {
                                  return QStringList{QStringLiteral("settings")};
                              }};
    const ProbeLayout layout(dir.filePath(QStringLiteral("world")));
    prepareWorld(nothing, layout);
    const Run run = runProbe(layout.root, nothing.operation(layout), {QStringLiteral("-e"),
                             QStringLiteral("trace=none")},
                             dir.filePath(QStringLiteral("trace")),
                             dir.filePath(QStringLiteral("errors")));
    if (!run.attached) return run.problem;
    return std::nullopt;
}

} // namespace testing_support
