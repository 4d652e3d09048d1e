// SPDX-License-Identifier: GPL-3.0-or-later
// The settings between runs with the configuration they keep (reading and
// saving the configuration file, the defaults, the settings the menus
// switch) and the four favourite games as the setup changes, without any
// widget.

#include "rules/GameModel.h"

#include "support/Fakes.h"
#include "support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

// Drives a GameModel through its settings and favourites and checks what is kept, both in the
// running model and after a save and a reload. Each test starts with an empty temporary folder and
// a new model. restart() builds a second model that loads the same folder, so whatever it knows
// came through the configuration file. configure() and storeFavourite() work on the model's
// current setup, which makes their order matter: a slot stores what was configured just before.
struct SettingsModel : ::testing::Test {
    QTemporaryDir dir;
    // The clock and the random source are declared before the model because members are built in
    // this order and the model is given both.
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};

    // The name must be the one loadSettings looks for in the folder, as some tests write the file
    // themselves and then load it through restart().
    QString file() const { return dir.filePath(QStringLiteral("Dorvanta.lcf")); }
    // A second run of the program on the same data folder.
    std::unique_ptr<GameModel> restart(ConfigLoad expected = ConfigLoad::Loaded) {
        auto next = std::make_unique<GameModel>(clock, random);
        EXPECT_EQ(next->loadSettings(dir.path()), expected);
        return next;
    }
    void configure(int positions, int cubes, CubeLook look = CubeLook::Grey) {
        // Starts from the present configuration, so the game type and the options stay. The look
        // does not: without a third argument it becomes grey.
        GameConfig c = model.config();
        c.positionCount = positions;
        c.cubeCount = cubes;
        c.cubeLook = look;
        model.game().applyConfiguration(c);
    }
    // Slot n stores the current setup, or is emptied (0: every slot).
    void storeFavourite(int n, bool on) {
        model.preferences().storeFavourite(n, on, model.config(), model.identity());
    }
};

// Slot 2 is stored with 4 positions and 12 cubes, slot 4 with 5 and 11, and the game is saved in
// the second setup. After the restart the slots must still differ, and slot 4 must be the current
// one because it matches the setup.
TEST_F(SettingsModel, EverySettingAndFavouriteSurvivesASaveAndARestart) {
    ASSERT_EQ(model.loadSettings(dir.path()), ConfigLoad::Missing);
    model.applyDefaultSettings(100, 50);
    configure(4, 12);
    model.game().setGameType(GameType::Chaos);
    model.preferences().setEnvironment(settings::Environment::None);
    model.preferences().setSetting(settings::Flag::AutoSave, false);
    model.preferences().applyLanguage(settings::Language::Czech);
    model.preferences().setSetting(settings::Flag::TotalTimeShown, true);
    model.preferences().setSetting(settings::Flag::ExitWarning, false);
    model.preferences().setSetting(settings::Flag::ChaosMarking, true);
    storeFavourite(2, true);
    configure(5, 11);
    storeFavourite(4, true);
    // The window place is brought into range: -20 becomes 0 and 5000 becomes 2160, as checked
    // after the restart.
    ASSERT_TRUE(model.saveSettings(-20, 5000)); // kept within what the file holds

    const auto next = restart();
    EXPECT_FALSE(next->preferences().configDamaged());
    EXPECT_EQ(next->config().positionCount, 5);
    EXPECT_EQ(next->config().cubeCount, 11);
    EXPECT_EQ(next->config().gameType, GameType::Chaos);
    EXPECT_EQ(next->config().cubeLook, CubeLook::Grey);
    const settings::Settings& s = next->settings();
    EXPECT_EQ(s.windowLeft, 0);
    EXPECT_EQ(s.windowTop, 2160);
    EXPECT_EQ(s.environment, settings::Environment::None);
    EXPECT_FALSE(s.autoSave);
    EXPECT_EQ(s.chosenLanguage, settings::Language::Czech);
    EXPECT_TRUE(s.totalTimeShown);
    EXPECT_FALSE(s.exitWarning);
    EXPECT_TRUE(s.chaosMarking);
    EXPECT_EQ(s.favourites, model.settings().favourites);
    // The text puts the cube count first and the positions in brackets.
    EXPECT_EQ(s.favourite(2).gameNumberText, QStringLiteral("12 (4)"));
    EXPECT_EQ(s.currentFavourite, 4);
    EXPECT_EQ(next->preferences().findFavourite(next->config(), next->identity()), 4);
}

TEST_F(SettingsModel, TheGameFormFollowsTheGameNumber) {
    // A file whose form word says EASY for a game that is not game 1, and
    // one that holds game 192 with coloured cubes.
    StoredSettings stored;
    // The form word in the file is not taken over: loading works the form out from the game
    // number, so EASY turns into the standard form.
    stored.config.gameForm = GameForm::Easy;
    testing_support::writeFile(file(), encodeConfigFile(stored));
    EXPECT_EQ(restart()->config().gameForm, GameForm::Standard);

    // These sizes and switches together make game 192, whose form is gold. Gold is played with
    // grey cubes, so loading also replaces the coloured look.
    stored.config.positionCount = 8;
    stored.config.cubeCount = 25;
    stored.config.revealHits = false;
    stored.config.cubeOnce = false;
    stored.config.randomNumbers = true;
    stored.config.cubeBlocking = false;
    stored.config.cubeLook = CubeLook::Coloured;
    testing_support::writeFile(file(), encodeConfigFile(stored));
    const auto gold = restart();
    EXPECT_EQ(gold->identity().gameNumber, 192);
    EXPECT_EQ(gold->config().gameForm, GameForm::Gold);
    EXPECT_EQ(gold->config().cubeLook, CubeLook::Grey);
}

