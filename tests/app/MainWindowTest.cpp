// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a player meets it: its design, start-up, the size
// commands of the menu, the messages and quitting.

#include "app/Hlavny.h"
#include "app/MainDesign.h"
#include "app/Program.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "support/WindowFakes.h"
#include "support/WindowProbe.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using platform::MessageButton;
using testing_support::FakeServices;
using testing_support::item;

namespace {

// Builds the whole program window on fake services and checks what a player meets: captions,
// places, menu states, messages, folders and quitting. A test first prepares the fakes (screen,
// folders, queued answers), because start-up already reads them and may already ask a question.
// Then start() builds the window, and the test drives buttons, menu items or the probe and
// compares the widgets with the model. The fake answerer stands in for the message boxes: it
// answers with the queued buttons and records each request, which lastText() and shownCount()
// read. The fakes outlive a window, so their record carries over to the next start().
struct MainWindow : ::testing::Test {
    FakeServices fakes;
    std::unique_ptr<Tfrm_Dorvanta> w;

    // May be called again in one test. The new window is built first and the old one is destroyed
    // by the assignment, so pointers to the old window's widgets are dead afterwards.
    void start() { w = createProgramWindows(fakes.services()); }
    // Needs at least one recorded message, as last() must not be called on an empty list.
    QString lastText() const { return fakes.answerer->shown().last().text; }
    int shownCount() const { return static_cast<int>(fakes.answerer->shown().size()); }
};

TEST_F(MainWindow, StartsWithTheDesignCaptionAndNoGame) {
    start();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Mastermind Dorvanta 2.1"));
    // This is the area inside the window. The window as a whole is larger, and the centring check
    // in the defaults test counts with 788 x 568.
    EXPECT_EQ(w->ui().client->size(), QSize(782, 514));
    EXPECT_TRUE(w->ui().btnNovaP->isEnabled());
    EXPECT_TRUE(w->ui().btnNovaH->isEnabled());
    EXPECT_TRUE(w->ui().btnNastavit->isEnabled());
    // The object name goes into the failure text, since the loop alone would not tell which button
    // was wrong.
    for (QPushButton* b : {w->ui().btnVzdat, w->ui().btnZrusit, w->ui().btnOk,
                           w->ui().btnArchiv})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // isHidden() asks for the button's own state. The window is not shown in this test, so
    // isVisible() would be false for every child and prove nothing.
    EXPECT_TRUE(w->ui().btnPotvrd->isHidden());
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_EQ(shownCount(), 0);
}

TEST_F(MainWindow, KeepsItsDesignSizeAndShowsItsTypeFromTheStart) {
    start();
    // The tab of the current type is pressed before the window is first shown.
    EXPECT_EQ(w->ui().pnlHra[1]->bevelOuter(), platform::Panel::Bevel::Lowered);
    EXPECT_EQ(w->ui().pnlHra[2]->bevelOuter(), platform::Panel::Bevel::Raised);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Read only after the window is exposed, so that the limits are compared with the size the
    // player really gets.
    const QSize size = w->size();
    EXPECT_EQ(w->minimumSize(), size);
    EXPECT_EQ(w->maximumSize(), size);
    // With equal minimum and maximum sizes Qt clamps the request, so asking for 120 x 80 more
    // changes nothing.
    w->resize(size + QSize(120, 80));
    EXPECT_EQ(w->size(), size) << "the window cannot be stretched";
    EXPECT_EQ(w->centralWidget()->size(), QSize(782, 514));
    // The exit warning is on, and its item says so.
    EXPECT_TRUE(item(*w, "mm1_UpozExit")->isChecked());
}

TEST_F(MainWindow, ComponentsStandAtTheirDesignPlaces) {
    start();
    // Every component of the design tables is built at its place, with its
    // caption and hint; the current game type's tab is pressed, one pixel
    // lower and shorter.
    for (const design::PanelDesign& d : design::panels()) {
        auto* p = w->findChild<platform::Panel*>(QString::fromLatin1(d.name));
        ASSERT_NE(p, nullptr) << d.name;
        QRect expected = d.rect;
        if (p == w->ui().pnlHra[1]) expected.adjust(0, 1, 0, 0);
        EXPECT_EQ(p->geometry(), expected) << d.name;
        // The cubes show their faces, and the coloured ones their numbers as
        // hints, which the game draws.
        if (!QByteArray(d.name).startsWith("pnlK")) {
            EXPECT_EQ(p->caption(), QString::fromUtf8(d.caption)) << d.name;
            EXPECT_EQ(p->toolTip(), QString::fromUtf8(d.hint)) << d.name;
        }
    }
    for (const design::ButtonDesign& d : design::buttons()) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(d.name));
        ASSERT_NE(b, nullptr) << d.name;
        EXPECT_EQ(b->geometry(), d.rect) << d.name;
        EXPECT_EQ(b->text(), QString::fromUtf8(d.caption)) << d.name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(d.hint)) << d.name;
    }
    for (const design::LabelDesign& d : design::labels()) {
        auto* l = w->findChild<QLabel*>(QString::fromLatin1(d.name));
        ASSERT_NE(l, nullptr) << d.name;
        QPoint place = d.rect.topLeft();
        // A heading stands in the middle of its panel.
        if (d.flags & design::Centred) place.setX((l->parentWidget()->width() - l->width()) / 2);
        EXPECT_EQ(l->pos(), place) << d.name;
        if (d.rect.width() > 0) {
            EXPECT_EQ(l->width(), d.rect.width()) << d.name;
        }
        EXPECT_EQ(l->text(), QString::fromUtf8(d.caption)) << d.name;
    }
    // A few places the tables must hold as the window's design has them.
    EXPECT_EQ(w->ui().pnlPrac->geometry(), QRect(54, 52, 364, 428));
    EXPECT_EQ(w->ui().btnOk->geometry(), QRect(7, 65, 159, 25));
    EXPECT_EQ(w->ui().pnlK[25]->geometry(), QRect(725, 451, 40, 22));
    EXPECT_EQ(w->ui().stbrStavRiad->geometry().topLeft(), QPoint(0, 492));
    EXPECT_EQ(w->ui().stbrStavRiad->height(), 22);
    EXPECT_EQ(w->ui().lblZasah->geometry().right(), 639 + 44 - 1);
    EXPECT_EQ(w->ui().lblMimo->geometry().right(), 716 + 38 - 1);
}

