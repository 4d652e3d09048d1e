// SPDX-License-Identifier: GPL-3.0-or-later
// A game whose code a second player hides, on the real window: the code
// entry, the password and its authorisation text, giving up with and
// without the password, and saving such a game to a file and opening it.

#include "dialogs/Heslo.h"
#include "game/Identity.h"
#include "rules/SavedGame.h"
#include "support/Fifos.h"
#include "support/Files.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"
#include "support/Nodes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::MessageButton;
using testing_support::item;

namespace {

const QString lost = QStringLiteral("Ľutujem!\n\nTúto hru ste nezvládli.");
const QString wrongPassword = QStringLiteral("Heslo je nekorektné!!!");
const QString notSaved = QStringLiteral("Upozornenie!\n\nHru nie je možné uložiť!");

struct SecondPlayer : testing_support::GameDriver {
    void SetUp() override { start(5, 11, true, CubeLook::Grey); }

    // The password dialog, once it is shown, gets these answers.
    void answerPasswordDialog(std::function<void(Tfrm_Heslo*)> answer) {
        QTimer::singleShot(0, w.get(), [answer] {
            auto* dialog = qobject_cast<Tfrm_Heslo*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the password dialog is shown";
            answer(dialog);
        });
    }
    // The common file dialog, once it is shown, chooses `path`.
    void chooseFile(const QString& path, QString* startFolder = nullptr) {
        QTimer::singleShot(0, w.get(), [path, startFolder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the file dialog is shown";
            if (startFolder) *startFolder = dialog->directory().absolutePath();
            dialog->selectFile(path);
            // A file that is there already is replaced when the player says so.
            QTimer::singleShot(0, dialog, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    // The second player enters `code` and confirms it with a password.
    void enterCode(const std::vector<int>& code, const QString& password, const QString& authText) {
        w->ui().btnNovaH->click();
        for (int cube : code) placeCube(cube);
        answerPasswordDialog([password, authText](Tfrm_Heslo* d) {
            d->edtHSL->setText(password);
            d->edtATX->setText(authText);
            d->btnOk->click();
        });
        w->ui().btnPotvrd->click();
    }
};

TEST_F(SecondPlayer, TheCodeIsEnteredInTheResultAreaAndConfirmed) {
    w->ui().btnNovaH->click();
    EXPECT_FALSE(w->ui().btnNovaH->isEnabled());
    EXPECT_TRUE(w->ui().btnNovaP->isEnabled()) << "a computer game replaces the code entry";
    EXPECT_TRUE(w->ui().btnPotvrd->isVisible());
    EXPECT_FALSE(w->ui().btnPotvrd->isEnabled());
    EXPECT_FALSE(w->ui().btnVzdat->isEnabled());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(w->board().secretCells[i]->isButtonFace());

    for (int cube : {4, 2, 9, 1}) placeCube(cube);
    EXPECT_EQ(cube(4)->pos(), w->board().secretCells[0]->pos()) << "cubes go into the result area";
    EXPECT_FALSE(w->ui().btnPotvrd->isEnabled());
    // The cube itself stands in the result area: a double click takes it out
    // again, and taking cubes out of the code costs nothing.
    placeCube(4);
    EXPECT_EQ(w->model().state().placedCount(), 3);
    EXPECT_EQ(w->model().state().score, startScore);
    placeCube(4);
    placeCube(7);
    EXPECT_TRUE(w->ui().btnPotvrd->isEnabled());
    EXPECT_TRUE(w->ui().btnPotvrd->hasFocus() || !w->isActiveWindow());

    // Storno in the password dialog: a game without password.
    answerPasswordDialog([](Tfrm_Heslo* d) { d->btnCancel->click(); });
    w->ui().btnPotvrd->click();
    const GameState& s = w->model().state();
    EXPECT_TRUE(s.gameRunning());
    EXPECT_TRUE(s.password.isEmpty());
    EXPECT_EQ(s.secretCode, (CodeCubes{4, 2, 9, 1, 7, 0, 0, 0}));
    EXPECT_FALSE(w->ui().btnPotvrd->isVisible());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->board().secretCells[i]->color(), QColor(0xB8, 0xB8, 0xB8));
        EXPECT_FALSE(w->board().hitCells[i]->isVisible()) << "the code is covered";
    }
    EXPECT_TRUE(item(*w, "mm1_Ulozit")->isEnabled());

    // Without a password giving up reveals the code at once.
    w->ui().btnVzdat->click();
    EXPECT_EQ(texts().last(), lost);
    EXPECT_TRUE(w->board().hitCells[0]->isVisible());
}

// Three attempts on one running game: a password differing in the case of one letter, then Storno,
// then the right one. The first two have to leave the game running, or the next attempt would have
// nothing to give up.
TEST_F(SecondPlayer, GivingUpAsksForThePasswordLetterCaseIncluded) {
    enterCode({4, 2, 9, 1, 7}, QStringLiteral("Tajne"), QStringLiteral("Bravo"));
    ASSERT_TRUE(w->model().state().gameRunning());

    answerPasswordDialog([](Tfrm_Heslo* d) {
        // Giving up offers a third button besides OK and Storno; the test after this one uses it.
        EXPECT_TRUE(d->btnAbort->isVisible());
        d->edtHSL->setText(QStringLiteral("tajne"));
        d->btnOk->click();
    });
    w->ui().btnVzdat->click();
    EXPECT_EQ(texts().last(), wrongPassword);
    EXPECT_TRUE(w->model().state().gameRunning()) << "a wrong password changes nothing";

    answerPasswordDialog([](Tfrm_Heslo* d) { d->btnCancel->click(); });
    // The number of messages so far. Comparing it after Storno shows that not even the
    // wrong-password message appeared.
    const int shown = static_cast<int>(texts().size());
    w->ui().btnVzdat->click();
    EXPECT_EQ(texts().size(), shown) << "Storno returns to the game";
    EXPECT_TRUE(w->model().state().gameRunning());

    answerPasswordDialog([](Tfrm_Heslo* d) {
        d->edtHSL->setText(QStringLiteral("Tajne"));
        d->btnOk->click();
    });
    w->ui().btnVzdat->click();
    EXPECT_EQ(texts().last(), lost);
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_TRUE(w->board().hitCells[0]->isVisible()) << "the password reveals the code";
}

// btnAbort ends the game as lost without the password, so the code has to stay covered in all five
// cells.
TEST_F(SecondPlayer, VzdatGivesUpWithoutRevealingTheCode) {
    enterCode({4, 2, 9, 1, 7}, QStringLiteral("Tajne"), QStringLiteral("Bravo"));
    answerPasswordDialog([](Tfrm_Heslo* d) { d->btnAbort->click(); });
    w->ui().btnVzdat->click();
    EXPECT_EQ(texts().last(), lost);
    EXPECT_FALSE(w->model().state().gameRunning());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(w->board().hitCells[i]->isVisible());
}

// The code is guessed in the first row, so the score is still above the record of 8779. Even so
// the record must not change, because a player and not the computer set the code.
TEST_F(SecondPlayer, AWinShowsTheAuthorisationTextAndStoresNoRecord) {
    configure([](GameConfig& c) { c.revealHits = true; }); // game 1, record 8779
    enterCode({4, 2, 9, 1, 7}, QStringLiteral("Tajne"), QStringLiteral("Bravo"));
    // Lives outside the lambda, as the dialog and its fields may be gone when the text is
    // compared.
    QString shownText;
    answerPasswordDialog([&shownText](Tfrm_Heslo* d) {
        shownText = d->edtATX->text();
        // The text entered with the code is shown to the winner but cannot be edited.
        EXPECT_TRUE(d->edtATX->isReadOnly());
        d->btnOk->click();
    });
    for (int cube : {4, 2, 9, 1, 7}) placeCube(cube);
    fakes.answerer->queue(MessageButton::Ok); // message 0
    w->ui().btnOk->click();
    EXPECT_EQ(shownText, QStringLiteral("Bravo"));
    EXPECT_EQ(texts().last(), QStringLiteral("Rekord tejto hry bol prekonaný!\n\nAvšak hra nebola "
                                             "zadaná počítačom, ale hráčom.\nZ tohto dôvodu nie je "
                                             "možné nový rekord hry zapísať!  "));
    // Game 1 is entry 0 in the list of records.
    EXPECT_EQ(w->model().records()[0].bestScore, 8779);
}

TEST_F(SecondPlayer, ASavedGameOpensForAnotherPlayer) {
    configure([](GameConfig& c) {
        c.randomNumbers = true;
        c.cubeLook = CubeLook::Mix;
    });
    enterCode({4, 2, 9, 1, 7}, QStringLiteral("Tajne"), QStringLiteral("Bravo"));
    const CubeLabels labels = w->model().state().cubeLabels;
    const QString dataFolder = w->folders().data + QStringLiteral("/Data");
    const QString path = dataFolder + QStringLiteral("/Hra pre Evu.dvt");
    QString startFolder;
    chooseFile(path, &startFolder);
    item(*w, "mm1_Ulozit")->trigger();
    EXPECT_EQ(QDir(startFolder), QDir(dataFolder)) << "the dialog starts in the Data folder";
    ASSERT_TRUE(QFile::exists(path));

    // Another player, another configuration: opening ends the running game
    // after question 0 and plays the saved one.
    startProgram();
    w->ui().btnNovaP->click();
    fakes.answerer->queue(MessageButton::Yes);
    chooseFile(path);
    item(*w, "mm1_Otvorit")->trigger();
    const GameState& s = w->model().state();
    ASSERT_TRUE(s.gameRunning());
    EXPECT_TRUE(s.loadedGame);
    EXPECT_EQ(s.secretCode, (CodeCubes{4, 2, 9, 1, 7, 0, 0, 0}));
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(s.cubeLabels[k], labels[k]) << k;
    EXPECT_EQ(w->model().config().positionCount, 5);
    EXPECT_EQ(w->model().config().cubeLook, CubeLook::Mix);
    EXPECT_EQ(panel(13), QStringLiteral("----"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Mastermind Dorvanta 2.1         -  Hra pre Evu"));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(w->board().hitCells[i]->isVisible());

    // Giving it up asks for its password.
    answerPasswordDialog([](Tfrm_Heslo* d) {
        d->edtHSL->setText(QStringLiteral("Tajne"));
        d->btnOk->click();
    });
    w->ui().btnVzdat->click();
    EXPECT_EQ(texts().last(), lost);
}

// The caption names the file being opened as soon as its name is accepted,
// also when reading it then fails; a name that is refused changes nothing.
TEST_F(SecondPlayer, TheCaptionNamesTheFileBeingOpened) {
    const QString folder = w->folders().data;
    ASSERT_TRUE(QFile::copy(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Data/First_game.dvt"),
                            folder + QStringLiteral("/First_game.dvt")));
    QFile bad(folder + QStringLiteral("/bad.dvt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no saved game");
    bad.close();
    ASSERT_TRUE(QFile::copy(bad.fileName(), folder + QStringLiteral("/bad.txt")));
    const QString base = QStringLiteral("  Mastermind Dorvanta 2.1         -  ");
    struct Case {
        const char* file;
        const char* caption;
    };
    for (const Case c : {Case{"/First_game.dvt", "First_game"}, Case{"/bad.dvt", "bad"},
                         Case{"/bad.txt", "bad"}}) {
        SCOPED_TRACE(c.file);
        if (w->model().state().gameRunning()) fakes.answerer->queue(MessageButton::Yes); // question 0
        chooseFile(folder + QString::fromLatin1(c.file));
        item(*w, "mm1_Otvorit")->trigger();
        EXPECT_EQ(w->windowTitle(), base + QString::fromLatin1(c.caption));
    }
}

TEST_F(SecondPlayer, AFileThatFailsAnyCheckIsRefusedAndChangesNothing) {
    const QString folder = w->folders().data;
    QFile bad(folder + QStringLiteral("/bad.dvt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no saved game");
    bad.close();
    QFile::copy(QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/Data/First_game.dvt"),
                folder + QStringLiteral("/first.txt"));
    // A named pipe: opening it must not wait for a writer.
    testing_support::Fifos fifos;
    ASSERT_TRUE(fifos.make(folder + QStringLiteral("/fifo.dvt")));
    fifos.watch();
    for (const char* name : {"/bad.dvt", "/first.txt", "/fifo.dvt"}) {
        SCOPED_TRACE(name);
        const GameConfig before = w->model().config();
        chooseFile(folder + QString::fromLatin1(name));
        item(*w, "mm1_Otvorit")->trigger();
        EXPECT_EQ(texts().last(), QStringLiteral("Upozornenie!\n\nHru nie je možné otvoriť!"));
        EXPECT_FALSE(w->model().state().gameRunning());
        EXPECT_EQ(gameCode(w->model().config()), gameCode(before));
    }
    EXPECT_FALSE(fifos.stop()) << "the window waited on a named pipe";
}

// "Uložiť ako..." over an earlier game, Yes to replace it, on a disk that
// takes no more bytes: message 16, and the earlier game stays byte for byte
// with nothing beside it.
TEST_F(SecondPlayer, ASaveWithoutRoomShowsMessage16AndKeepsTheEarlierGame) {
    enterCode({4, 2, 9, 1, 7}, QString(), QString());
    const QString folder = w->folders().data + QStringLiteral("/Data");
    const QString path = folder + QStringLiteral("/First_game.dvt");
    const QByteArray earlier(1095, 'g');
    testing_support::writeFile(path, earlier);
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    {
        const testing_support::FileSizeLimit full(100);
        chooseFile(path);
        item(*w, "mm1_Ulozit")->trigger();
    }
    EXPECT_TRUE(texts().contains(notSaved));
    EXPECT_EQ(testing_support::readFile(path), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), names);
    EXPECT_TRUE(w->model().state().gameRunning()) << "the game goes on as it was";
}

// A name that is no plain file (a link to a named pipe or, for the
// superuser, a device): message 16, and it stays what it is.
TEST_F(SecondPlayer, ASaveOntoWhatIsNoPlainFileShowsMessage16) {
    enterCode({4, 2, 9, 1, 7}, QString(), QString());
    testing_support::tryEach(
        testing_support::linkedNotAFiles(), "the save",
        [&](const testing_support::NotAFile& thing, testing_support::Fifos& fifos) {
            // A link to a folder opens that folder in the dialog.
            if (thing.kind == testing_support::NodeKind::Folder) return;
            QTemporaryDir dir;
            const QString path = dir.filePath("Moja.dvt");
            const QString node = testing_support::makeNotAFile(thing, path, fifos);
            ASSERT_FALSE(node.isEmpty());
            fakes.answerer->clear();
            chooseFile(path);
            item(*w, "mm1_Ulozit")->trigger();
            EXPECT_EQ(texts(), QStringList{notSaved});
            EXPECT_TRUE(testing_support::standsAsMade(thing, path, node));
        });
}

} // namespace
