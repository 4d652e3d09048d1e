// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the language of the running program: the language files in the
// program folder applied to every window, the language menu, the reports of
// a load that fails, and Qt's own texts in the desktop's language.

#include "app/MainDesign.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "platform/QtTranslation.h"
#include "platform/RadioGroup.h"
#include "records/ConfigFile.h"
#include "settings/LanguageFile.h"
#include "settings/LanguageTargets.h"
#include "support/Files.h"
#include "support/GameDriver.h"
#include "system/Cp1250.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <random>

namespace {

using settings::Language;
using testing_support::item;

const QDir sourceProgramFolder(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder"));

struct Languages : testing_support::GameDriver {
    QString programFile(Language language) const {
        return QDir(fakes.folders->executableFolder()).filePath(languageFileName(language));
    }
    // A language file of these lines, made up to `lines` lines with comments.
    void writeLanguage(Language language, QStringList entries, int lines = 191) {
        while (entries.size() < lines) entries << QStringLiteral("; comment");
        testing_support::writeFile(programFile(language),
                                   sys::toCp1250(entries.join(QStringLiteral("\r\n"))));
    }
    void copyShippedLanguage(Language language) {
        QFile::remove(programFile(language));
        ASSERT_TRUE(QFile::copy(sourceProgramFolder.filePath(languageFileName(language)),
                                programFile(language)));
    }
    void choose(const char* menuItem) {
        fakes.answerer->clear();
        item(*w, menuItem)->trigger();
    }
    Language chosen() const { return w->model().settings().chosenLanguage; }
    Language loaded() const { return w->model().settings().loadedLanguage; }
    Tfrm_Setup* setup() const { return probe->setup(); }
    // Opens the settings dialog with "Nastaviť"; once it is shown, `edit`
    // changes it and it is closed with OK or "Storno".
    void settingsDialog(const std::function<void(Tfrm_Setup*)>& edit, bool ok = true) {
        fakes.answerer->clear();
        // A timer of this call only, which no later call's dialog meets.
        QTimer atOpen;
        atOpen.setSingleShot(true);
        QObject::connect(&atOpen, &QTimer::timeout, w.get(), [edit, ok] {
            auto* d = qobject_cast<Tfrm_Setup*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr) << "the settings dialog is shown";
            edit(d);
            (ok ? d->btnOk : d->btnCancel)->click();
        });
        atOpen.start(0);
        w->ui().btnNastavit->click();
    }
    // Quits as a player does, saving the settings.
    void quit() {
        fakes.answerer->queue(platform::MessageButton::Yes);
        item(*w, "mm1_Koniec")->trigger();
        fakes.answerer->dropAnswers();
        fakes.answerer->clear();
        ASSERT_TRUE(w->isClosing());
    }
};

// The texts of a window that are cut off at their places: check boxes and
// radio buttons, labels and group captions.
QStringList cutTexts(const QWidget& window) {
    QStringList cut;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<const QCheckBox*>(b) && !qobject_cast<const QRadioButton*>(b)) continue;
        if (b->sizeHint().width() > b->width()) cut << b->objectName() + u'/' + b->text();
    }
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->sizeHint().width() > l->width())
            cut << l->objectName() + u'/' + l->text();
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        if (g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
            cut << g->objectName() + u'/' + g->title();
    return cut;
}

