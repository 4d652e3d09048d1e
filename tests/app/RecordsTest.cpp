// SPDX-License-Identifier: GPL-3.0-or-later
// Records in the window: the best-scores list, storing a new record with its
// game, replaying archived games, deleting records and the failures of
// read-only files.

#include "board/BoardLayout.h"
#include "dialogs/Rekord.h"
#include "game/Identity.h"
#include "records/ArchiveFile.h"
#include "records/RecordFile.h"
#include "records/RecordKeeping.h"
#include "rules/GameClock.h"
#include "support/Fifos.h"
#include "support/Files.h"
#include "support/GameDriver.h"
#include "support/Nodes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using platform::MessageButton;
using platform::Panel;
using testing_support::FakeServices;
using testing_support::item;

namespace {

struct Records : testing_support::GameDriver {
    QString dataFile(const char* name) const {
        return QDir(fakes.folders->userDataFolder())
            .filePath(QString("Tolvex/Dorvanta.dat/") + name);
    }
    void start() { startProgram(); }
    // Sets a standard game by its number, as activating it from the list does.
    void chooseGame(int number, std::optional<CubeLook> look = std::nullopt) {
        GameConfig c = w->model().config();
        applyGameCode(number - 1, c);
        if (look) c.cubeLook = *look;
        w->applyConfiguration(c);
    }
    // Wins the current game in row 1 with the score given; the record offer
    // is answered `offer` and the new-record dialog gets `name`.
    // The score comes from the clock: one tick that arrives late is charged
    // in full, so the game time is 10000 - score - 1 seconds.
    void winWithScore(int score, MessageButton offer,
                      const QString& name = QStringLiteral("Tester")) {
        w->ui().btnNovaP->click();
        const GameState& s = w->model().state();
        placeCube(s.secretCode[0]);
        tickDownTo(score);
        ASSERT_EQ(s.score, score);
        for (int i = 1; i < w->model().config().positionCount; ++i)
            placeCube(s.secretCode[static_cast<size_t>(i)]);
        w->ui().timeCas->stop();
        fakes.answerer->queue(MessageButton::Ok); // message 0
        fakes.answerer->queue(offer);             // question 1
        QTimer::singleShot(0, w.get(), [name] {
            auto* dialog = qobject_cast<Tfrm_Rekord*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->edtN_meno->setText(name);
            dialog->btnOk->click();
        });
        w->ui().btnOk->click();
    }
    // Wins game 7 with 9000 while the record file cannot be written:
    // message 2, and no record.
    void winGame7RefusedByTheRecordFile() {
        chooseGame(7);
        winWithScore(9000, MessageButton::Yes);
        EXPECT_TRUE(texts().contains(QStringLiteral(
            "Upozornenie!\n\nSúbor 'Dorvanta.ldt' má atribút 'Len na čítanie'!\nRekord nie je "
            "možné zapísať!")));
        EXPECT_EQ(w->model().records()[6].bestScore, 0);
    }
    // Wins game 7 with 9000 while the archive cannot be written: message 3,
    // and the record stands without its game.
    void winGame7RefusedByTheArchive() {
        chooseGame(7);
        winWithScore(9000, MessageButton::Yes);
        EXPECT_TRUE(texts().contains(QStringLiteral(
            "Upozornenie!\n\nSúbor 'Dorvanta.lar' má atribút 'Len na čítanie'!\nZáznam hry nie je "
            "možné zapísať!")));
        EXPECT_EQ(w->model().records()[6].bestScore, 9000);
        EXPECT_FALSE(w->model().records()[6].archived);
    }
    static QString recordTime(int score) {
        return QLatin1Char(' ') + formatDuration(qint64{startScore - score - 1} * 1000);
    }
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = w->ui().liveHSkore->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(Records, TheListShowsTheBuiltInRecords) {
    start();
    item(*w, "mm1_NajSkore")->trigger();
    ASSERT_TRUE(w->ui().pnlHSkore->isVisible());
    EXPECT_TRUE(item(*w, "mm1_NajSkore")->isChecked());
    EXPECT_TRUE(item(*w, "pm1_NajSkore")->isChecked());
    ASSERT_EQ(w->ui().liveHSkore->rowCount(), 192);
    // The first and the last row carry a name in the first column where the second row carries its
    // plain number.
    EXPECT_EQ(cell(0, 0), QStringLiteral("EASY"));
    EXPECT_EQ(cell(191, 0), QStringLiteral("GOLD"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(11, 5), QStringLiteral(" Glimwaver")) << "game 12's holder has a leading space";
    EXPECT_EQ(cell(0, 4), QStringLiteral("8779"));
    EXPECT_EQ(cell(0, 3), QStringLiteral(" 0:00:21"));
    EXPECT_EQ(cell(1, 2), QString()) << "no record: empty rows";
    EXPECT_EQ(cell(1, 4), QString());
    int held = 0;
    // Each comparison adds 0 or 1, so the sum is the number of rows held by that name. Searching
    // within the text also counts a name stored with spaces around it.
    for (int r = 0; r < 192; ++r) held += cell(r, 5).contains(QStringLiteral("Glimwaver"));
    EXPECT_EQ(held, 16);
    const int widths[] = {46, 36, 41, 59, 47, 88, 19};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(w->ui().liveHSkore->columnWidth(c), widths[c]);
    for (int n = 1; n <= 19; ++n) EXPECT_FALSE(w->ui().pnlK[n]->isEnabled());

    // A right click anywhere on the board closes it again.
    QTest::mouseClick(w->ui().pnlPrac, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(w->ui().pnlHSkore->isVisible());
    EXPECT_FALSE(item(*w, "mm1_NajSkore")->isChecked());
    EXPECT_FALSE(item(*w, "pm1_NajSkore")->isChecked());
}

TEST_F(Records, TheCurrentGameIsSelectedAndScrolledIntoView) {
    start();
    chooseGame(3);
    item(*w, "mm1_NajSkore")->trigger();
    // Game 3 stands in row 2, and row index 25 below is the 26th row.
    EXPECT_EQ(w->ui().liveHSkore->currentRow(), 2);
    const QRect row26 = w->ui().liveHSkore->visualItemRect(w->ui().liveHSkore->item(25, 0));
    EXPECT_TRUE(w->ui().liveHSkore->viewport()->rect().intersects(row26)) << "row 26 is in view";

    // The menu item is a toggle: this closes the list, so the next trigger opens it afresh and has
    // to scroll to the newly chosen game.
    item(*w, "mm1_NajSkore")->trigger();
    chooseGame(150);
    item(*w, "mm1_NajSkore")->trigger();
    // Whole rows that fit in the view. The row checked next lies half a view below game 150: with
    // 20 visible rows it is 10 + 150 - 1 = 159. Having it in view shows that the list scrolled
    // past the selected row and did not merely bring it to the bottom edge.
    const int visible = w->ui().liveHSkore->viewport()->height() /
                        w->ui().liveHSkore->verticalHeader()->defaultSectionSize();
    const QRect target =
        w->ui().liveHSkore->visualItemRect(w->ui().liveHSkore->item(visible / 2 + 150 - 1, 0));
    EXPECT_TRUE(w->ui().liveHSkore->viewport()->rect().intersects(target));
}

TEST_F(Records, ANewRecordIsStoredWithItsGameAndReplays) {
    start();
    chooseGame(7, CubeLook::Mix); // no built-in record
    winWithScore(9000, MessageButton::Yes, QStringLiteral("Zuzka"));
    ASSERT_TRUE(texts().contains(
        QStringLiteral("Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ")));
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(13), QStringLiteral("9000"));
    const RecordEntry& e = w->model().records()[6];
    EXPECT_EQ(e.bestScore, 9000);
    EXPECT_EQ(e.bestRows, 1);
    EXPECT_EQ(e.bestTime, recordTime(9000));
    // The five letters come back padded with spaces to ten characters, so comparisons with a
    // stored name must include the padding.
    EXPECT_EQ(e.holderName, QStringLiteral("Zuzka     "));
    EXPECT_TRUE(e.archived);
    // The sizes are those of complete files although one game was won. The record file has the
    // same size after a deletion, so its length says nothing about how many records it holds.
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.ldt")).size(), 6528);
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.lar")).size(), 113664);

    // The record survives a restart, with its "A".
    const auto code = w->model().state().secretCode;
    // Both are copies taken before the restart; the replay is compared with them once the new
    // program has read the archive back from disk.
    const auto labels = w->model().state().cubeLabels;
    start();
    EXPECT_EQ(w->model().records()[6].bestScore, 9000);
    EXPECT_TRUE(w->model().records()[6].archived);

    // Replay it from the list with the key A.
    item(*w, "mm1_NajSkore")->trigger();
    // The key acts on the selected row, so the row is made current and selected first. Shift is
    // held to show that a capital A works as well as the plain key used in a later test.
    w->ui().liveHSkore->setCurrentCell(6, 0);
    w->ui().liveHSkore->selectRow(6);
    ASSERT_TRUE(w->ui().btnArchiv->isEnabled());
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(w->model().config().positionCount, 7); // game 7 is "711_AknB"
    EXPECT_EQ(w->model().config().cubeLook, CubeLook::Mix);
    // During a replay this panel shows a word in place of the record, and panel 11 shows the
    // archived score.
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(13), QStringLiteral("Archív"));
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(11), QStringLiteral("9000"));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(w->board().hitCells[i]->isVisible());
        EXPECT_EQ(w->model().state().secretCode[i], code[i]);
        // Rows count from 1 and cells from 0. The game was won in row 1, so its seven markers are
        // all black.
        EXPECT_TRUE(w->board().rowCopies[1][i]->isVisible());
        EXPECT_EQ(w->board().rowMarkers[1][i]->color(), QColor(Qt::black));
    }
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(w->model().state().cubeLabels[k], labels[k]) << k;
    EXPECT_TRUE(w->ui().pnlK[1]->isButtonFace()) << "odd cubes of the mix are numbered";
    EXPECT_FALSE(w->model().state().gameRunning());
}

