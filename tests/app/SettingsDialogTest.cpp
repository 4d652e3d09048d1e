// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog opened from the real window: "Nastaviť", F8 and the
// "Voľba ..." items open it, OK applies it ("Storno" does not), and a changed
// game while a game runs asks first.

#include "dialogs/Setup.h"
#include "platform/RadioGroup.h"
#include "support/Files.h"
#include "support/GameDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using platform::MessageButton;
using testing_support::item;

namespace {

// Drives the settings dialog through the real window and checks what its closing leaves in the
// model and on the board. A test first books its edits with whenShown and then opens the dialog by
// a button or menu item. That call returns once the dialog is closed, because the booked edits run
// inside it and end with OK or Storno. Answers to message boxes are therefore queued before the
// dialog opens as well, and the checks that follow see the finished result.
struct SettingsDialog : testing_support::GameDriver {
    void SetUp() override { start(); }

    // Once the settings dialog is shown, `edit` changes it and then closes it
    // with OK or "Storno".
    void whenShown(std::function<void(Tfrm_Setup*)> edit, bool ok = true) {
        // The zero timer fires in the event loop of the modal dialog, so it has to be set before
        // the dialog opens. The lambda holds copies of edit and ok because whenShown has returned
        // by then; locals that a test captures by reference are still alive, since the test is
        // waiting in the opening click.
        QTimer::singleShot(0, w.get(), [edit, ok] {
            auto* dialog = qobject_cast<Tfrm_Setup*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the settings dialog is shown";
            edit(dialog);
            (ok ? dialog->btnOk : dialog->btnCancel)->click();
        });
    }
    // The click goes near the top left corner, since the default point, the centre of a wide check
    // box or radio button, can lie beyond its text, where Qt ignores it.
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, {6, 6}); }
    // Chooses `value` in a drop-down list as a player does, by its arrow key.
    static void choose(QComboBox* list, int value) {
        // The value must be in the list, and the item data must rise from top to bottom, or the
        // loop does not end. From 19 to 14 it presses Up until the data reads 14.
        while (list->currentData().toInt() != value)
            QTest::keyClick(list, list->currentData().toInt() < value ? Qt::Key_Down : Qt::Key_Up);
    }
    // The count runs on through a test: one question answered No and another answered Yes make 2,
    // and a later 2 means that no box was added.
    int shownCount() const { return static_cast<int>(fakes.answerer->shown().size()); }
};

TEST_F(SettingsDialog, IsOfferedByItsButtonItsMenuItemAndF8) {
    EXPECT_TRUE(w->ui().btnNastavit->isEnabled());
    for (const char* name : {"mm1_Nastav", "mm2_KockyAll", "mm2_PozicAll"})
        EXPECT_TRUE(item(*w, name)->isEnabled()) << name;
    EXPECT_EQ(item(*w, "mm1_Nastav")->shortcut(), QKeySequence(Qt::Key_F8));
    // The expectations below sit in a callback, so without this flag the test could pass even if
    // the callback did not run.
    bool shown = false;
    whenShown([&shown](Tfrm_Setup* d) {
        shown = true;
        // It shows the window's configuration.
        EXPECT_EQ(d->cobxKockyAll->currentText(), QStringLiteral("19"));
        EXPECT_EQ(d->rgPozicie->itemIndex(), 2);
        EXPECT_EQ(d->rgFarbyK->itemIndex(), 1);
    });
    w->ui().btnNastavit->click();
    EXPECT_TRUE(shown);
}

TEST_F(SettingsDialog, StornoAppliesNothing) {
    const GameConfig before = w->model().config();
    whenShown(
        [](Tfrm_Setup* d) {
            choose(d->cobxKockyAll, 14);
            click(d->rgFarbyK->button(0));
            click(d->cbxKCas);
            click(d->cbxUpozExit);
        },
        false);
    w->ui().btnNastavit->click();
    EXPECT_EQ(w->model().config().cubeCount, before.cubeCount);
    EXPECT_EQ(w->model().config().cubeLook, before.cubeLook);
    EXPECT_FALSE(w->model().settings().totalTimeShown);
    EXPECT_TRUE(w->model().settings().exitWarning);
    EXPECT_FALSE(w->ui().pnlKCas->isVisible());
    EXPECT_EQ(shownCount(), 0);
}