// Everything a player can read in the windows: captions, hints, menu texts
// and shortcuts, the status bar, the list's headings, the radio groups'
// items, the fonts the texts are set in, and the texts of the messages and
// questions. Keyed by where they stand.
QMap<QString, QString> everyText(const Tfrm_Dorvanta& w, WindowProbe& probe) {
    // Every dialog as the player sees it once it is shown.
    probe.setup();
    probe.about();
    probe.rekord();
    probe.heslo();
    probe.synchro();
    probe.bestScoresList();
    QMap<QString, QString> texts;
    const auto path = [](const QObject* o) {
        QString p = o->objectName();
        for (const QObject* up = o->parent(); up; up = up->parent())
            p = up->objectName() + u'/' + p;
        return p;
    };
    const QList<QWidget*> widgets = w.findChildren<QWidget*>() << const_cast<Tfrm_Dorvanta*>(&w);
    for (const QWidget* widget : widgets) {
        if (widget->objectName().isEmpty()) continue;
        const QString at = path(widget);
        if (widget->isWindow()) texts[at + " title"] = widget->windowTitle();
        texts[at + " hint"] = widget->toolTip();
        texts[at + " font"] = QString::number(widget->font().pixelSize());
        texts[at + " width"] = QString::number(widget->width());
        if (auto* b = qobject_cast<const QAbstractButton*>(widget)) texts[at] = b->text();
        if (auto* l = qobject_cast<const QLabel*>(widget)) texts[at] = l->text();
        if (auto* g = qobject_cast<const QGroupBox*>(widget)) texts[at] = g->title();
        if (auto* r = qobject_cast<const platform::RadioGroup*>(widget))
            texts[at + " items"] = r->items().join(u'|');
        if (auto* p = qobject_cast<const platform::Panel*>(widget)) texts[at] = p->caption();
        if (auto* t = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < t->count(); ++i) texts[at + " tab " + QString::number(i)] = t->tabText(i);
    }
    for (const QAction* a : w.findChildren<QAction*>()) {
        if (a->objectName().isEmpty()) continue;
        texts[path(a)] = a->text() + u'\t' + a->shortcut().toString();
    }
    const MainWidgets& u = w.ui();
    for (int i = 0; i < u.stbrStavRiad->panelCount(); ++i)
        texts[QStringLiteral("panel %1").arg(i)] = u.stbrStavRiad->panelText(i);
    for (int i = 0; i < u.liveHSkore->columnCount(); ++i)
        texts[QStringLiteral("column %1").arg(i)] = u.liveHSkore->horizontalHeaderItem(i)->text();
    for (std::size_t i = 0; i < probe.messageTables().messages.size(); ++i)
        texts[QStringLiteral("message %1").arg(i)] = probe.messageTables().messages[i];
    for (std::size_t i = 0; i < probe.messageTables().questions.size(); ++i)
        texts[QStringLiteral("question %1").arg(i)] = probe.messageTables().questions[i];
    texts["time placeholder"] = probe.timePlaceholder();
    texts["archive status"] = probe.archiveStatus();
    return texts;
}

// A dialog is made when it is first shown: one made after the language
// changed speaks it as one made before the change does.
TEST_F(Languages, ADialogMadeAfterASwitchSpeaksTheLanguageInForce) {
    for (Language l : {Language::English, Language::Slovak, Language::Czech})
        copyShippedLanguage(l);
    QMap<QString, QString> seen[2];
    for (const bool madeFirst : {true, false}) {
        SCOPED_TRACE(madeFirst ? "dialogs made before the switch" : "made after it");
        startProgram();
        w->FormActivate();
        if (madeFirst) everyText(*w, *probe);
        choose("mm2_Ang");
        choose("mm2_Ces");
        EXPECT_TRUE(fakes.answerer->shown().isEmpty());
        seen[madeFirst] = everyText(*w, *probe);
    }
    EXPECT_EQ(seen[1].value("frm_Dorvanta/frm_About title"), QStringLiteral("  O programu Dorvanta"));
    for (auto it = seen[1].cbegin(); it != seen[1].cend(); ++it)
        EXPECT_EQ(seen[0].value(it.key()).toStdString(), it.value().toStdString())
            << it.key().toStdString();
    EXPECT_EQ(seen[0].size(), seen[1].size());
}