TEST_F(Records, Game192WithRandomNumbersReplaysAllItsNumbers) {
    start();
    chooseGame(192, CubeLook::Grey);
    winWithScore(5000, MessageButton::Yes);
    ASSERT_TRUE(w->model().records()[191].archived);
    const auto labels = w->model().state().cubeLabels;
    // Moving to another game first means that the numbers checked below have to come from the
    // archive and cannot be left over from the win.
    chooseGame(1);
    item(*w, "mm1_NajSkore")->trigger();
    w->ui().liveHSkore->selectRow(191);
    item(*w, "pm1_Archiv")->trigger();
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(w->ui().pnlK[k]->caption(), QString::number(labels[k])) << k;
        EXPECT_TRUE(w->ui().pnlK[k]->isVisible() || w->ui().pnlK[k]->bevelWidth() == 1 ||
                    w->model().config().cubeOnce)
            << k;
    }
    EXPECT_EQ(w->ui().pnlK[25]->caption(), QString::number(labels[25]));
}

TEST_F(Records, AScoreBelowTheRecordIsNotOffered) {
    start();
    chooseGame(1); // record 8779
    // The score of 8000 is under 8779, so the queued Yes and the name meet no question and no
    // dialog; the test relies on the absent text and the unchanged table.
    winWithScore(8000, MessageButton::Yes);
    EXPECT_FALSE(texts().contains(
        QStringLiteral("Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ")));
    EXPECT_EQ(w->model().records()[0].bestScore, 8779);
}

