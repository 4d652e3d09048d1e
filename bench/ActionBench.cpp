// SPDX-License-Identifier: GPL-3.0-or-later
// The actions a player waits for, on the real window: how long each takes
// from the key press to the last repaint it causes.
//
//     dorvanta_action_bench [--runs N] [--only TEXT] [--callgrind] [--offscreen]
//
// Measured: the record exchange of all 192 records ("Štart" in the
// synchronisation dialog, every record fetched from a shared folder in a
// temporary place), the openings of Tréning and Chaos (F2) in the hardest
// standard game 825_aknB and in the configurations whose rows cost most,
// opening the settings dialog (F8) and switching the language from the menu.
// Each action runs --runs times (default 15); every run counts, the first
// too, and the table gives the first, the median, p90 and the longest, and
// how many paint events the action caused.
//
// The window is the program's own, built and driven as the window tests
// drive it (tests/support): a private home, the injected clock, random
// source, folders and message answers, and the three language files of the
// program folder. It draws on an X server of the benchmark's own (Xvfb), so
// that every frame also reaches a display as a player's does; --offscreen
// draws on Qt's offscreen platform instead, as the tests do (the painting
// alone, without the way to the display). The clock of an action starts just
// before its key event is sent and stops at the end of the last paint (or
// window update) it caused: the benchmark's application times the end of
// every paint, key and update event, and an action is over when nothing was
// painted for 200 ms. A dialog an action opens is closed after that, outside
// the measured time.
//
// The exchange is then run again under strace, which counts its fsync
// calls, and with --callgrind every action runs again under callgrind, which
// counts its instructions (repeatable where the times are not). Both are
// skipped with a note when the tool is not installed.

#include "Measures.h"
#include "VirtualDisplay.h"
#include "dialogs/Synchro.h"
#include "records/RecordFile.h"
#include "support/Exchange.h"
#include "support/Files.h"
#include "support/GameDriver.h"
#include "support/PrivateHome.h"

#include "platform/Application.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DORVANTA_CALLGRIND 1
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using bench::nowNs;
using bench::quantile;

namespace fs = std::filesystem;

bool underValgrind() {
#ifdef DORVANTA_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

// The application of the benchmark: the program's own, which also notes
// when the last paint, window update or key event ended.
class TimedApplication final : public platform::Application {
public:
    using platform::Application::Application;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool handled = platform::Application::notify(receiver, event);
        switch (type) {
        case QEvent::Paint:
            ++paints;
            [[fallthrough]];
        case QEvent::UpdateRequest:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            lastActivity = nowNs();
            break;
        default:
            break;
        }
        return handled;
    }

    std::int64_t lastActivity = 0;
    long paints = 0;
};

TimedApplication* application() { return static_cast<TimedApplication*>(qApp); }

// How long nothing may be painted before an action counts as over, and how
// often that is looked at: under callgrind, where everything is many times
// slower, seldom, so that the waiting adds next to nothing to the count.
// Either stays below the second of the game's clock, which repaints the
// status bar once a game runs: a longer quiet would never come.
int quietMs() { return underValgrind() ? 800 : 200; }
int watchMs() { return underValgrind() ? 100 : 2; }

// Lets the window handle its events until nothing was painted for the quiet
// time, counted from now at the earliest.
void settle() {
    const std::int64_t since = nowNs();
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        const std::int64_t last = std::max(since, application()->lastActivity);
        if (nowNs() - last >= std::int64_t{quietMs()} * 1'000'000) loop.quit();
    });
    watch.start(watchMs());
    loop.exec();
}

struct Timed {
    double ms = 0;
    long paints = 0;
};

// Times one action: `press` sends its key (or triggers its menu item); a
// dialog that it opens is handed to `close` once the action is over.
Timed timeAction(const std::string& label, const std::function<void()>& press,
                 const std::function<void(QWidget*)>& close = {}) {
    TimedApplication& app = *application();
    QWidget* const modalBefore = QApplication::activeModalWidget();
    std::optional<Timed> result;
    bool returned = false;
    std::int64_t start = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (result) return;
        QWidget* const modal = QApplication::activeModalWidget();
        const bool opened = modal && modal != modalBefore;
        if (!returned && !opened) return;
        const std::int64_t last = std::max(start, app.lastActivity);
        if (nowNs() - last < std::int64_t{quietMs()} * 1'000'000) return;
#ifdef DORVANTA_CALLGRIND
        CALLGRIND_DUMP_STATS_AT(label.c_str());
#endif
        result = Timed{static_cast<double>(last - start) / 1e6, app.paints};
        if (opened && close) close(modal);
    });
    watch.start(watchMs());
    app.paints = 0;
