// SPDX-License-Identifier: GPL-3.0-or-later
// The information text over the board on the real window: the shipped texts
// in the chosen language, the palette while it stands there, its message
// when the text is missing, and printing it and the window into a PDF file.

#include "platform/RtfReader.h"
#include "support/Files.h"
#include "support/GameDriver.h"
#include "support/Pictures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using platform::MessageButton;
using settings::Language;
using testing_support::item;
using testing_support::meanDifference;

namespace {

// QStringLiteral needs a string literal, so the build must define DORVANTA_SOURCE_DIR with its
// quotes included.
const QString sourceDir = QStringLiteral(DORVANTA_SOURCE_DIR);

// Fixture for the information panel, which F1 opens and closes. It puts the shipped Slovak and
// English texts into the program folder of the started program, and tests then compare the panel,
// the menu tick, the palette and the recorded messages. The printing tests build on it.
struct Information : testing_support::GameDriver {
    void SetUp() override {
        startProgram();
        // The copying comes after startProgram() because the folder is asked from the window.
        // Tests may delete or leave these copies as they like; the sources stay untouched.
        for (const char* name : {"Dorvanta_SK.rtf", "Dorvanta_EN.rtf"})
            QFile::copy(sourceDir + "/programfolder/" + name,
                        QDir(w->folders().program).filePath(name));
        // The keys reach the menu of the active window only.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    bool panelShown() const { return testing_support::seenByPlayer(*w, w->ui().pnlInform); }
    QString text() const { return w->ui().reInform->toPlainText(); }
    void pressF1() { QTest::keyClick(w.get(), Qt::Key_F1); }
    // The first cube stands for the whole palette.
    bool paletteTakesCubes() const { return cube(1)->isEnabled(); }
};

TEST_F(Information, F1ShowsTheTextOverTheBoardAndF1HidesItAgain) {
    pressF1();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(item(*w, "mm1_Inform")->isChecked());
    EXPECT_TRUE(text().startsWith("Mastermind Dorvanta")) << text().left(80).toStdString();
    // No language was chosen in this test, so it also fixes Slovak as the language the program
    // starts with here.
    EXPECT_TRUE(text().contains(QStringLiteral("Ako hrať")));
    EXPECT_TRUE(w->ui().reInform->hasFocus());
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());

