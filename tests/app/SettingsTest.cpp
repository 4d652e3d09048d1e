// SPDX-License-Identifier: GPL-3.0-or-later
// The settings between runs as a player meets them: the configuration file
// read at start, saved from the menu and at quitting, a damaged or unwritable
// file; and the four favourite-game buttons with their menu.

#include "app/Hlavny.h"
#include "app/Program.h"
#include "game/Identity.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "support/Fifos.h"
#include "support/Files.h"
#include "support/Mouse.h"
#include "support/Nodes.h"
#include "support/WindowFakes.h"
#include "support/WindowProbe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <unistd.h>

using platform::MessageButton;
using testing_support::FakeServices;
using testing_support::item;
using testing_support::setWord32;

namespace {

// Runs the whole program window against fake services, so that a start, a save and a quit can be
// repeated within one test. The configuration file in the faked data folder carries the settings
// from one start() to the next. A test may seed() that file first, then calls start(), works the
// menu items and favourite buttons, and reads the result from the model, the widgets, the recorded
// boxes or the file's bytes. start() comes before whatever uses w, and it replaces the window, so
// actions and references taken from the earlier window are invalid afterwards.
struct Settings : ::testing::Test {
    FakeServices fakes;
    std::unique_ptr<Tfrm_Dorvanta> w;

    void start() {
        // Cleared before the window is built, so that a box shown while it is being built is
        // counted with this start.
        fakes.answerer->clear();
        w = createProgramWindows(fakes.services());
    }
    QString dataFolder() const {
        return QDir(fakes.folders->userDataFolder()).filePath(QStringLiteral("Tolvex/Dorvanta.dat"));
    }
    QString file() const { return QDir(dataFolder()).filePath(QStringLiteral("Dorvanta.lcf")); }
    // The configuration file before the program starts.
    void seed(const QByteArray& bytes) {
        QDir().mkpath(dataFolder());
        testing_support::writeFile(file(), bytes);
    }
    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& r : fakes.answerer->shown()) texts.append(r.text);
        return texts;
    }
    // The wording comes from the program's own table, indexed by the enum value, so a test names
    // the message and does not repeat its text. It needs a window, so start() comes first.
    QString message(Message m) { return WindowProbe(*w).messageTables().messages[static_cast<size_t>(m)]; }
    // Quits as a player does, with Yes to the exit warning when it is on.
    void quit() {
        // The Yes is queued in advance because the question is asked inside trigger(). With the
        // exit warning off nothing takes it, and left in the queue it would answer the next box,
        // so it is dropped afterwards.
        fakes.answerer->queue(MessageButton::Yes);
        item(*w, "mm1_Koniec")->trigger();
        fakes.answerer->dropAnswers();
        ASSERT_TRUE(w->isClosing());
    }
    // The keys reach the active window only.
    void activate() {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // n runs from 1 to 4 and is the array index itself, whereas settings.favourites counts from 0:
    // favourites[0] belongs to button(1).
    platform::Panel* button(int n) const { return w->ui().pnlFavourite[static_cast<size_t>(n)]; }
    void press(int n, Qt::MouseButton b, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(button(n), b, m, QPoint(5, 5));
        QTest::mouseRelease(button(n), b, m, QPoint(5, 5));
    }
};

