// The main window as a player meets it: its design, start-up, the size
// commands of the menu, the messages and quitting.

#include "app/Hlavny.h"
#include "app/Program.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "support/WindowFakes.h"

#include <QAction>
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

using platform::MessageButton;
using testing_support::FakeServices;

namespace {

struct MainWindow : ::testing::Test {
    FakeServices fakes;
    std::unique_ptr<Tfrm_Dorvanta> w;

    void start() { w = createProgramWindows(fakes.services()); }
    QString lastText() const { return fakes.answerer->shown().last().text; }
    int shownCount() const { return static_cast<int>(fakes.answerer->shown().size()); }
};

TEST_F(MainWindow, StartsWithTheDesignCaptionAndNoGame) {
    start();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Mastermind Dorvanta 2.1"));
    EXPECT_EQ(w->client->size(), QSize(782, 514));
    EXPECT_TRUE(w->btnNovaP->isEnabled());
    EXPECT_TRUE(w->btnNovaH->isEnabled());
    EXPECT_TRUE(w->btnNastavit->isEnabled());
    for (QPushButton* b : {w->btnVzdat, w->btnZrusit, w->btnOk, w->btnArchiv})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->btnPotvrd->isHidden());
    EXPECT_FALSE(w->state.gameRunning);
    EXPECT_EQ(shownCount(), 0);
}

TEST_F(MainWindow, ComponentsStandAtTheirDesignPlaces) {
    start();
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {"pnlVysledok", {54, 8, 364, 32}},    {"btnPotvrd", {444, 12, 72, 25}},
        {"pnlCisla", {8, 52, 38, 428}},       {"btnZnacRiad", {15, 36, 24, 12}},
        {"pnlPrac", {54, 52, 364, 428}},      {"pnlHodnotenie", {426, 52, 108, 428}},
        {"pnlHSkore", {56, 54, 360, 424}},    {"pnlInform", {56, 54, 360, 424}},
        {"imgLogo", {542, 8, 230, 114}},      {"pnlHra_1", {542, 132, 58, 18}},
        {"pnlHra_2", {600, 132, 58, 18}},     {"pnlHra_3", {658, 132, 57, 18}},
        {"pnl1", {720, 132, 13, 18}},         {"pnl4", {759, 132, 13, 18}},
        {"pnlTlacitka", {542, 160, 230, 97}}, {"btnNovaP", {7, 7, 109, 25}},
        {"btnNovaH", {122, 7, 101, 25}},      {"btnNastavit", {7, 36, 61, 25}},
        {"btnVzdat", {74, 36, 65, 25}},       {"btnZrusit", {145, 36, 78, 25}},
        {"btnOk", {7, 65, 159, 25}},          {"btnArchiv", {172, 65, 51, 25}},
        {"pnlZasah", {686, 264, 9, 22}},      {"pnlMimo", {756, 264, 9, 22}},
        {"btnZasahy", {549, 306, 85, 20}},    {"btnBeton", {642, 306, 30, 20}},
        {"btnBloky", {680, 306, 85, 20}},     {"pnlKocky", {542, 332, 230, 148}},
        {"pnlK_0", {460, 253, 40, 22}},       {"pnlK_1", {549, 339, 40, 22}},
        {"pnlK_25", {725, 451, 40, 22}},      {"pnlKryt1", {56, 54, 359, 423}},
        {"pnlKryt2", {56, 10, 360, 28}},      {"pnlKryt3", {428, 54, 104, 424}},
        {"pnlKryt4", {10, 54, 34, 424}},      {"pnlKryt5", {544, 334, 226, 144}},
        {"pnlKCas", {4, 9, 49, 17}},
    };
    for (const Place& p : places) {
        auto* c = w->findChild<QWidget*>(p.name);
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(c->geometry(), p.rect) << p.name;
    }
    EXPECT_EQ(w->stbrStavRiad->geometry().topLeft(), QPoint(0, 492));
    EXPECT_EQ(w->stbrStavRiad->height(), 22);
    EXPECT_EQ(w->lblZasah->geometry().right(), 639 + 44 - 1);
    EXPECT_EQ(w->lblMimo->geometry().right(), 716 + 38 - 1);
}