TEST_F(Records, AReadOnlyRecordFileStoresNothing) {
    start();
    // A folder standing at the file's name cannot be opened for writing, even by root.
    ASSERT_TRUE(QDir().mkpath(dataFile("Dorvanta.ldt")));
    winGame7RefusedByTheRecordFile();
    EXPECT_FALSE(QFileInfo::exists(dataFile("Dorvanta.lar"))) << "nor the archive";
}

TEST_F(Records, AReadOnlyArchiveLeavesTheRecordWithoutItsGame) {
    start();
    ASSERT_TRUE(QDir().mkpath(dataFile("Dorvanta.lar")));
    winGame7RefusedByTheArchive();
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.ldt")).size(), 6528);
}

TEST_F(Records, DeletingOneAndAllRecords) {
    start();
    item(*w, "mm1_NajSkore")->trigger();
    // Row 2 is game 3. Both deletions of a single record act on this same selection, first refused
    // and then confirmed.
    w->ui().liveHSkore->selectRow(2); // game 3, a built-in record
    ASSERT_TRUE(item(*w, "pm1_Vymazat")->isEnabled());
    fakes.answerer->queue(MessageButton::No);
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_Delete);
    EXPECT_EQ(w->model().records()[2].bestScore, 7519) << "No keeps the record";
    fakes.answerer->queue(MessageButton::Yes);
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_Delete);
    EXPECT_EQ(texts().last(), QStringLiteral("Tento proces nenávratne vymaže zvolený rekord! "
                                             "Želáte si pokračovať?  "));
    EXPECT_EQ(w->model().records()[2].bestScore, 0);
    // Deleting empties the record but keeps the row: the number and the second column remain while
    // the score cell goes blank.
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 4), QString());
    EXPECT_EQ(QFileInfo(dataFile("Dorvanta.ldt")).size(), 6528);

    fakes.answerer->queue(MessageButton::Yes);
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(texts().last(), QStringLiteral("Tento proces nenávratne vymaže všetky rekordy! "
                                             "Želáte si pokračovať?  "));
    for (const RecordEntry& e : w->model().records()) EXPECT_EQ(e.bestScore, 0);
    // The status bar follows the deletion at once, without choosing the game again.
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(13), QStringLiteral("0"));

    // Ctrl+A does nothing on the list.
    const int shown = fakes.answerer->shown().size();
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fakes.answerer->shown().size(), shown);
}

