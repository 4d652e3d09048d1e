// SPDX-License-Identifier: GPL-3.0-or-later
// Records of the other users in the window: the commands offered exactly
// while the shared folder is in use, the synchronisation dialog with its
// progress and its "OK", the question before a running game ends, the
// setting of the exchange at start, and the exchange of a new record.

#include "dialogs/Rekord.h"
#include "dialogs/Synchro.h"
#include "support/Exchange.h"
#include "support/Files.h"
#include "support/GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using platform::MessageButton;
using testing_support::item;

namespace {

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
};

TEST_F(Synchro, CommandsAreOfferedExactlyWhileTheSharedFolderIsInUse) {
    for (bool sharedFolder : {true, false}) {
        SCOPED_TRACE(sharedFolder ? "shared folder" : "no shared folder");
        if (!sharedFolder) fakes.folders->withoutSharedFolder();
        startProgram();
        w->FormActivate();
        for (const char* name : {"mm1_Synchro", "mm1_SynchroStart", "pm1_Synchro"})
            EXPECT_EQ(item(*w, name)->isEnabled(), sharedFolder) << name;
        EXPECT_EQ(w->sharedFolderInUse(), sharedFolder);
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

TEST_F(Synchro, ASecondRunInTheOpenDialogMovesTheBarAgainToAHundred) {
    startProgram();
    const Seen seen = runDialog(2);
    EXPECT_EQ(seen.barAfter, 100);
    EXPECT_TRUE(seen.okAfter);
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

} // namespace
