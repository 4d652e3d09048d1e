// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: how long the game takes to its first frame, against
// the floor (dorvanta_floor, a Qt main window of the same size with a menu
// and a label), both started as a player starts them, side by side.
//
//     dorvanta_startup_bench [--runs N] [--callgrind-runs N] [--keep-profiles DIR]
//                            [--frames DIR]
//     dorvanta_startup_bench N    (the same as --runs N)
//
// Both programs run on a virtual X server of the benchmark's own (Xvfb, a
// black root window, no window manager), and the X server times them: the
// benchmark watches the root window through the DAMAGE extension, and the
// first frame of a program is the first damage of its top-level window after
// which the window shows more than one colour (its content, not the black it
// was mapped over). The time runs from just before the program is spawned to
// the moment that damage reached the benchmark; the resident memory is read
// at that moment, with the program stopped, and then the program is killed.
//
// Each round starts each program twice in a fresh private home (HOME and the
// XDG folders, made and removed by the benchmark): a first start, in which the
// game makes its data folder, and a warm start in the same home again. The
// rounds alternate which program goes first; the first round fills the
// file cache and is not counted.
//
// Then each program runs under valgrind's callgrind, which counts the
// instructions up to the first frame: the count is dumped when the program
// first hands a picture to the X server (xcb_shm_put_image or
// xcb_put_image, where Qt flushes a window), so nothing after the first
// frame counts. The counts are repeatable on a machine shared with other
// work, where the times are not. --keep-profiles keeps those dumps
// (callgrind.out.<pid>.1 is the start to the first frame) for
// callgrind_annotate.
//
// This is a measurement: a missed goal is reported, not failed on. The exit
// status is non-zero only when something could not be measured.

#include "Measures.h"
#include "VirtualDisplay.h"
#include "support/PrivateHome.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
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

using bench::nowNs;
using bench::quantile;

namespace fs = std::filesystem;

constexpr double frameGoal = 1.15;
constexpr double instructionGoal = 1.35;
constexpr double memoryGoal = 1.10;
constexpr int programDeadlineMs = 20000;
constexpr int callgrindDeadlineMs = 120000;

fs::path ownFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

// VmRSS of a process, in kB; -1 when it cannot be read.
long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void endProcess(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The benchmark's own client of the X server: it sees every top-level
// window mapped and every change of the screen's contents.
class FrameWatch {
public:
    bool connect(const std::string& display) {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) return false;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fputs("the X server has no DAMAGE extension\n", stderr);
            return false;
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(connection_);
        return true;
    }
    ~FrameWatch() {
        if (connection_) xcb_disconnect(connection_);
    }

    // Forgets what earlier programs left: their last damage and unmaps.
    void drain(int quietMs) {
        pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
        do {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) free(e);
        } while (poll(&p, 1, quietMs) > 0);
    }

    enum class Outcome { Frame, Ended, TimedOut };
    struct Seen {
        Outcome outcome = Outcome::TimedOut;
        std::int64_t atNs = 0; // when the frame's damage arrived
    };

    // Waits for the first frame of the first top-level window mapped from
    // now on; `pid` is watched so that a program that ends is not waited for.
    // With `picture` given, the frame is written there (PPM).
    Seen firstFrame(pid_t pid, int deadlineMs, const fs::path& picture = {}) {
        const std::int64_t deadline = nowNs() + std::int64_t{deadlineMs} * 1'000'000;
        xcb_window_t window = XCB_NONE;
        xcb_rectangle_t area{};
        pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            const std::int64_t left = (deadline - nowNs()) / 1'000'000;
            if (left <= 0) return {};
            const int ready = poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, 50)));
            const std::int64_t arrived = nowNs();
            if (ready <= 0) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) return {Outcome::Ended, 0};
                continue;
            }
            bool damaged = false;
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                const std::uint8_t type = e->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
                    if (!map->override_redirect) {
                        window = map->window;
                        area = geometry(window);
                    }
                } else if (type == damageEvent_ && window != XCB_NONE) {
                    const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                    damaged = damaged || overlaps(d->area, area);
                }
                free(e);
            }
            if (xcb_connection_has_error(connection_)) return {};
            if (damaged && showsContent(window, area, picture))
                return {Outcome::Frame, arrived};
        }
    }