TEST_F(Records, ActivatingAGameFromTheListDuringAGameAsksFirst) {
    start();
    w->ui().btnNovaP->click();
    item(*w, "mm1_NajSkore")->trigger();
    w->ui().liveHSkore->selectRow(191);
    // No must leave the running game and its seven positions alone. The same key with Yes then
    // ends it and applies game 192, with eight positions and 25 cubes.
    fakes.answerer->queue(MessageButton::No);
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_Return);
    EXPECT_TRUE(w->model().state().gameRunning());
    EXPECT_EQ(w->model().config().positionCount, 7);
    fakes.answerer->queue(MessageButton::Yes);
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_Return);
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_EQ(w->model().config().positionCount, 8);
    EXPECT_EQ(w->model().config().cubeCount, 25);
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(1), QStringLiteral("GOLD"));
    EXPECT_TRUE(w->ui().pnlHSkore->isVisible()) << "the list stays shown";
}

// The shipped archive seeds the player's archive, whose games are marked at
// once; the program folder, writable here as a build tree or an installed
// folder run by root is, is only read.
TEST_F(Records, TheShippedArchiveMarksItsGamesOnTheFirstStart) {
    const QString program = fakes.folders->startDirectory();
    const QString shipped = QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta.zar");
    ASSERT_TRUE(QFile::copy(shipped, QDir(program).filePath("Dorvanta.zar")));
    const auto programFiles = [&] {
        return QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                       QDir::System);
    };
    const QStringList before = programFiles();
    start();
    EXPECT_EQ(testing_support::readFile(dataFile("Dorvanta.lar")),
              testing_support::readFile(shipped));
    EXPECT_EQ(programFiles(), before) << "the program folder is never written";
    int archived = 0;
    for (const RecordEntry& e : w->model().records()) archived += e.archived;
    EXPECT_EQ(archived, 16);
    EXPECT_TRUE(w->model().records()[0].archived);
}

// An archived game replayed after a row of a played game shows its markers:
// no cover stays over the evaluation column.
TEST_F(Records, AReplayAfterAPlayedRowShowsItsMarkers) {
    const QString program = fakes.folders->startDirectory();
    ASSERT_TRUE(QFile::copy(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta.zar"),
                            QDir(program).filePath("Dorvanta.zar")));
    start(); // the first start: the shipped archive seeds the player's
    ASSERT_TRUE(w->model().records()[0].archived);
    w->ui().btnNovaP->click();
    for (int k = 1; k <= w->model().config().positionCount; ++k) placeCube(k);
    w->ui().btnOk->click();
    ASSERT_EQ(w->model().state().playedRows, 1);

    item(*w, "mm1_NajSkore")->trigger();
    w->ui().liveHSkore->selectRow(0);
    fakes.answerer->queue(MessageButton::Yes); // question 0: the game ends
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_A);
    ASSERT_TRUE(w->model().state().archiveShown);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->ui().pnlKryt[i]->isVisible()) << i;

    const QImage shot = w->ui().client->grab().toImage();
    int seen = 0;
    for (int row = 1; row <= w->model().state().playedRows; ++row)
        for (int k = 0; k < w->model().config().positionCount; ++k) {
            const Panel* marker = w->board().rowMarkers[row][k];
            if (!marker->isVisible()) continue;
            EXPECT_EQ(shot.pixelColor(testing_support::placeOnClient(*w, marker).center()),
                      marker->color())
                << "row " << row << ", marker " << k;
            ++seen;
        }
    EXPECT_GT(seen, 0);
}

