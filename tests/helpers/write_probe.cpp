// SPDX-License-Identifier: GPL-3.0-or-later
// One write of the game, for the tests that kill it at every system call
// (tests/support/KilledWrites.h):
//
//     write_probe [--wait] [--no-unnamed-files] ROOT OPERATION [ARGUMENT...]
//
// ROOT holds the folders of tests/support/ProbeLayout.h. The probe starts
// as the game starts on them (startGame), prepares everything the operation
// needs, and then performs exactly that one operation. With --wait it says
// "ready" on its standard output once it has set itself up and performs the
// operation only when SIGUSR1 comes, so that a tracer attached meanwhile
// sees the operation's system calls and nothing before them. It ends with 0
// when the operation reports success, 1 when it reports a failure and 2 on
// a wrong command line. With --no-unnamed-files it runs as on a file system
// without unnamed files (tests/support/NoUnnamedFiles.h).
//
// The operations are the table `operations` below; another write of the
// game is one more row.

#include "records/FileWriting.h"
#include "records/RecordBook.h"
#include "rules/GameModel.h"
#include "rules/SavedGame.h"
#include "support/ArchivedGames.h"
#include "support/Exchange.h"
#include "support/Fakes.h"
#include "support/NoUnnamedFiles.h"
#include "support/ProbeLayout.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/prctl.h>

namespace {

using testing_support::ProbeLayout;

// The game as it runs when the operation comes, on the probe's folders.
struct Probe {
    explicit Probe(const QString& root) : layout(root) {}
    ProbeLayout layout;
    testing_support::FakeClock clock;
    testing_support::SeededRandom random{2655};
    GameModel model{clock, random};
    // The record table with its files, as the window's model keeps it.
    RecordBook book;
    bool sharing = false;
};

using Operation = std::function<bool()>;

struct OperationRow {
    const char* name;
    const char* arguments; // for the usage text
    int argumentCount;
    // Prepares everything the write needs and gives back the write itself.
    std::function<Operation(Probe&, const QStringList&)> prepare;
};

// A second player's game of four positions and six cubes, as "Uložiť
// ako..." saves it.
SavedGame savedGame() {
    GameConfig config;
    config.positionCount = 4;
    config.cubeCount = 6;
    config.cubeLook = CubeLook::Grey;
    GameState state;
    state.secretCode = {3, 1, 4, 6, 0, 0, 0, 0};
    for (int k = 1; k <= config.cubeCount; ++k) state.cubeLabels[static_cast<size_t>(k)] = k;
    state.password = QStringLiteral("Tatry");
    state.authText = QStringLiteral("Výborne!");
    return savedGameOf(config, state, settings::Settings{});
}

// Bytes standing for a picture of the window: the writer does not look
// into them.
QByteArray pictureBytes() {
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 20000; ++i) bytes.append(static_cast<char>(i * 7 % 251));
    bytes.append("\xFF\xD9", 2);
    return bytes;
}

const OperationRow operations[] = {
    {"settings", "", 0,
     [](Probe& p, const QStringList&) -> Operation {
         // The window moved and a setting changed since the start.
         p.model.preferences().setSetting(settings::Flag::HintsShown,
                                          !p.model.settings().hintsShown);
         return [&p] { return p.model.saveSettings(123, 45); };
     }},
    {"record", "GAME SCORE", 2,
     [](Probe& p, const QStringList& args) -> Operation {
         const int game = args[0].toInt();
         const RecordEntry entry =
             testing_support::recordOf(game, args[1].toInt(), QStringLiteral("Sondra"));
         const ArchivedGame won = testing_support::markedGameOf(entry, game);
         return [&p, won] { return p.book.store(won) == RecordStore::Stored; };
     }},
    {"delete", "GAME|all", 1,
     [](Probe& p, const QStringList& args) -> Operation {
         const bool all = args[0] == QLatin1String("all");
         const int index = all ? 0 : args[0].toInt() - 1;
         return
             [&p, index, all] { return p.model.deleteRecords(index, all) == FileWrite::Written; };
     }},
    {"exchange", "", 0,
     [](Probe& p, const QStringList&) -> Operation {
         return [&p] { return p.model.synchroniseRecords(0, {}) == ExchangeResult::Exchanged; };
     }},
    {"savedgame", "PATH", 1,
     [](Probe& p, const QStringList& args) -> Operation {
         const QString path = args[0];
         return [&p, path] { return writeSavedGameFile(path, savedGame(), p.random); };
     }},
    {"history", "", 0,
     [](Probe& p, const QStringList&) -> Operation {
         // A game of five positions and eleven cubes given up at once: its
         // entry waits to be appended.
         GameConfig config = p.model.config();
         config.positionCount = 5;
         config.cubeCount = 11;
         p.model.game().setConfig(config);
         p.model.game().newComputerGame();
         p.model.game().endGame();
         return [&p] { return p.model.appendEndedGame() == FileWrite::Written; };
     }},
    {"clearhistory", "", 0,
     [](Probe& p, const QStringList&) -> Operation {
         return [&p] { return p.model.playerRecords().clearHistory() == FileWrite::Written; };
     }},
    {"picture", "PATH", 1,
     [](Probe&, const QStringList& args) -> Operation {
         const QString path = args[0];
         const QByteArray picture = pictureBytes();
         return [path, picture] { return replaceFile(path, picture) == FileWrite::Written; };
     }},
};

int usage() {
    std::fprintf(stderr,
                 "usage: write_probe [--wait] [--no-unnamed-files] ROOT OPERATION [ARGUMENT...]\n");
    for (const OperationRow& row : operations)
        std::fprintf(stderr, "    %s %s\n", row.name, row.arguments);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const auto option = [&args](const char* name) {
        const bool given = !args.isEmpty() && args.first() == QLatin1String(name);
        if (given) args.removeFirst();
        return given;
    };
    const bool wait = option("--wait");
    if (option("--no-unnamed-files") && !testing_support::refuseUnnamedFiles()) {
        std::fprintf(stderr, "write_probe: unnamed files cannot be refused here\n");
        return 2;
    }
    if (args.size() < 2) return usage();
    const OperationRow* row = nullptr;
    for (const OperationRow& r : operations)
        if (args[1] == QLatin1String(r.name)) row = &r;
    if (!row || args.size() != 2 + row->argumentCount) return usage();

    // Blocked before anything else, so that the signal to go on is never
    // lost: it waits until the probe asks for it.
    sigset_t go;
    sigemptyset(&go);
    sigaddset(&go, SIGUSR1);
    sigprocmask(SIG_BLOCK, &go, nullptr);

    const auto probe = std::make_unique<Probe>(args[0]);
    probe->sharing = testing_support::startGame(probe->layout, probe->model);
    probe->book.open({probe->layout.program, probe->layout.data,
                      probe->sharing ? probe->layout.shared : QString()});
    const Operation operation = row->prepare(*probe, args.mid(2));

    if (wait) {
        // Where only a process's ancestors may trace it, the tracer started
        // beside it may as well.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        std::printf("ready\n");
        std::fflush(stdout);
        int signal = 0;
        sigwait(&go, &signal);
    }
    return operation() ? 0 : 1;
}
