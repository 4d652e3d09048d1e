// SPDX-License-Identifier: GPL-3.0-or-later
// Records of the other users in the window: the commands offered exactly
// while the shared folder is in use, the synchronisation dialog with its
// progress and its "OK", the question before a running game ends, the
// setting of the exchange at start, and the exchange of a new record.

#include "dialogs/Rekord.h"
#include "dialogs/Synchro.h"
#include "game/Identity.h"
#include "records/LockWait.h"
#include "records/SharedFolderFiles.h"
#include "support/Exchange.h"
#include "support/Files.h"
#include "support/GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::MessageButton;
using testing_support::item;

namespace {

// Counts the paint events a widget receives while it lives.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* watched) : watched_(watched) {
        watched_->installEventFilter(this);
    }
    ~PaintCounter() override { watched_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    QWidget* watched_;
    int paints = 0;
};

struct Synchro : testing_support::GameDriver {
    QString sharedFolder() const {
        return QDir(fakes.folders->sharedFolder()).filePath(QStringLiteral("Tolvex/Dorvanta.dat"));
    }
    QString dataFolder() const {
        return QDir(fakes.folders->userDataFolder()).filePath(QStringLiteral("Tolvex/Dorvanta.dat"));
    }
    // Another player has shared a record of 7200 points for game 30 with
    // its game.
    void otherPlayerShared() {
        QDir().mkpath(sharedFolder());
        RecordTable shared = testing_support::installedRecords();
        shared[29] = testing_support::recordOf(30, 7200, QStringLiteral("A"));
        testing_support::writeFile(QDir(sharedFolder()).filePath("Dorvanta.ldt"),
                                   encodeRecordFile(shared));
        testing_support::writeFile(QDir(sharedFolder()).filePath("Dorvanta.lar"),
                                   testing_support::archiveOf(shared));
    }
    QByteArray sharedFile(const char* name) const {
        return testing_support::readFile(QDir(sharedFolder()).filePath(name));
    }
    QByteArray dataFile(const char* name) const {
        return testing_support::readFile(QDir(dataFolder()).filePath(name));
    }
    // Quits as a player does; the settings are saved.
    void quit() {
        fakes.answerer->queue(MessageButton::Yes);
        item(*w, "mm1_Koniec")->trigger();
        fakes.answerer->dropAnswers();
        fakes.answerer->clear();
        ASSERT_TRUE(w->isClosing());
    }
    // Wins standard game `number` in row 1 with 9500 points and stores the
    // record, with the new-record dialog's box of the exchange as `exchange`.
    void storeRecordOf(int number, bool exchange) {
        GameConfig c = w->model().config();
        applyGameCode(number - 1, c);
        w->applyConfiguration(c);
        w->ui().btnNovaP->click();
        const GameState& s = w->model().state();
        placeCube(s.secretCode[0]);
        tickDownTo(9500);
        for (int i = 1; i < w->model().config().positionCount; ++i)
            placeCube(s.secretCode[static_cast<size_t>(i)]);
        fakes.answerer->queue(MessageButton::Ok);  // message 0
        fakes.answerer->queue(MessageButton::Yes); // question 1
        QTimer atOpen; // of this call only
        atOpen.setSingleShot(true);
        QObject::connect(&atOpen, &QTimer::timeout, w.get(), [exchange] {
            auto* d = qobject_cast<Tfrm_Rekord*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr) << "the new-record dialog is shown";
            EXPECT_TRUE(d->cbxSynchro->isEnabled());
            if (d->cbxSynchro->isChecked() != exchange) d->cbxSynchro->click();
            d->edtN_meno->setText(QStringLiteral("Nový"));
            d->btnOk->click();
        });
        atOpen.start(0);
        w->ui().btnOk->click();
        ASSERT_EQ(w->model().records()[static_cast<size_t>(number - 1)].bestScore, 9500);
    }
    // What the dialog showed when it opened and after "Štart".
    struct Seen {
        bool shown = false;
        int barAtOpen = -1;
        bool okAtOpen = true;
        bool startFocused = false;
        int barAfter = -1;
        bool okAfter = false;
        bool closeFocused = false;
    };
    Seen runDialog(int starts = 1) {
        Seen seen;
        // A timer of this call only: when no dialog opens, it must not fire
        // into the next call's dialog after this one has returned.
        QTimer atOpen;
        atOpen.setSingleShot(true);
        QObject::connect(&atOpen, &QTimer::timeout, w.get(), [&seen, starts] {
            auto* d = qobject_cast<Tfrm_Synchro*>(QApplication::activeModalWidget());
            if (!d) return;
            seen.shown = true;
            seen.barAtOpen = d->psbrSynchro->value();
            seen.okAtOpen = d->lblOk->isVisible();
            seen.startFocused = d->focusWidget() == d->btnStart;
            for (int i = 0; i < starts; ++i) d->btnStart->click();
            seen.barAfter = d->psbrSynchro->value();
            seen.okAfter = d->lblOk->isVisible();
            seen.closeFocused = d->focusWidget() == d->btnZavriet;
            d->btnZavriet->click();
        });
        atOpen.start(0);
        probe->run(Command::Synchronise);
        return seen;
    }
    // Opens the dialog, runs `during` in it and closes it.
    void withDialog(const std::function<void(Tfrm_Synchro&)>& during) {
        QTimer atOpen;
        atOpen.setSingleShot(true);
        bool shown = false;
        QObject::connect(&atOpen, &QTimer::timeout, w.get(), [&] {
            auto* d = qobject_cast<Tfrm_Synchro*>(QApplication::activeModalWidget());
            if (!d) return;
            shown = true;
            during(*d);
            d->btnZavriet->click();
        });
        atOpen.start(0);
        probe->run(Command::Synchronise);
        ASSERT_TRUE(shown);
    }
};