TEST_F(Settings, ADamagedFileGivesTheDefaultsAndMessage7Once) {
    // Both values differ from the defaults, 5 positions against 7 and no exit warning against one,
    // so a damaged file that was taken even in part would show.
    StoredSettings changed;
    changed.config.positionCount = 5;
    changed.settings.exitWarning = false;
    const QByteArray valid = encodeConfigFile(changed);
    QByteArray type0 = valid;
    setWord32(type0, 32, 0);
    QByteArray favourite5 = valid;
    setWord32(favourite5, 136, 5);
    // A sound file has 324 bytes. The cases are one byte short, one byte too long, a 0 in the word
    // at offset 32, and a 5 as the current favourite at offset 136, where there are only four
    // buttons. The last two have the right size, so the contents are checked too.
    for (const QByteArray& bytes : {valid.left(323), valid + QByteArray(1, '\0'), type0, favourite5}) {
        seed(bytes);
        start();
        EXPECT_EQ(w->model().config().positionCount, 7) << bytes.size();
        EXPECT_TRUE(w->model().settings().exitWarning);
        EXPECT_TRUE(fakes.answerer->shown().isEmpty()) << "reported only at the first activation";
        w->FormActivate();
        w->FormActivate();
        EXPECT_EQ(shownTexts(), QStringList{message(Message::ConfigurationDamaged)});
    }
}

TEST_F(Settings, AValidFileIsTakenWithoutAMessage) {
    StoredSettings stored;
    stored.settings.environment = settings::Environment::None;
    stored.settings.totalTimeShown = true;
    stored.settings.windowLeft = 40;
    stored.settings.windowTop = 30;
    stored.config.cubeCount = 11;
    seed(encodeConfigFile(stored));
    start();
    w->FormActivate();
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(w->model().config().cubeCount, 11);
    EXPECT_TRUE(item(*w, "mm2_Kocky11")->isChecked());
    EXPECT_TRUE(item(*w, "mm1_KCas")->isChecked());
    // isHidden() tells what was set on the widget itself. isVisible() would be false for every
    // child as long as the window has not been shown.
    EXPECT_FALSE(w->ui().pnlKCas->isHidden());
    for (QLabel* picture : w->ui().backgrounds) EXPECT_TRUE(picture->isHidden());
    for (const char* name : {"mm2_Textura1", "mm2_Textura2", "mm2_Foto1", "mm2_Foto2"})
        EXPECT_FALSE(item(*w, name)->isChecked()) << name;
    EXPECT_EQ(w->pos(), QPoint(40, 30));
}

TEST_F(Settings, APlaceOffEveryScreenIsCentred) {
    StoredSettings stored;
    stored.settings.windowLeft = 3000; // beyond the 1280 x 1024 screen
    stored.settings.windowTop = 100;
    seed(encodeConfigFile(stored));
    start();
    // Both coordinates are replaced although the top of 100 would have fitted: the window of 788 x
    // 568 goes to 246, 228.
    EXPECT_EQ(w->pos(), QPoint((1280 - 788) / 2, (1024 - 568) / 2));
}

TEST_F(Settings, SavingFromTheMenuShowsMessage11AndAtQuittingNothing) {
    start();
    item(*w, "mm1_UlozNastavenie")->trigger();
    EXPECT_EQ(shownTexts(), QStringList{message(Message::SettingsSaved)});
    EXPECT_EQ(QFileInfo(file()).size(), 324);

    // Without the exit warning and with saving at quitting, quitting saves
    // without any box.
    item(*w, "mm1_UpozExit")->trigger();
    ASSERT_TRUE(item(*w, "mm1_AutoUloz")->isChecked());
    // With the file gone, the size checked below proves that quitting wrote a new one.
    QFile::remove(file());
    fakes.answerer->clear();
    QSignalSpy terminated(w.get(), &Tfrm_Dorvanta::terminateRequested);
    item(*w, "mm1_Koniec")->trigger();
    EXPECT_EQ(terminated.count(), 1);
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(QFileInfo(file()).size(), 324);

    // Without saving at quitting the file stays as it was.
    start();
    // This start reads the file written at the quit above, so the exit warning is still off; the
    // trigger turns saving off. The change to 5 positions makes the setup differ from the file,
    // without which an unwanted save could write the same bytes.
    item(*w, "mm1_AutoUloz")->trigger();
    item(*w, "mm2_Pozic5")->trigger();
    const QByteArray before = testing_support::readFile(file());
    quit();
    EXPECT_EQ(testing_support::readFile(file()), before);
}