TEST_F(SettingsDialog, OkAppliesTheConfigurationAndTheSettings) {
    whenShown([](Tfrm_Setup* d) {
        choose(d->cobxKockyAll, 14);
        choose(d->cobxPozicieAll, 4);
        click(d->rgFarbyK->button(0));
        // The total time box and the environment group are on the second page, which is index 1,
        // so it is brought to the front before they are clicked.
        d->pgctPlocha->setCurrentIndex(1);
        click(d->cbxKCas);
        click(d->rgProstredie->button(0));
    });
    w->ui().btnNastavit->click();
    const GameModel& m = w->model();
    EXPECT_EQ(m.config().cubeCount, 14);
    EXPECT_EQ(m.config().positionCount, 4);
    EXPECT_EQ(m.config().cubeLook, CubeLook::Grey);
    EXPECT_TRUE(m.settings().totalTimeShown);
    EXPECT_TRUE(w->ui().pnlKCas->isVisible());
    EXPECT_EQ(m.settings().environment, settings::Environment::Texture1);
    EXPECT_TRUE(w->ui().backgrounds[0]->isVisible());
    // The board is ready for the new game: 14 cubes in the palette, grey.
    EXPECT_TRUE(cube(14)->isVisible());
    EXPECT_FALSE(cube(15)->isVisible());
    EXPECT_TRUE(item(*w, "mm2_KockyAll")->text().endsWith(QStringLiteral("( 14 )")));
    EXPECT_EQ(shownCount(), 0);
}

TEST_F(SettingsDialog, AChangedGameDuringAGameAsksQuestionZero) {
    newGame();
    placeCube(3);
    ASSERT_TRUE(w->model().state().gameRunning());
    const QString question0 = probe->messageTables().questions[0];

    // No: the game goes on and nothing of the dialog is applied.
    fakes.answerer->queue(MessageButton::No);
    // No discards the whole dialog, including the exit warning, which would have been applied
    // without a question had it been the only change.
    whenShown([](Tfrm_Setup* d) {
        click(d->rgKocky->button(2));
        d->pgctPlocha->setCurrentIndex(1);
        click(d->cbxUpozExit);
    });
    w->ui().btnNastavit->click();
    ASSERT_EQ(shownCount(), 1);
    EXPECT_EQ(fakes.answerer->shown().last().text, question0);
    EXPECT_TRUE(w->model().state().gameRunning());
    EXPECT_EQ(w->model().state().placedCount(), 1);
    EXPECT_EQ(w->model().config().cubeCount, 19);
    EXPECT_TRUE(w->model().settings().exitWarning);

    // Yes: the game ends and the board is reset for the new configuration.
    fakes.answerer->queue(MessageButton::Yes);
    whenShown([](Tfrm_Setup* d) { click(d->rgKocky->button(2)); });
    w->ui().btnNastavit->click();
    EXPECT_EQ(shownCount(), 2);
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_EQ(w->model().config().cubeCount, 25);
    EXPECT_TRUE(w->ui().btnNovaP->isEnabled());

    // Settings alone do not ask and leave a running game alone.
    newGame();
    whenShown([](Tfrm_Setup* d) {
        d->pgctPlocha->setCurrentIndex(1);
        click(d->cbxKCas);
    });
    w->ui().btnNastavit->click();
    EXPECT_EQ(shownCount(), 2);
    EXPECT_TRUE(w->model().state().gameRunning());
    EXPECT_TRUE(w->ui().pnlKCas->isVisible());
}