    pressF1();
    EXPECT_FALSE(w->ui().pnlInform->isVisible());
    EXPECT_FALSE(item(*w, "mm1_Inform")->isChecked());
    // Closing the panel has to hand the keyboard focus on, since the text that held it is now
    // hidden.
    EXPECT_TRUE(w->ui().btnNovaP->hasFocus());
}

TEST_F(Information, TheTextFollowsTheChosenLanguage) {
    // Czech players read the Slovak text.
    for (auto [language, file] : {std::pair{Language::English, "Dorvanta_EN.rtf"},
                                  std::pair{Language::Slovak, "Dorvanta_SK.rtf"},
                                  std::pair{Language::Czech, "Dorvanta_SK.rtf"}}) {
        probe->model().preferences().chooseLanguage(language);
        QTextDocument expected;
        // The expected text is read from the same file with the program's own RTF reader, so
        // rewording a shipped text does not break this test.
        ASSERT_TRUE(platform::readRtfFile(QDir(w->folders().program).filePath(file), expected));
        pressF1();
        EXPECT_EQ(text(), expected.toPlainText()) << file;
        // The panel must be closed again, or the next round's first F1 would hide it instead of
        // loading the next language.
        pressF1();
    }
}

TEST_F(Information, AnotherLanguageReadsTheShownTextAgain) {
    QFile::copy(sourceDir + "/programfolder/Dorvanta_EN.lng",
                QDir(w->folders().program).filePath("Dorvanta_EN.lng"));
    pressF1();
    ASSERT_TRUE(text().contains(QStringLiteral("Ako hrať")));
    // The language is changed through the menu while the panel is open, with no F1 in between, so
    // the text must be reloaded by the change itself.
    item(*w, "mm2_Ang")->trigger();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(text().contains(QStringLiteral("How to play"))) << text().left(200).toStdString();
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
}

TEST_F(Information, TheShippedTextKeepsItsLooks) {
    pressF1();
    // The heading is bold, larger than the body and coloured; the body text
    // holds the Slovak letters.
    QTextCursor heading(w->ui().reInform->document()->firstBlock());
    // charFormat() describes the character before the cursor, so one step forward makes it the
    // heading's first character.
    heading.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat f = heading.charFormat();
    EXPECT_TRUE(f.font().bold());
    EXPECT_NE(f.foreground().color(), QColor(Qt::black));
    for (const char* letters : {"Ľ", "š", "č", "ť", "ž", "ý", "á", "í", "é", "ú", "ô"})
        EXPECT_TRUE(text().contains(QString::fromUtf8(letters))) << letters;
}

TEST_F(Information, AMissingTextIsReportedAndThePanelStaysClosed) {
    // English is chosen next, so the remaining Slovak text must not be used in its place.
    QFile::remove(QDir(w->folders().program).filePath("Dorvanta_EN.rtf"));
    probe->model().preferences().chooseLanguage(Language::English);
    pressF1();
    EXPECT_FALSE(w->ui().pnlInform->isVisible());
    EXPECT_FALSE(item(*w, "mm1_Inform")->isChecked());
    // ASSERT guards the index on the next line, which would be out of range if no message had been
    // shown.
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_TRUE(fakes.answerer->shown()[0].text.contains("Dorvanta_EN.rtf"));
    // The next F1 tries again rather than closing a panel never shown.
    pressF1();
    // The count goes from 1 to 2 because the second F1 attempts to open again. Had the failed
    // attempt been remembered as open, this F1 would close silently and the count would stay at 1.
    EXPECT_EQ(fakes.answerer->shown().size(), 2);
    EXPECT_FALSE(w->ui().pnlInform->isVisible());
}

TEST_F(Information, ThePaletteRestsWhileTheTextIsShown) {
    // Between games the palette stays disabled whatever the panel does.
    pressF1();
    pressF1();
    // Closing the text must bring back the palette's earlier state and not simply enable it, as no
    // game is running yet.
    EXPECT_FALSE(paletteTakesCubes());

    newGame();
    ASSERT_TRUE(paletteTakesCubes());
    pressF1();
    EXPECT_FALSE(paletteTakesCubes());
    placeCube(3);
    EXPECT_EQ(w->model().state().placedCount(), 0) << "no cube goes into the row";
    pressF1();
    EXPECT_TRUE(paletteTakesCubes());
    // The same call that had no effect under the text now places a cube, which shows that the
    // panel was what blocked it.
    placeCube(3);
    EXPECT_EQ(w->model().state().placedCount(), 1);
}

TEST_F(Information, TheBestScoresListAndTheTextTakeTurns) {
    pressF1();
    // Either view must close the other, and the tick at the information item has to follow even
    // though F1 was not the one to close the panel.
    item(*w, "mm1_NajSkore")->trigger();
    EXPECT_TRUE(probe->bestScoresShown());
    EXPECT_FALSE(w->ui().pnlInform->isVisible());
    EXPECT_FALSE(item(*w, "mm1_Inform")->isChecked());
    pressF1();
    EXPECT_FALSE(probe->bestScoresShown());
    EXPECT_TRUE(panelShown());
    // A new game takes the board back.
    w->ui().btnNovaP->click();
    EXPECT_FALSE(w->ui().pnlInform->isVisible());
    // The new game began with the text open, so this also checks that the palette does not stay
    // disabled from it.
    EXPECT_TRUE(paletteTakesCubes());
}

// --- printing --------------------------------------------------------------------------

struct Printing : Information {
    // The folder is new for each test and is deleted with the fixture, so a printout found in it
    // was made by the running test.
    QTemporaryDir out;
    QString pdf() const { return out.filePath("printout.pdf"); }