// The first stored record rewrites the archive the shipped one seeded, which
// must carry the shipped games whole: after the next start each still
// replays its own cubes and rows.
TEST_F(Records, TheShippedGamesStayWholeAfterTheFirstStoredRecord) {
    const QString program = fakes.folders->startDirectory();
    const QString shipped = QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta.zar");
    ASSERT_TRUE(QFile::copy(shipped, QDir(program).filePath("Dorvanta.zar")));
    // This table is filled straight from the shipped file, apart from the running program, and
    // serves as the reference for which games are archived and what they contain.
    RecordTable shippedTable = builtInRecords();
    scanArchiveFile(shipped, shippedTable);
    start();
    chooseGame(7);
    winWithScore(9000, MessageButton::Yes);
    ASSERT_TRUE(w->model().records()[6].archived);
    ASSERT_TRUE(QFileInfo::exists(dataFile("Dorvanta.lar")));

    // The restart matters: the replays below must come from the archive written with the new
    // record, not from anything the first run still held.
    start();
    int replayed = 0;
    for (int i = 0; i < 192; ++i) {
        if (!shippedTable[static_cast<size_t>(i)].archived) continue;
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(w->model().records()[static_cast<size_t>(i)].archived);
        const ArchivedGame expected = readArchivedGame(shipped, shippedTable, i).game;
        // The menu item would close a list that is already open, so it is triggered only when the
        // list is hidden.
        if (!w->ui().pnlHSkore->isVisible()) item(*w, "mm1_NajSkore")->trigger();
        w->ui().liveHSkore->selectRow(i);
        item(*w, "pm1_Archiv")->trigger();
        EXPECT_EQ(w->model().state().secretCode, expected.secretCode);
        EXPECT_EQ(w->model().state().rowCubes, expected.rowCubes);
        EXPECT_EQ(w->model().state().rowPegs, expected.rowPegs);
        for (int k = 1; k <= w->model().config().cubeCount; ++k) {
            // Stored labels can be negative while the shown state holds their absolute value: a
            // stored -12 is expected as 12. The next check rules out a cube left without a number.
            EXPECT_EQ(w->model().state().cubeLabels[k], std::abs(expected.cubeLabels[k]))
                << "cube " << k;
            EXPECT_NE(w->model().state().cubeLabels[k], 0) << "cube " << k;
        }
        for (int j = 0; j < w->model().config().positionCount; ++j)
            EXPECT_TRUE(w->board().rowCopies[1][j]->isVisible());
        ++replayed;
    }
    // Game 7 is not counted, since it is marked in the program's table but not in the reference.
    // The count also proves that the loop did not skip everything.
    EXPECT_EQ(replayed, 16);
    EXPECT_TRUE(w->model().records()[6].archived);
}