private:
    xcb_rectangle_t geometry(xcb_window_t window) {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        xcb_rectangle_t r{};
        if (g) r = {g->x, g->y, g->width, g->height};
        free(g);
        return r;
    }
    static bool overlaps(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
    // More than one colour in the window: the program has drawn into it.
    bool showsContent(xcb_window_t window, const xcb_rectangle_t& area,
                      const fs::path& picture) {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, area.width,
                          area.height, ~0u),
            nullptr);
        if (!image) return false;
        const std::uint8_t* data = xcb_get_image_data(image);
        const int length = xcb_get_image_data_length(image);
        bool content = false;
        for (int i = 4; i + 4 <= length && !content; i += 4)
            content = std::memcmp(data, data + i, 3) != 0;
        if (content && !picture.empty() && length >= 4 * area.width * area.height) {
            std::ofstream out(picture, std::ios::binary);
            out << "P6\n" << area.width << ' ' << area.height << "\n255\n";
            for (int i = 0; i + 4 <= length; i += 4) // BGRX
                out << data[i + 2] << data[i + 1] << data[i];
        }
        free(image);
        return content;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t damageEvent_ = 0;
};

struct Program {
    const char* name;
    std::string path;
};

struct Sample {
    double ms = 0;
    long rssKb = 0;
};

// Starts the program in `folder`, with this process's environment (the
// private home of the round and the benchmark's display), optionally under
// `wrapper`; what it writes goes to `log`.
std::optional<pid_t> spawn(const std::vector<std::string>& command, const fs::path& folder,
                           const fs::path& log) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return std::nullopt;
    }
    return pid;
}

void showLog(const fs::path& log) {
    std::ifstream in(log);
    std::string line;
    for (int n = 0; n < 20 && std::getline(in, line); ++n)
        std::fprintf(stderr, "    %s\n", line.c_str());
}

const char* outcomeText(FrameWatch::Outcome o) {
    return o == FrameWatch::Outcome::Ended ? "ended before its first frame"
                                           : "showed no frame in time";
}

std::optional<Sample> timeStart(FrameWatch& watch, const Program& program,
                                const fs::path& folder, const fs::path& log,
                                const fs::path& picture) {
    watch.drain(20);
    const std::int64_t begin = nowNs();
    const std::optional<pid_t> pid = spawn({program.path}, folder, log);
    if (!pid) return std::nullopt;
    const FrameWatch::Seen seen = watch.firstFrame(*pid, programDeadlineMs, picture);
    if (seen.outcome != FrameWatch::Outcome::Frame) {
        std::fprintf(stderr, "%s %s; it wrote:\n", program.name, outcomeText(seen.outcome));
        showLog(log);
        endProcess(*pid);
        return std::nullopt;
    }
    kill(*pid, SIGSTOP);
    Sample s{static_cast<double>(seen.atNs - begin) / 1e6, residentKb(*pid)};
    endProcess(*pid);
    return s;
}

// The instructions from the program's first one to its first picture handed
// to the X server, read from callgrind's first dump.
std::optional<double> countStart(FrameWatch& watch, const Program& program,
                                 const fs::path& folder, const fs::path& dumps,
                                 const fs::path& log) {
    watch.drain(20);
    const std::string out = "--callgrind-out-file=" + (dumps / "callgrind.out.%p").string();
    const std::optional<pid_t> pid =
        spawn({"valgrind", "--tool=callgrind", "--quiet", out, "--dump-before=xcb_shm_put_image",
               "--dump-before=xcb_put_image", program.path},
              folder, log);
    if (!pid) return std::nullopt;
    const FrameWatch::Seen seen = watch.firstFrame(*pid, callgrindDeadlineMs);
    endProcess(*pid);
    if (seen.outcome != FrameWatch::Outcome::Frame) {
        std::fprintf(stderr, "%s under callgrind %s; it wrote:\n", program.name,
                     outcomeText(seen.outcome));
        showLog(log);
        return std::nullopt;
    }
    const fs::path first = dumps / ("callgrind.out." + std::to_string(*pid) + ".1");
    std::ifstream in(first);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
    std::fprintf(stderr, "%s: no count in %s\n", program.name, first.c_str());
    return std::nullopt;
}