// Every Slovak text of the design must fit its fixed place in the 8-point font.
TEST_F(MainWindow, DesignTextsFitTheirPlaces) {
    start();
    // findChildren() searches through all levels, and the dialogs are descendants of the main
    // window, so their buttons are measured here as well.
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        // Six pixels of the width are held back: "OK", 159 wide, may carry a text of at most 153.
        const int room = b->width() - 6;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), room)
            << b->objectName().toStdString();
    }
    for (platform::Panel* p : w->findChildren<platform::Panel*>()) {
        if (p->caption().isEmpty()) continue;
        EXPECT_LE(p->fontMetrics().horizontalAdvance(p->caption()), p->innerRect().width())
            << p->objectName().toStdString();
    }
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->objectName().toStdString();
    }
    // The panels of the status bar are measured with the bar's own font, as their texts are not
    // widgets that could be asked.
    const QFontMetrics bar(w->ui().stbrStavRiad->font());
    // Four pixels of each panel must stay free, so the first one, 58 wide, has room for 54 pixels
    // of text.
    for (int i = 0; i < w->ui().stbrStavRiad->panelCount(); ++i)
        EXPECT_LE(bar.horizontalAdvance(w->ui().stbrStavRiad->panelText(i)) + 4,
                  w->ui().stbrStavRiad->panel(i).width)
            << "status panel " << i;
}

TEST_F(MainWindow, StatusBarHasSixteenPanelsOfTheDesignWidths) {
    start();
    // The widths add up to 779, which fits into the 782 pixels of the client area.
    const int widths[] = {58, 60, 20, 10, 20, 20, 20, 20, 50, 60, 47, 56, 65, 56, 30, 187};
    // An assertion, because the loop below indexes both the bar and the widths up to 15.
    ASSERT_EQ(w->ui().stbrStavRiad->panelCount(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(w->ui().stbrStavRiad->panel(i).width, widths[i]) << i;
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(0), QStringLiteral(" Číslo hry:"));
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(11), QStringLiteral("10000"));
}

