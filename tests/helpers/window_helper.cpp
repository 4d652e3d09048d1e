// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows started as one player, for the test of two players
// (tests/install/two_players.sh), on the offscreen platform:
//
//     window_helper ALL_USERS
//
// ALL_USERS is the folder of all users that holds Tolvex/Dorvanta.dat; the
// player's own data folder lies under HOME as the game finds it. A first
// start switches the exchange at start on (when it is not) and saves the
// settings; the second start is the one looked at. It prints
//
//     shown waiting|done   once the window is shown: whether the exchange at
//                          start still waits for another game's lock
//     message TEXT         each message box (answered with its default button)
//     record SCORE HOLDER  the player's record of game 30 once the exchange
//                          has ended
//
// and ends when the exchange at start has ended, or after 20 seconds.

#include "app/Hlavny.h"
#include "app/Program.h"
#include "platform/Services.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

class PlayerFolders final : public sys::Folders {
public:
    PlayerFolders(QString program, QString allUsers)
        : program_(std::move(program)), allUsers_(std::move(allUsers)) {}
    QString startDirectory() const override { return program_; }
    QString executableFolder() const override { return program_; }
    QString userDataFolder() const override {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    QString sharedFolder() const override { return allUsers_; }

private:
    QString program_;
    QString allUsers_;
};

// Says what each message box shows and takes its default button.
class PrintingAnswerer final : public platform::MessageAnswerer {
public:
    platform::MessageButton answer(QWidget*, const platform::MessageRequest& request) override {
        QString text = request.text;
        text.replace(u'\n', u' ');
        std::printf("message %s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return request.defaultButton;
    }
};

void trigger(const Tfrm_Dorvanta& window, const char* item) {
    if (auto* action = window.findChild<QAction*>(QString::fromLatin1(item))) action->trigger();
}

// The check mark of a menu item set, as a click on it sets it.
void check(const Tfrm_Dorvanta& window, const char* item) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
    if (action && !action->isChecked()) action->trigger();
}

// Handles the window's events for `ms` milliseconds.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: window_helper ALL_USERS\n");
        return 2;
    }
    // A program folder whose Slovak language file changes no text.
    QTemporaryDir program;
    QFile language(QDir(program.path()).filePath(QStringLiteral("Dorvanta_SK.lng")));
    if (!program.isValid() || !language.open(QIODevice::WriteOnly) ||
        language.write(QByteArray("; comment\r\n").repeated(191)) < 0)
        return 2;
    language.close();

    platform::Services services;
    services.folders = std::make_shared<PlayerFolders>(program.path(), app.arguments()[1]);
    services.answerer = std::make_shared<PrintingAnswerer>();

    {
        auto first = createProgramWindows(services);
        check(*first, "mm1_SynchroStart");
        trigger(*first, "mm1_UlozNastavenie");
    }

    auto window = createProgramWindows(services);
    window->show();
    QApplication::processEvents();
    const QTimer* lockTries = window->ui().timeSynchro;
    std::printf("shown %s\n", lockTries->isActive() ? "waiting" : "done");
    std::fflush(stdout);

    const QDeadlineTimer deadline(20000);
    while (lockTries->isActive() && !deadline.hasExpired()) runFor(50);
    const RecordEntry& record = window->model().records()[29];
    std::printf("record %d %s\n", record.bestScore, qPrintable(record.holderName.trimmed()));
    return 0;
}