// Every Slovak text of the design must fit its fixed place in the 8-point font.
TEST_F(MainWindow, DesignTextsFitTheirPlaces) {
    start();
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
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
    const QFontMetrics bar(w->stbrStavRiad->font());
    for (int i = 0; i < w->stbrStavRiad->panelCount(); ++i)
        EXPECT_LE(bar.horizontalAdvance(w->stbrStavRiad->panelText(i)) + 4,
                  w->stbrStavRiad->panel(i).width)
            << "status panel " << i;
}

TEST_F(MainWindow, StatusBarHasSixteenPanelsOfTheDesignWidths) {
    start();
    const int widths[] = {58, 60, 20, 10, 20, 20, 20, 20, 50, 60, 47, 56, 65, 56, 30, 187};
    ASSERT_EQ(w->stbrStavRiad->panelCount(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(w->stbrStavRiad->panel(i).width, widths[i]) << i;
    EXPECT_EQ(w->stbrStavRiad->panelText(0), QStringLiteral(" Číslo hry:"));
    EXPECT_EQ(w->stbrStavRiad->panelText(11), QStringLiteral("10000"));
}

TEST_F(MainWindow, MenuHoldsEveryItemInDesignOrder) {
    fakes.folders->withoutSharedFolder();
    start();
    const QList<QAction*>& items = w->menuItems();
    ASSERT_EQ(items.size(), 99);
    EXPECT_EQ(items.first()->objectName(), QStringLiteral("mm0_Subor"));
    EXPECT_EQ(items.last()->objectName(), QStringLiteral("mm1_Oprograme"));
    EXPECT_TRUE(w->item("mm1N01")->isSeparator());
    EXPECT_FALSE(w->item("mm1N03")->isVisible());

    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled, checked, visible;
    };
    const Item expected[] = {
        {"mm2_Klasika", "Klasika", "", true, true, true},
        {"mm2_NovaP", "Počítač", "F2", true, false, true},
        {"mm2_NovaN", "Náhodná hra z archívu", "Ctrl+F2", true, false, true},
        {"mm1_Ulozit", "Uložiť ako...", "", false, false, true},
        {"mm1_Minimal", "Minimalizovať", "F12", true, false, false},
        {"mm1_Koniec", "Koniec", "Esc", true, false, true},
        {"mm1_RStart", "Rýchly štart", "Shift+F2", false, false, true},
        {"mm1_Spat", "Späť", "", false, false, true},
        {"mm1_Test", "Otestovať riadok", "", false, false, true},
        {"mm1_OK", "OK", "Space", false, false, true},
        {"mm1_StavRiad", "Stavový riadok", "", false, false, true},
        {"mm2_Cas", "Čas", "Ctrl+T", true, true, true}, // enabled by the game-state reset
        {"mm2_Foto1", "Foto - 1", "", true, true, true},
        {"mm2_OblubHra3", "Obľúbená hra č. 3", "Ctrl+3", false, false, true},
        {"mm2_DelOblubHra2", "Zrušiť obľúbenú hru č. 2", "", true, false, false},
        {"mm2_ZrusOblubHry", "Zrušiť všetky obľúbené hry", "Ctrl+0", true, false, true},
        {"mm1_KCas", "Celkový čas aplikácie", "Ctrl+Q", true, false, true},
        {"mm1_Synchro", "Synchronizovať...", "", false, false, true},
        {"mm1_AutoUloz", "Automatické uloženie nastavenia", "", true, true, true},
        {"mm2_Slo", "Slovenský", "", true, true, true},
        {"mm1_Inform", "Informácie", "F1", true, false, true},
    };
    for (const Item& e : expected) {
        QAction* a = w->item(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(e.caption)) << e.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut))) << e.name;
        if (e.visible) { // Qt reports every hidden item as disabled
            EXPECT_EQ(a->isEnabled(), e.enabled) << e.name;
        }
        EXPECT_EQ(a->isChecked(), e.checked) << e.name;
        EXPECT_EQ(a->isVisible(), e.visible) << e.name;
    }

    const QList<QAction*>& popup = w->popupItems();
    ASSERT_EQ(popup.size(), 11);
    EXPECT_TRUE(popup[1]->isSeparator());
    EXPECT_TRUE(popup[4]->isSeparator());
    EXPECT_TRUE(popup[7]->isSeparator());
    EXPECT_TRUE(popup[9]->isSeparator());
    EXPECT_FALSE(w->item("pm1_Archiv")->isEnabled());
    EXPECT_FALSE(w->item("pm1_Synchro")->isEnabled());
}

