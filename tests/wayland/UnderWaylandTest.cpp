// SPDX-License-Identifier: GPL-3.0-or-later
// The game under a real Wayland compositor, on Qt's Wayland platform: the
// window shows at its design size, a game is played and won, every dialog
// and message box is shown by the compositor, and the program quits. The
// compositor places every window itself; the window's place kept for the
// next run is not lost to the place Wayland never tells.

#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/WindowSystem.h"
#include "support/GameDriver.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

using platform::MessageButton;
using testing_support::item;

namespace {

// With DORVANTA_WAYLAND_SCREENSHOTS naming a folder, a picture of the
// compositor's screen there as `name`.png (under_weston.sh's Weston lets
// weston-screenshooter take it).
void screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("DORVANTA_WAYLAND_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(300); // the window's next frame is drawn and committed
    const QDir dir(folder);
    for (const QString& old : dir.entryList({QStringLiteral("wayland-screenshot-*.png")}))
        QFile::remove(dir.filePath(old));
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    shooter.waitForFinished(10000);
    const QStringList shots = dir.entryList({QStringLiteral("wayland-screenshot-*.png")});
    if (shots.isEmpty()) return;
    QFile::remove(dir.filePath(name + QStringLiteral(".png")));
    QFile::rename(dir.filePath(shots.first()), dir.filePath(name + QStringLiteral(".png")));
}

// The compositor shows the window at the size it asks for, and the window
// keeps it: a window of fixed size.
void expectShownAtFixedSize(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << "the compositor shows the window";
    const QWindow* surface = window->windowHandle();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->isExposed());
    EXPECT_EQ(surface->size(), window->size());
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
}

struct UnderWayland : testing_support::GameDriver {
    // The program with the tests' clock, random source and folders on the
    // real screen; every message box is shown by the compositor.
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        fakes.answerer->showRealBoxes([this](QWidget*) {
            screenshot(QStringLiteral("%1-message-%2")
                           .arg(QString::fromLatin1(
                               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                           .arg(fakes.answerer->exposedBoxes()));
        });
        platform::Services services = fakes.services();
        services.screenSize.reset();
        w = createProgramWindows(services);
        probe = std::make_unique<WindowProbe>(*w);
        w->show();
        // Without a seat no window gets the keyboard focus that activates
        // it: the first activation runs as it would.
        w->FormActivate();
    }
    void TearDown() override {
        EXPECT_EQ(fakes.answerer->exposedBoxes(), fakes.answerer->shown().size())
            << "the compositor showed every message box";
    }

    // Runs `open`, which shows a modal dialog of type D, checks that the
    // compositor shows it at its fixed size and runs `close` on it, which
    // closes it. Message boxes shown before it are answered by the answerer.
    template <typename D>
    void showDialog(const char* name, const std::function<void()>& open,
                    const std::function<void(D*)>& close) {
        bool shown = false;
        QTimer poll; // of this call only
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            poll.stop();
            expectShownAtFixedSize(dialog);
            shown = dialog->windowHandle() && dialog->windowHandle()->isExposed();
            screenshot(QString::fromLatin1(name));
            close(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << name << " stayed open";
                dialog->reject();
            }
        });
        poll.start();
        open();
        EXPECT_TRUE(shown) << name << " was not shown";
    }

    // Wins the current game in row 3 with 9000 points.
    void winInRowThree() {
        newGame();
        playRow(missRow());
        playRow(missRow());
        const std::vector<int> code = secret();
        placeCube(code[0]);
        tickDownTo(9000);
        for (size_t i = 1; i < code.size(); ++i) placeCube(code[i]);
        w->ui().timeCas->stop();
        fakes.answerer->queue(MessageButton::Ok);  // message 0
        fakes.answerer->queue(MessageButton::Yes); // question 1: store the record
        showDialog<Tfrm_Rekord>(
            "new-record", [&] { w->ui().btnOk->click(); },
            [](Tfrm_Rekord* d) {
                d->edtN_meno->setText(QStringLiteral("Wayland"));
                d->btnOk->click();
            });
    }
};