TEST_F(Synchro, CommandsAreOfferedExactlyWhileTheSharedFolderIsInUse) {
    for (bool sharedFolder : {true, false}) {
        SCOPED_TRACE(sharedFolder ? "shared folder" : "no shared folder");
        if (!sharedFolder) fakes.folders->withoutSharedFolder();
        startProgram();
        w->FormActivate();
        for (const char* name : {"mm1_Synchro", "mm1_SynchroStart", "pm1_Synchro"})
            EXPECT_EQ(item(*w, name)->isEnabled(), sharedFolder) << name;
        EXPECT_EQ(w->folders().sharedInUse, sharedFolder);
    }
}

TEST_F(Synchro, TheDialogFetchesTheBetterSharedRecordAndShowsItsEnd) {
    otherPlayerShared();
    startProgram();
    const Seen seen = runDialog();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.barAtOpen, 0);
    EXPECT_FALSE(seen.okAtOpen);
    EXPECT_TRUE(seen.startFocused);
    EXPECT_EQ(seen.barAfter, 100);
    EXPECT_TRUE(seen.okAfter);
    EXPECT_TRUE(seen.closeFocused);
    const RecordEntry& e = w->model().records()[29];
    EXPECT_EQ(e.bestScore, 7200);
    EXPECT_EQ(e.holderName.trimmed(), QStringLiteral("A"));
    EXPECT_TRUE(e.archived);
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
}

// The bar is drawn again only when it moves: at most once for each of its
// hundred steps, not once for every game compared, checked and copied.
TEST_F(Synchro, TheBarIsDrawnOnlyWhenItMoves) {
    otherPlayerShared();
    startProgram();
    int paints = 0;
    int barAfter = -1;
    withDialog([&](Tfrm_Synchro& d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        PaintCounter counter(d.psbrSynchro);
        d.btnStart->click();
        paints = counter.paints;
        barAfter = d.psbrSynchro->value();
    });
    EXPECT_EQ(barAfter, 100);
    EXPECT_GT(paints, 1) << "the bar moves while the exchange runs";
    EXPECT_LE(paints, 100);
}

TEST_F(Synchro, ASecondRunInTheOpenDialogMovesTheBarAgainToAHundred) {
    startProgram();
    const Seen seen = runDialog(2);
    EXPECT_EQ(seen.barAfter, 100);
    EXPECT_TRUE(seen.okAfter);
}