TEST_F(Languages, TheLanguageMenuSwitchesEveryWindowAndBackToTheBuiltInSlovak) {
    for (Language l : {Language::English, Language::Slovak, Language::Czech})
        copyShippedLanguage(l);
    startProgram();
    w->FormActivate();
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    const QMap<QString, QString> atStart = everyText(*w, *probe);
    EXPECT_EQ(cutTexts(*setup()), QStringList());

    choose("mm2_Ang");
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(chosen(), Language::English);
    EXPECT_EQ(loaded(), Language::English);
    EXPECT_TRUE(item(*w, "mm2_Ang")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_Slo")->isChecked());
    EXPECT_NE(w->ui().btnNovaP->text(), atStart.value("frm_Dorvanta/client/pnlTlacitka/btnNovaP"));
    EXPECT_NE(probe->rekord()->windowTitle(), QStringLiteral("  Zápis nového rekordu"));
    EXPECT_TRUE(item(*w, "mm2_PozicAll")->text().endsWith(QStringLiteral("     ( 7 )")));
    // The settings dialog, built at start, speaks it too, on both pages, and
    // every text fits its place.
    Tfrm_Setup* d = setup();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Settings"));
    EXPECT_EQ(d->pgctPlocha->tabText(1), QStringLiteral("General settings"));
    EXPECT_EQ(d->rgJazyk->title(), QStringLiteral("  Language  "));
    EXPECT_EQ(d->rgJazyk->items(), QStringList({"English", "Slovak", "Czech"}));
    EXPECT_EQ(d->rgKocky->items().value(0), QStringLiteral("11 cubes"));
    EXPECT_EQ(d->cbxSynchroStart->toolTip(), QStringLiteral("Share the records with the other users"));
    EXPECT_EQ(d->rgJazyk->itemIndex(), 0);
    EXPECT_EQ(cutTexts(*d), QStringList());

    choose("mm2_Ces");
    EXPECT_EQ(chosen(), Language::Czech);
    EXPECT_TRUE(item(*w, "mm2_Ces")->isChecked());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Nastavení"));
    EXPECT_EQ(d->rgJazyk->itemIndex(), 2);
    EXPECT_EQ(cutTexts(*d), QStringList());
    choose("mm2_Slo");
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(chosen(), Language::Slovak);

    const QMap<QString, QString> afterRoundTrip = everyText(*w, *probe);
    for (auto it = atStart.cbegin(); it != atStart.cend(); ++it)
        EXPECT_EQ(afterRoundTrip.value(it.key()).toStdString(), it.value().toStdString())
            << it.key().toStdString();
    EXPECT_EQ(afterRoundTrip.size(), atStart.size());
}

// The texts the program gives keys of its own follow the language too:
// "Storno" of the settings, new-record and password dialogs, the record
// panel while an archived game is shown, and the name of the saved games in
// the filter of the file dialogs.
TEST_F(Languages, TheProgramsOwnTextsFollowTheLanguage) {
    for (Language l : {Language::English, Language::Slovak, Language::Czech})
        copyShippedLanguage(l);
    ASSERT_TRUE(QFile::copy(sourceProgramFolder.filePath(QStringLiteral("Dorvanta.zar")),
                            QDir(fakes.folders->executableFolder()).filePath("Dorvanta.zar")));
    startProgram();
    w->FormActivate();
    ASSERT_TRUE(w->model().records()[0].archived);
    item(*w, "mm1_NajSkore")->trigger();
    w->ui().liveHSkore->selectRow(0);
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_A);
    ASSERT_TRUE(w->model().state().archiveShown);

    const auto openFilter = [this] {
        QString filter;
        QTimer::singleShot(0, [&filter] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            filter = dialog->nameFilters().join(u'|');
            dialog->reject();
        });
        item(*w, "mm1_Otvorit")->trigger();
        return filter;
    };
    struct Shown {
        QString cancel, archive, filter;
    };
    const auto shown = [&] {
        const QString cancel = setup()->btnCancel->text();
        EXPECT_EQ(probe->rekord()->btnCancel->text(), cancel);
        EXPECT_EQ(probe->heslo()->btnCancel->text(), cancel);
        return Shown{cancel, panel(13), openFilter()};
    };
    struct Case {
        const char* menuItem;
        Shown expected;
    };
    const Shown slovak{"Storno", "Archív", "Dátový súbor Dorvanta (*.dvt)"};
    for (const Case& c :
         {Case{"mm2_Ang", {"Cancel", "Archive", "Dorvanta data file (*.dvt)"}},
          Case{"mm2_Ces", {"Zrušit", "Archiv", "Datový soubor Dorvanta (*.dvt)"}},
          Case{"mm2_Slo", slovak}}) {
        SCOPED_TRACE(c.menuItem);
        choose(c.menuItem);
        ASSERT_TRUE(fakes.answerer->shown().isEmpty());
        const Shown s = shown();
        EXPECT_EQ(s.cancel, c.expected.cancel);
        EXPECT_EQ(s.archive, c.expected.archive);
        EXPECT_EQ(s.filter, c.expected.filter);
    }
}

TEST_F(Languages, TheCheckedLanguageIsNotLoadedAgain) {
    startProgram();
    // The Slovak file is gone: choosing Slovak, which is checked, reads nothing.
    QFile::remove(programFile(Language::Slovak));
    choose("mm2_Slo");
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_TRUE(item(*w, "mm2_Slo")->isChecked());
}