// A record file that cannot be written, for whatever reason, shows message
// 2; the record is kept neither in the table nor in the archive. A record
// file that is no plain file (a link to a named pipe, a folder or a device)
// stays what it is, and the next start passes over it without waiting.
TEST_F(Records, ARecordThatCannotBeWrittenShowsMessage2) {
    struct Case {
        std::string what;
        std::function<void(const QString& dataFolder)> spoil;
        std::function<void(const QString& dataFolder)> stays = [](const QString&) {};
    };
    std::vector<Case> cases = {
        {"the data folder is a file",
         [](const QString& folder) {
             ASSERT_TRUE(QDir(folder).removeRecursively());
             QFile f(folder);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
    };
    testing_support::Fifos fifos;
    fifos.watch();
    for (const testing_support::NotAFile& thing : testing_support::linkedNotAFiles()) {
        const auto node = std::make_shared<QString>();
        const auto file = [](const QString& folder) { return QDir(folder).filePath("Dorvanta.ldt"); };
        cases.push_back({"the record file is " + thing.what,
                         [&fifos, thing, node, file](const QString& folder) {
                             QFile::remove(file(folder));
                             *node = testing_support::makeNotAFile(thing, file(folder), fifos);
                             ASSERT_FALSE(node->isEmpty());
                         },
                         [thing, node, file](const QString& folder) {
                             EXPECT_TRUE(testing_support::standsAsMade(thing, file(folder), *node));
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices fresh;
        fakes = fresh;
        start();
        c.spoil(w->folders().data);
        winGame7RefusedByTheRecordFile();
        EXPECT_FALSE(w->model().records()[6].archived);
        EXPECT_EQ(w->ui().stbrStavRiad->panelText(13), QStringLiteral("0")) << "no record shown";
        EXPECT_FALSE(QFileInfo(QDir(w->folders().data).filePath("Dorvanta.lar")).isFile());
        c.stays(w->folders().data);
        start();
        EXPECT_EQ(w->model().records()[0].bestScore, 8779);
        c.stays(w->folders().data);
    }
    EXPECT_FALSE(fifos.stop()) << "the game waited on a named pipe";
}

// An archive that is no plain file (a link to a named pipe, a folder or a
// device): message 3, the record stands without its game, and the archive
// stays what it is.
TEST_F(Records, AnArchiveThatIsNoPlainFileShowsMessage3) {
    testing_support::tryEach(
        testing_support::linkedNotAFiles(), "the game",
        [&](const testing_support::NotAFile& thing, testing_support::Fifos& fifos) {
            FakeServices fresh;
            fakes = fresh;
            start();
            QFile::remove(dataFile("Dorvanta.lar"));
            const QString node =
                testing_support::makeNotAFile(thing, dataFile("Dorvanta.lar"), fifos);
            ASSERT_FALSE(node.isEmpty());
            winGame7RefusedByTheArchive();
            EXPECT_TRUE(testing_support::standsAsMade(thing, dataFile("Dorvanta.lar"), node));
        });
}

// "Čas" and "Meno" show what is stored, also beside a score of 0.
TEST_F(Records, TheListShowsTimeAndNameAsStored) {
    // Index 1 is game 2, which has no built-in record. Only its time and name are set, so the
    // score stays 0 and the columns for rows and score are expected empty.
    RecordTable table = builtInRecords();
    table[1].bestTime = QStringLiteral(" 0:01:00");
    table[1].holderName = QStringLiteral("Eva       ");
    QFile file(QDir(fakes.folders->startDirectory()).filePath("Dorvanta.ldt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeRecordFile(table));
    file.close();
    start();
    item(*w, "mm1_NajSkore")->trigger();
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
    QTableWidget* list = probe->bestScoresList();
    QHeaderView* header = list->horizontalHeader();
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "Nimbus Sans"}) {
        for (int size : {8, 14, 20}) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(size));
            const QFont font(QString::fromLatin1(family), size);
            list->setFont(font);
            header->setFont(font);
            if (!w->ui().pnlHSkore->isVisible()) item(*w, "mm1_NajSkore")->trigger();
            const int widths[] = {46, 36, 41, 59, 47, 88, 19};
            for (int c = 0; c < 7; ++c) EXPECT_EQ(list->columnWidth(c), widths[c]);
            item(*w, "mm1_NajSkore")->trigger();
        }
    }
}

// The list stands above the board whenever it is shown: no cube placed in
// the row, in either editing rule or after the game, shows through it.
TEST_F(Records, TheListStandsAboveEveryCubeOfTheRow) {
    struct Case {
        const char* what;
        bool cubeOnce;
        bool won;
    };
    for (const Case c : {Case{"move mode", true, false}, Case{"copy mode", false, false},
                         Case{"the winning row", true, true}}) {
        SCOPED_TRACE(c.what);
        start();
        configure([&](GameConfig& config) { config.cubeOnce = c.cubeOnce; });
        w->ui().btnNovaP->click();
        const int positions = w->model().config().positionCount;
        // Cubes 1, 2, 3 and so on differ from each other, so the same row can be placed in both
        // editing rules. The winning case places the secret code instead.
        for (int i = 0; i < positions; ++i)
            placeCube(c.won ? secret()[static_cast<size_t>(i)] : i + 1);
        if (c.won) {
            w->ui().btnOk->click();
            ASSERT_FALSE(w->model().state().gameRunning());
        }
        item(*w, "mm1_NajSkore")->trigger();
        ASSERT_TRUE(w->ui().pnlHSkore->isVisible());
        for (int i = 0; i < positions; ++i) {
            // childAt returns the innermost visible widget at the point, which may be a part
            // inside the list's panel; that is why a descendant of the panel is accepted too.
            const QWidget* top = w->ui().client->childAt(cellCentre(i));
            EXPECT_TRUE(top == w->ui().pnlHSkore || w->ui().pnlHSkore->isAncestorOf(top))
                << "cell " << i << ": " << (top ? top->objectName().toStdString() : "nothing");
        }
    }
}

// Switching the type after a replay and back to Klasika shows a Klasika
// game's figures: the full score and the game's record.
TEST_F(Records, KlasikaAfterAReplayShowsTheScoreAndTheRecord) {
    const QString program = fakes.folders->startDirectory();
    ASSERT_TRUE(QFile::copy(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Dorvanta.zar"),
                            QDir(program).filePath("Dorvanta.zar")));
    start();
    ASSERT_TRUE(w->model().records()[0].archived);
    item(*w, "mm1_NajSkore")->trigger();
    w->ui().liveHSkore->selectRow(0);
    item(*w, "pm1_Archiv")->trigger();
    ASSERT_EQ(panel(13), QStringLiteral("Archív"));
    // Going to the second type and back makes the window leave the replay, whose archived score
    // and word must not remain in the panels.
    QTest::mouseClick(w->ui().pnlHra[2], Qt::LeftButton);
    QTest::mouseClick(w->ui().pnlHra[1], Qt::LeftButton);
    EXPECT_EQ(panel(11), QStringLiteral("10000"));
    EXPECT_EQ(panel(13), QString::number(w->model().records()[0].bestScore));
}

// Every game ends the same way: the cubes of the row that ended it stand on
// the board, out of the palette, on row 15 as on any other, and the replay
// of a won game shows the palette as the live end left it.
TEST_F(Records, TheRowThatEndsAGameKeepsItsCubesAsItsReplayDoes) {
    const auto paletteCubes = [this] {
        std::vector<int> cubes;
        for (int k = 1; k <= w->model().config().cubeCount; ++k) {
            const Panel* p = w->ui().pnlK[static_cast<size_t>(k)];
            if (p->isVisible() &&
                (p->geometry() == board::cubeHome(k) || p->geometry() == board::cubeBlockedHome(k)))
                cubes.push_back(k);
        }
        return cubes;
    };
    // Games of distinct cubes without a record, with enough cubes for rows
    // that miss the code, one for each case.
    start();
    std::vector<int> games;
    for (int n = 1; n <= 191 && games.size() < 3; ++n) {
        GameConfig config;
        applyGameCode(n - 1, config);
        if (config.cubeOnce && config.cubeCount >= 2 * config.positionCount &&
            w->model().records()[static_cast<size_t>(n - 1)].bestScore == 0)
            games.push_back(n);
    }
    ASSERT_EQ(games.size(), 3u);
    struct Case {
        const char* what;
        int game;
        int row;
        bool won;
    };
    for (const Case& c : {Case{"won on row 1", games[0], 1, true},
                          Case{"won on row 15", games[1], 15, true},
                          Case{"lost on row 15", games[2], 15, false}}) {
        SCOPED_TRACE(c.what);
        start();
        chooseGame(c.game);
        ASSERT_TRUE(w->model().config().cubeOnce);
        ASSERT_EQ(w->model().records()[static_cast<size_t>(c.game - 1)].bestScore, 0);
        newGame();
        playToRow(c.row);
        const std::vector<int> last = c.won ? secret() : missRow();
        std::vector<int> expected;
        for (int k = 1; k <= w->model().config().cubeCount; ++k)
            if (std::find(last.begin(), last.end(), k) == last.end()) expected.push_back(k);
        fakes.answerer->queue(MessageButton::Ok); // message 0 or 1
        if (c.won) {
            fakes.answerer->queue(MessageButton::Yes); // question 1: the record
            QTimer::singleShot(0, w.get(), [] {
                if (auto* dialog = qobject_cast<Tfrm_Rekord*>(QApplication::activeModalWidget()))
                    dialog->btnOk->click();
            });
        }
        playRow(last);
        ASSERT_TRUE(w->model().state().gameEnded());
        EXPECT_EQ(paletteCubes(), expected);
        if (!c.won) continue;

        ASSERT_TRUE(w->model().records()[static_cast<size_t>(c.game - 1)].archived);
        item(*w, "mm1_NajSkore")->trigger();
        w->ui().liveHSkore->selectRow(c.game - 1);
        QTest::keyClick(w->ui().liveHSkore, Qt::Key_A);
        ASSERT_TRUE(w->model().state().archiveShown);
        EXPECT_EQ(paletteCubes(), expected) << "the replay";
    }
}

// A standard game with random numbers chosen from the list while the cubes
// are coloured is played with grey numbered cubes.
TEST_F(Records, AListedGameWithRandomNumbersGetsNumberedCubes) {
    start();
    ASSERT_EQ(w->model().config().cubeLook, CubeLook::Coloured);
    int number = 1;
    for (GameConfig c; number < 192; ++number) {
        applyGameCode(number - 1, c);
        if (c.randomNumbers) break;
    }
    ASSERT_LT(number, 192) << "a standard game with random numbers besides GOLD";
    item(*w, "mm1_NajSkore")->trigger();
    w->ui().liveHSkore->selectRow(number - 1);
    QTest::keyClick(w->ui().liveHSkore, Qt::Key_Return);
    ASSERT_EQ(w->model().identity().gameNumber, number);
    EXPECT_EQ(w->model().config().cubeLook, CubeLook::Grey);
    for (int k = 1; k <= w->model().config().cubeCount; ++k)
        EXPECT_FALSE(w->ui().pnlK[static_cast<size_t>(k)]->caption().isEmpty()) << "cube " << k;
}

TEST_F(Records, RandomArchiveGameWithNumbersNeverUsesColouredCubes) {
    start();
    // The games are drawn at random, so the rule is tried on many draws. The look is checked only
    // for draws with random numbers, the identity for each draw.
    for (int i = 0; i < 60; ++i) {
        item(*w, "mm2_NovaN")->trigger();
        if (w->model().config().randomNumbers) {
            EXPECT_NE(w->model().config().cubeLook, CubeLook::Coloured);
        }
        EXPECT_FALSE(w->model().identity().nonStandard);
    }
}

// Shared so that the checks for the question's absence and presence use the same text; the two
// spaces at its end belong to it.
const QString storeRecordQuestion =
    QStringLiteral("Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ");

// Another game of the same player, on the same data folder, stores 9500 for
// game 7 while this one runs with the table it read at its start. A win
// with 9000 is not offered, and the status bar and the list show the stored
// record; a win with 9600 is offered and replaces it.
TEST_F(Records, ARecordStoredMeanwhileByAnotherGameIsNeverReplaced) {
    start();
    chooseGame(7);
    const RecordFiles files{dataFile("Dorvanta.ldt"), dataFile("Dorvanta.lar"), {}};
    RecordTable other = builtInRecords();
    // The other player's table starts from the built-in records and is then brought up to date
    // from the files, as the store below works on both the files and a table.
    reloadRecordTable(files, other);
    ArchivedGame game = archivedGameOf(other[6]);
    game.record.bestRows = 2;
    game.record.bestTime = QStringLiteral(" 0:00:20");
    game.record.bestScore = 9500;
    game.record.holderName = QStringLiteral("Druhá");
    // Game 7 has seven positions, so the eighth entry is 0.
    game.secretCode = {1, 2, 3, 4, 5, 6, 7, 0};
    ASSERT_EQ(storeRecordAndGame(files, other, game), RecordStore::Stored);

    // 9000 beats the empty record this window read at its start but not the 9500 now on disk, so
    // the missing question shows that the file was consulted before offering.
    winWithScore(9000, MessageButton::Yes);
    EXPECT_FALSE(texts().contains(storeRecordQuestion));
    // The answer and the name meant for the question and the dialog not shown.
    fakes.answerer->dropAnswers();
    // Lets the pending zero timer run now, while no dialog is open. Left waiting, it would fire in
    // the dialog of the next win and enter "Tester" before the name meant for it.
    QApplication::processEvents();
    EXPECT_EQ(w->model().records()[6].bestScore, 9500);
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(13), QStringLiteral("9500"));
    item(*w, "mm1_NajSkore")->trigger();
    EXPECT_EQ(cell(6, 4), QStringLiteral("9500"));
    EXPECT_EQ(cell(6, 5), QStringLiteral("Druhá     "));
    EXPECT_EQ(cell(6, 6), QStringLiteral("A"));
    item(*w, "mm1_NajSkore")->trigger();

    winWithScore(9600, MessageButton::Yes, QStringLiteral("Prvá"));
    EXPECT_TRUE(texts().contains(storeRecordQuestion));
    start();
    EXPECT_EQ(w->model().records()[6].bestScore, 9600);
    EXPECT_EQ(w->model().records()[6].holderName, QStringLiteral("Prvá      "));
    EXPECT_TRUE(w->model().records()[6].archived);
}

// Data files that the start ignores (damaged contents of the right size)
// neither stop the start nor swallow a new record: it is there with its "A"
// after the next start, beside the built-in records.
TEST_F(Records, ANewRecordSurvivesDamagedDataFiles) {
    struct Case {
        const char* what;
        std::function<void(Records&)> spoil;
    };
    const auto randomBytes = [](qsizetype size) {
        QByteArray b(size, '\0');
        for (qsizetype i = 0; i < size; ++i) b[i] = static_cast<char>((i * 7919 + 13) % 251);
        return b;
    };
    const Case cases[] = {
        {"record file of other bytes",
         [&](Records& t) { testing_support::writeFile(t.dataFile("Dorvanta.ldt"), randomBytes(6528)); }},
        {"archive of other bytes",
         [&](Records& t) {
             testing_support::writeFile(t.dataFile("Dorvanta.lar"), randomBytes(113664));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices fresh;
        fakes = fresh;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dataFile("Dorvanta.ldt")).path()));
        c.spoil(*this);
        start();
        chooseGame(7);
        winWithScore(9000, MessageButton::Yes);
        EXPECT_EQ(texts().filter(QStringLiteral("Upozornenie")), QStringList());
        start();
        EXPECT_EQ(w->model().records()[6].bestScore, 9000);
        EXPECT_TRUE(w->model().records()[6].archived);
        EXPECT_EQ(w->model().records()[0].bestScore, 8779);
    }
}

} // namespace