TEST_F(MainWindow, TheOtherWindowsExistWithCaptionsAndSizes) {
    start();
    struct Dialog {
        const char* name;
        const char* caption;
        QSize size;
    };
    const Dialog dialogs[] = {
        {"frm_Setup", "  Nastavenie", {503, 351}},
        {"frm_About", "  O programe Dorvanta", {183, 357}},
        {"frm_Rekord", "  Zápis nového rekordu", {408, 252}},
        {"frm_Heslo", "  Heslo", {296, 186}},
        {"frm_Synchro", "  Synchronizácia rekordov", {245, 251}},
    };
    for (const Dialog& d : dialogs) {
        auto* dlg = w->findChild<QDialog*>(d.name);
        ASSERT_NE(dlg, nullptr) << d.name;
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(d.caption));
        EXPECT_EQ(dlg->size(), d.size);
        EXPECT_TRUE(dlg->isModal());
    }
}

TEST_F(MainWindow, DefaultsApplyWithoutAConfigurationFile) {
    fakes.screen = QSize(1600, 1200);
    start();
    EXPECT_EQ(w->config.positionCount, 7);
    EXPECT_EQ(w->config.cubeCount, 19);
    EXPECT_EQ(w->config.cubeLook, 1);
    EXPECT_EQ(w->config.gameType, 1);
    EXPECT_EQ(w->settings.chosenLanguage, 1);
    EXPECT_EQ(w->settings.environment, 2);
    EXPECT_TRUE(w->settings.exitWarning);
    EXPECT_EQ(w->pos(), QPoint((1600 - 788) / 2, (1200 - 568) / 2));
    EXPECT_TRUE(w->item("mm2_Pozic7")->isChecked());
    EXPECT_TRUE(w->item("mm2_Kocky19")->isChecked());
    EXPECT_EQ(w->item("mm2_PozicAll")->text(), QStringLiteral("Voľba pozícií...     ( 7 )"));
    EXPECT_EQ(w->item("mm2_KockyAll")->text(), QStringLiteral("Voľba kociek...     ( 19 )"));
}