TEST_F(Settings, EverySettingAndFavouriteSurvivesAQuitAndARestart) {
    start();
    w->move(120, 80);
    item(*w, "mm2_Pozic5")->trigger();
    item(*w, "mm2_Kocky11")->trigger();
    item(*w, "mm2_Chaos")->trigger();
    item(*w, "mm2_Textura2")->trigger();
    item(*w, "mm1_KCas")->trigger();
    // Each right click stores the setup of that moment. Slot 1 gets Chaos with 5 positions, 11
    // cubes and Textura2, slot 3 Klasika with 8 and 11 and Foto2, slot 4 the same with 6
    // positions. Slot 2 stays empty, to show how an empty one comes back.
    press(1, Qt::RightButton);
    item(*w, "mm2_Pozic8")->trigger();
    item(*w, "mm2_Klasika")->trigger();
    item(*w, "mm2_Foto2")->trigger();
    press(3, Qt::RightButton);
    item(*w, "mm2_Pozic6")->trigger();
    press(4, Qt::RightButton);
    item(*w, "mm1_UpozExit")->trigger();
    // Copies, because the second start() destroys the window that owns the originals.
    const settings::Settings before = w->model().settings();
    const GameConfig config = w->model().config();
    quit();
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());

    start();
    w->FormActivate();
    EXPECT_TRUE(fakes.answerer->shown().isEmpty());
    const settings::Settings& after = w->model().settings();
    EXPECT_EQ(after.favourites, before.favourites);
    EXPECT_EQ(after.currentFavourite, 4);
    EXPECT_EQ(after.environment, settings::Environment::Photo2);
    EXPECT_TRUE(after.totalTimeShown);
    EXPECT_FALSE(after.exitWarning);
    EXPECT_EQ(w->model().config().positionCount, config.positionCount);
    EXPECT_EQ(w->model().config().cubeCount, 11);
    EXPECT_EQ(w->model().config().gameType, GameType::Klasika);
    EXPECT_EQ(w->pos(), QPoint(120, 80));
    EXPECT_TRUE(item(*w, "mm2_OblubHra4")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_OblubHra2")->isEnabled());
    EXPECT_EQ(button(4)->bevelOuter(), platform::Panel::Bevel::Lowered);
    EXPECT_EQ(button(1)->fontColor(), QColor(Qt::black));
    EXPECT_EQ(button(2)->fontColor(), QColor(160, 160, 164));
    // Favourite 1 is still the Chaos game of 5 positions and 11 cubes.
    activate();
    // Ctrl+1 recalls slot 1 and so replaces the 6 positions and Foto2 that the restart brought
    // back, which shows that the stored slot is usable and not only equal.
    QTest::keyClick(w.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(w->model().config().gameType, GameType::Chaos);
    EXPECT_EQ(w->model().config().positionCount, 5);
    EXPECT_EQ(w->model().settings().environment, settings::Environment::Texture2);
}

// A configuration file that is no plain file (a link to a named pipe, a
// folder or a device) is never written or replaced: message 12, and it
// stays what it is.
TEST_F(Settings, AFileThatCannotBeWrittenShowsMessage12) {
    testing_support::tryEach(
        testing_support::linkedNotAFiles(), "the game",
        [&](const testing_support::NotAFile& thing, testing_support::Fifos& fifos) {
            FakeServices fresh;
            // Each kind of file gets new fakes, and the data folder is asked for after the swap,
            // so that nothing recorded for the kind before counts here.
            fakes = fresh;
            QDir().mkpath(dataFolder());
            const QString node = testing_support::makeNotAFile(thing, file(), fifos);
            ASSERT_FALSE(node.isEmpty());
            start();
            item(*w, "mm1_UlozNastavenie")->trigger();
            EXPECT_EQ(shownTexts(), QStringList{message(Message::SettingsNotSaved)});
            EXPECT_TRUE(testing_support::standsAsMade(thing, file(), node));
            // At quitting too, although no success is announced then.
            fakes.answerer->clear();
            // quit() also asserts that the window is closing: a save that fails is reported but
            // does not keep the program open.
            quit();
            EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Želáte si Dorvanta ukončiť?  "),
                                                 message(Message::SettingsNotSaved)}));
            EXPECT_TRUE(testing_support::standsAsMade(thing, file(), node));
        });
}