// A setting its menu item switches takes its other value, and the game's
// form then follows the game number: a configuration that reached game 192
// by its sizes is GOLD, played with grey cubes.
TEST_F(SettingsModel, AMenuSettingSwitchesAndTheFormFollowsTheGameNumber) {
    // Applying a configuration does not touch the form: the game number is 192 at once while the
    // form is still standard. The form and the grey look follow only when a setting is switched,
    // even one that has nothing to do with the game.
    GameConfig c = model.config();
    c.positionCount = 8;
    c.cubeCount = 25;
    c.revealHits = false;
    c.cubeOnce = false;
    c.randomNumbers = true;
    c.cubeBlocking = false;
    c.cubeLook = CubeLook::Mix;
    model.game().applyConfiguration(c);
    ASSERT_EQ(model.identity().gameNumber, 192);
    ASSERT_EQ(model.config().gameForm, GameForm::Standard);

    const bool autoSave = model.settings().autoSave;
    // The result is the new value of the setting, not the one before the switch.
    EXPECT_EQ(model.switchSetting(settings::Flag::AutoSave), !autoSave);
    EXPECT_EQ(model.settings().autoSave, !autoSave);
    EXPECT_EQ(model.config().gameForm, GameForm::Gold);
    EXPECT_EQ(model.config().cubeLook, CubeLook::Grey);
    EXPECT_TRUE(model.switchSetting(settings::Flag::SynchroAtStart));
    EXPECT_TRUE(model.settings().synchroAtStart);
}

// --- favourites ---------------------------------------------------------------------------

TEST_F(SettingsModel, TwoEqualSlotsMarkTheLowerOne) {
    // Slots 3 and 2 get the same setup. The first configure() leaves it, so no slot is current;
    // the second comes back to it, and of the two matching slots the lower is marked.
    storeFavourite(3, true);
    storeFavourite(2, true);
    configure(6, 19, CubeLook::Coloured);
    EXPECT_EQ(model.settings().currentFavourite, 0);
    configure(7, 19, CubeLook::Coloured);
    EXPECT_EQ(model.settings().currentFavourite, 2);
    // Clearing another slot than the current one keeps the current one.
    storeFavourite(3, false);
    EXPECT_EQ(model.settings().currentFavourite, 2);
    // Slot 0 stands for all slots, so the current mark goes too.
    storeFavourite(0, false);
    EXPECT_EQ(model.settings().currentFavourite, 0);
    EXPECT_FALSE(model.preferences().anyFavourite());
}

TEST_F(SettingsModel, RecallAppliesTypeLookBackgroundAndFlags) {
    configure(4, 12, CubeLook::Mix);
    GameConfig c = model.config();
    c.numbersFromZero = true;
    model.game().applyConfiguration(c);
    model.game().setGameType(GameType::Trening);
    model.preferences().setEnvironment(settings::Environment::Texture2);
    model.preferences().setSetting(settings::Flag::TimeMeasured, false);
    model.preferences().setSetting(settings::Flag::ChaosMarking, true);
    storeFavourite(1, true);
    // A copy, kept for comparison with the model after the recall.
    const settings::FavouriteSlot stored = model.settings().favourite(1);

    // Each stored value is changed to something else first; one left alone would pass the checks
    // even if the recall skipped it.
    model.game().setGameType(GameType::Klasika);
    configure(8, 25, CubeLook::Coloured);
    model.preferences().setEnvironment(settings::Environment::Photo1);
    model.preferences().setSetting(settings::Flag::TimeMeasured, true);
    model.preferences().setSetting(settings::Flag::ChaosMarking, false);
    EXPECT_EQ(model.settings().currentFavourite, 0);

    model.activateFavourite(1);
    EXPECT_EQ(model.config().gameType, GameType::Trening);
    EXPECT_EQ(model.config().positionCount, 4);
    EXPECT_EQ(model.config().cubeCount, 12);
    EXPECT_EQ(model.config().cubeLook, CubeLook::Mix);
    EXPECT_TRUE(model.config().numbersFromZero);
    EXPECT_EQ(model.settings().environment, settings::Environment::Texture2);
    EXPECT_FALSE(model.settings().timeMeasured);
    EXPECT_TRUE(model.settings().chaosMarking);
    EXPECT_EQ(model.identity().combinationNumber, stored.combinationNumber);
    EXPECT_EQ(model.settings().currentFavourite, 1);
    // A recall prepares the setup but does not start a game.
    EXPECT_FALSE(model.state().gameRunning());

    // Another background alone keeps the favourite pressed.
    model.preferences().chooseEnvironment(settings::Environment::Photo2);
    EXPECT_EQ(model.settings().currentFavourite, 1);
}

TEST_F(SettingsModel, AFavouriteWithoutBackgroundSwitchesItOff) {
    // No background is a stored value like the others and must be applied, not taken for a slot
    // that has nothing to say about it.
    model.preferences().setEnvironment(settings::Environment::None);
    storeFavourite(3, true);
    model.preferences().setEnvironment(settings::Environment::Photo1);
    model.activateFavourite(3);
    EXPECT_EQ(model.settings().environment, settings::Environment::None);
    // An empty slot recalls nothing.
    model.preferences().setEnvironment(settings::Environment::Photo1);
    // Slot 2 was never stored. Activating it must change nothing, so the photo stays and slot 3 is
    // still the current one.
    model.activateFavourite(2);
    EXPECT_EQ(model.settings().environment, settings::Environment::Photo1);
    EXPECT_EQ(model.settings().currentFavourite, 3);
}

} // namespace