TEST_F(Languages, AFileNeedsAtLeast191Lines) {
    startProgram();
    const QStringList entries = {QStringLiteral("<201xxx>\"New game\"")};
    writeLanguage(Language::English, entries, 190);
    choose("mm2_Ang");
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              languageFailureReport(LanguageFailure::ReadFailed, Language::Slovak,
                                    Language::English, QStringLiteral("Dorvanta_EN.lng")));
    EXPECT_EQ(w->ui().btnNovaP->text(), QStringLiteral("Nová hra - počítač"));
    EXPECT_EQ(chosen(), Language::Slovak);
    EXPECT_TRUE(item(*w, "mm2_Slo")->isChecked());

    writeLanguage(Language::English, entries, 191);
    choose("mm2_Ang");
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(w->ui().btnNovaP->text(), QStringLiteral("New game"));
    EXPECT_EQ(chosen(), Language::English);
}

TEST_F(Languages, AMissingFileIsReportedInTheLanguageShownFirst) {
    startProgram();
    writeLanguage(Language::English, {QStringLiteral("<201xxx>\"New game\"")});
    choose("mm2_Ang");
    ASSERT_EQ(chosen(), Language::English);

    // No Czech file: the report is in English, then in Czech, and English
    // stays.
    choose("mm2_Ces");
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    const QString report = fakes.answerer->shown()[0].text;
    EXPECT_EQ(report, languageFailureReport(LanguageFailure::OpenFailed, Language::English,
                                            Language::Czech, QStringLiteral("Dorvanta_CZ.lng")));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Could not open the file - Dorvanta_CZ.lng!")))
        << report.toStdString();
    EXPECT_EQ(chosen(), Language::English);
    EXPECT_EQ(loaded(), Language::English);
    EXPECT_TRUE(item(*w, "mm2_Ang")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_Ces")->isChecked());
    EXPECT_EQ(w->ui().btnNovaP->text(), QStringLiteral("New game"));
}

TEST_F(Languages, AMissingSlovakFileAtStartKeepsTheBuiltInTexts) {
    QFile::remove(programFile(Language::Slovak));
    startProgram();
    const QMap<QString, QString> built = everyText(*w, *probe);
    w->FormActivate();
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              languageFailureReport(LanguageFailure::OpenFailed, Language::Slovak,
                                    Language::Slovak, QStringLiteral("Dorvanta_SK.lng")));
    EXPECT_EQ(chosen(), Language::Slovak);
    EXPECT_EQ(everyText(*w, *probe), built);
}

// A key that names a menu item, status panel, list column, message or
// question the program does not have stops the load with the restart
// report; the lines before it stay applied.
TEST_F(Languages, AKeyNamingNothingThatExistsAsksForARestart) {
    const char* const missing[] = {
        "<10F0xx>\"no such menu\"",       // top-level item 15
        "<100000>\"below Klasika\"",      // Klasika has no submenu
        "<11Bxxx>\"no such popup item\"", // pop-up item 11
        "<40Gxxx>\"no such panel\"",      // status panel 16
        "<918xxx>\"no such column\"",     // column 8
        "<A2Kxxx>\"no such message\"",    // message 20
        "<A126xx>\"no such question\"",   // question 6
    };
    for (const char* line : missing) {
        SCOPED_TRACE(line);
        startProgram();
        writeLanguage(Language::English,
                      {QStringLiteral("<201xxx>\"New game\""), QString::fromLatin1(line),
                       QStringLiteral("<202xxx>\"Second player\"")});
        choose("mm2_Ang");
        ASSERT_EQ(fakes.answerer->shown().size(), 1);
        const QString report = fakes.answerer->shown()[0].text;
        EXPECT_EQ(report, languageFailureReport(LanguageFailure::ApplyFailed, Language::Slovak,
                                                Language::English,
                                                QStringLiteral("Dorvanta_EN.lng")));
        EXPECT_TRUE(report.contains(QStringLiteral("Application restart is needed!")));
        EXPECT_EQ(w->ui().btnNovaP->text(), QStringLiteral("New game"));
        EXPECT_EQ(w->ui().btnNovaH->text(), QStringLiteral("Nová hra - hráč"));
        EXPECT_EQ(chosen(), Language::Slovak);
        EXPECT_TRUE(item(*w, "mm2_Slo")->isChecked());
    }
}

