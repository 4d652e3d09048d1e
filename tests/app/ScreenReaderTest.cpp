// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the real window, through Qt's accessible
// interfaces, the ones its accessibility bus hands on: the cells of the
// current row and of the evaluated rows, the palette, each row's markers,
// the result area, the status bar's panels, the favourite buttons and the
// game-type tabs, the announcement of an evaluated row and of the end of a
// game, and all of it in the language shown. (tests/a11y reads the same
// through AT-SPI from a running game.)

#include "platform/Accessibility.h"
#include "settings/LanguageFile.h"
#include "support/GameDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using testing_support::item;

namespace {

const QDir sourceProgramFolder(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder"));

struct ScreenReader : testing_support::GameDriver {
    void SetUp() override {
        start(5, 19, true, CubeLook::Grey);
        // A screen reader starts reading the window, as the accessibility
        // bus tells Qt when one runs.
        QAccessible::setActive(true);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override { QAccessible::setActive(false); }
    static QAccessibleInterface* of(const QObject* o) {
        return QAccessible::queryAccessibleInterface(const_cast<QObject*>(o));
    }
    static std::string name(const QObject* o) {
        return of(o)->text(QAccessible::Name).toStdString();
    }
    // Every accessible object of the window, from the window down.
    static void collect(QAccessibleInterface* at, QList<QAccessibleInterface*>& all) {
        all.append(at);
        for (int i = 0; i < at->childCount(); ++i)
            if (QAccessibleInterface* child = at->child(i)) collect(child, all);
    }
    // The objects a reader finds under the window with this name and role.
    int found(const QString& text, QAccessible::Role role) const {
        QList<QAccessibleInterface*> all;
        collect(of(w.get()), all);
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](QAccessibleInterface* a) {
            return a->text(QAccessible::Name) == text && a->role() == role && !a->state().invisible;
        }));
    }
    void key(Qt::Key k) { QTest::keyClick(w->windowHandle(), k); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(w->windowHandle(), *c);
    }
    std::string announced() const { return w->board().announcer->accessibleName().toStdString(); }
};

TEST_F(ScreenReader, TheBoardIsReadAsTheModelHasIt) {
    fakes.random->queue({2, 4, 5, 6, 7}); // the code 3 5 6 7 8
    key(Qt::Key_F2);
    const BoardView& b = w->board();
    EXPECT_EQ(name(b.rowCells[0]), "Riadok 1, pozícia 1: prázdna");
    EXPECT_EQ(of(b.rowCells[0])->role(), QAccessible::Cell);
    EXPECT_TRUE(of(b.rowCells[0])->state().focused) << "the chosen cell has the focus";
    EXPECT_EQ(name(b.secretCells[2]), "Výsledok, pozícia 3: skrytá");

    type("-12");
    type("3");
    key(Qt::Key_Right);
    type("6");
    EXPECT_EQ(name(b.rowCells[1]), "Riadok 1, pozícia 2: kocka 6");
    EXPECT_EQ(name(cube(12)), "Kocka palety 12, blokovaná");
    EXPECT_EQ(name(cube(6)), "Kocka palety 6, na doske");
    EXPECT_EQ(of(cube(12))->role(), QAccessible::Button);
    for (int cube : {13, 14, 15}) {
        key(Qt::Key_Right);
        type(std::to_string(cube).c_str());
    }
    key(Qt::Key_Return);

    // The row's markers, its cells, and the announcement.
    EXPECT_EQ(found(QStringLiteral("Riadok 1: zásahy 1, mimo 1"), QAccessible::StaticText), 1);
    EXPECT_EQ(name(b.rowCopies[1][4]), "Riadok 1, pozícia 5: kocka 15");
    EXPECT_EQ(announced(), "Riadok 1: zásahy 1, mimo 1");
    EXPECT_EQ(of(b.announcer)->role(), QAccessible::Notification);
    EXPECT_EQ(of(b.rowCells[0])->text(QAccessible::Description).toStdString(),
              "Riadok 1: zásahy 1, mimo 1")
        << "the cell with the focus says it too";
    EXPECT_EQ(name(b.rowCells[0]), "Riadok 2, pozícia 1: prázdna");
    key(Qt::Key_Right);
    EXPECT_TRUE(of(b.rowCells[0])->text(QAccessible::Description).isEmpty()) << "old news";
    key(Qt::Key_Left);

    // The end of the game.
    for (int cube : {3, 5, 6, 7, 8}) {
        type(std::to_string(cube).c_str());
        key(Qt::Key_Right);
    }
    for (int i = 0; i < 5; ++i) key(Qt::Key_Left);
    key(Qt::Key_Delete);
    type("3");
    key(Qt::Key_Return);
    EXPECT_EQ(announced(),
              "Riadok 2: zásahy 5, mimo 0. Blahoželám! Túto hru ste zvládli na 2. pokus.");
    EXPECT_EQ(name(b.hitCells[0]), "Výsledok, pozícia 1: kocka 3") << "the code is revealed";
}

