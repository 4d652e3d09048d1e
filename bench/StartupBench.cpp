// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: runs dorvanta_startup_probe again and again, alternating
// the game ("dorvanta") with a Qt main window of the same size that shows a
// menu and a label ("reference") and an empty one ("empty"), and prints the
// median and the fastest start-up and the median resident memory of each, the
// ratios of the median start-ups and whether the goals are met: at most 1.2
// times the reference window's start-up and less than 45 MB resident.
//
//     dorvanta_startup_bench [runs per mode, default 15]
//
// The first run of each mode is a warm-up (it fills the file cache and
// fontconfig's cache, and the game prepares its data folder) and is not
// counted. The display is the one of the environment; with none, the offscreen
// platform is used. This is a measurement: a missed goal is reported, not
// failed on. The exit status is non-zero only when nothing could be measured.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int defaultRuns = 15;
constexpr double ratioGoal = 1.2;
constexpr double residentGoalMb = 45.0; // MB of 10^6 bytes
// The probe gives up after 10 s by itself; this only catches a probe that
// hangs before its event loop runs.
constexpr int probeDeadlineMs = 30000;

struct Sample {
    double startupMs = 0;
    long rssKb = 0;
};

struct Mode {
    const char* name;
    std::vector<Sample> samples;
    int failures = 0;
};

std::int64_t bootTimeNs() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1'000'000;
}

fs::path ownFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

// Starts the probe once in the given mode and reads its one line. The probe
// runs in the program's folder, as the game is started from there, and gets
// the exact moment of its spawn on CLOCK_BOOTTIME. What it writes to stderr
// (Qt's warnings) is shown only when the run fails.
std::optional<Sample> runProbe(const fs::path& probe, const fs::path& workFolder,
                               const char* mode) {
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return std::nullopt;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());

    const std::string probePath = probe.string();
    char* const argv[] = {const_cast<char*>(probePath.c_str()), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const std::string spawnTime = std::to_string(bootTimeNs());
    setenv("DORVANTA_STARTUP_SPAWN_NS", spawnTime.c_str(), 1);
    const int spawned = posix_spawn(&pid, probePath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", probePath.c_str(), std::strerror(spawned));
        close(out[0]);
        close(err[0]);
        return std::nullopt;
    }

    std::string output[2];
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    const std::int64_t deadline = monotonicMs() + probeDeadlineMs;
    while (open > 0) {
        const std::int64_t left = deadline - monotonicMs();
        if (left <= 0) {
            std::fprintf(stderr, "%s probe hung; stopped\n", mode);
            kill(pid, SIGKILL);
            break;
        }
        const int ready = poll(fds, 2, static_cast<int>(left));
        if (ready <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[512];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                output[i].append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1; // poll skips it from now on
                --open;
            }
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    Sample sample;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output[0].c_str(), "startup_ms=%lf rss_kb=%ld", &sample.startupMs,
                    &sample.rssKb) != 2) {
        std::fprintf(stderr, "%s probe failed (wait status %d), it wrote:\n%s%s\n", mode, status,
                     output[0].c_str(), output[1].c_str());
        return std::nullopt;
    }
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double medianMs = 0;
    double minMs = 0;
    double medianRssMb = 0;
};

Summary summarise(const Mode& mode) {
    std::vector<double> ms, mb;
    for (const Sample& s : mode.samples) {
        ms.push_back(s.startupMs);
        mb.push_back(static_cast<double>(s.rssKb) * 1024 / 1e6);
    }
    return {median(ms), *std::min_element(ms.begin(), ms.end()), median(mb)};
}

const char* platformName() {
    if (const char* qpa = std::getenv("QT_QPA_PLATFORM"); qpa && *qpa) return qpa;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
        return "default (Wayland session)";
    return "default (X11)";
}

} // namespace

int main(int argc, char** argv) {
    int runs = defaultRuns;
    if (argc > 2 || (argc == 2 && (runs = std::atoi(argv[1])) < 2)) {
        std::fputs("usage: dorvanta_startup_bench [runs per mode, at least 2; default 15]\n",
                   stderr);
        return 2;
    }

    const fs::path probe = ownFolder() / "dorvanta_startup_probe";
    const fs::path programFolder = DORVANTA_PROGRAM_DIR;
    if (!fs::exists(probe)) {
        std::fprintf(stderr, "%s is missing; build the target dorvanta_startup_probe\n",
                     probe.c_str());
        return 2;
    }

    const auto empty = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    if (empty("DISPLAY") && empty("WAYLAND_DISPLAY") && empty("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // The game keeps its files in the user's data folder; a private one keeps
    // the benchmark from touching the real one and makes every run but the
    // first start like the second start on a fresh system. Both modes get it.
    std::string dataHome = (fs::temp_directory_path() / "dorvanta-startup-XXXXXX").string();
    if (!mkdtemp(dataHome.data())) {
        std::perror("cannot make a temporary data folder");
        return 2;
    }
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);

    Mode modes[] = {{"dorvanta", {}, 0}, {"reference", {}, 0}, {"empty", {}, 0}};
    for (int run = 0; run < runs; ++run) {
        for (Mode& mode : modes) {
            const std::optional<Sample> sample = runProbe(probe, programFolder, mode.name);
            if (run == 0) continue; // warm-up
            if (sample)
                mode.samples.push_back(*sample);
            else
                ++mode.failures;
        }
    }
    std::error_code ignored;
    fs::remove_all(dataHome, ignored);

    std::printf("Start-up to the first activation of the main window\n");
    std::printf("platform: %s; %d runs per mode, alternating, the first of each not counted\n\n",
                platformName(), runs);
    std::printf("%-10s %8s %12s %10s %16s\n", "mode", "counted", "median ms", "min ms",
                "median RSS MB");
    bool measured = true;
    Summary summaries[3];
    for (int i = 0; i < 3; ++i) {
        const Mode& mode = modes[i];
        if (mode.samples.empty()) {
            std::printf("%-10s %8d %12s %10s %16s\n", mode.name, 0, "-", "-", "-");
            measured = false;
            continue;
        }
        summaries[i] = summarise(mode);
        std::printf("%-10s %8zu %12.1f %10.1f %16.1f\n", mode.name, mode.samples.size(),
                    summaries[i].medianMs, summaries[i].minMs, summaries[i].medianRssMb);
    }
    for (const Mode& mode : modes)
        if (mode.failures) std::printf("%s: %d runs failed\n", mode.name, mode.failures);
    if (!measured) {
        std::puts("\nno comparison: a mode has no successful run");
        return 1;
    }

    const double ratio = summaries[0].medianMs / summaries[1].medianMs;
    const double rss = summaries[0].medianRssMb;
    std::printf("\nratio of the median start-ups (dorvanta / reference): %.3f   goal <= %.1f: %s\n",
                ratio, ratioGoal, ratio <= ratioGoal ? "met" : "MISSED");
    std::printf("ratio of the median start-ups (dorvanta / empty):     %.3f\n",
                summaries[0].medianMs / summaries[2].medianMs);
    std::printf("median resident memory of dorvanta: %.1f MB            goal < %.0f MB: %s\n", rss,
                residentGoalMb, rss < residentGoalMb ? "met" : "MISSED");
    return 0;
}