TEST_F(MainWindow, ProgramFolderIsTheOwnSubfolderWhenTheStartDirectoryLacksTheProgram) {
    // The fake start directory holds no executable; its Dorvanta subfolder does.
    const QString own = QDir(fakes.folders->startDirectory()).filePath("Dorvanta");
    QDir().mkpath(own);
    QFile exe(QDir(own).filePath("Dorvanta"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    start();
    EXPECT_EQ(QDir(w->programFolder), QDir(own));

    QFile::remove(exe.fileName());
    start();
    EXPECT_EQ(QDir(w->programFolder), QDir(fakes.folders->executableFolder()));
}

TEST_F(MainWindow, ScreenCheck) {
    struct Case {
        QSize screen;
        int language;
        bool refused;
    };
    const Case cases[] = {{{800, 600}, 1, false}, {{640, 480}, 1, true}, {{1024, 576}, 1, true}};
    for (const Case& c : cases) {
        fakes.answerer->clear();
        fakes.screen = c.screen;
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
        EXPECT_EQ(fakes.answerer->shown()[0].topLeft, w->pos() + QPoint(150, 130));
        EXPECT_EQ(fakes.answerer->shown()[1].text, QStringLiteral("Želáte si Dorvanta ukončiť?  "));
        EXPECT_FALSE(w->state.closing) << "No keeps the program running";
    }
}

TEST_F(MainWindow, ClosingAsksOnceAndNoKeepsTheProgramRunning) {
    start();
    w->show();
    QSignalSpy terminated(w.get(), &Tfrm_Dorvanta::terminateRequested);

    fakes.answerer->queue(MessageButton::No);
    w->close();
    ASSERT_EQ(shownCount(), 1);
    EXPECT_EQ(lastText(), QStringLiteral("Želáte si Dorvanta ukončiť?  "));
    EXPECT_EQ(fakes.answerer->shown().last().buttons,
              (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->state.closing);
    EXPECT_EQ(terminated.count(), 0);

    fakes.answerer->queue(MessageButton::Yes);
    w->close();
    EXPECT_EQ(shownCount(), 2) << "question 5 is asked exactly once per close";
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->state.closing);
    EXPECT_EQ(terminated.count(), 1);
}

TEST_F(MainWindow, QuitFromTheMenuAndFromTheEvaluationColumn) {
    start();
    w->show();
    QSignalSpy terminated(w.get(), &Tfrm_Dorvanta::terminateRequested);
    fakes.answerer->queue(MessageButton::No);
    QTest::mouseClick(w->pnlHodnotenie, Qt::LeftButton, {}, QPoint(50, 200));
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(terminated.count(), 0);

    fakes.answerer->queue(MessageButton::Yes);
    w->btnNovaP->click();
    w->timeCas->start(); // a game clock running at the moment of quitting
    w->item("mm1_Koniec")->trigger();
    EXPECT_EQ(terminated.count(), 1);
    EXPECT_FALSE(w->timeCas->isActive()) << "no tick may reach the freed board";
    EXPECT_FALSE(w->timeKCas->isActive());
    w->item("mm1_Koniec")->trigger(); // already closing: nothing more happens
    EXPECT_EQ(terminated.count(), 1);

    // Without the exit warning no question is asked.
    start();
    fakes.answerer->clear();
    w->settings.exitWarning = false;
    QSignalSpy quiet(w.get(), &Tfrm_Dorvanta::terminateRequested);
    w->item("mm1_Koniec")->trigger();
    EXPECT_EQ(shownCount(), 0);
    EXPECT_EQ(quiet.count(), 1);
}

TEST_F(MainWindow, SizeCommandDuringAGameAsksAndNoLeavesEverything) {
    start();
    w->state.gameRunning = true;
    w->btnVzdat->setEnabled(true);
    fakes.answerer->queue(MessageButton::No);
    w->item("mm2_Pozic5")->trigger();
    ASSERT_EQ(shownCount(), 1);
    EXPECT_EQ(lastText(), QStringLiteral("Tento proces ukončí rozohratú hru! Želáte si rozohratú "
                                         "hru ukončiť?  "));
    EXPECT_EQ(w->config.positionCount, 7);
    EXPECT_TRUE(w->item("mm2_Pozic7")->isChecked());
    EXPECT_FALSE(w->item("mm2_Pozic5")->isChecked());
    EXPECT_TRUE(w->state.gameRunning);
    EXPECT_TRUE(w->btnVzdat->isEnabled());

    fakes.answerer->queue(MessageButton::Yes);
    w->item("mm2_Kocky25")->trigger();
    EXPECT_EQ(w->config.cubeCount, 25);
    EXPECT_TRUE(w->item("mm2_Kocky25")->isChecked());
    EXPECT_FALSE(w->item("mm2_Kocky19")->isChecked());
    EXPECT_EQ(w->item("mm2_KockyAll")->text(), QStringLiteral("Voľba kociek...     ( 25 )"));
    EXPECT_FALSE(w->state.gameRunning);
    EXPECT_FALSE(w->btnVzdat->isEnabled());
    EXPECT_TRUE(w->btnNovaP->isEnabled());
}

TEST_F(MainWindow, ACheckedSizeCommandDoesNothing) {
    start();
    w->state.gameRunning = true;
    w->item("mm2_Pozic7")->trigger();
    EXPECT_EQ(shownCount(), 0);
    EXPECT_TRUE(w->item("mm2_Pozic7")->isChecked()) << "the item keeps its mark";

    w->state.gameRunning = false;
    w->item("mm2_Pozic8")->trigger();
    EXPECT_EQ(w->config.positionCount, 8);
    EXPECT_EQ(shownCount(), 0) << "no question without a game";
    EXPECT_EQ(w->item("mm2_PozicAll")->text(), QStringLiteral("Voľba pozícií...     ( 8 )"));
}

TEST_F(MainWindow, MessagesCarryTheTitleAndStandBesideTheWindow) {
    start();
    w->move(200, 100);
    w->state.currentRow = 7;
    showMessage(*w, 0);
    const platform::MessageRequest& r = fakes.answerer->shown().last();
    EXPECT_EQ(r.caption, QStringLiteral("Dorvanta"));
    EXPECT_EQ(r.text, QStringLiteral("Blahoželám!\n\nTúto hru ste zvládli na 7. pokus."));
    EXPECT_EQ(r.topLeft, QPoint(350, 230));
    EXPECT_EQ(r.buttons, QList<MessageButton>{MessageButton::Ok});

    // Question 2 has only OK, which is never a Yes.
    fakes.answerer->queue(MessageButton::Ok);
    EXPECT_FALSE(askQuestion(*w, 2));
    // Closing a Yes/No/Cancel question otherwise is not a Yes either.
    fakes.answerer->queue(MessageButton::None);
    EXPECT_FALSE(askQuestion(*w, 1));
    EXPECT_EQ(fakes.answerer->shown().last().escapeButton, MessageButton::Cancel);
}

TEST_F(MainWindow, HostileMessageTextsAreShownLiterally) {
    start();
    for (QString& m : w->messageTables.messages) m = QStringLiteral("%s%n%x%i%i");
    for (QString& q : w->messageTables.questions) q = QStringLiteral("%s%n%x%i%i");
    w->state.currentRow = 3;
    for (int n = 0; n < 20; ++n) showMessage(*w, n);
    for (int n = 0; n < 6; ++n) askQuestion(*w, n);
    const auto& shown = fakes.answerer->shown();
    ASSERT_EQ(shown.size(), 26);
    EXPECT_EQ(shown[0].text, QStringLiteral("%s%n%x3%i"));
    EXPECT_EQ(shown[1].text, QStringLiteral("%s%n%x%i%i"));
    EXPECT_EQ(shown[20].text, QStringLiteral("%s%n%x%i%i"));
}

TEST_F(MainWindow, ActivationReportsADamagedConfigurationOnce) {
    fakes.folders->withoutSharedFolder();
    start();
    w->configDamaged = true;
    w->FormActivate();
    ASSERT_EQ(shownCount(), 1);
    EXPECT_TRUE(lastText().startsWith(QStringLiteral("Upozornenie!\n\nKonfiguračný súbor")));
    EXPECT_FALSE(w->item("mm1_SynchroStart")->isEnabled());
    EXPECT_FALSE(w->item("pm1_Synchro")->isEnabled());
}

TEST_F(MainWindow, DataFoldersAreSetUpAtStart) {
    QFile lcf(QDir(fakes.folders->startDirectory()).filePath("Dorvanta.lcf"));
    ASSERT_TRUE(lcf.open(QIODevice::WriteOnly));
    lcf.write("seed");
    lcf.close();
    start();
    const QString data = QDir(fakes.folders->userDataFolder()).filePath("Tolvex/Dorvanta.dat");
    EXPECT_EQ(QDir(w->dataFolder), QDir(data));
    EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath("Dorvanta.lcf")));
    EXPECT_TRUE(QFileInfo(QDir(data).filePath("Data")).isDir());
    EXPECT_TRUE(w->sharedFolderInUse);
    EXPECT_TRUE(w->item("mm1_Synchro")->isEnabled());
    EXPECT_TRUE(w->item("pm1_Synchro")->isEnabled());

    // Without a shared folder synchronisation stays unavailable.
    fakes.folders->withoutSharedFolder();
    start();
    EXPECT_FALSE(w->sharedFolderInUse);
    EXPECT_FALSE(w->item("mm1_Synchro")->isEnabled());
}

} // namespace