TEST_F(MainWindow, MenuHoldsEveryItemInDesignOrder) {
    fakes.folders->withoutSharedFolder();
    start();
    const QList<QAction*>& items = w->menuItems();
    const auto table = design::mainMenu();
    // The 99 items of the game's design, the coach's separator and item, the
    // separator and the six items of the board's keys, and the statistics
    // window's separator and item.
    ASSERT_EQ(items.size(), 99 + 2 + 7 + 2);
    ASSERT_EQ(static_cast<size_t>(items.size()), table.size());
    const CommandStates states = commandStates(w->model(), {});
    for (size_t i = 0; i < table.size(); ++i) {
        const design::MenuDesign& d = table[i];
        QAction* a = items[static_cast<int>(i)];
        EXPECT_EQ(a->objectName(), QString::fromLatin1(d.name)) << i;
        EXPECT_EQ(a->isSeparator(), bool(d.flags & design::Separator)) << d.name;
        EXPECT_TRUE(a->text().startsWith(QString::fromUtf8(d.caption)) || a->isSeparator())
            << d.name;
        if (!d.command) continue;
        // Each command item shows its command's state; F4 sits on the type
        // after the current one.
        // An item is offered while its command is available and the window
        // has its handler.
        const CommandState& c = stateOf(states, *d.command);
        if (a->isVisible()) {
            EXPECT_EQ(a->isEnabled(), c.enabled && w->runs(*d.command)) << d.name;
        }
        EXPECT_EQ(a->isChecked(), c.checked) << d.name;
        const QKeySequence shortcut = *d.command == Command::TypeTrening
                                          ? QKeySequence(Qt::Key_F4)
                                          : QKeySequence(QString::fromLatin1(d.shortcut));
        EXPECT_EQ(a->shortcut(), shortcut) << d.name;
    }
    EXPECT_FALSE(item(*w, "mm1N03")->isVisible());
    EXPECT_FALSE(item(*w, "mm1_Minimal")->isVisible());
    EXPECT_FALSE(item(*w, "mm2_DelOblubHra2")->isVisible());
    // The board's keys are shown in the menu; the board handles them.
    for (const char* name : {"mm1_PozVlavo", "mm1_PozVpravo", "mm1_KockaDalsia", "mm1_KockaPred",
                             "mm1_KockaVratit", "mm1_KockaBlok"})
        EXPECT_EQ(item(*w, name)->shortcutContext(), Qt::WidgetShortcut) << name;
    EXPECT_EQ(item(*w, "mm2_PozicAll")->text(), QStringLiteral("Voľba pozícií...     ( 7 )"));

    const QList<QAction*>& popup = w->popupItems();
    ASSERT_EQ(static_cast<size_t>(popup.size()), design::popupMenu().size());
    ASSERT_EQ(popup.size(), 11);
    for (int i : {1, 4, 7, 9}) EXPECT_TRUE(popup[i]->isSeparator()) << i;
    EXPECT_EQ(item(*w, "pm1_Aktivovat")->shortcut(), QKeySequence(Qt::Key_Enter));
    EXPECT_FALSE(item(*w, "pm1_Archiv")->isEnabled());
    EXPECT_FALSE(item(*w, "pm1_Synchro")->isEnabled());
}