// While another game holds the lock, the dialog stays usable and the
// exchange waits on the window's timer, a few milliseconds at a time:
// "Štart" clicked again during the wait starts no second exchange, and once
// the one holder has kept the lock for about 6 seconds it gives up without a
// message box; the dialog then shows no "OK" and no full bar but says that
// the exchange did not take place.
TEST_F(Synchro, AHeldLockGivesUpWithoutAMessageAndTheDialogSaysSo) {
    startProgram();
    w->FormActivate();
    auto held = ExchangeLock::tryTake(sharedFolder());
    ASSERT_TRUE(held) << "another game holds the lock";
    bool waited = false;
    bool failureShown = false;
    QString failureText;
    int barAtEnd = -1;
    withDialog([&](Tfrm_Synchro& d) {
        d.btnStart->click();
        waited = w->ui().timeSynchro->isActive() &&
                 w->ui().timeSynchro->interval() <= kLockPauseMaxMs && !d.lblOk->isVisible() &&
                 !d.lblChyba->isVisible();
        d.btnStart->click();
        fakes.clock->advance(kLockPatienceMs - 1);
        probe->synchroTick();
        waited = waited && w->ui().timeSynchro->isActive();
        fakes.clock->advance(1);
        probe->synchroTick();
        failureShown = d.lblChyba->isVisible() && !d.lblOk->isVisible();
        failureText = d.lblChyba->text();
        barAtEnd = d.psbrSynchro->value();
    });
    EXPECT_TRUE(waited);
    EXPECT_TRUE(failureShown);
    EXPECT_EQ(failureText, QStringLiteral("Výmena neprebehla!"));
    EXPECT_EQ(barAtEnd, 0);
    EXPECT_FALSE(w->ui().timeSynchro->isActive()) << "the exchange was given up";
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
}

// The lock comes free during the wait: the next try exchanges and the
// dialog shows its end.
TEST_F(Synchro, AnExchangeThatWaitedRunsOnceTheLockIsFree) {
    otherPlayerShared();
    startProgram();
    auto held = ExchangeLock::tryTake(sharedFolder());
    ASSERT_TRUE(held);
    bool okAfter = false;
    int barAfter = -1;
    withDialog([&](Tfrm_Synchro& d) {
        d.btnStart->click();
        probe->synchroTick();
        held.reset();
        probe->synchroTick();
        okAfter = d.lblOk->isVisible() && !d.lblChyba->isVisible();
        barAfter = d.psbrSynchro->value();
    });
    EXPECT_TRUE(okAfter);
    EXPECT_EQ(barAfter, 100);
    EXPECT_EQ(w->model().records()[29].bestScore, 7200);
}

// A shared file that cannot be replaced (here a folder with a file in it
// stands at the name of the shared record file): message 12, and the dialog
// says the exchange did not take place.
TEST_F(Synchro, AnExchangeThatFailsShowsMessage12AndNoOk) {
    startProgram();
    w->FormActivate();
    const QString records = QDir(sharedFolder()).filePath("Dorvanta.ldt");
    QFile::remove(records);
    ASSERT_TRUE(QDir().mkpath(QDir(records).filePath("inside")));
    Seen seen;
    bool failureShown = false;
    withDialog([&](Tfrm_Synchro& d) {
        d.btnStart->click();
        seen.barAfter = d.psbrSynchro->value();
        seen.okAfter = d.lblOk->isVisible();
        failureShown = d.lblChyba->isVisible();
    });
    EXPECT_NE(seen.barAfter, 100);
    EXPECT_FALSE(seen.okAfter);
    EXPECT_TRUE(failureShown);
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text, probe->messageTables().messages[12]);
}

// The exchange at start never holds up the window: with the lock held by
// another game the window is there and plays at once, and the exchange
// runs from the event loop when the lock is free.
TEST_F(Synchro, AHeldLockAtStartDoesNotHoldUpTheWindow) {
    startProgram();
    w->FormActivate();
    item(*w, "mm1_SynchroStart")->trigger();
    quit();
    otherPlayerShared();
    auto held = ExchangeLock::tryTake(sharedFolder());
    ASSERT_TRUE(held);

    startProgram();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ui().timeSynchro->isActive());
    EXPECT_NE(w->model().records()[29].bestScore, 7200);
    w->ui().btnNovaP->click();
    EXPECT_TRUE(w->model().state().gameRunning());

    held.reset();
    probe->synchroTick();
    EXPECT_FALSE(w->ui().timeSynchro->isActive());
    EXPECT_EQ(w->model().records()[29].bestScore, 7200);
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
}