TEST_F(UnderWayland, TheWindowShowsAtItsDesignSizeAndAGameIsWon) {
    expectShownAtFixedSize(w.get());
    EXPECT_EQ(w->ui().client->size(), QSize(782, 514));
    EXPECT_FALSE(platform::placesWindows());
    screenshot(QStringLiteral("main-window"));

    // Game 104, whose record of 7451 points the win beats.
    ASSERT_EQ(w->model().records()[103].bestScore, 7451);
    winInRowThree();
    EXPECT_EQ(texts().first(), QStringLiteral("Blahoželám!\n\nTúto hru ste zvládli na 3. pokus."));
    EXPECT_EQ(w->model().state().stage, Stage::Won);
    EXPECT_EQ(w->model().records()[103].bestScore, 9000);
    EXPECT_EQ(w->model().records()[103].holderName.trimmed(), QStringLiteral("Wayland"));
    screenshot(QStringLiteral("won"));
}

TEST_F(UnderWayland, TheSecondPlayersCodeIsHiddenBehindThePasswordDialog) {
    const std::vector<int> code = {4, 2, 9, 1, 7, 3, 5};
    w->ui().btnNovaH->click();
    for (int cube : code) placeCube(cube);
    ASSERT_TRUE(w->ui().btnPotvrd->isEnabled());
    showDialog<Tfrm_Heslo>(
        "password", [&] { w->ui().btnPotvrd->click(); },
        [](Tfrm_Heslo* d) {
            d->edtHSL->setText(QStringLiteral("Tajne"));
            d->edtATX->setText(QStringLiteral("Bravo"));
            d->btnOk->click();
        });
    ASSERT_TRUE(w->model().state().gameRunning());
    EXPECT_EQ(w->model().state().password, QStringLiteral("Tajne"));

    // The winner sees the second player's text; the record the game beat
    // cannot be stored, which a question with OK only says.
    showDialog<Tfrm_Heslo>(
        "authorisation-text", [&] { playRow(code); },
        [](Tfrm_Heslo* d) {
            EXPECT_EQ(d->authText(), QStringLiteral("Bravo"));
            d->btnOk->click();
        });
    EXPECT_EQ(w->model().state().stage, Stage::Won);
    EXPECT_EQ(texts().size(), 2);
    EXPECT_EQ(texts().first(), QStringLiteral("Blahoželám!\n\nTúto hru ste zvládli na 1. pokus."));
}

TEST_F(UnderWayland, TheOtherWindowsAndAMessageShowAndTheProgramQuits) {
    showDialog<Tfrm_Setup>(
        "settings", [&] { w->ui().btnNastavit->click(); },
        [](Tfrm_Setup* d) { d->btnCancel->click(); });
    showDialog<Tfrm_About>(
        "about", [&] { item(*w, "mm1_Oprograme")->trigger(); },
        [](Tfrm_About* d) { d->btnOk->click(); });
    showDialog<Tfrm_Synchro>(
        "synchronisation", [&] { probe->run(Command::Synchronise); },
        [](Tfrm_Synchro* d) {
            d->btnStart->click();
            d->btnZavriet->click();
        });

    // Saving the settings says so in a message box. Wayland does not tell
    // where the window stands: the place read at start is kept.
    const QPoint place(w->model().settings().windowLeft, w->model().settings().windowTop);
    item(*w, "mm1_UlozNastavenie")->trigger();
    ASSERT_EQ(texts().size(), 1);
    EXPECT_EQ(texts().last(), QStringLiteral("Nastavenie aplikácie Dorvanta bolo úspešne uložené."));
    EXPECT_EQ(QPoint(w->model().settings().windowLeft, w->model().settings().windowTop), place);

    QSignalSpy terminated(w.get(), &Tfrm_Dorvanta::terminateRequested);
    fakes.answerer->queue(MessageButton::Yes); // question 5: quit
    item(*w, "mm1_Koniec")->trigger();
    EXPECT_EQ(texts().last(), QStringLiteral("Želáte si Dorvanta ukončiť?  "));
    EXPECT_EQ(terminated.count(), 1);
    EXPECT_TRUE(w->isClosing());
    EXPECT_FALSE(w->isVisible());
}

} // namespace