TEST_F(SettingsDialog, RowAndChaosMarkingCanBeSwitchedOnForTreningAndChaos) {
    for (GameType type : {GameType::Trening, GameType::Chaos}) {
        probe->run(type == GameType::Chaos ? Command::TypeChaos : Command::TypeTrening);
        ASSERT_EQ(w->model().config().gameType, type);
        // A click toggles the box, and the Trening pass leaves row marking on. Without this reset
        // the click in the Chaos pass would switch it off and the check would fail.
        probe->model().preferences().setSetting(settings::Flag::RowMarking, false);
        whenShown([type](Tfrm_Setup* d) {
            d->pgctPlocha->setCurrentIndex(1);
            EXPECT_TRUE(d->cbxZnacRiad->isEnabled());
            EXPECT_EQ(d->cbxChaosZnac->isEnabled(), type == GameType::Chaos);
            click(d->cbxZnacRiad);
            // In Trening this box is disabled, so the click does nothing and chaos marking stays
            // off.
            click(d->cbxChaosZnac);
        });
        w->ui().btnNastavit->click();
        EXPECT_TRUE(w->model().settings().rowMarking) << static_cast<int>(type);
        EXPECT_EQ(w->model().settings().chaosMarking, type == GameType::Chaos);
    }
    // Back in Klasika, neither applies and both go off.
    probe->run(Command::TypeKlasika);
    // The Chaos pass left both markings on, so the false values below show them being cleared, not
    // merely left unset.
    whenShown([](Tfrm_Setup* d) {
        EXPECT_FALSE(d->cbxZnacRiad->isEnabled());
        EXPECT_FALSE(d->cbxChaosZnac->isEnabled());
    });
    w->ui().btnNastavit->click();
    EXPECT_FALSE(w->model().settings().rowMarking);
    EXPECT_FALSE(w->model().settings().chaosMarking);
}

TEST_F(SettingsDialog, GameGoldWithMixedCubesIsRefusedWithMessageEight) {
    whenShown([](Tfrm_Setup* d) {
        click(d->rgFarbyK->button(2));
        click(d->rgPozicie->button(3));
        click(d->rgKocky->button(2));
        click(d->rgObtiaznost->button(1));
        click(d->cbxNahodFlek);
        click(d->cbxBlok);
        // Shows that the clicks add up to game 192 before OK is pressed. The message then concerns
        // the look alone: the gold game is applied, with grey cubes in place of the mixed ones.
        EXPECT_EQ(d->edtCislo->text(), QStringLiteral("192"));
    });
    w->ui().btnNastavit->click();
    ASSERT_EQ(shownCount(), 1);
    EXPECT_EQ(fakes.answerer->shown().last().text, probe->messageTables().messages[8]);
    EXPECT_EQ(w->model().config().cubeLook, CubeLook::Grey);
    EXPECT_EQ(w->model().config().gameForm, GameForm::Gold);
}

TEST_F(SettingsDialog, ChoosingPositionsOpensTheFirstPageOnTheirList) {
    // This visit leaves the dialog on its second page, so the next check would catch a dialog that
    // reopens where it was left.
    whenShown([](Tfrm_Setup* d) { d->pgctPlocha->setCurrentIndex(1); });
    w->ui().btnNastavit->click();
    whenShown([](Tfrm_Setup* d) {
        EXPECT_EQ(d->pgctPlocha->currentIndex(), 0);
        EXPECT_EQ(d->focusWidget(), d->cobxPozicieAll);
    });
    item(*w, "mm2_PozicAll")->trigger();
    whenShown([](Tfrm_Setup* d) { EXPECT_EQ(d->focusWidget(), d->cobxKockyAll); });
    item(*w, "mm2_KockyAll")->trigger();
}

TEST_F(SettingsDialog, InfoOpensTheStructureDocumentAndWaitsForOk) {
    testing_support::writeFile(QDir(w->folders().program).filePath("Mastermind_struktura_SK.pdf"),
                               "%PDF-1.4\n");
    bool okFocused = false;
    whenShown(
        [&okFocused](Tfrm_Setup* d) {
            // A failure here leaves only this callback; whenShown still presses Storno, so the
            // dialog does not stay open.
            ASSERT_TRUE(d->btnPDF->isEnabled());
            click(d->btnPDF);
            okFocused = d->focusWidget() == d->btnOk;
        },
        false);
    w->ui().btnNastavit->click();
    ASSERT_EQ(fakes.shell->opened().size(), 1);
    EXPECT_EQ(QFileInfo(fakes.shell->opened().front().toLocalFile()).fileName(),
              QStringLiteral("Mastermind_struktura_SK.pdf"));
    EXPECT_TRUE(okFocused);
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
}

} // namespace