TEST_F(ScreenReader, TheStatusBarTheFavouritesAndTheTabsAreRead) {
    const platform::StatusBar* bar = w->ui().stbrStavRiad;
    EXPECT_EQ(of(bar)->role(), QAccessible::StatusBar);
    EXPECT_EQ(found(QStringLiteral("Skóre: 10000"), QAccessible::StaticText), 1);
    EXPECT_EQ(found(QStringLiteral("Čas: 0:00:00"), QAccessible::StaticText), 1);
    EXPECT_EQ(found(QStringLiteral("Voľba B"), QAccessible::StaticText), 1);
    EXPECT_EQ(found(QStringLiteral("Voľba A, vypnutá"), QAccessible::StaticText), 1);
    EXPECT_EQ(found(QStringLiteral("Skóre"), QAccessible::StaticText), 0)
        << "a label is read with its value only";
    EXPECT_EQ(bar->panelAccessibleName(1).toStdString(),
              "Číslo hry: " + bar->panelText(1).toStdString());

    platform::Panel* first = w->ui().pnlFavourite[1];
    EXPECT_EQ(name(first), "Obľúbená hra č. 1");
    EXPECT_EQ(of(first)->role(), QAccessible::Button);
    EXPECT_FALSE(of(first)->state().checked);
    EXPECT_EQ(of(first)->text(QAccessible::Description), first->toolTip());
    item(*w, "mm2_SetOblubHra1")->trigger();
    EXPECT_TRUE(of(first)->state().checked) << "the current setup's button is pressed";
    EXPECT_EQ(of(first)->text(QAccessible::Description), first->toolTip())
        << "its hint names the game";

    EXPECT_EQ(name(w->ui().pnlHra[1]), "Klasika");
    EXPECT_EQ(of(w->ui().pnlHra[1])->role(), QAccessible::PageTab);
    EXPECT_TRUE(of(w->ui().pnlHra[1])->state().checked);
    EXPECT_FALSE(of(w->ui().pnlHra[2])->state().checked);
}

TEST_F(ScreenReader, TheSecondPlayersCodeIsRead) {
    key(Qt::Key_F3);
    type("9");
    EXPECT_EQ(name(w->board().secretCells[0]), "Výsledok, pozícia 1: kocka 9");
    EXPECT_TRUE(of(w->board().secretCells[0])->state().focused);
    EXPECT_EQ(name(w->board().secretCells[1]), "Výsledok, pozícia 2: prázdna");
}

// In English the brief's own words: the language shown is the one read.
TEST_F(ScreenReader, TheLanguageShownIsTheLanguageRead) {
    const QString file = QDir(fakes.folders->executableFolder())
                             .filePath(languageFileName(settings::Language::English));
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(
        sourceProgramFolder.filePath(languageFileName(settings::Language::English)), file));
    item(*w, "mm2_Ang")->trigger();
    ASSERT_EQ(w->model().settings().loadedLanguage, settings::Language::English);

    fakes.random->queue({0, 1, 2, 3, 4}); // the code 1 2 3 4 5
    key(Qt::Key_F2);
    type("-12");
    for (int cube : {1, 2, 7, 8, 3}) {
        type(std::to_string(cube).c_str());
        key(Qt::Key_Right);
    }
    EXPECT_EQ(name(w->board().rowCells[2]), "Row 1, position 3: cube 7");
    EXPECT_EQ(name(cube(12)), "palette cube 12, blocked");
    key(Qt::Key_Return);
    EXPECT_EQ(announced(), "Row 1: 2 hits, 1 elsewhere");
    EXPECT_EQ(found(QStringLiteral("Row 1: 2 hits, 1 elsewhere"), QAccessible::StaticText), 1);
    EXPECT_EQ(found(QStringLiteral("Score: 9700"), QAccessible::StaticText), 1);
    EXPECT_EQ(name(w->ui().pnlFavourite[2]), "Favourite game 2");
}

} // namespace