#ifdef DORVANTA_CALLGRIND
    CALLGRIND_ZERO_STATS;
#else
    (void)label;
#endif
    start = nowNs();
    press();
    returned = true;
    while (!result) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle(); // what closing a dialog drew is not the next action's
    return *result;
}

// Marks the strace log of the fsync count: the lines between the two marks
// belong to the measured exchanges.
void mark(const char* what) {
    const std::string path = std::string("/dorvanta-bench-mark/") + what;
    (void)::access(path.c_str(), F_OK);
}

// A configuration by its game code, e.g. "825_aknB": positions, cubes, and
// the options A, K, N, B, upper case when on (K: a cube may repeat).
GameConfig configOf(const std::string& code) {
    GameConfig c;
    c.positionCount = code[0] - '0';
    const size_t bar = code.find('_');
    c.cubeCount = std::stoi(code.substr(1, bar - 1));
    const std::string options = code.substr(bar + 1);
    c.revealHits = options[0] == 'A';
    c.cubeOnce = options[1] == 'k';
    c.randomNumbers = options[2] == 'N';
    c.cubeBlocking = options[3] == 'B';
    return c;
}

struct Driver final : testing_support::GameDriver {
    void TestBody() override {}

    QString sharedFolder() const {
        return QDir(fakes.folders->sharedFolder()).filePath(QStringLiteral("Tolvex/Dorvanta.dat"));
    }
};

// The main window takes the keys again, as after a dialog a player closed.
void activate(Driver& d) {
    d.w->activateWindow();
    if (!QTest::qWaitForWindowActive(d.w.get(), 1000))
        std::fputs("dorvanta_action_bench: the main window is not active\n", stderr);
    settle();
}

// A run whose action did not happen is no measurement: the benchmark stops.
struct NotHappened {
    const char* what;
};
void require(bool happened, const char* what) {
    if (!happened) throw NotHappened{what};
}

struct Action {
    std::string label; // for callgrind's dumps and --only
    std::string title;
    std::function<void(Driver&)> prepare; // once, before the runs
    std::function<Timed(Driver&, int run)> run;
};

// The shared folder holds a better record with its game for every one of
// the 192 standard games, `step` points above the last: each exchange
// fetches all of them.
int shareBetterRecords(Driver& d, int step) {
    RecordTable shared = testing_support::installedRecords();
    int best = 0;
    for (const RecordEntry& e : shared) best = std::max(best, e.bestScore);
    // Won on row 2 after 2 seconds: a score that high is one the rules of
    // the game let a record keep, so every record is fetched.
    const int score = std::min(best + 1 + step, highestRecordScore(2, 2));
    for (int game = 1; game <= standardGameCount; ++game) {
        RecordEntry& e = shared[static_cast<size_t>(game - 1)];
        e = testing_support::recordOf(game, score, QStringLiteral("Bench"));
        e.bestRows = 2;
        e.bestTime = QStringLiteral(" 0:00:02");
    }
    testing_support::writeFile(QDir(d.sharedFolder()).filePath("Dorvanta.ldt"),
                               encodeRecordFile(shared));
    testing_support::writeFile(QDir(d.sharedFolder()).filePath("Dorvanta.lar"),
                               testing_support::archiveOf(shared));
    return score;
}

Timed exchangeOnce(Driver& d, int run) {
    const int score = shareBetterRecords(d, run);
    Timed timed;
    QTimer atOpen;
    atOpen.setSingleShot(true);
    QObject::connect(&atOpen, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Tfrm_Synchro*>(QApplication::activeModalWidget());
        if (!dialog) return;
        settle();
        mark("exchange-begin");
        timed = timeAction("exchange", [&] { QTest::keyClick(dialog->btnStart, Qt::Key_Space); });
        mark("exchange-end");
        dialog->btnZavriet->click();
    });
    atOpen.start(0);
    d.probe->run(Command::Synchronise);
    require(std::all_of(d.w->model().records().begin(), d.w->model().records().end(),
                        [score](const RecordEntry& e) { return e.bestScore == score; }),
            "the exchange of every record");
    return timed;
}