    // Tests ask this after the checks that need no tool, so on a machine without the poppler
    // programs just the reading of the page is skipped.
    static bool have(const char* tool) {
        return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
    }
    // The first page of the printout as pdftoppm draws it.
    QImage firstPage(int dotsPerInch) const {
        // Any failure, including a tool that does not start or runs longer than 60 seconds, gives
        // a null image, which the caller must test for.
        QProcess p;
        // pdftoppm adds ".png" to the given name, and -singlefile keeps it from adding a page
        // number, so the result is exactly page.png.
        p.start("pdftoppm", {"-png", "-r", QString::number(dotsPerInch), "-f", "1", "-l", "1",
                             "-singlefile", pdf(), out.filePath("page")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
        return QImage(out.filePath("page.png"));
    }
    QString pdfText() const {
        QProcess p;
        // The final "-" sends the text to standard output, so no file has to be read back. On
        // failure the result is an empty string.
        p.start("pdftotext", {"-enc", "UTF-8", pdf(), "-"});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(Printing, TheWindowIsPrintedAsThePlayerSeesIt) {
    newGame({1, 2, 3, 4, 5, 6, 7});
    playRow({7, 6, 5, 4, 3, 2, 1});
    fakes.printers->printInto(pdf());
    QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    ASSERT_TRUE(testing_support::readFile(pdf()).startsWith("%PDF"));
    EXPECT_EQ(fakes.printers->jobs(), QStringList({"Dorvanta"}));
    if (!have("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) draws the page";

    // The page holds the window's picture at about its screen size (96 dots
    // per inch draw it pixel for pixel), shrunk only to the page's width.
    const QImage page = firstPage(96);
    ASSERT_FALSE(page.isNull());
    const QImage window = w->ui().client->grab().toImage();
    // Starts as a null rectangle and grows to the smallest one holding each pixel that is not pure
    // white. Pixels at (10, 20) and (30, 25) alone would give a box 21 wide and 6 high.
    QRect drawn;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) drawn |= QRect(x, y, 1, 1);
    // For a window 600 wide, the printed picture must be more than 540 and at most 600 pixels
    // wide.
    EXPECT_GT(drawn.width(), window.width() * 9 / 10);
    EXPECT_LE(drawn.width(), window.width());
    // Width and height must shrink together: a 600 by 400 window has the ratio 1.5, so about 1.49
    // to 1.51 is accepted.
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), double(window.width()) / window.height(),
                0.01);
    // The drawn area is stretched to the window's exact size so that both pictures can be compared
    // point by point. The limit below leaves room for the blurring that this and the printing
    // bring.
    const QImage printed = page.copy(drawn).scaled(window.size());
    EXPECT_LT(meanDifference(printed, window), 12.0);
}

TEST_F(Printing, TheInformationTextIsPrintedWithItsName) {
    probe->model().preferences().chooseLanguage(Language::Czech);
    fakes.printers->printInto(pdf());
    // F1 was not pressed, so the text must be printable without the panel ever being opened.
    item(*w, "mm2_Informacie")->trigger();
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    ASSERT_TRUE(testing_support::readFile(pdf()).startsWith("%PDF"));
    // The job carries the name of the file read, which for Czech is the Slovak one.
    EXPECT_EQ(fakes.printers->jobs(), QStringList({"Dorvanta_SK.rtf"}));
    if (!have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) reads the pages";
    // Line breaks and runs of spaces become single spaces, so a phrase still matches when the page
    // wraps it.
    const QString printed = pdfText().simplified();
    EXPECT_TRUE(printed.startsWith("Mastermind Dorvanta")) << printed.left(80).toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Ako hrať")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Ľavým tlačidlom myši")));
}

TEST_F(Printing, WithoutAPrinterTheLanguagesTextIsShownAndTheGameGoesOn) {
    for (auto [language, expected] :
         {std::pair{Language::English, "There is no default printer currently selected."},
          std::pair{Language::Slovak, "Tlačiareň nie je k dispozícii."},
          std::pair{Language::Czech, "Tiskárna není k dispozici."}}) {
        // No printInto() call comes before this, which leaves the program without a printer.
        probe->model().preferences().chooseLanguage(language);
        fakes.answerer->clear();
        item(*w, "mm2_Prostredie")->trigger();
        item(*w, "mm2_Informacie")->trigger();
        // Two equal messages are expected, one for the window and one for the information text.
        EXPECT_EQ(texts(), QStringList(2, QString::fromUtf8(expected)));
        EXPECT_EQ(fakes.answerer->shown()[0].topLeft, w->pos() + QPoint(150, 130));
    }
    // The data files are written where they belong afterwards.
    fakes.answerer->clear();
    // The answer has to be queued before the command runs, because the question is asked and
    // answered within run().
    fakes.answerer->queue(MessageButton::Yes);
    probe->run(Command::DeleteAllRecords);
    EXPECT_EQ(fakes.answerer->shown().size(), 1) << "only the question, no failure";
    EXPECT_TRUE(QFileInfo(QDir(w->folders().data).filePath("Dorvanta.ldt")).isFile());
}

TEST_F(Printing, APrinterThatRefusesTheJobCountsAsNone) {
    // The printer writes into a folder that is not there.
    fakes.printers->printInto(out.filePath("no-such-folder/printout.pdf"));
    item(*w, "mm2_Prostredie")->trigger();
    item(*w, "mm2_Informacie")->trigger();
    // A refused job gives the same message as no printer at all, here in the starting language,
    // Slovak.
    EXPECT_EQ(texts(), QStringList(2, QStringLiteral("Tlačiareň nie je k dispozícii.")));
}

TEST_F(Printing, AMissingInformationTextPrintsNothing) {
    QFile::remove(QDir(w->folders().program).filePath("Dorvanta_SK.rtf"));
    fakes.printers->printInto(pdf());
    item(*w, "mm2_Informacie")->trigger();
    ASSERT_EQ(fakes.answerer->shown().size(), 1);
    EXPECT_TRUE(fakes.answerer->shown()[0].text.contains("Dorvanta_SK.rtf"));
    // The printer was ready, so the absent file shows that the command stopped before any output
    // and did not print an empty page.
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

TEST_F(Printing, ACancelledDialogPrintsNothing) {
    fakes.printers->cancel();
    item(*w, "mm2_Prostredie")->trigger();
    item(*w, "mm2_Informacie")->trigger();
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(fakes.printers->jobs().size(), 2);
}

} // namespace