TEST_F(Synchro, ARunningGameIsEndedOnlyAfterTheQuestion) {
    startProgram();
    w->ui().btnNovaP->click();
    fakes.answerer->queue(MessageButton::No);
    EXPECT_FALSE(runDialog().shown);
    EXPECT_TRUE(w->model().state().gameRunning());

    fakes.answerer->queue(MessageButton::Yes);
    EXPECT_TRUE(runDialog().shown);
    EXPECT_FALSE(w->model().state().gameRunning());
}

TEST_F(Synchro, TheExchangeAtStartIsASettingWithItsCheckMark) {
    startProgram();
    QAction* atStart = item(*w, "mm1_SynchroStart");
    EXPECT_FALSE(atStart->isChecked());
    atStart->trigger();
    EXPECT_TRUE(w->model().settings().synchroAtStart);
    EXPECT_TRUE(atStart->isChecked());
    atStart->trigger();
    EXPECT_FALSE(w->model().settings().synchroAtStart);
}

// The exchange at start is a setting of the configuration file: off, a
// better shared record stays where it is; on, the next start fetches it
// without a message.
TEST_F(Synchro, TheConfigurationFileDecidesTheExchangeAtStart) {
    startProgram();
    w->FormActivate();
    quit();
    otherPlayerShared();

    startProgram();
    w->FormActivate();
    EXPECT_FALSE(w->model().settings().synchroAtStart);
    EXPECT_NE(w->model().records()[29].bestScore, 7200);
    item(*w, "mm1_SynchroStart")->trigger();
    quit();

    startProgram();
    EXPECT_TRUE(item(*w, "mm1_SynchroStart")->isChecked());
    const RecordEntry& e = w->model().records()[29];
    EXPECT_EQ(e.bestScore, 7200);
    EXPECT_EQ(e.holderName.trimmed(), QStringLiteral("A"));
    EXPECT_TRUE(e.archived);
    w->FormActivate();
    EXPECT_EQ(texts(), QStringList());
}

// A stored new record goes to the shared folder at once only while the
// new-record dialog's box is ticked, and then only that game's record and
// archived game; the choice is kept for the next record.
TEST_F(Synchro, ANewRecordIsSharedWhenTheRecordDialogSaysSo) {
    otherPlayerShared();
    startProgram();
    w->FormActivate();
    const QByteArray records = sharedFile("Dorvanta.ldt");
    const QByteArray archive = sharedFile("Dorvanta.lar");
    ASSERT_EQ(records.size(), 6528);
    ASSERT_EQ(archive.size(), 113664);

    storeRecordOf(7, false);
    EXPECT_EQ(sharedFile("Dorvanta.ldt"), records);
    EXPECT_EQ(sharedFile("Dorvanta.lar"), archive);
    EXPECT_FALSE(w->model().settings().synchroNewRecords);

    fakes.answerer->clear();
    storeRecordOf(8, true);
    EXPECT_TRUE(w->model().settings().synchroNewRecords);
    const QByteArray sharedRecords = sharedFile("Dorvanta.ldt");
    const QByteArray sharedArchive = sharedFile("Dorvanta.lar");
    const qsizetype r = 7 * 34, a = 7 * 592;
    EXPECT_EQ(sharedRecords.mid(r, 34), dataFile("Dorvanta.ldt").mid(r, 34));
    EXPECT_EQ(sharedArchive.mid(a, 592), dataFile("Dorvanta.lar").mid(a, 592));
    EXPECT_NE(sharedRecords.mid(r, 34), records.mid(r, 34));
    // Nothing else changed there, game 7's better record included.
    EXPECT_EQ(sharedRecords.left(r) + sharedRecords.mid(r + 34), records.left(r) + records.mid(r + 34));
    EXPECT_EQ(sharedArchive.left(a) + sharedArchive.mid(a + 592), archive.left(a) + archive.mid(a + 592));
    // The win and the record offer; no failure.
    EXPECT_EQ(texts().size(), 2) << texts().join(u'|').toStdString();
}

} // namespace