// Every command runs through one path that asks the model first, so no
// shortcut, stale menu or key can run a command that is not available.
TEST_F(MainWindow, ACommandRunsOnlyWhileItIsAvailable) {
    start();
    // The commands are given through the probe, because Qt ignores the trigger of a disabled menu
    // item and the check behind the menu would not be reached.
    WindowProbe probe(*w);
    for (Command c : {Command::GiveUp, Command::ConfirmRow, Command::CancelRow, Command::EnterHits,
                      Command::ConfirmCode, Command::SaveGame})
        probe.run(c);
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(w->model().state().stage, Stage::NoGame);

    probe.run(Command::NewComputerGame);
    ASSERT_TRUE(w->model().state().gameRunning());
    // Must be a copy. A reference would follow the model's state and compare equal even after a
    // new game had drawn another code.
    const CodeCubes code = w->model().state().secretCode;
    probe.run(Command::NewComputerGame); // not while a game runs
    probe.run(Command::TypeChaos);
    probe.run(Command::NewPlayerGame);
    EXPECT_EQ(w->model().state().secretCode, code);
    EXPECT_EQ(w->model().config().gameType, GameType::Klasika);
    EXPECT_EQ(shownCount(), 0);

    // The counterpart of the refusals above: the same command that did nothing without a game now
    // ends one and shows its message.
    probe.run(Command::GiveUp);
    EXPECT_EQ(w->model().state().stage, Stage::Lost);
    EXPECT_EQ(lastText(), QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli."));
}

// The other windows cost nothing at start: each is made when it is first
// shown, with its caption and size.
TEST_F(MainWindow, TheOtherWindowsAreMadeWhenFirstShown) {
    start();
    struct Dialog {
        const char* name;
        const char* caption;
        QSize size;
        std::function<QDialog*(WindowProbe&)> show;
    };
    const Dialog dialogs[] = {
        {"frm_Setup", "  Nastavenie", {503, 351}, [](WindowProbe& p) { return p.setup(); }},
        {"frm_About", "  O programe Dorvanta", {183, 357}, [](WindowProbe& p) { return p.about(); }},
        {"frm_Rekord", "  Zápis nového rekordu", {408, 252},
         [](WindowProbe& p) { return p.rekord(); }},
        {"frm_Heslo", "  Heslo", {296, 186}, [](WindowProbe& p) { return p.heslo(); }},
        {"frm_Synchro", "  Synchronizácia rekordov", {245, 251},
         [](WindowProbe& p) { return p.synchro(); }},
    };
    for (const Dialog& d : dialogs) EXPECT_EQ(w->findChild<QDialog*>(d.name), nullptr) << d.name;
    WindowProbe probe(*w);
    for (const Dialog& d : dialogs) {
        QDialog* dlg = d.show(probe);
        ASSERT_NE(dlg, nullptr) << d.name;
        EXPECT_EQ(w->findChild<QDialog*>(d.name), dlg);
        EXPECT_EQ(d.show(probe), dlg) << "made once";
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(d.caption));
        EXPECT_EQ(dlg->size(), d.size);
        EXPECT_TRUE(dlg->isModal());
    }
}

TEST_F(MainWindow, DefaultsApplyWithoutAConfigurationFile) {
    // Must be set before start(), which places the window by it.
    fakes.screen = QSize(1600, 1200);
    start();
    EXPECT_EQ(w->model().config().positionCount, 7);
    EXPECT_EQ(w->model().config().cubeCount, 19);
    EXPECT_EQ(w->model().config().cubeLook, CubeLook::Coloured);
    EXPECT_EQ(w->model().config().gameType, GameType::Klasika);
    EXPECT_EQ(w->model().settings().chosenLanguage, settings::Language::Slovak);
    EXPECT_EQ(w->model().settings().environment, settings::Environment::Photo1);
    EXPECT_TRUE(w->model().settings().exitWarning);
    // The window is centred on the screen: (1600 - 788) / 2 = 406 and (1200 - 568) / 2 = 316.
    EXPECT_EQ(w->pos(), QPoint((1600 - 788) / 2, (1200 - 568) / 2));
    EXPECT_TRUE(item(*w, "mm2_Pozic7")->isChecked());
    EXPECT_TRUE(item(*w, "mm2_Kocky19")->isChecked());
    EXPECT_EQ(item(*w, "mm2_PozicAll")->text(), QStringLiteral("Voľba pozícií...     ( 7 )"));
    EXPECT_EQ(item(*w, "mm2_KockyAll")->text(), QStringLiteral("Voľba kociek...     ( 19 )"));
}