TEST_F(Settings, AReadOnlyFolderKeepsTheEarlierFileByteForByte) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const QByteArray earlier = encodeConfigFile(StoredSettings{});
    seed(earlier);
    start();
    item(*w, "mm2_Pozic5")->trigger();
    QFile::setPermissions(file(), QFile::ReadOwner);
    // A read-only file alone could still be replaced by renaming a new one over it, as that needs
    // rights on the folder, not on the file. Taking write access from the folder closes that way.
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    item(*w, "mm1_UlozNastavenie")->trigger();
    // Given back at once, before the checks, since nothing inside a folder can be deleted without
    // write access to it.
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(shownTexts(), QStringList{message(Message::SettingsNotSaved)});
    EXPECT_EQ(testing_support::readFile(file()), earlier);
}

// --- favourites -----------------------------------------------------------------------------

TEST_F(Settings, TheRightButtonStoresAndPressesAndASecondClickEmpties) {
    start();
    const QRect design = button(2)->geometry();
    press(2, Qt::LeftButton); // an empty slot: nothing
    EXPECT_FALSE(w->model().settings().favourite(2).set);

    press(2, Qt::RightButton);
    EXPECT_TRUE(w->model().settings().favourite(2).set);
    EXPECT_EQ(button(2)->bevelOuter(), platform::Panel::Bevel::Lowered);
    EXPECT_EQ(button(2)->color(), QColor(190, 200, 212));
    // Only the top edge moves: the pressed button starts one pixel lower and is one pixel less
    // high, its bottom staying where it was.
    EXPECT_EQ(button(2)->geometry(), design.adjusted(0, 1, 0, 0));
    EXPECT_TRUE(item(*w, "mm2_OblubHra2")->isEnabled());
    EXPECT_TRUE(item(*w, "mm2_OblubHra2")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_SetOblubHra2")->isVisible());
    EXPECT_TRUE(item(*w, "mm2_DelOblubHra2")->isVisible());
    EXPECT_TRUE(item(*w, "mm2_ZrusOblubHry")->isEnabled());

    press(2, Qt::RightButton);
    EXPECT_FALSE(w->model().settings().favourite(2).set);
    EXPECT_EQ(button(2)->bevelOuter(), platform::Panel::Bevel::Raised);
    EXPECT_EQ(button(2)->geometry(), design);
    EXPECT_EQ(button(2)->fontColor(), QColor(160, 160, 164));
    EXPECT_EQ(button(2)->toolTip(), QStringLiteral("Uložiť obľúbenú hru č. 2  (pravý klik)"));
    EXPECT_FALSE(item(*w, "mm2_OblubHra2")->isEnabled());
    EXPECT_TRUE(item(*w, "mm2_SetOblubHra2")->isVisible());
    EXPECT_FALSE(item(*w, "mm2_ZrusOblubHry")->isEnabled());

    // Ctrl alone or Alt alone with the left button store too; Ctrl+Shift
    // is a plain left click.
    press(1, Qt::LeftButton, Qt::ControlModifier);
    press(3, Qt::LeftButton, Qt::AltModifier);
    press(4, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w->model().settings().favourite(1).set);
    EXPECT_TRUE(w->model().settings().favourite(3).set);
    EXPECT_FALSE(w->model().settings().favourite(4).set);
    // Two slots of the same setup: the last stored one is pressed until the
    // configuration changes, then the lower one.
    EXPECT_EQ(button(3)->bevelOuter(), platform::Panel::Bevel::Lowered);
    // Going from 7 positions to 5 and back restores the setup that slots 1 and 3 both hold. The
    // match is then made afresh, and slot 1 is found instead of the slot stored last.
    item(*w, "mm2_Pozic5")->trigger();
    item(*w, "mm2_Pozic7")->trigger();
    EXPECT_EQ(button(1)->bevelOuter(), platform::Panel::Bevel::Lowered);
    EXPECT_EQ(button(3)->bevelOuter(), platform::Panel::Bevel::Raised);
    EXPECT_TRUE(item(*w, "mm2_OblubHra1")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_OblubHra3")->isChecked());

    // Ctrl+0 clears them all.
    activate();
    QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(w->model().settings().favourite(n).set) << n;
        EXPECT_EQ(button(n)->bevelOuter(), platform::Panel::Bevel::Raised) << n;
    }
    EXPECT_FALSE(item(*w, "mm2_ZrusOblubHry")->isEnabled());
}

// "Zrušiť všetky obľúbené hry" is offered at every start, with favourites or
// without, until it or a click leaves no favourite; a stored one offers it
// again.
TEST_F(Settings, ClearAllFavouritesIsOfferedFromTheStart) {
    start();
    activate();
    // The action belongs to the present window. After the second start() it is gone, and the item
    // is looked up again.
    QAction* clearAll = item(*w, "mm2_ZrusOblubHry");
    EXPECT_TRUE(clearAll->isEnabled()) << "a fresh start without favourites";
    // Clearing with nothing stored still has an effect: it disables the item.
    QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_FALSE(clearAll->isEnabled());
    press(4, Qt::RightButton);
    EXPECT_TRUE(clearAll->isEnabled());
    press(4, Qt::RightButton);
    EXPECT_FALSE(clearAll->isEnabled());

    // The next start, from a saved file without favourites, offers it again.
    item(*w, "mm1_UlozNastavenie")->trigger();
    ASSERT_TRUE(QFileInfo::exists(file()));
    start();
    EXPECT_TRUE(item(*w, "mm2_ZrusOblubHry")->isEnabled());
}

TEST_F(Settings, RecallRestoresBackgroundTypeLookAndFlags) {
    start();
    item(*w, "mm2_Trening")->trigger();
    item(*w, "mm2_Kocky25")->trigger();
    item(*w, "mm2_Foto1")->trigger(); // the picture shown goes: no background
    ASSERT_EQ(w->model().settings().environment, settings::Environment::None);
    press(1, Qt::RightButton);
    item(*w, "mm2_Klasika")->trigger();
    item(*w, "mm2_Kocky11")->trigger();
    item(*w, "mm2_Textura1")->trigger();
    EXPECT_EQ(button(1)->bevelOuter(), platform::Panel::Bevel::Raised);

    // A game runs: question 0, and No keeps it.
    w->ui().btnNovaP->click();
    // Emptied so that the count of 1 below is the question of this recall only.
    fakes.answerer->clear();
    fakes.answerer->queue(MessageButton::No);
    press(1, Qt::LeftButton);
    EXPECT_TRUE(w->model().state().gameRunning());
    EXPECT_EQ(fakes.answerer->shown().size(), 1);
    fakes.answerer->queue(MessageButton::Yes);
    press(1, Qt::LeftButton);
    EXPECT_FALSE(w->model().state().gameRunning());
    EXPECT_EQ(w->model().config().gameType, GameType::Trening);
    EXPECT_EQ(w->model().config().cubeCount, 25);
    EXPECT_EQ(w->model().settings().environment, settings::Environment::None);
    for (QLabel* picture : w->ui().backgrounds) EXPECT_TRUE(picture->isHidden());
    EXPECT_EQ(button(1)->bevelOuter(), platform::Panel::Bevel::Lowered);
    EXPECT_TRUE(item(*w, "mm2_Trening")->isChecked());
    // A widget has the focus only in an active window; where the test window is not active, the
    // check is passed over.
    EXPECT_TRUE(w->ui().btnNovaP->hasFocus() || !w->isActiveWindow());

    // Another background alone keeps the favourite pressed.
    item(*w, "mm2_Foto2")->trigger();
    // The background is stored in a slot and recalled from it, but it does not count when slots
    // are matched with the present setup.
    EXPECT_EQ(button(1)->bevelOuter(), platform::Panel::Bevel::Lowered);
}

TEST_F(Settings, TheHintNamesTypeAndGame) {
    start();
    item(*w, "mm2_Pozic5")->trigger();
    item(*w, "mm2_Kocky11")->trigger();
    press(1, Qt::RightButton);
    GameConfig small = w->model().config();
    small.positionCount = 4;
    small.cubeCount = 12;
    w->applyConfiguration(small);
    press(2, Qt::RightButton);
    EXPECT_TRUE(button(1)->toolTip().startsWith(QStringLiteral(" Klasika     Číslo hry: ")));
    EXPECT_TRUE(button(1)->toolTip().endsWith(
        QString::number(w->model().settings().favourite(1).gameNumber) + QLatin1Char(' ')));
    // The 12 (4) expected here matches the 12 cubes and 4 positions set above, while the first
    // hint ends with the stored game number.
    EXPECT_EQ(button(2)->toolTip(), QStringLiteral(" Klasika     Číslo hry:  12 (4) "));
}

// A hand-edited file: a slot with a combination but set word 0 shows stored
// and recalls; a current favourite whose slot is empty is current all the
// same, pressed until the setup changes, and saved back as it is.
TEST_F(Settings, AHandEditedFileShowsItsFavouritesAsTheFileSays) {
    GameConfig game;
    // Game codes count from 0 and game numbers from 1, so code 11 is the twelfth game.
    applyGameCode(11, game); // game 12
    StoredSettings stored;
    stored.settings.currentFavourite = 2;
    settings::FavouriteSlot& slot = stored.settings.favourites[0];
    slot.combinationNumber = identify(game).combinationNumber;
    slot.gameNumber = 12;
    slot.gameNumberText = QStringLiteral("12");
    slot.gameType = 1;
    slot.cubeLook = 1;
    slot.environment = 2;
    // Reads a 32-bit little-endian number from the raw file. Offset 136 is the current favourite
    // and 140 the set flag of the first slot.
    const auto word = [](const QByteArray& bytes, int offset) {
        return qFromLittleEndian<qint32>(bytes.constData() + offset);
    };
    const QByteArray bytes = encodeConfigFile(stored);
    ASSERT_EQ(word(bytes, 140), 0) << "set word 0";
    seed(bytes);
    start();
    w->FormActivate();
    ASSERT_TRUE(fakes.answerer->shown().isEmpty());

    EXPECT_EQ(button(1)->fontColor(), QColor(Qt::black));
    EXPECT_TRUE(item(*w, "mm2_OblubHra1")->isEnabled());
    EXPECT_TRUE(item(*w, "mm2_DelOblubHra1")->isVisible());
    EXPECT_EQ(button(2)->bevelOuter(), platform::Panel::Bevel::Lowered);
    EXPECT_TRUE(item(*w, "mm2_OblubHra2")->isChecked());
    EXPECT_FALSE(item(*w, "mm2_OblubHra2")->isEnabled()) << "nothing to recall";
    press(2, Qt::LeftButton); // an empty slot: nothing
    EXPECT_FALSE(w->model().settings().favourite(2).set);
    item(*w, "mm1_UlozNastavenie")->trigger();
    const QByteArray saved = testing_support::readFile(file());
    // The current favourite is written back as 2 although slot 2 is empty, while the set flag of
    // slot 1, read as 0, is written as 1: by then the program counts the slot as stored.
    EXPECT_EQ(word(saved, 136), 2);
    EXPECT_EQ(word(saved, 140), 1);

    press(1, Qt::LeftButton);
    EXPECT_EQ(w->model().identity().gameNumber, 12);
    EXPECT_EQ(button(1)->bevelOuter(), platform::Panel::Bevel::Lowered);
    // Recalling slot 1 changes the setup, so button 2 is released and shows itself as the empty
    // slot it is.
    EXPECT_EQ(button(2)->bevelOuter(), platform::Panel::Bevel::Raised);
    EXPECT_EQ(button(2)->fontColor(), QColor(160, 160, 164));
}

// Random numbers need numbered cubes: a file with coloured cubes and random
// numbers is played with grey numbered cubes, and saved so.
TEST_F(Settings, RandomNumbersWithColouredCubesPlayGreyCubes) {
    StoredSettings stored;
    stored.config.cubeLook = CubeLook::Coloured;
    stored.config.randomNumbers = true;
    seed(encodeConfigFile(stored));
    start();
    w->show();
    w->FormActivate();
    // The pair is corrected silently; it does not count as damage to the file.
    ASSERT_TRUE(fakes.answerer->shown().isEmpty());
    EXPECT_EQ(w->model().config().cubeLook, CubeLook::Grey);
    EXPECT_EQ(w->ui().stbrStavRiad->panelText(6), QStringLiteral("N"));
    for (int k = 1; k <= w->model().config().cubeCount; ++k)
        EXPECT_FALSE(w->ui().pnlK[static_cast<size_t>(k)]->caption().isEmpty()) << "cube " << k;
    item(*w, "mm1_UlozNastavenie")->trigger();
    // Checked in the file's bytes, not in the model, so that the correction is seen to reach the
    // disk.
    EXPECT_EQ(qFromLittleEndian<qint32>(testing_support::readFile(file()).constData() + 20), 0);
}

// A recalled favourite of the easiest or the hardest game is that game's
// form, and the hardest is played with grey cubes even when a hand-edited
// file gives its slot coloured ones.
TEST_F(Settings, ARecalledFavouriteTakesTheFormOfItsGame) {
    struct Case {
        int game;
        CubeLook storedLook;
        GameForm form;
        CubeLook look;
    };
    // Game 1 keeps its coloured cubes. Game 192 is tried with both looks: grey passes unchanged
    // and coloured becomes grey, so only the last row expects a look other than the stored one.
    for (const Case& c : {Case{1, CubeLook::Coloured, GameForm::Easy, CubeLook::Coloured},
                          Case{192, CubeLook::Grey, GameForm::Gold, CubeLook::Grey},
                          Case{192, CubeLook::Coloured, GameForm::Gold, CubeLook::Grey}}) {
        GameConfig game;
        applyGameCode(c.game - 1, game);
        StoredSettings stored;
        settings::FavouriteSlot& slot = stored.settings.favourites[0];
        slot.set = true;
        slot.combinationNumber = identify(game).combinationNumber;
        slot.gameNumber = c.game;
        slot.gameType = 1;
        slot.cubeLook = static_cast<int>(c.storedLook);
        slot.environment = 2;
        slot.timeMeasured = true;
        seed(encodeConfigFile(stored));
        start();
        w->FormActivate();
        ASSERT_TRUE(fakes.answerer->shown().isEmpty()) << c.game;
        // The program starts in the standard form here, so the form seen after the click can only
        // come from the recall.
        ASSERT_EQ(w->model().config().gameForm, GameForm::Standard);
        press(1, Qt::LeftButton);
        EXPECT_EQ(w->model().identity().gameNumber, c.game);
        EXPECT_EQ(w->model().config().gameForm, c.form) << c.game;
        EXPECT_EQ(w->model().config().cubeLook, c.look) << c.game;
        // Grey cubes carry their numbers.
        EXPECT_EQ(w->ui().pnlK[1]->caption().isEmpty(), c.look == CubeLook::Coloured) << c.game;
    }
}

} // namespace
