// SPDX-License-Identifier: GPL-3.0-or-later
// The "Pomoc" menu on the real window: the help documents in the chosen
// language handed to the desktop, their messages when they are missing, the
// about box with its version, build and the maker's pages.

#include "dialogs/About.h"
#include "dialogs/Setup.h"
#include "support/Files.h"
#include "support/GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using settings::Language;
using testing_support::item;

namespace {

struct Help : testing_support::GameDriver {
    // The first activation, which applies the language file, is over before
    // a test chooses another language.
    void SetUp() override {
        startProgram();
        w->activateWindow();
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on with an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // A header line is enough content, because the tests compare the paths handed to the desktop
    // and do not look inside the document.
    void placeDocument(const QString& name) {
        testing_support::writeFile(QDir(w->folders().program).filePath(name), "%PDF-1.4\n");
    }
    // Local files come back relative to the program folder, so expectations can be bare names such
    // as "Quick_EN.pdf"; a file opened from elsewhere would keep its differing path and fail the
    // comparison. Web addresses stay whole. The order of opening is kept.
    QStringList openedFiles() const {
        QStringList files;
        for (const QUrl& url : fakes.shell->opened())
            files << (url.isLocalFile()
                          ? QDir(w->folders().program).relativeFilePath(url.toLocalFile())
                          : url.toString());
        return files;
    }
    // Shows the about box and runs `look` on it while it is open; then OK.
    void withAboutBox(const std::function<void(Tfrm_About*)>& look) {
        // The timer has to be set before the menu item is triggered, because trigger() does not
        // return while the modal box is open. The box's own event loop then fires the timer, and
        // `look` runs with the box on screen.
        QTimer::singleShot(0, w.get(), [look] {
            auto* about = qobject_cast<Tfrm_About*>(QApplication::activeModalWidget());
            // ASSERT_NE returns from this lambda only; withAboutBox itself carries on after
            // trigger().
            ASSERT_NE(about, nullptr) << "the about box is shown";
            look(about);
            // This click ends the modal loop and lets trigger() return. A failed ASSERT inside
            // `look` leaves just `look`, so the box is still closed here.
            about->btnOk->click();
        });
        // Control comes back once the box is closed, so `look` has finished by then and callers
        // may capture their local variables by reference.
        item(*w, "mm1_Oprograme")->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

// Labels have no click() of their own, so a real press and release is sent, 5 pixels in from the
// top left corner.
void leftClick(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(Help, DocumentsOpenInTheChosenLanguage) {
    // All four documents are in place from the start, so a wrong choice of language shows up as a
    // wrong file name and not as a message about a missing file.
    for (const char* name : {"Quick_EN.pdf", "Quick_SK.pdf", "Mastermind_structure_EN.pdf",
                             "Mastermind_struktura_SK.pdf"})
        placeDocument(QString::fromLatin1(name));
    struct Case {
        Language language;
        const char* guide;
        const char* structure;
    };
    // Czech has no documents of its own here and is expected to open the Slovak ones.
    for (const Case& c : {Case{Language::English, "Quick_EN.pdf", "Mastermind_structure_EN.pdf"},
                          Case{Language::Slovak, "Quick_SK.pdf", "Mastermind_struktura_SK.pdf"},
                          Case{Language::Czech, "Quick_SK.pdf", "Mastermind_struktura_SK.pdf"}}) {
        probe->model().preferences().chooseLanguage(c.language);
        item(*w, "mm1_Refer")->trigger();
        item(*w, "mm1_KombinacieHier")->trigger();
        // The best-scores list's pop-up item opens the same document.
        item(*w, "pm1_KombinacieHier")->trigger();
        // The structure document is expected twice, once from the main menu and once from the
        // pop-up item. For English the list is Quick_EN.pdf, then Mastermind_structure_EN.pdf two
        // times.
        EXPECT_EQ(openedFiles(), QStringList({c.guide, c.structure, c.structure}))
            << static_cast<int>(c.language);
        EXPECT_TRUE(fakes.answerer->shown().isEmpty());
        // Without clearing, the next language would be compared with the files of the earlier
        // rounds too. It also leaves the list empty for the settings button after the loop.
        fakes.shell->clear();
    }
    // The settings dialog's "Info" reaches the same routine.
    probe->setup()->btnPDF->click();
    // Czech is still chosen from the last round, hence the Slovak file.
    EXPECT_EQ(openedFiles(), QStringList({"Mastermind_struktura_SK.pdf"}));
}

TEST_F(Help, AMissingDocumentIsReportedAndNothingOpens) {
    // Only the Slovak guide is there; English needs the English files.
    placeDocument("Quick_SK.pdf");
    probe->model().preferences().chooseLanguage(Language::English);
    item(*w, "mm1_Refer")->trigger();
    item(*w, "mm1_KombinacieHier")->trigger();
    EXPECT_TRUE(fakes.shell->opened().isEmpty());
    const MessageTables& tables = probe->messageTables();
    // The messages are compared in the order of the commands: entry 18 belongs to the guide and
    // entry 13 to the structure document. Swapping the two triggers means swapping these as well.
    EXPECT_EQ(texts(), QStringList({tables.messages[18], tables.messages[13]}));
    EXPECT_TRUE(w->isVisible()) << "the program goes on";
}

TEST_F(Help, EveryHelpCommandAndF1AreAvailable) {
    QAction* help = item(*w, "mm0_Pomoc");
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->menu(), nullptr);
    int commands = 0;
    for (QAction* a : help->menu()->actions()) {
        // Separators are actions of the menu too and would otherwise be added to the count.
        if (a->isSeparator()) continue;
        ++commands;
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    }
    // A command added to or removed from this menu needs this number changed with it.
    EXPECT_EQ(commands, 4);
    EXPECT_EQ(item(*w, "mm1_Inform")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(Help, TheAboutBoxShowsTheSameVersionEveryTime) {
    QStringList lines;
    // The second round builds on whatever the first one left behind, so text that is appended or
    // altered on each opening would show as a difference.
    for (int i = 0; i < 2; ++i)
        withAboutBox([&lines](Tfrm_About* about) {
            lines << about->lblVerzia->text() + "|" + about->lblBuild->text();
        });
    EXPECT_EQ(lines, QStringList({"Verzia  2.1|build  2.1.3.4", "Verzia  2.1|build  2.1.3.4"}));
}

TEST_F(Help, TheAboutBoxShowsTheMakersLinesInTheirPlaces) {
    struct Case {
        Language language;
        int buildLeft;
        const char* hint;
    };
    for (const Case& c : {Case{Language::English, 76, "Thank you for your support"},
                          Case{Language::Slovak, 70, "Vďaka za podporu"},
                          Case{Language::Czech, 68, "Díky za podporu"}}) {
        probe->model().preferences().chooseLanguage(c.language);
        withAboutBox([&c, this](Tfrm_About* about) {
            EXPECT_EQ(about->size(), QSize(183, 357));
            // The box is placed relative to the window's outer frame: with the frame's corner at
            // (100, 50) it must stand at (244, 166).
            EXPECT_EQ(about->pos(), w->frameGeometry().topLeft() + QPoint(144, 116));
            EXPECT_EQ(about->lblBuild->x(), c.buildLeft);
            EXPECT_EQ(about->imgDonate->toolTip(), QString::fromUtf8(c.hint));
            EXPECT_FALSE(about->imgDonate->pixmap().isNull());
            // The maker's lines are there in the clear and fit their frames.
            for (QLabel* line : {about->lblCopy1, about->lblCopy2, about->lblHttp, about->lblMark04,
                                 about->lblMark05, about->lblMark06}) {
                EXPECT_FALSE(line->text().isEmpty());
                EXPECT_NE(line->text(), "0") << "a stored text decodes";
                // right() is the last column a label covers, so two free columns must remain at
                // the parent's edge. In a parent 169 wide the label may reach column 166, leaving
                // 167 and 168.
                EXPECT_LE(line->geometry().right(), line->parentWidget()->width() - 3)
                    << line->objectName().toStdString();
            }
            // These lines are centred on column 84, which is 169 / 2 in whole numbers. A label 100
            // wide must therefore start at 84 - 50 = 34.
            for (QLabel* line :
                 {about->lblMark03, about->lblMark04, about->lblMark05, about->lblMark06})
                EXPECT_EQ(line->x(), 169 / 2 - line->width() / 2)
                    << line->objectName().toStdString();
        });
    }
}

TEST_F(Help, TheAboutBoxOpensTheMakersPages) {
    for (Language language : {Language::English, Language::Slovak, Language::Czech}) {
        probe->model().preferences().chooseLanguage(language);
        withAboutBox([](Tfrm_About* about) {
            leftClick(about->lblHttp);
            leftClick(about->imgDonate);
        });
    }
    // Each of the three rounds adds two pages, the web site first and the donation page second.
    // Even positions are thus the site in English, Slovak and Czech, and odd positions are the
    // donation page.
    const QStringList pages = openedFiles();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(pages[0].startsWith("http://")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].endsWith("/index.php/en/home")) << pages[0].toStdString();
    EXPECT_TRUE(pages[2].endsWith("/index.php/sk/uvod")) << pages[2].toStdString();
    EXPECT_TRUE(pages[4].endsWith("/index.php/sk/uvod")) << pages[4].toStdString();
    // The donation page is one address in every language.
    EXPECT_TRUE(pages[1].startsWith("https://")) << pages[1].toStdString();
    EXPECT_EQ(pages[1], pages[3]);
    EXPECT_EQ(pages[1], pages[5]);
}

} // namespace