void chooseType(Driver& d, GameType type) {
    QTest::mouseClick(d.w->ui().pnlHra[static_cast<size_t>(type)], Qt::LeftButton);
    settle();
}

Action opening(GameType type, const std::string& code) {
    const bool chaos = type == GameType::Chaos;
    const std::string name = chaos ? "chaos" : "trening";
    return {name + "-" + code,
            std::string(chaos ? "Chaos" : "Tréning") + " opening, " + code,
            [type, code](Driver& d) {
                d.configure([&](GameConfig& c) {
                    const GameConfig wanted = configOf(code);
                    c.positionCount = wanted.positionCount;
                    c.cubeCount = wanted.cubeCount;
                    c.revealHits = wanted.revealHits;
                    c.cubeOnce = wanted.cubeOnce;
                    c.randomNumbers = wanted.randomNumbers;
                    c.cubeBlocking = wanted.cubeBlocking;
                });
                chooseType(d, type);
            },
            [label = name + "-" + code](Driver& d, int) {
                d.w->resetBoard();
                activate(d);
                const Timed t =
                    timeAction(label, [&] { QTest::keyClick(d.w.get(), Qt::Key_F2); });
                require(d.w->model().state().currentRow > 1, "the opening");
                return t;
            }};
}

std::vector<Action> actions() {
    std::vector<Action> all;
    all.push_back({"exchange", "exchange of 192 records (Štart)", {}, exchangeOnce});
    // The hardest standard game, another of the largest rows, and the
    // configurations whose rows cost most (bench/OpeningBench.cpp): no row
    // obeys every rule (every row relaxed), or many drawn rows are discarded.
    const char* const codes[] = {"825_aknB", "825_AKnB", "88_AknB", "22_AKnB", "82_AKnB"};
    for (GameType type : {GameType::Trening, GameType::Chaos})
        for (const char* code : codes) all.push_back(opening(type, code));
    all.push_back({"settings",
                   "settings dialog (F8)",
                   [](Driver& d) {
                       d.configure([](GameConfig&) {});
                       chooseType(d, GameType::Klasika);
                       d.w->resetBoard();
                   },
                   [](Driver& d, int) {
                       activate(d);
                       bool shown = false;
                       const Timed t = timeAction(
                           "settings", [&] { QTest::keyClick(d.w.get(), Qt::Key_F8); },
                           [&](QWidget* dialog) {
                               shown = dialog->objectName() == QLatin1String("frm_Setup");
                               static_cast<QDialog*>(dialog)->reject();
                           });
                       require(shown, "the settings dialog");
                       return t;
                   }});
    all.push_back({"language",
                   "language switch (menu)",
                   {},
                   [](Driver& d, int run) {
                       static const char* const items[] = {"mm2_Ang", "mm2_Ces", "mm2_Slo"};
                       QAction* item = testing_support::item(*d.w, items[run % 3]);
                       const auto menuTexts = [&d] {
                           QString all;
                           for (const QAction* a : d.w->menuItems()) all += a->text();
                           return all;
                       };
                       const QString before = menuTexts();
                       const Timed t = timeAction("language", [&] { item->trigger(); });
                       require(item->isChecked() && menuTexts() != before, "the language switch");
                       return t;
                   }});
    return all;
}

fs::path ownPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("dorvanta_action_bench") : self;
}

bool onPath(const char* tool) { return !bench::VirtualDisplay::onPath(tool).empty(); }

// Runs this benchmark again under a tool; its own table is not shown, and
// what it and the tool write to stderr (into `log`) only when it fails.
bool runUnder(std::vector<std::string> command, const std::string& log) {
    std::vector<char*> argv;
    for (std::string& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) std::fprintf(stderr, "    %s\n", line.c_str());
    return false;
}

