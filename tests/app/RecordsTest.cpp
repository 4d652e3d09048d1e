// Records in the window: the best-scores list, storing a new record with its
// game, replaying archived games, deleting records and the failures of
// read-only files.

#include "app/Hlavny.h"
#include "app/Program.h"
#include "dialogs/Rekord.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "records/ArchiveFile.h"
#include "records/RecordFile.h"
#include "rules/Identity.h"
#include "support/Mouse.h"
#include "support/WindowFakes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using platform::MessageButton;
using platform::Panel;
using testing_support::FakeServices;

namespace {

struct Records : ::testing::Test {
    FakeServices fakes;
    std::unique_ptr<Tfrm_Dorvanta> w;

    QString dataFile(const char* name) const {
        return QDir(fakes.folders->userDataFolder())
            .filePath(QString("Tolvex/Dorvanta.dat/") + name);
    }
    void start() {
        w = createProgramWindows(fakes.services());
        w->show();
    }
    // Sets a standard game by its number, as activating it from the list does.
    void chooseGame(int number) {
        applyGameCode(number - 1, w->config);
        resetBoard(*w);
    }
    void placeCube(int n) { testing_support::doubleClick(w->pnlK[n], w->client); }
    // Wins the current game in row 1 with the score given; the record offer
    // is answered `offer` and the new-record dialog gets `name`.
    void winWithScore(int score, MessageButton offer,
                      const QString& name = QStringLiteral("Tester")) {
        w->btnNovaP->click();
        w->timeCas->stop();
        w->state.score = score + 300; // the row penalty comes after the record
        for (int i = 0; i < w->config.positionCount; ++i) placeCube(w->state.secretCode[i]);
        w->timeCas->stop();
        w->state.score = score;
        w->state.elapsedText = QStringLiteral("0:01:23");
        fakes.answerer->queue(MessageButton::Ok); // message 0
        fakes.answerer->queue(offer);             // question 1
        QTimer::singleShot(0, w.get(), [this, name] {
            if (!w->frm_Rekord->isVisible()) return;
            w->frm_Rekord->edtN_meno->setText(name);
            w->frm_Rekord->btnOk->click();
        });
        w->btnOk->click();
    }
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = w->liveHSkore->item(row, column);
        return item ? item->text() : QString();
    }
    QStringList texts() const {
        QStringList t;
        for (const auto& r : fakes.answerer->shown()) t << r.text;
        return t;
    }
};