double median(const std::vector<double>& v) { return quantile(v, 0.5); }

struct Series {
    std::vector<double> ms, mb, instructions;
    int failures = 0;
};

void printTimes(const char* label, const Series& s) {
    if (s.ms.empty()) {
        std::printf("%-18s %8s\n", label, "-");
        return;
    }
    std::printf("%-18s %8.1f %8.1f %8.1f %8.1f %10.1f\n", label, median(s.ms),
                quantile(s.ms, 0.9), *std::min_element(s.ms.begin(), s.ms.end()),
                *std::max_element(s.ms.begin(), s.ms.end()), median(s.mb));
}

void printRatio(const char* what, double game, double floor, double goal) {
    const double ratio = game / floor;
    std::printf("%-34s %6.3f   goal <= %.2f: %s\n", what, ratio, goal,
                ratio <= goal ? "met" : "MISSED");
}

int usage() {
    std::fputs("usage: dorvanta_startup_bench [--runs N] [--callgrind-runs N] "
               "[--keep-profiles DIR] [--frames DIR]\n"
               "  --runs N            counted rounds of timed starts (default 21)\n"
               "  --callgrind-runs N  rounds under callgrind, 0 for none (default 3)\n"
               "  --keep-profiles DIR keep callgrind's dumps there\n"
               "  --frames DIR        write each program's first frame there (PPM)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 21;
    int callgrindRuns = 3;
    fs::path kept;
    fs::path frames;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i == 1 && argc == 2 && std::atoi(argv[1]) > 0) { // the rounds alone
            runs = std::atoi(argv[1]);
            break;
        }
        if (i + 1 >= argc) return usage();
        if (a == "--runs")
            runs = std::atoi(argv[++i]);
        else if (a == "--callgrind-runs")
            callgrindRuns = std::atoi(argv[++i]);
        else if (a == "--keep-profiles")
            kept = fs::absolute(argv[++i]);
        else if (a == "--frames")
            frames = fs::absolute(argv[++i]);
        else
            return usage();
    }
    if (runs < 1 || callgrindRuns < 0) return usage();

    const fs::path programFolder = DORVANTA_PROGRAM_DIR;
    const Program programs[] = {{"Dorvanta", (programFolder / "Dorvanta").string()},
                                {"floor", (ownFolder() / "dorvanta_floor").string()}};
    for (const Program& p : programs)
        if (!fs::exists(p.path)) {
            std::fprintf(stderr, "%s is missing: build it first\n", p.path.c_str());
            return 2;
        }

    bench::VirtualDisplay display;
    if (!display.start()) return 2;
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    // No session bus: what Qt would ask it fails at once, the same for both
    // programs, instead of trying to start one along the PATH.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    if (!frames.empty()) fs::create_directories(frames);
    FrameWatch watch;
    if (!watch.connect(display.name())) {
        std::fprintf(stderr, "cannot watch the display %s\n", display.name().c_str());
        return 2;
    }

    // series[program][0 first start, 1 warm start]
    Series series[2][2];
    std::optional<PrivateHome> home;
    const auto logOf = [] {
        return fs::path(qEnvironmentVariable("HOME").toStdString()) / "program.log";
    };
    for (int round = 0; round <= runs; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int p = (round + k) % 2; // the rounds alternate which goes first
            home.emplace();
            for (int start = 0; start < 2; ++start) {
                fs::path picture;
                if (!frames.empty() && round == 1)
                    picture = frames / (std::string(programs[p].name) +
                                        (start == 0 ? "-first.ppm" : "-warm.ppm"));
                const std::optional<Sample> s =
                    timeStart(watch, programs[p], programFolder, logOf(), picture);
                if (round == 0) continue; // fills the caches
                Series& into = series[p][start];
                if (!s) {
                    ++into.failures;
                    continue;
                }
                into.ms.push_back(s->ms);
                into.mb.push_back(static_cast<double>(s->rssKb) * 1024 / 1e6);
            }
        }
    }

    fs::path dumps = kept;
    std::optional<QTemporaryDir> dumpFolder;
    if (callgrindRuns > 0 && dumps.empty()) {
        dumpFolder.emplace();
        dumps = dumpFolder->path().toStdString();
    }
    if (!dumps.empty()) fs::create_directories(dumps);
    for (int round = 0; round < callgrindRuns; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int p = (round + k) % 2;
            home.emplace();
            for (int start = 0; start < 2; ++start) {
                const std::optional<double> n =
                    countStart(watch, programs[p], programFolder, dumps, logOf());
                if (n)
                    series[p][start].instructions.push_back(*n);
                else
                    ++series[p][start].failures;
            }
        }
    }
    home.reset();

    char cpu[128] = "unknown";
    {
        std::ifstream info("/proc/cpuinfo");
        std::string line;
        while (std::getline(info, line))
            if (line.rfind("model name", 0) == 0) {
                std::snprintf(cpu, sizeof cpu, "%s", line.substr(line.find(':') + 2).c_str());
                break;
            }
    }
    std::printf("Start-up to the first frame, timed by the X server (Xvfb %s, 1280x1024x24)\n",
                display.name().c_str());
    std::printf("machine: %ld processors, %s\n", sysconf(_SC_NPROCESSORS_ONLN), cpu);
    std::printf("%d counted rounds, alternating, after one not counted; a fresh home for each "
                "first start\n\n",
                runs);
    std::printf("%-18s %8s %8s %8s %8s %10s\n", "", "median", "p90", "min", "max", "RSS MB");
    const char* labels[2][2] = {{"Dorvanta, first", "Dorvanta, warm"},
                                {"floor, first", "floor, warm"}};
    for (int p = 0; p < 2; ++p)
        for (int start = 0; start < 2; ++start) printTimes(labels[p][start], series[p][start]);

    bool measured = true;
    for (const auto& program : series)
        for (const Series& s : program) {
            measured = measured && !s.ms.empty() &&
                       (callgrindRuns == 0 || !s.instructions.empty());
        }
    for (int p = 0; p < 2; ++p)
        for (int start = 0; start < 2; ++start)
            if (series[p][start].failures)
                std::printf("%s: %d runs failed\n", labels[p][start], series[p][start].failures);

    if (callgrindRuns > 0) {
        std::printf("\ninstructions to the first frame (callgrind, median of %d)\n",
                    callgrindRuns);
        for (int p = 0; p < 2; ++p)
            for (int start = 0; start < 2; ++start) {
                const Series& s = series[p][start];
                if (s.instructions.empty()) continue;
                std::printf("%-18s %8.1f M\n", labels[p][start], median(s.instructions) / 1e6);
            }
        if (!kept.empty()) std::printf("profiles kept in %s\n", kept.c_str());
    }
    if (!measured) {
        std::puts("\nno comparison: a series has no successful run");
        return 1;
    }

    std::puts("\nratios, Dorvanta / floor, of the medians");
    printRatio("first frame, first start", median(series[0][0].ms), median(series[1][0].ms),
               frameGoal);
    printRatio("first frame, warm start", median(series[0][1].ms), median(series[1][1].ms),
               frameGoal);
    if (callgrindRuns > 0) {
        printRatio("instructions, first start", median(series[0][0].instructions),
                   median(series[1][0].instructions), instructionGoal);
        printRatio("instructions, warm start", median(series[0][1].instructions),
                   median(series[1][1].instructions), instructionGoal);
    }
    printRatio("resident memory, first start", median(series[0][0].mb), median(series[1][0].mb),
               memoryGoal);
    printRatio("resident memory, warm start", median(series[0][1].mb), median(series[1][1].mb),
               memoryGoal);
    return 0;
}