// The fsync calls of the exchanges between the marks of a strace log, per
// exchange, by what they pushed to the disk, and the time they took.
void countFsyncs(const QString& folder) {
    const int exchanges = 3;
    const std::string log = (folder + QStringLiteral("/strace.log")).toStdString();
    if (!runUnder({"strace", "-f", "-qq", "-T", "-y", "-o", log, "-e",
                   "trace=fsync,fdatasync,access,faccessat,faccessat2", ownPath().string(),
                   "--runs", std::to_string(exchanges), "--only", "exchange"},
                  log + ".err")) {
        std::puts("fsync calls: the run under strace failed");
        return;
    }
    std::ifstream in(log);
    std::string line;
    bool inside = false;
    long calls = 0;
    // What each call pushed to the disk, by the file strace names (-y).
    long playerFiles = 0, journal = 0, folders = 0, shared = 0;
    double seconds = 0;
    while (std::getline(in, line)) {
        if (line.find("/dorvanta-bench-mark/exchange-begin") != std::string::npos) inside = true;
        if (line.find("/dorvanta-bench-mark/exchange-end") != std::string::npos) inside = false;
        if (!inside || (line.find("fsync(") == std::string::npos &&
                        line.find("fdatasync(") == std::string::npos))
            continue;
        ++calls;
        // The game's folders are those of the tests' fake folders
        // (tests/support/Fakes.h): shared/ for all users, user/ the player's.
        // A file written whole is unnamed ("#inode (deleted)") until it
        // takes its name.
        const size_t from = line.find('<');
        const size_t to = line.find('>');
        const std::string file = from < to && to != std::string::npos
                                     ? line.substr(from + 1, to - from - 1)
                                     : std::string();
        const auto endsWith = [&file](const std::string& tail) {
            return file.size() >= tail.size() &&
                   file.compare(file.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (file.find("/shared/") != std::string::npos)
            ++shared;
        else if (endsWith("Dorvanta.ljr"))
            ++journal;
        else if (endsWith("Dorvanta.dat"))
            ++folders;
        else
            ++playerFiles;
        const size_t took = line.rfind('<');
        if (took != std::string::npos) seconds += std::strtod(line.c_str() + took + 1, nullptr);
    }
    const double n = exchanges;
    std::printf("\nfsync calls per exchange of 192 records: %.1f, %.1f ms of them in fsync "
                "(strace, %d exchanges)\n",
                static_cast<double>(calls) / n, seconds * 1000 / n, exchanges);
    std::printf("  the player's record file and archive %.1f, the journal %.1f, the data "
                "folder's entries %.1f, the shared files %.1f\n",
                static_cast<double>(playerFiles) / n, static_cast<double>(journal) / n,
                static_cast<double>(folders) / n, static_cast<double>(shared) / n);
}

#ifdef DORVANTA_CALLGRIND
// Instructions of each action under callgrind, median of the runs.
void countInstructions(const QString& folder, const std::vector<Action>& all,
                       const std::string& only) {
    const int runs = 3;
    std::vector<std::string> command = {
        "valgrind", "--tool=callgrind", "--quiet",
        "--callgrind-out-file=" + (folder + QStringLiteral("/callgrind.out.%p")).toStdString(),
        ownPath().string(), "--runs", std::to_string(runs)};
    if (!only.empty()) {
        command.push_back("--only");
        command.push_back(only);
    }
    if (!runUnder(command, (folder + QStringLiteral("/callgrind.err")).toStdString())) {
        std::puts("instructions: the run under callgrind failed");
        return;
    }
    std::map<std::string, std::vector<double>> counts;
    for (const fs::directory_entry& f : fs::directory_iterator(folder.toStdString())) {
        std::ifstream in(f.path());
        std::string line, label;
        while (std::getline(in, line)) {
            const std::string trigger = "desc: Trigger: Client Request: ";
            if (line.rfind(trigger, 0) == 0) label = line.substr(trigger.size());
            if (line.rfind("summary:", 0) == 0 && !label.empty())
                counts[label].push_back(std::strtod(line.c_str() + 8, nullptr));
        }
    }
    std::printf("\ninstructions per action (callgrind, median of %d)\n", runs);
    for (const Action& a : all)
        if (auto it = counts.find(a.label); it != counts.end())
            std::printf("%-40s %9.1f M\n", a.title.c_str(), quantile(it->second, 0.5) / 1e6);
}
#endif

int usage() {
    std::fputs("usage: dorvanta_action_bench [--runs N] [--only TEXT] [--callgrind] [--offscreen]\n"
               "  --runs N     runs of each action (default 15)\n"
               "  --only TEXT  only the actions whose label holds TEXT (exchange, trening,\n"
               "               chaos, settings, language, or a game code)\n"
               "  --callgrind  count each action's instructions under callgrind too\n"
               "  --offscreen  draw on Qt's offscreen platform instead of an X server\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    std::string only;
    bool callgrind = false;
    bool offscreen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--callgrind")
            callgrind = true;
        else if (a == "--offscreen")
            offscreen = true;
        else if (i + 1 < argc && a == "--runs")
            runs = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--only")
            only = argv[++i];
        else
            return usage();
    }
    if (runs < 1) return usage();

    const PrivateHome home;
    // The runs under strace and callgrind draw where this one does.
    bench::VirtualDisplay display;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (offscreen) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else {
            if (!display.start()) return 2;
            qputenv("DISPLAY", QByteArray::fromStdString(display.name()));
            qputenv("QT_QPA_PLATFORM", "xcb");
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        }
    }
    TimedApplication app(argc, argv);
    // A blinking text cursor would paint for ever.
    QApplication::setCursorFlashTime(0);
    const bool measuring = !underValgrind();

    std::vector<Action> chosen;
    for (Action& a : actions())
        if (only.empty() || a.label.find(only) != std::string::npos) chosen.push_back(a);
    if (chosen.empty()) return usage();

    Driver d;
    // The program's language files, in place of the tests' empty one.
    const QDir programFolder(QStringLiteral(DORVANTA_PROGRAM_DIR));
    for (const QString& name : programFolder.entryList({QStringLiteral("Dorvanta_*.lng")})) {
        const QString target = QDir(d.fakes.folders->executableFolder()).filePath(name);
        QFile::remove(target);
        QFile::copy(programFolder.filePath(name), target);
    }
    d.startProgram();
    settle();
    // The total running time ticks every second; it is not an action.
    d.w->ui().timeKCas->stop();
    if (!d.w->folders().sharedInUse) {
        std::fputs("the game found no shared folder\n", stderr);
        return 1;
    }

    struct Row {
        const Action* action;
        std::vector<double> ms;
        std::vector<double> paints;
    };
    std::vector<Row> rows;
    try {
        for (const Action& a : chosen) {
            if (a.prepare) a.prepare(d);
            settle();
            Row row{&a, {}, {}};
            for (int run = 0; run < runs; ++run) {
                const Timed t = a.run(d, run);
                row.ms.push_back(t.ms);
                row.paints.push_back(static_cast<double>(t.paints));
            }
            rows.push_back(row);
        }
    } catch (const NotHappened& failure) {
        std::fprintf(stderr, "dorvanta_action_bench: %s did not happen\n", failure.what);
        return 1;
    }
    if (!measuring) return 0;

    std::printf("Actions on the real window, from the key press to the last repaint, in ms\n");
    std::printf("platform %s%s; %d runs of each, every run counted; machine: %ld processors\n\n",
                QGuiApplication::platformName().toUtf8().constData(),
                display.name().empty() ? "" : (" on Xvfb " + display.name()).c_str(), runs,
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-40s %8s %8s %8s %8s %8s\n", "action", "first", "median", "p90", "max",
                "paints");
    for (const Row& r : rows)
        std::printf("%-40s %8.1f %8.1f %8.1f %8.1f %8.0f\n", r.action->title.c_str(), r.ms[0],
                    quantile(r.ms, 0.5), quantile(r.ms, 0.9),
                    *std::max_element(r.ms.begin(), r.ms.end()), quantile(r.paints, 0.5));
    std::fflush(stdout);

    QTemporaryDir scratch;
    const bool exchangeChosen =
        std::any_of(chosen.begin(), chosen.end(), [](const Action& a) { return a.label == "exchange"; });
    if (exchangeChosen) {
        if (onPath("strace"))
            countFsyncs(scratch.path());
        else
            std::puts("\nfsync calls: not counted, strace is not installed");
    }
    if (callgrind) {
#ifdef DORVANTA_CALLGRIND
        if (onPath("valgrind"))
            countInstructions(scratch.path(), chosen, only);
        else
            std::puts("\ninstructions: not counted, valgrind is not installed");
#else
        std::puts("\ninstructions: not counted, built without valgrind's callgrind.h");
#endif
    }
    return 0;
}