TEST_F(Records, TheListShowsTheBuiltInRecords) {
    start();
    w->item("mm1_NajSkore")->trigger();
    ASSERT_TRUE(w->pnlHSkore->isVisible());
    EXPECT_TRUE(w->item("mm1_NajSkore")->isChecked());
    ASSERT_EQ(w->liveHSkore->rowCount(), 192);
    EXPECT_EQ(cell(0, 0), QStringLiteral("EASY"));
    EXPECT_EQ(cell(191, 0), QStringLiteral("GOLD"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(11, 5), QStringLiteral(" Glimwaver")) << "game 12's holder has a leading space";
    EXPECT_EQ(cell(0, 4), QStringLiteral("8779"));
    EXPECT_EQ(cell(0, 3), QStringLiteral(" 0:00:21"));
    EXPECT_EQ(cell(1, 2), QString()) << "no record: empty rows";
    EXPECT_EQ(cell(1, 4), QString());
    int held = 0;
    for (int r = 0; r < 192; ++r) held += cell(r, 5).contains(QStringLiteral("Glimwaver"));
    EXPECT_EQ(held, 16);
    const int widths[] = {46, 36, 41, 59, 47, 88, 19};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(w->liveHSkore->columnWidth(c), widths[c]);
    for (int n = 1; n <= 19; ++n) EXPECT_FALSE(w->pnlK[n]->isEnabled());

    // A right click anywhere on the board closes it again.
    QTest::mouseClick(w->pnlPrac, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(w->pnlHSkore->isVisible());
    EXPECT_FALSE(w->item("mm1_NajSkore")->isChecked());
}

TEST_F(Records, TheCurrentGameIsSelectedAndScrolledIntoView) {
    start();
    chooseGame(3);
    w->item("mm1_NajSkore")->trigger();
    EXPECT_EQ(w->liveHSkore->currentRow(), 2);
    const QRect row26 = w->liveHSkore->visualItemRect(w->liveHSkore->item(25, 0));
    EXPECT_TRUE(w->liveHSkore->viewport()->rect().intersects(row26)) << "row 26 is in view";

    w->item("mm1_NajSkore")->trigger();
    chooseGame(150);
    w->item("mm1_NajSkore")->trigger();
    const int visible =
        w->liveHSkore->viewport()->height() / w->liveHSkore->verticalHeader()->defaultSectionSize();
    const QRect target =
        w->liveHSkore->visualItemRect(w->liveHSkore->item(visible / 2 + 150 - 1, 0));
    EXPECT_TRUE(w->liveHSkore->viewport()->rect().intersects(target));
}

TEST_F(Records, ANewRecordIsStoredWithItsGameAndReplays) {
    start();
    chooseGame(7); // no built-in record
    w->config.cubeLook = 2;
    resetBoard(*w);
    winWithScore(9000, MessageButton::Yes, QStringLiteral("Zuzka"));
    ASSERT_TRUE(texts().contains(
        QStringLiteral("Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ")));
    EXPECT_EQ(w->stbrStavRiad->panelText(13), QStringLiteral("9000"));
    const RecordEntry& e = w->records[6];
    EXPECT_EQ(e.bestScore, 9000);
    EXPECT_EQ(e.bestRows, 1);
    EXPECT_EQ(e.bestTime, QStringLiteral(" 0:01:23"));
    EXPECT_EQ(e.holderName, QStringLiteral("Zuzka     "));
    EXPECT_TRUE(e.archived);
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.ldt")).size(), 6528);
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.lar")).size(), 113664);

    // The record survives a restart, with its "A".
    const auto code = w->state.secretCode;
    const auto labels = w->state.cubeLabels;
    start();
    EXPECT_EQ(w->records[6].bestScore, 9000);
    EXPECT_TRUE(w->records[6].archived);

    // Replay it from the list with the key A.
    w->item("mm1_NajSkore")->trigger();
    w->liveHSkore->setCurrentCell(6, 0);
    w->liveHSkore->selectRow(6);
    ASSERT_TRUE(w->btnArchiv->isEnabled());
    QTest::keyClick(w->liveHSkore, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(w->config.positionCount, 7); // game 7 is "711_AknB"
    EXPECT_EQ(w->config.cubeLook, 2);
    EXPECT_EQ(w->stbrStavRiad->panelText(13), QStringLiteral("Archív"));
    EXPECT_EQ(w->stbrStavRiad->panelText(11), QStringLiteral("9000"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(w->hitCells[i]->isVisible());
        EXPECT_EQ(w->state.secretCode[i], code[i]);
        EXPECT_TRUE(w->rowCopies[1][i]->isVisible());
        EXPECT_EQ(w->rowMarkers[1][i]->color(), QColor(Qt::black));
    }
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(w->state.cubeLabels[k], labels[k]) << k;
    EXPECT_TRUE(w->pnlK[1]->isButtonFace()) << "odd cubes of the mix are numbered";
    EXPECT_FALSE(w->state.gameRunning);
}

TEST_F(Records, Game192WithRandomNumbersReplaysAllItsNumbers) {
    start();
    chooseGame(192);
    w->config.cubeLook = 0;
    resetBoard(*w);
    winWithScore(5000, MessageButton::Yes);
    ASSERT_TRUE(w->records[191].archived);
    const auto labels = w->state.cubeLabels;
    chooseGame(1);
    w->item("mm1_NajSkore")->trigger();
    w->liveHSkore->selectRow(191);
    w->item("pm1_Archiv")->trigger();
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(w->pnlK[k]->caption(), QString::number(labels[k])) << k;
        EXPECT_TRUE(w->pnlK[k]->isVisible() || w->pnlK[k]->bevelWidth() == 1 || w->config.cubeOnce)
            << k;
    }
    EXPECT_EQ(w->pnlK[25]->caption(), QString::number(labels[25]));
}

TEST_F(Records, AScoreBelowTheRecordIsNotOffered) {
    start();
    chooseGame(1); // record 8779
    winWithScore(8000, MessageButton::Yes);
    EXPECT_FALSE(texts().contains(
        QStringLiteral("Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ")));
    EXPECT_EQ(w->records[0].bestScore, 8779);
}

TEST_F(Records, AReadOnlyRecordFileStoresNothing) {
    start();
    // A folder standing at the file's name cannot be opened for writing, even by root.
    ASSERT_TRUE(QDir().mkpath(dataFile("Dorvanta.ldt")));
    chooseGame(7);
    winWithScore(9000, MessageButton::Yes);
    EXPECT_TRUE(texts().contains(QStringLiteral(
        "Upozornenie!\n\nSúbor 'Dorvanta.ldt' má atribút 'Len na čítanie'!\nRekord nie je možné "
        "zapísať!")));
    EXPECT_EQ(w->records[6].bestScore, 0);
    EXPECT_FALSE(QFileInfo::exists(dataFile("Dorvanta.lar"))) << "nor the archive";
}

TEST_F(Records, AReadOnlyArchiveLeavesTheRecordWithoutItsGame) {
    start();
    ASSERT_TRUE(QDir().mkpath(dataFile("Dorvanta.lar")));
    chooseGame(7);
    winWithScore(9000, MessageButton::Yes);
    EXPECT_TRUE(texts().contains(QStringLiteral(
        "Upozornenie!\n\nSúbor 'Dorvanta.lar' má atribút 'Len na čítanie'!\nZáznam hry nie je "
        "možné zapísať!")));
    EXPECT_EQ(w->records[6].bestScore, 9000);
    EXPECT_FALSE(w->records[6].archived);
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.ldt")).size(), 6528);
}

TEST_F(Records, DeletingOneAndAllRecords) {
    start();
    w->item("mm1_NajSkore")->trigger();
    w->liveHSkore->selectRow(2); // game 3, a built-in record
    ASSERT_TRUE(w->item("pm1_Vymazat")->isEnabled());
    fakes.answerer->queue(MessageButton::No);
    QTest::keyClick(w->liveHSkore, Qt::Key_Delete);
    EXPECT_EQ(w->records[2].bestScore, 7519) << "No keeps the record";
    fakes.answerer->queue(MessageButton::Yes);
    QTest::keyClick(w->liveHSkore, Qt::Key_Delete);
    EXPECT_EQ(texts().last(), QStringLiteral("Tento proces nenávratne vymaže zvolený rekord! "
                                             "Želáte si pokračovať?  "));
    EXPECT_EQ(w->records[2].bestScore, 0);
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 4), QString());
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.ldt")).size(), 6528);

    fakes.answerer->queue(MessageButton::Yes);
    QTest::keyClick(w->liveHSkore, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(texts().last(), QStringLiteral("Tento proces nenávratne vymaže všetky rekordy! "
                                             "Želáte si pokračovať?  "));
    for (const RecordEntry& e : w->records) EXPECT_EQ(e.bestScore, 0);
    EXPECT_EQ(w->stbrStavRiad->panelText(13), QStringLiteral("0"));

    // Ctrl+A does nothing on the list.
    const int shown = fakes.answerer->shown().size();
    QTest::keyClick(w->liveHSkore, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fakes.answerer->shown().size(), shown);
}

TEST_F(Records, ActivatingAGameFromTheListDuringAGameAsksFirst) {
    start();
    w->btnNovaP->click();
    w->item("mm1_NajSkore")->trigger();
    w->liveHSkore->selectRow(191);
    fakes.answerer->queue(MessageButton::No);
    QTest::keyClick(w->liveHSkore, Qt::Key_Return);
    EXPECT_TRUE(w->state.gameRunning);
    EXPECT_EQ(w->config.positionCount, 7);
    fakes.answerer->queue(MessageButton::Yes);
    QTest::keyClick(w->liveHSkore, Qt::Key_Return);
    EXPECT_FALSE(w->state.gameRunning);
    EXPECT_EQ(w->config.positionCount, 8);
    EXPECT_EQ(w->config.cubeCount, 25);
    EXPECT_EQ(w->stbrStavRiad->panelText(1), QStringLiteral("GOLD"));
    EXPECT_TRUE(w->pnlHSkore->isVisible()) << "the list stays shown";
}

TEST_F(Records, TheShippedArchiveMarksItsGamesOnTheFirstStart) {
    const QString program = fakes.folders->startDirectory();
    const QString shipped = QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta.zar");
    ASSERT_TRUE(QFile::copy(shipped, QDir(program).filePath("Dorvanta.zar")));
    start();
    EXPECT_TRUE(QFileInfo::exists(QDir(program).filePath("Dorvanta.lar")));
    int archived = 0;
    for (const RecordEntry& e : w->records) archived += e.archived;
    EXPECT_EQ(archived, 16);
    EXPECT_TRUE(w->records[0].archived);
}

// With a writable program folder the first start reads the archive made
// beside the program from the shipped one; the first stored record then
// makes the data folder's archive, which must carry the shipped games whole:
// after the next start each still replays its own cubes and rows.
TEST_F(Records, TheShippedGamesStayWholeAfterTheFirstStoredRecord) {
    const QString program = fakes.folders->startDirectory();
    const QString shipped = QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta.zar");
    ASSERT_TRUE(QFile::copy(shipped, QDir(program).filePath("Dorvanta.zar")));
    RecordTable shippedTable = builtInRecords();
    scanArchiveFile(shipped, shippedTable);
    start();
    chooseGame(7);
    winWithScore(9000, MessageButton::Yes);
    ASSERT_TRUE(w->records[6].archived);
    ASSERT_TRUE(QFileInfo::exists(dataFile("Dorvanta.lar")));

    start();
    int replayed = 0;
    for (int i = 0; i < 192; ++i) {
        if (!shippedTable[static_cast<size_t>(i)].archived) continue;
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(w->records[static_cast<size_t>(i)].archived);
        const ArchivedGame expected = readArchivedGame(shipped, shippedTable, i).game;
        if (!w->pnlHSkore->isVisible()) w->item("mm1_NajSkore")->trigger();
        w->liveHSkore->selectRow(i);
        w->item("pm1_Archiv")->trigger();
        EXPECT_EQ(w->state.secretCode, expected.secretCode);
        EXPECT_EQ(w->state.rowCubes, expected.rowCubes);
        EXPECT_EQ(w->state.rowPegs, expected.rowPegs);
        for (int k = 1; k <= w->config.cubeCount; ++k) {
            EXPECT_EQ(w->state.cubeLabels[k], std::abs(expected.cubeLabels[k])) << "cube " << k;
            EXPECT_NE(w->state.cubeLabels[k], 0) << "cube " << k;
        }
        for (int j = 0; j < w->config.positionCount; ++j)
            EXPECT_TRUE(w->rowCopies[1][j]->isVisible());
        ++replayed;
    }
    EXPECT_EQ(replayed, 16);
    EXPECT_TRUE(w->records[6].archived);
}

// A record file that cannot be written, for whatever reason, shows message
// 2; the record is kept neither in the table nor in the archive.
TEST_F(Records, ARecordThatCannotBeWrittenShowsMessage2) {
    const QString message2 = QStringLiteral(
        "Upozornenie!\n\nSúbor 'Dorvanta.ldt' má atribút 'Len na čítanie'!\nRekord nie je možné "
        "zapísať!");
    struct Case {
        const char* what;
        std::function<void(const QString& dataFolder)> spoil;
    };
    const Case cases[] = {
        {"the data folder is a file",
         [](const QString& folder) {
             ASSERT_TRUE(QDir(folder).removeRecursively());
             QFile f(folder);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"the record file leads to a full disk",
         [](const QString& folder) {
             ASSERT_TRUE(QFile::link("/dev/full", QDir(folder).filePath("Dorvanta.ldt")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices fresh;
        fakes = fresh;
        start();
        c.spoil(w->dataFolder);
        chooseGame(7);
        winWithScore(9000, MessageButton::Yes);
        EXPECT_TRUE(texts().contains(message2));
        EXPECT_EQ(w->records[6].bestScore, 0);
        EXPECT_FALSE(w->records[6].archived);
        EXPECT_EQ(w->stbrStavRiad->panelText(13), QStringLiteral("0")) << "no record shown";
        EXPECT_FALSE(QFileInfo(QDir(w->dataFolder).filePath("Dorvanta.lar")).isFile());
    }
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
}

// An archive that leads to a full disk: message 3, and the record stands
// without its game.
TEST_F(Records, AnArchiveOnAFullDiskShowsMessage3) {
    start();
    ASSERT_TRUE(QFile::link("/dev/full", dataFile("Dorvanta.lar")));
    chooseGame(7);
    winWithScore(9000, MessageButton::Yes);
    EXPECT_TRUE(texts().contains(QStringLiteral(
        "Upozornenie!\n\nSúbor 'Dorvanta.lar' má atribút 'Len na čítanie'!\nZáznam hry nie je "
        "možné zapísať!")));
    EXPECT_EQ(w->records[6].bestScore, 9000);
    EXPECT_FALSE(w->records[6].archived);
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.lar")).symLinkTarget(), QStringLiteral("/dev/full"));
}

// "Čas" and "Meno" show what is stored, also beside a score of 0.
TEST_F(Records, TheListShowsTimeAndNameAsStored) {
    RecordTable table = builtInRecords();
    table[1].bestTime = QStringLiteral(" 0:01:00");
    table[1].holderName = QStringLiteral("Eva       ");
    QFile file(QDir(fakes.folders->startDirectory()).filePath("Dorvanta.ldt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeRecordFile(table));
    file.close();
    start();
    w->item("mm1_NajSkore")->trigger();
    EXPECT_EQ(cell(1, 3), QStringLiteral(" 0:01:00"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("Eva       "));
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(cell(1, 4), QString());
}

// The columns keep their designed widths whatever font the system gives:
// the list's header is given fonts whose widest character is wider than
// column "A".
TEST_F(Records, TheColumnsKeepTheirWidthsWithAnyFont) {
    start();
    QHeaderView* header = w->liveHSkore->horizontalHeader();
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "Nimbus Sans"}) {
        for (int size : {8, 14, 20}) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(size));
            const QFont font(QString::fromLatin1(family), size);
            w->liveHSkore->setFont(font);
            header->setFont(font);
            if (!w->pnlHSkore->isVisible()) w->item("mm1_NajSkore")->trigger();
            const int widths[] = {46, 36, 41, 59, 47, 88, 19};
            for (int c = 0; c < 7; ++c) EXPECT_EQ(w->liveHSkore->columnWidth(c), widths[c]);
            w->item("mm1_NajSkore")->trigger();
        }
    }
}

TEST_F(Records, RandomArchiveGameWithNumbersNeverUsesColouredCubes) {
    start();
    for (int i = 0; i < 60; ++i) {
        w->item("mm2_NovaN")->trigger();
        if (w->config.randomNumbers) {
            EXPECT_NE(w->config.cubeLook, 1);
        }
        EXPECT_FALSE(w->identity.nonStandard);
    }
}

} // namespace
