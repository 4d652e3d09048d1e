// SPDX-License-Identifier: GPL-3.0-or-later
// Many games exchanging records through one shared folder at the same
// moment: how long the last one waits, and how many give up.
//
//     dorvanta_exchange_bench [--rounds R] [N ...]     (default: 3 rounds of 2, 10, 50)
//
// For each N, a round starts N processes, each one player's game with a
// data folder of its own and a better record of its own for one game, and
// lets all of them exchange every record with one shared folder (seeded as
// an installation seeds it, in a temporary place) at the same instant, with
// the real clock and the real lock. Each reports how long its exchange took
// from that instant, its wait for the lock included, and whether it was
// carried out or given up because the lock stayed taken. The table gives,
// over the rounds, the longest and the median of those times and how many
// gave up. This is a measurement: what it finds is reported, not failed on.

#include "Measures.h"
#include "records/LockWait.h"
#include "records/SharedFolderFiles.h"
#include "records/Synchronisation.h"
#include "support/Exchange.h"
#include "system/Services.h"

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>
#include <thread>
#include <chrono>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using bench::nowNs;

const char* resultName(ExchangeResult r) {
    switch (r) {
    case ExchangeResult::Exchanged: return "exchanged";
    case ExchangeResult::Rebuilt: return "rebuilt";
    case ExchangeResult::NotRebuilt: return "not-rebuilt";
    case ExchangeResult::Busy: return "busy";
    case ExchangeResult::Failed: return "failed";
    case ExchangeResult::Invalid: return "invalid";
    }
    return "?";
}

// One player's game: waits for the common instant, exchanges, and prints
// "<milliseconds from the instant to the end> <result>".
int player(const char* shared, int id, std::int64_t startNs) {
    testing_support::Player p{QString::fromLocal8Bit(shared)};
    const int game = id % standardGameCount + 1;
    p.holds(testing_support::recordOf(game, 9000 + id % 900, QStringLiteral("P%1").arg(id)));
    if (nowNs() > startNs) {
        std::puts("late");
        return 1;
    }
    const timespec at{static_cast<time_t>(startNs / 1'000'000'000),
                      static_cast<long>(startNs % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
    // As the game does (records/LockWait.h): one try of the lock, then the
    // pause the wait gives before the next, until it gives up.
    LockWait wait(static_cast<unsigned>(getpid()));
    const QString folder = p.sharedFolder;
    ExchangeResult result = p.synchronise(0);
    while (result == ExchangeResult::Busy) {
        const std::optional<int> pause =
            wait.busy(nowNs() / 1'000'000, [&folder] { return ExchangeLock::holder(folder); });
        if (!pause) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(*pause));
        result = p.synchronise(0);
    }
    std::printf("%.1f %s\n", static_cast<double>(nowNs() - startNs) / 1e6, resultName(result));
    return 0;
}

struct Outcome {
    double ms = 0;
    std::string result;
};

std::string ownPath() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("dorvanta_exchange_bench") : self.string();
}

// One round: n games at once on a fresh shared folder.
std::vector<Outcome> round(int n) {
    const testing_support::SharedFolder shared;
    const std::string folder = shared.path.toStdString();
    const std::string self = ownPath();
    // Time enough for every game to make its data folder first.
    const std::int64_t start = nowNs() + 500'000'000 + std::int64_t{n} * 20'000'000;
    const std::string startText = std::to_string(start);
    struct Child {
        pid_t pid;
        int out;
    };
    std::vector<Child> children;
    for (int id = 1; id <= n; ++id) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) break;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        const std::string idText = std::to_string(id);
        const char* argv[] = {self.c_str(), "--player", folder.c_str(), idText.c_str(),
                              startText.c_str(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr,
                                        const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (spawned != 0) {
            close(pipeFds[0]);
            std::fprintf(stderr, "cannot start a game: %s\n", std::strerror(spawned));
            break;
        }
        children.push_back({pid, pipeFds[0]});
    }
    std::vector<Outcome> outcomes;
    for (const Child& c : children) {
        std::string text;
        char buffer[128];
        ssize_t got = 0;
        while ((got = read(c.out, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
            if (got > 0) text.append(buffer, static_cast<size_t>(got));
        close(c.out);
        int status = 0;
        while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
        }
        Outcome o;
        char result[32] = "";
        if (std::sscanf(text.c_str(), "%lf %31s", &o.ms, result) == 2)
            o.result = result;
        else
            o.result = text.rfind("late", 0) == 0 ? "late" : "no-answer";
        outcomes.push_back(o);
    }
    return outcomes;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int usage() {
    std::fputs("usage: dorvanta_exchange_bench [--rounds R] [N ...]\n"
               "  N games exchange at once in each round (default 2 10 50); R rounds of "
               "each (default 3)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--player") == 0)
        return player(argv[2], std::atoi(argv[3]), std::atoll(argv[4]));

    int rounds = 3;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (const int n = std::atoi(argv[i]); n >= 1 && n <= 500)
            sizes.push_back(n);
        else
            return usage();
    }
    if (rounds < 1) return usage();
    if (sizes.empty()) sizes = {2, 10, 50};

    std::printf("Games exchanging all records with one shared folder at the same instant\n");
    std::printf("the lock is tried every %d to %d ms, given up once one game has held it for "
                "%d ms;\n%d rounds of each; machine: %ld processors\n\n",
                kLockPauseMinMs, kLockPauseMaxMs, kLockPatienceMs, rounds,
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%6s %10s %10s %10s %10s %8s\n", "games", "exchanges", "longest ms",
                "median ms", "gave up", "failed");
    bool measured = true;
    for (int n : sizes) {
        std::vector<double> times;
        int gaveUp = 0, failed = 0, total = 0;
        for (int r = 0; r < rounds; ++r) {
            for (const Outcome& o : round(n)) {
                ++total;
                if (o.result == "busy")
                    ++gaveUp;
                else if (o.result != "exchanged" && o.result != "rebuilt")
                    ++failed;
                if (o.result == "late" || o.result == "no-answer") measured = false;
                times.push_back(o.ms);
            }
        }
        if (times.empty()) {
            measured = false;
            continue;
        }
        std::printf("%6d %10d %10.0f %10.0f %10d %8d\n", n, total,
                    *std::max_element(times.begin(), times.end()), median(times), gaveUp,
                    failed);
        std::fflush(stdout);
    }
    if (!measured) std::puts("\nsome games did not start in time or did not answer");
    return measured ? 0 : 1;
}