TEST_F(MainWindow, ProgramFolderIsTheOwnSubfolderWhenTheStartDirectoryLacksTheProgram) {
    // The fake start directory holds no executable; its Dorvanta subfolder does.
    const QString own = QDir(fakes.folders->startDirectory()).filePath("Dorvanta");
    QDir().mkpath(own);
    QFile exe(QDir(own).filePath("Dorvanta"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    start();
    EXPECT_EQ(QDir(w->folders().program), QDir(own));

    QFile::remove(exe.fileName());
    start();
    EXPECT_EQ(QDir(w->folders().program), QDir(fakes.folders->executableFolder()));
}

TEST_F(MainWindow, ScreenCheck) {
    struct Case {
        QSize screen;
        int language;
        bool refused;
    };
    // Exactly 800 x 600 is still accepted. 1024 x 576 shows that the height counts alone: the
    // width would do, but 576 is below 600.
    const Case cases[] = {{{800, 600}, 1, false}, {{640, 480}, 1, true}, {{1024, 576}, 1, true}};
    for (const Case& c : cases) {
        // The record survives start(), so without this the counts of an earlier case would be
        // added to the next one.
        fakes.answerer->clear();
        fakes.screen = c.screen;
        // Both answers must wait in the queue before start(), as the notice and the question
        // appear while the window is being started.
        fakes.answerer->queue(MessageButton::Ok); // the notice
        fakes.answerer->queue(MessageButton::No); // question 5: stay
        start();
        if (!c.refused) {
            EXPECT_EQ(shownCount(), 0);
            continue;
        }
        ASSERT_EQ(shownCount(), 2);
        EXPECT_EQ(fakes.answerer->shown()[0].text,
                  QStringLiteral("Ľutujem, ale hra je spustiteľná v minimálnom rozlíšení obrazovky "
                                 "800x600 bodov."));
        // A message stands 150 to the right of the window's corner and 130 below it.
        EXPECT_EQ(fakes.answerer->shown()[0].topLeft, w->pos() + QPoint(150, 130));
        EXPECT_EQ(fakes.answerer->shown()[1].text, QStringLiteral("Želáte si Dorvanta ukončiť?  "));
        EXPECT_FALSE(w->isClosing()) << "No keeps the program running";
    }
}

TEST_F(MainWindow, ClosingAsksOnceAndNoKeepsTheProgramRunning) {
    start();
    w->show();
    // The signal is the window's request to end the program. The test counts it, so nothing has to
    // quit for real.
    QSignalSpy terminated(w.get(), &Tfrm_Dorvanta::terminateRequested);

    // Queued before close(), because the question is asked and answered inside that call.
    fakes.answerer->queue(MessageButton::No);
    w->close();
    ASSERT_EQ(shownCount(), 1);
    EXPECT_EQ(lastText(), QStringLiteral("Želáte si Dorvanta ukončiť?  "));
    EXPECT_EQ(fakes.answerer->shown().last().buttons,
              (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isClosing());
    EXPECT_EQ(terminated.count(), 0);

    fakes.answerer->queue(MessageButton::Yes);
    w->close();
    // The count runs over both attempts: one question for the refused close and one for this.
    EXPECT_EQ(shownCount(), 2) << "question 5 is asked exactly once per close";
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(terminated.count(), 1);
}

TEST_F(MainWindow, QuitFromTheMenuAndFromTheEvaluationColumn) {
    start();
    w->show();
    QSignalSpy terminated(w.get(), &Tfrm_Dorvanta::terminateRequested);
    fakes.answerer->queue(MessageButton::No);
    // The point is in the panel's own coordinates. The click leads to the same question as the
    // menu item.
    QTest::mouseClick(w->ui().pnlHodnotenie, Qt::LeftButton, {}, QPoint(50, 200));
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(terminated.count(), 0);

    fakes.answerer->queue(MessageButton::Yes);
    w->ui().btnNovaP->click();
    w->ui().timeCas->start(); // a game clock running at the moment of quitting
    item(*w, "mm1_Koniec")->trigger();
    EXPECT_EQ(terminated.count(), 1);
    EXPECT_FALSE(w->ui().timeCas->isActive()) << "no tick may reach the freed board";
    EXPECT_FALSE(w->ui().timeKCas->isActive());
    // The window is not destroyed by quitting, so the command can still arrive. A second request
    // would end the program twice.
    item(*w, "mm1_Koniec")->trigger(); // already closing: nothing more happens
    EXPECT_EQ(terminated.count(), 1);

    // Without the exit warning no question is asked.
    start();
    fakes.answerer->clear();
    // Triggering a checkable item flips its mark, and the setting in the model has to follow it.
    // Both are asserted, as the quiet exit below depends on them.
    item(*w, "mm1_UpozExit")->trigger();
    ASSERT_FALSE(item(*w, "mm1_UpozExit")->isChecked());
    ASSERT_FALSE(w->model().settings().exitWarning);
    // The first spy watched the window that start() has replaced, so the new window needs its own.
    QSignalSpy quiet(w.get(), &Tfrm_Dorvanta::terminateRequested);
    item(*w, "mm1_Koniec")->trigger();
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(quiet.count(), 1);
}

TEST_F(MainWindow, SizeCommandDuringAGameAsksAndNoLeavesEverything) {
    start();
    w->ui().btnNovaP->click();
    fakes.answerer->queue(MessageButton::No);
    item(*w, "mm2_Pozic5")->trigger();
    ASSERT_EQ(shownCount(), 1);
    EXPECT_EQ(lastText(), QStringLiteral("Tento proces ukončí rozohratú hru! Želáte si rozohratú "
                                         "hru ukončiť?  "));
    EXPECT_EQ(w->model().config().positionCount, 7);
    // Qt moves the mark of a checkable item before the handler runs. After a No the marks must
    // therefore be set back to the value that still applies.
    EXPECT_TRUE(item(*w, "mm2_Pozic7")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_Pozic5")->isChecked());
    EXPECT_TRUE(w->model().state().gameRunning());
    EXPECT_TRUE(w->ui().btnVzdat->isEnabled());

    fakes.answerer->queue(MessageButton::Yes);
    // Another size command takes the Yes path: the game ends, the size changes, and no new game is
    // started by itself.
    item(*w, "mm2_Kocky25")->trigger();
    EXPECT_EQ(w->model().config().cubeCount, 25);
    EXPECT_TRUE(item(*w, "mm2_Kocky25")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_Kocky19")->isChecked());
    EXPECT_EQ(item(*w, "mm2_KockyAll")->text(), QStringLiteral("Voľba kociek...     ( 25 )"));
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_FALSE(w->ui().btnVzdat->isEnabled());
    EXPECT_TRUE(w->ui().btnNovaP->isEnabled());
}

TEST_F(MainWindow, ACheckedSizeCommandDoesNothing) {
    start();
    w->ui().btnNovaP->click();
    // Seven positions are already set, so nothing would change. The command must stop before the
    // question, or the player could lose a running game for nothing.
    item(*w, "mm2_Pozic7")->trigger();
    EXPECT_EQ(shownCount(), 0);
    EXPECT_TRUE(item(*w, "mm2_Pozic7")->isChecked()) << "the item keeps its mark";
    EXPECT_TRUE(w->model().state().gameRunning());

    // A fresh window has no game, so here the size changes at once.
    start();
    item(*w, "mm2_Pozic8")->trigger();
    EXPECT_EQ(w->model().config().positionCount, 8);
    EXPECT_EQ(shownCount(), 0) << "no question without a game";
    EXPECT_EQ(item(*w, "mm2_PozicAll")->text(), QStringLiteral("Voľba pozícií...     ( 8 )"));
}

TEST_F(MainWindow, MessagesCarryTheTitleAndStandBesideTheWindow) {
    start();
    // A known corner makes the expected place exact: 200 + 150 = 350 and 100 + 130 = 230.
    w->move(200, 100);
    WindowProbe probe(*w);
    probe.showMessage(Message::Won);
    // The reference is used up before the next message is shown, since a growing list may move its
    // entries.
    const platform::MessageRequest& r = fakes.answerer->shown().last();
    EXPECT_EQ(r.caption, QStringLiteral("Dorvanta"));
    EXPECT_EQ(r.text, QStringLiteral("Blahoželám!\n\nTúto hru ste zvládli na 1. pokus."));
    EXPECT_EQ(r.topLeft, QPoint(350, 230));
    EXPECT_EQ(r.buttons, QList<MessageButton>{MessageButton::Ok});

    // Question 2 has only OK, which is never a Yes.
    fakes.answerer->queue(MessageButton::Ok);
    EXPECT_FALSE(probe.askQuestion(Question::RecordNotStorable));
    // Closing a Yes/No/Cancel question otherwise is not a Yes either.
    fakes.answerer->queue(MessageButton::None);
    EXPECT_FALSE(probe.askQuestion(Question::StoreRecord));
    EXPECT_EQ(fakes.answerer->shown().last().escapeButton, MessageButton::Cancel);
}

TEST_F(MainWindow, HostileMessageTextsAreShownLiterally) {
    start();
    WindowProbe probe(*w);
    // The texts are replaced in the window's own tables, so the messages below are built from
    // them.
    for (QString& m : probe.messageTables().messages) m = QStringLiteral("%s%n%x%i%i");
    for (QString& q : probe.messageTables().questions) q = QStringLiteral("%s%n%x%i%i");
    for (int n = 0; n < 20; ++n) probe.showMessage(static_cast<Message>(n));
    for (int n = 0; n < 6; ++n) probe.askQuestion(static_cast<Question>(n));
    const auto& shown = fakes.answerer->shown();
    ASSERT_EQ(shown.size(), 26);
    // Message 0 carries a number. Its first %i becomes 1, the row number without a game, and the
    // second %i and all other signs stay as they are.
    EXPECT_EQ(shown[0].text, QStringLiteral("%s%n%x1%i"));
    // This message takes no number, so even its first %i remains.
    EXPECT_EQ(shown[1].text, QStringLiteral("%s%n%x%i%i"));
    // The 20 messages come first in the record, so entry 20 is the first question.
    EXPECT_EQ(shown[20].text, QStringLiteral("%s%n%x%i%i"));
}

// Without the shared folder the first activation switches synchronisation
// off, the new-record dialog's and the settings dialog's choices included,
// whether the dialog was made before the activation or is made after it.
TEST_F(MainWindow, ActivationWithoutASharedFolderSwitchesSynchronisationOff) {
    for (const bool madeFirst : {true, false}) {
        SCOPED_TRACE(madeFirst ? "dialogs made before the activation" : "made after it");
        fakes.folders->withoutSharedFolder();
        start();
        WindowProbe probe(*w);
        probe.model().preferences().setSetting(settings::Flag::SynchroNewRecords, true);
        probe.model().preferences().setSetting(settings::Flag::SynchroAtStart, true);
        if (madeFirst) {
            probe.rekord();
            probe.setup();
        }
        w->FormActivate();
        EXPECT_EQ(shownCount(), 0);
        EXPECT_FALSE(w->model().settings().synchroNewRecords);
        EXPECT_FALSE(probe.rekord()->cbxSynchro->isChecked());
        EXPECT_FALSE(probe.rekord()->cbxSynchro->isEnabled());
        EXPECT_FALSE(item(*w, "mm1_SynchroStart")->isEnabled());
        EXPECT_FALSE(item(*w, "pm1_Synchro")->isEnabled());
        EXPECT_FALSE(w->model().settings().synchroAtStart);
        const Tfrm_Setup* setup = probe.setup();
        EXPECT_FALSE(setup->cbxSynchroStart->isChecked());
        EXPECT_FALSE(setup->cbxSynchroStart->isEnabled());
    }
}

TEST_F(MainWindow, DataFoldersAreSetUpAtStart) {
    QFile lcf(QDir(fakes.folders->startDirectory()).filePath("Dorvanta.lcf"));
    ASSERT_TRUE(lcf.open(QIODevice::WriteOnly));
    lcf.write("seed");
    lcf.close();
    start();
    const QString data = QDir(fakes.folders->userDataFolder()).filePath("Tolvex/Dorvanta.dat");
    EXPECT_EQ(QDir(w->folders().data), QDir(data));
    EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath("Dorvanta.lcf")));
    EXPECT_TRUE(QFileInfo(QDir(data).filePath("Data")).isDir());
    EXPECT_TRUE(w->folders().sharedInUse);

    // Without a shared folder synchronisation stays unavailable.
    fakes.folders->withoutSharedFolder();
    start();
    EXPECT_FALSE(w->folders().sharedInUse);
    EXPECT_FALSE(item(*w, "mm1_Synchro")->isEnabled());
}

// A key runs one command: two commands on one shortcut would leave the key
// to whichever item the menu happens to list first.
TEST(MainDesign, NoTwoCommandsShareAShortcut) {
    std::map<QString, Command> commandOf;
    for (const design::MenuDesign& d : design::mainMenu()) {
        if (!d.command || !d.shortcut || !*d.shortcut) continue;
        const QString key = QKeySequence(QString::fromLatin1(d.shortcut)).toString();
        const auto [at, added] = commandOf.emplace(key, *d.command);
        EXPECT_TRUE(added || at->second == *d.command) << d.name << " " << d.shortcut;
    }
}

} // namespace

// No command waits for a part of the program: every one has its handler, so
// each is offered exactly when the model makes it available. Only the items
// the design never enables ("Späť", "Otestovať riadok" and the status-bar
// submenu, whose settings the settings dialog switches) have none.
TEST_F(MainWindow, EveryCommandHasItsHandler) {
    start();
    // The comparison below works both ways: it also fails when one of these commands gains a
    // handler, so this list has to be kept up.
    const std::set<Command> neverEnabled = {Command::Undo,           Command::TestRow,
                                            Command::StatusBarParts, Command::StatusInfo,
                                            Command::StatusTime,     Command::StatusScore};
    // Commands are numbered from 0 without gaps up to commandCount, so a newly added one is
    // checked without a change here.
    for (std::size_t i = 0; i < commandCount; ++i) {
        const auto c = static_cast<Command>(i);
        EXPECT_EQ(w->runs(c), !neverEnabled.contains(c)) << "command " << i;
    }
}
