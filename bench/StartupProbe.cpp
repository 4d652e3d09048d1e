// SPDX-License-Identifier: GPL-3.0-or-later
// One measured start: shows either the game's main window ("dorvanta") or an
// empty Qt main window of the game's window size ("empty") and, the first time
// that window becomes active, prints
//     startup_ms=<time since the process began> rss_kb=<resident memory>
// and ends at once. dorvanta_startup_bench runs this many times and compares
// the two modes; the probe can also be run by hand.
//
// Both modes go the same way after the windows exist: show(), then
// activateWindow(). The offscreen platform activates a shown window by itself,
// but an X server without a window manager (Xvfb) leaves the focus where it
// is and the window would never become active.

#include "app/Hlavny.h"
#include "app/Program.h"
#include "platform/Application.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

constexpr int activationTimeoutMs = 10000;
constexpr QSize mainWindowSize{788, 568};

// The runner puts here the CLOCK_BOOTTIME reading (nanoseconds) it took just
// before it spawned this process.
constexpr char spawnTimeVariable[] = "DORVANTA_STARTUP_SPAWN_NS";

std::int64_t bootTimeNs() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// When this process began, in nanoseconds on CLOCK_BOOTTIME.
//
// The kernel stamps every task with its creation time on the boot-time clock
// (since Linux 5.3; the stamp is taken in fork, so exec, dynamic loading and
// static initialisation all count) and shows it as field 22 of
// /proc/self/stat in clock ticks. Reading CLOCK_BOOTTIME now and subtracting
// gives the age of the process on one and the same clock. A tick is
// 1/sysconf(_SC_CLK_TCK) s, 10 ms on usual systems, and the kernel truncates
// to a whole tick, so this age is up to one tick too long.
//
// That is too coarse to compare two starts of about a hundred milliseconds,
// so when the runner passes the CLOCK_BOOTTIME reading it took right before
// posix_spawn(), that exact value is used instead. It lies a few microseconds
// before the kernel's own stamp (the spawn itself), the same for every run.
std::optional<std::int64_t> processStartNs() {
    if (const char* passed = std::getenv(spawnTimeVariable); passed && *passed) {
        char* end = nullptr;
        const long long ns = std::strtoll(passed, &end, 10);
        if (end && *end == '\0' && ns > 0) return ns;
    }
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // Field 2, the command name in parentheses, may itself hold blanks and
    // parentheses; field 3 starts after the last ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int number = 3; number <= 22; ++number)
        if (!(fields >> field)) return std::nullopt;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0) return std::nullopt;
    const unsigned long long ticks = std::strtoull(field.c_str(), nullptr, 10);
    return static_cast<std::int64_t>(ticks / ticksPerSecond) * 1'000'000'000 +
           static_cast<std::int64_t>(ticks % ticksPerSecond) * 1'000'000'000 / ticksPerSecond;
}

// VmRSS from /proc/self/status, in kB; -1 when it cannot be read.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Takes the measurement at the first activation of the watched window and
// ends the process there, without tearing anything down: nothing after that
// moment is of interest, and the game must not get to save its settings.
class ActivationProbe : public QObject {
public:
    explicit ActivationProbe(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::ActivationChange &&
            window_->isActiveWindow())
            report();
        return QObject::eventFilter(watched, event);
    }

private:
    [[noreturn]] void report() {
        const std::int64_t now = bootTimeNs();
        const long rss = residentKb();
        const std::optional<std::int64_t> start = processStartNs();
        if (!start) {
            std::fputs("dorvanta_startup_probe: cannot read the start time of the process\n",
                       stderr);
            std::_Exit(4);
        }
        std::printf("startup_ms=%.3f rss_kb=%ld\n", static_cast<double>(now - *start) / 1e6, rss);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget* window_;
};

void startTimeout() {
    QTimer::singleShot(activationTimeoutMs, [] {
        std::fprintf(stderr,
                     "dorvanta_startup_probe: the main window was not activated within %d s\n",
                     activationTimeoutMs / 1000);
        std::_Exit(3);
    });
}

void showAndActivate(QWidget& window) {
    window.installEventFilter(new ActivationProbe(&window));
    window.show();
    window.activateWindow();
}

int runDorvanta(int& argc, char** argv) {
    platform::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvanta"));
    startTimeout(); // also covers a message box that stops the start-up

    auto main = createProgramWindows();
    if (main->isClosing()) {
        std::fputs("dorvanta_startup_probe: the start-up ended the program\n", stderr);
        return 2;
    }
    QObject::connect(main.get(), &Tfrm_Dorvanta::terminateRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    showAndActivate(*main);
    try {
        QApplication::exec();
    } catch (...) {
        platform::reportException(std::current_exception());
    }
    std::fputs("dorvanta_startup_probe: the program ended before its window was activated\n",
               stderr);
    return 2;
}

int runEmpty(int& argc, char** argv) {
    QApplication app(argc, argv);
    startTimeout();

    QMainWindow window;
    window.resize(mainWindowSize);
    showAndActivate(window);
    QApplication::exec();
    std::fputs("dorvanta_startup_probe: the window closed before it was activated\n", stderr);
    return 2;
}

// A main window of the same size with a menu and a label: what any window
// that shows text pays for the font system, which an empty window never does.
int runReference(int& argc, char** argv) {
    QApplication app(argc, argv);
    startTimeout();

    QMainWindow window;
    window.resize(mainWindowSize);
    window.menuBar()->addMenu(QStringLiteral("Súbor"))->addAction(QStringLiteral("Koniec"));
    window.setCentralWidget(new QLabel(QStringLiteral("Mastermind Dorvanta"), &window));
    showAndActivate(window);
    QApplication::exec();
    std::fputs("dorvanta_startup_probe: the window closed before it was activated\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const char* mode = argc == 2 ? argv[1] : "";
    // The application sees no arguments but the program's name, as when the
    // game is started without any.
    int appArgc = 1;
    if (std::strcmp(mode, "dorvanta") == 0) return runDorvanta(appArgc, argv);
    if (std::strcmp(mode, "empty") == 0) return runEmpty(appArgc, argv);
    if (std::strcmp(mode, "reference") == 0) return runReference(appArgc, argv);
    std::fputs("usage: dorvanta_startup_probe dorvanta|empty|reference\n", stderr);
    return 1;
}