TEST_F(Languages, EntriesReachTheirTargets) {
    startProgram();
    writeLanguage(Language::English,
                  {
                      QStringLiteral("<201xxx>\"New/ngame//Starts a game\""),
                      QStringLiteral("<10010x>\"Computer//Ctrl+F11\""), // mm2_NovaP
                      QStringLiteral("<10013x>\"Random game\""),      // no "//": F2 stays
                      QStringLiteral("<1003xx>\"Open//Nonsense+Key\""), // unknown: none
                      QStringLiteral("<10204x>\"Choose cubes...\""),
                      QStringLiteral("<400xxx>\"Game\""),
                      QStringLiteral("<912xxx>\"Rows\""),
                      QStringLiteral("<A21xxx>\"Lost %s%n%x\""),
                      QStringLiteral("<A125xx>\"Quit %s?\""),
                      QStringLiteral("<B10xxx>\"Code\""),
                      QStringLiteral("<B20xxx>\"The text the winner sees\""),
                      QStringLiteral("<70xxxx>\"New record\""),
                      QStringLiteral("<A02xxx>\"! Time !\""),
                  });
    choose("mm2_Ang");
    ASSERT_TRUE(fakes.answerer->shown().isEmpty()) << fakes.answerer->shown()[0].text.toStdString();

    EXPECT_EQ(w->ui().btnNovaP->text(), QStringLiteral("New\ngame"));
    EXPECT_EQ(w->ui().btnNovaP->toolTip(), QStringLiteral("Starts a game"));
    EXPECT_EQ(item(*w, "mm2_NovaP")->text(), QStringLiteral("Computer"));
    EXPECT_EQ(item(*w, "mm2_NovaP")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F11")));
    EXPECT_EQ(item(*w, "mm2_NovaN")->text(), QStringLiteral("Random game"));
    EXPECT_EQ(item(*w, "mm2_NovaN")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F2")));
    EXPECT_TRUE(item(*w, "mm1_Otvorit")->shortcut().isEmpty());
    EXPECT_EQ(item(*w, "mm2_KockyAll")->text(), QStringLiteral("Choose cubes...     ( 19 )"));
    EXPECT_EQ(panel(0), QStringLiteral(" Game:"));
    EXPECT_EQ(probe->bestScoresList()->horizontalHeaderItem(1)->text(), QStringLiteral("Rows"));
    Tfrm_Heslo* heslo = probe->heslo();
    EXPECT_EQ(heslo->lblATX->text(), QStringLiteral("Code:"));
    EXPECT_EQ(heslo->edtATX->toolTip(), QStringLiteral("The text the winner sees"));
    EXPECT_EQ(probe->rekord()->windowTitle(), QStringLiteral("  New record"));
    EXPECT_EQ(probe->timePlaceholder(), QStringLiteral("! Time !"));

    // A file's text is never a format: only the directives the message
    // takes are filled, everything else is shown as it stands.
    fakes.answerer->clear();
    probe->showMessage(Message::Lost);
    probe->askQuestion(Question::Quit);
    ASSERT_EQ(fakes.answerer->shown().size(), 2);
    EXPECT_EQ(fakes.answerer->shown()[0].text, QStringLiteral("Lost %s%n%x"));
    EXPECT_EQ(fakes.answerer->shown()[1].text, QStringLiteral("  Quit %s?  "));
}

// A dialog shows the texts of the language in force whenever it builds its
// components anew.
TEST_F(Languages, AWindowBuiltAfterALoadShowsItsTexts) {
    startProgram();
    writeLanguage(Language::English, {QStringLiteral("<711xxx>\"Old record\""),
                                      QStringLiteral("<713xxx>\"Level\"")});
    choose("mm2_Ang");
    Tfrm_Rekord later(w.get());
    later.showTexts(w->model().texts());
    EXPECT_EQ(later.gbxOldRekord->title(), QStringLiteral("  Old record  "));
    EXPECT_EQ(later.lblObtiazO->text(), QStringLiteral("Level"));
    EXPECT_EQ(later.lblObtiazN->text(), QStringLiteral("Level"));
    EXPECT_EQ(later.gbxNewRekord->title(), QStringLiteral("  Nový rekord  "));
}

// Any line a file may hold is applied or refused without harm.
TEST_F(Languages, ArbitraryEntriesNeverBreakTheWindow) {
    startProgram();
    std::mt19937 gen(20260314);
    const auto below = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    const QString keyChars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZxx");
    const QString textChars = QStringLiteral("ab%sn/\"&<> Čš");
    for (int file = 0; file < 30; ++file) {
        QStringList entries;
        for (int line = 0; line < 120; ++line) {
            QString entry = QStringLiteral("<");
            // Mostly keys of the kinds that have targets, with small indices.
            entry += keyChars[below(3) ? 1 + below(12) : below(keyChars.size())];
            for (int i = 1; i < 6; ++i) entry += keyChars[below(3) ? below(8) : below(keyChars.size())];
            entry += QStringLiteral(">\"");
            for (int n = below(12); n > 0; --n) entry += textChars[below(textChars.size())];
            entries << entry;
        }
        writeLanguage(Language::English, entries.mid(0, 60));
        writeLanguage(Language::Czech, entries.mid(60));
        fakes.answerer->clear();
        item(*w, "mm2_Ang")->trigger();
        item(*w, "mm2_Ces")->trigger();
        for (const auto& box : fakes.answerer->shown())
            EXPECT_TRUE(box.text.contains(QStringLiteral("restart"))) << box.text.toStdString();
        item(*w, "mm1_NajSkore")->trigger();
        item(*w, "mm1_NajSkore")->trigger();
        newGame();
        probe->tick();
    }
}

TEST_F(Languages, TheSettingsDialogLoadsTheLanguageChosenInIt) {
    for (Language l : {Language::English, Language::Slovak, Language::Czech})
        copyShippedLanguage(l);
    startProgram();
    w->FormActivate();
    const QString slovakButton = w->ui().btnNovaP->text();

    // "Storno" loads nothing.
    settingsDialog([](Tfrm_Setup* d) { d->rgJazyk->button(0)->click(); }, false);
    EXPECT_EQ(chosen(), Language::Slovak);
    EXPECT_EQ(w->ui().btnNovaP->text(), slovakButton);

    settingsDialog([](Tfrm_Setup* d) {
        EXPECT_TRUE(d->rgJazyk->isEnabled());
        EXPECT_EQ(d->rgJazyk->itemIndex(), 1);
        d->rgJazyk->button(0)->click();
    });
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(chosen(), Language::English);
    EXPECT_EQ(loaded(), Language::English);
    EXPECT_TRUE(item(*w, "mm2_Ang")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_Slo")->isChecked());
    EXPECT_NE(w->ui().btnNovaP->text(), slovakButton);
    EXPECT_EQ(setup()->windowTitle(), QStringLiteral("  Settings"));

    // A dialog built after the load shows the texts in force, fitted when shown.
    Tfrm_Setup later(w.get());
    later.showTexts(w->model().texts());
    later.show();
    EXPECT_EQ(later.rgJazyk->items().value(2), QStringLiteral("Czech"));
    EXPECT_EQ(cutTexts(later), QStringList());
    later.hide();

    // A language that cannot be loaded is reported; the rest of the dialog
    // is applied and the language shown stays.
    QFile::remove(programFile(Language::Czech));
    settingsDialog([](Tfrm_Setup* d) {
        EXPECT_EQ(d->rgJazyk->itemIndex(), 0);
        d->rgJazyk->button(2)->click();
        d->cbxKCas->click();
    });
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_EQ(fakes.answerer->shown()[0].text,
              languageFailureReport(LanguageFailure::OpenFailed, Language::English,
                                    Language::Czech, QStringLiteral("Dorvanta_CZ.lng")));
    EXPECT_EQ(chosen(), Language::English);
    EXPECT_TRUE(item(*w, "mm2_Ang")->isChecked());
    EXPECT_TRUE(w->model().settings().totalTimeShown);
    settingsDialog([](Tfrm_Setup* d) { EXPECT_EQ(d->rgJazyk->itemIndex(), 0); }, false);
}

// The favourite buttons' hints are rebuilt from the loaded texts: a stored
// one names its type and game in the new language, an empty one shows the
// new base hint.
TEST_F(Languages, FavouriteHintsFollowTheLoadedLanguage) {
    copyShippedLanguage(Language::English);
    startProgram();
    w->FormActivate();
    rightClick(w->ui().pnlFavourite[1]);
    rightClick(w->ui().pnlFavourite[3]);
    ASSERT_TRUE(w->model().settings().favourite(1).set);
    const int game = w->model().settings().favourite(1).gameNumber;
    ASSERT_GT(game, 0);

    choose("mm2_Ang");
    ASSERT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(w->ui().pnlFavourite[1]->toolTip(),
              QStringLiteral(" Classic     Game: %1 ").arg(game));
    EXPECT_EQ(w->ui().pnlFavourite[2]->toolTip(),
              QStringLiteral("Store favourite game 2  (right click)"));
    // Emptied after the load: the base hint of the loaded language.
    rightClick(w->ui().pnlFavourite[3]);
    EXPECT_EQ(w->ui().pnlFavourite[3]->toolTip(),
              QStringLiteral("Store favourite game 3  (right click)"));
    EXPECT_EQ(item(*w, "mm2_SetOblubHra3")->text(), QStringLiteral("Store favourite game 3"));
}

TEST_F(Languages, TheChosenLanguageSurvivesARestart) {
    copyShippedLanguage(Language::Czech);
    startProgram();
    w->FormActivate();
    settingsDialog([](Tfrm_Setup* d) { d->rgJazyk->button(2)->click(); });
    ASSERT_EQ(chosen(), Language::Czech);
    const QMap<QString, QString> czech = everyText(*w, *probe);
    quit();

    startProgram();
    w->FormActivate();
    EXPECT_EQ(texts(), QStringList());
    EXPECT_EQ(chosen(), Language::Czech);
    EXPECT_EQ(loaded(), Language::Czech);
    EXPECT_TRUE(item(*w, "mm2_Ces")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_Slo")->isChecked());
    settingsDialog([](Tfrm_Setup* d) { EXPECT_EQ(d->rgJazyk->itemIndex(), 2); }, false);
    // Everything but how Qt's own parts of the page control were last laid out.
    const QMap<QString, QString> restarted = everyText(*w, *probe);
    for (auto it = czech.cbegin(); it != czech.cend(); ++it)
        if (!it.key().contains(QStringLiteral("/qt_"))) {
            EXPECT_EQ(restarted.value(it.key()).toStdString(), it.value().toStdString())
                << it.key().toStdString();
        }
}

// A configuration file names Slovak, whose file is gone: nothing was loaded
// yet, so the report speaks English first; the windows keep their built-in
// texts, English becomes the chosen language, and the menu can still load it.
TEST_F(Languages, AStartWithoutTheSlovakFileItsConfigurationNamesReportsInEnglishFirst) {
    copyShippedLanguage(Language::English);
    startProgram();
    w->FormActivate();
    quit();
    QFile::remove(programFile(Language::Slovak));

    startProgram();
    const QMap<QString, QString> built = everyText(*w, *probe);
    w->FormActivate();
    ASSERT_EQ(texts().size(), 1) << texts().join(u'|').toStdString();
    const QString report = fakes.answerer->shown()[0].text;
    EXPECT_EQ(report, languageFailureReport(LanguageFailure::OpenFailed, Language::English,
                                            Language::Slovak, QStringLiteral("Dorvanta_SK.lng")));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Could not open the file - Dorvanta_SK.lng!")))
        << report.toStdString();
    EXPECT_EQ(chosen(), Language::English);
    EXPECT_EQ(everyText(*w, *probe), built);
    // The check mark stays on the language the windows show, so that the
    // English command loads English.
    EXPECT_TRUE(item(*w, "mm2_Slo")->isChecked());
    choose("mm2_Ang");
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_NE(w->ui().btnNovaP->text(), built.value("frm_Dorvanta/client/pnlTlacitka/btnNovaP"));
    EXPECT_TRUE(item(*w, "mm2_Ang")->isChecked());
}

// A damaged configuration file and a missing language file at the same
// first activation: the language is reported first, in the language of the
// defaults, then the damaged file.
TEST_F(Languages, TheLanguageReportComesBeforeTheDamagedConfiguration) {
    const QDir data(QDir(fakes.folders->userDataFolder()).filePath(QStringLiteral("Tolvex/Dorvanta.dat")));
    QDir().mkpath(data.path());
    testing_support::writeFile(data.filePath(QStringLiteral("Dorvanta.lcf")), QByteArray(323, '\0'));
    QFile::remove(programFile(Language::Slovak));
    startProgram();
    w->FormActivate();
    ASSERT_EQ(texts().size(), 2) << texts().join(u'|').toStdString();
    EXPECT_EQ(texts()[0], languageFailureReport(LanguageFailure::OpenFailed, Language::Slovak,
                                                Language::Slovak, QStringLiteral("Dorvanta_SK.lng")));
    EXPECT_EQ(texts()[1], probe->messageTables().messages[static_cast<std::size_t>(
                              Message::ConfigurationDamaged)]);
    EXPECT_EQ(chosen(), Language::Slovak);
}

// The configuration file may name a fourth language, which no file serves:
// the windows keep their built-in texts without a report, Slovak stays
// checked, and the settings dialog confirmed without a choice loads nothing.
TEST_F(Languages, AFourthLanguageKeepsTheBuiltInTexts) {
    StoredSettings stored;
    stored.settings.chosenLanguage = static_cast<Language>(3);
    const QDir data(QDir(fakes.folders->userDataFolder()).filePath(QStringLiteral("Tolvex/Dorvanta.dat")));
    QDir().mkpath(data.path());
    testing_support::writeFile(data.filePath(QStringLiteral("Dorvanta.lcf")), encodeConfigFile(stored));
    copyShippedLanguage(Language::English);
    startProgram();
    const QMap<QString, QString> built = everyText(*w, *probe);
    w->FormActivate();
    EXPECT_EQ(texts(), QStringList());
    EXPECT_EQ(everyText(*w, *probe), built);
    EXPECT_TRUE(item(*w, "mm2_Slo")->isChecked());
    settingsDialog([](Tfrm_Setup* d) { EXPECT_EQ(d->rgJazyk->itemIndex(), -1); });
    EXPECT_EQ(texts(), QStringList());
    EXPECT_TRUE(item(*w, "mm2_Slo")->isChecked());
    choose("mm2_Ang");
    EXPECT_EQ(chosen(), Language::English);
    EXPECT_NE(w->ui().btnNovaP->text(), built.value("frm_Dorvanta/client/pnlTlacitka/btnNovaP"));
}

// --- Qt's own texts ---------------------------------------------------------------

struct DesktopLanguage : Languages {
    void TearDown() override {
        for (const char* v : {"LANG", "LC_ALL", "LC_MESSAGES"}) qunsetenv(v);
        platform::installQtTranslation(QLocale(QLocale::English));
    }

    // The texts of the buttons of the modal dialog that `open` shows, which
    // is then closed.
    template <typename Open>
    QStringList buttonsOf(Open open) {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
                for (const QAbstractButton* b : box->buttons())
                    texts << b->text().remove(u'&');
            if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
                message->button(QMessageBox::No)->click();
                return;
            }
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        });
        open();
        texts.sort();
        return texts;
    }
};

TEST_F(DesktopLanguage, StandardButtonsSpeakTheDesktopsLanguage) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + "/qtbase_sk.qm") || !QFile::exists(folder + "/qtbase_cs.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (Debian package "
                        "qt6-translations-l10n)";
    struct Case {
        const char* lang;
        QStringList question; // sorted
        QStringList open;     // sorted
    };
    const Case cases[] = {
        {"sk_SK.UTF-8", {"Nie", "Áno"}, {"Otvoriť", "Zrušiť"}},
        {"cs_CZ.UTF-8", {"Ano", "Ne"}, {"Otevřít", "Zrušit"}},
        {"en_GB.UTF-8", {"No", "Yes"}, {"Cancel", "Open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        qputenv("LANG", c.lang);
        platform::installQtTranslation(platform::desktopMessagesLocale());

        platform::Services real = fakes.services();
        real.answerer = std::make_shared<platform::DialogAnswerer>();
        w = createProgramWindows(real);
        w->show();
        EXPECT_EQ(buttonsOf([&] { w->mm1_KoniecClick(); }), c.question);
        EXPECT_FALSE(w->isClosing());
        EXPECT_EQ(buttonsOf([&] { item(*w, "mm1_Otvorit")->trigger(); }), c.open);
        w.reset();
    }
}

} // namespace
