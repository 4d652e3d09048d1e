// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the model between runs (reading and saving the
// configuration file, the defaults, applySetting) and the four favourite
// games, without any widget.

#include "rules/GameModel.h"

#include "support/Fakes.h"
#include "support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

// Drives a GameModel against a temporary data folder, with a fake clock and scripted random
// numbers, to check saving, loading and favourites. The clock and the random source are declared
// before the model because it is built from them. For a round trip a test changes the model, saves
// it, and restart() loads the same folder into a second model for comparison. loadSettings has to
// come before saveSettings, because it is the call that tells the model its folder.
struct SettingsModel : ::testing::Test {
    QTemporaryDir dir;
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};

    QString file() const { return dir.filePath(QStringLiteral("Dorvanta.lcf")); }
    // A second run of the program on the same data folder.
    std::unique_ptr<GameModel> restart(ConfigLoad expected = ConfigLoad::Loaded) {
        auto next = std::make_unique<GameModel>(clock, random);
        EXPECT_EQ(next->loadSettings(dir.path()), expected);
        return next;
    }
    // Starts from a copy of the current configuration, so the game type and the options keep their
    // values. The look does not: a call without a third argument switches the cubes to grey.
    void configure(int positions, int cubes, CubeLook look = CubeLook::Grey) {
        GameConfig c = model.config();
        c.positionCount = positions;
        c.cubeCount = cubes;
        c.cubeLook = look;
        model.applyConfiguration(c);
    }
};

TEST_F(SettingsModel, AMissingOrDamagedFileLeavesTheDefaultsToTheCaller) {
    EXPECT_EQ(model.loadSettings(dir.path()), ConfigLoad::Missing);
    EXPECT_FALSE(model.configDamaged());
    // The file is found but rejected, which sets configDamaged; a missing file does not. The
    // position count is still 7 afterwards, so the rejected content did not overwrite it.
    testing_support::writeFile(file(), QByteArray(323, '\0'));
    EXPECT_EQ(model.loadSettings(dir.path()), ConfigLoad::Damaged);
    EXPECT_TRUE(model.configDamaged());
    EXPECT_EQ(model.config().positionCount, 7);
}

TEST_F(SettingsModel, EverySettingAndFavouriteSurvivesASaveAndARestart) {
    // Missing is the expected answer in an empty folder, and the call is still needed: it gives
    // the model the folder that saveSettings writes to below.
    ASSERT_EQ(model.loadSettings(dir.path()), ConfigLoad::Missing);
    model.applyDefaultSettings(100, 50);
    configure(4, 12);
    model.setGameType(GameType::Chaos);
    // The first argument picks the setting. By the checks after the restart, 3 is the background
    // (-1 gives None), 4 automatic saving, 5 the language (2 is Czech), 6 the total time and 7 the
    // exit warning.
    model.applySetting(3, -1);
    model.applySetting(4, 0);
    model.applySetting(5, 2);
    model.applySetting(6, 1);
    model.applySetting(7, 0);
    model.setSetting(settings::Flag::ChaosMarking, true);
    model.storeFavourite(2, true);
    configure(5, 11);
    model.storeFavourite(4, true);
    ASSERT_TRUE(model.saveSettings(-20, 5000)); // kept within what the file holds

    const auto next = restart();
    EXPECT_FALSE(next->configDamaged());
    EXPECT_EQ(next->config().positionCount, 5);
    EXPECT_EQ(next->config().cubeCount, 11);
    EXPECT_EQ(next->config().gameType, GameType::Chaos);
    EXPECT_EQ(next->config().cubeLook, CubeLook::Grey);
    const settings::Settings& s = next->settings();
    // The saved coordinates were out of range: -20 is raised to 0 and 5000 is lowered to 2160.
    EXPECT_EQ(s.windowLeft, 0);
    EXPECT_EQ(s.windowTop, 2160);
    EXPECT_EQ(s.environment, settings::Environment::None);
    EXPECT_FALSE(s.autoSave);
    EXPECT_EQ(s.chosenLanguage, settings::Language::Czech);
    EXPECT_TRUE(s.totalTimeShown);
    EXPECT_FALSE(s.exitWarning);
    EXPECT_TRUE(s.chaosMarking);
    EXPECT_EQ(s.favourites, model.settings().favourites);
    EXPECT_EQ(s.favourite(2).gameNumberText, QStringLiteral("12 (4)"));
    EXPECT_EQ(s.currentFavourite, 4);
    // The restored game has 5 positions and 11 cubes, which slot 4 holds and slot 2 does not, so
    // the search agrees with the saved mark.
    EXPECT_EQ(next->findFavourite(), 4);
}

TEST_F(SettingsModel, TheGameFormFollowsTheGameNumber) {
    // A file whose form word says EASY for a game that is not game 1, and
    // one that holds game 192 with coloured cubes.
    StoredSettings stored;
    stored.config.gameForm = GameForm::Easy;
    testing_support::writeFile(file(), encodeConfigFile(stored));
    EXPECT_EQ(restart()->config().gameForm, GameForm::Standard);

    // The form word in stored is still Easy from the first half. These sizes and options make game
    // 192 and the loaded form is Gold, so it follows the game and not the word.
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

TEST_F(SettingsModel, ApplySettingSwitchesEachSetting) {
    model.applySetting(3, 3);
    EXPECT_EQ(model.settings().environment, settings::Environment::Photo2);
    model.applySetting(3, 9); // any other value: no background
    EXPECT_EQ(model.settings().environment, settings::Environment::None);
    model.applySetting(8, 5);
    EXPECT_TRUE(model.settings().synchroAtStart);
    model.applySetting(4, 0);
    EXPECT_FALSE(model.settings().autoSave);
    model.applySetting(5, 0);
    EXPECT_EQ(model.settings().chosenLanguage, settings::Language::English);
    EXPECT_EQ(model.settings().loadedLanguage, settings::Language::English);
}

TEST_F(SettingsModel, ASaveWithoutAKnownFolderIsNoSave) {
    EXPECT_FALSE(model.saveSettings(0, 0));
}

// --- favourites ---------------------------------------------------------------------------

TEST_F(SettingsModel, TheStoreGestureStoresThenEmpties) {
    // The return value tells the state after the call: true when the slot was filled, false when
    // it was emptied.
    EXPECT_TRUE(model.toggleFavourite(1));
    EXPECT_EQ(model.settings().currentFavourite, 1);
    EXPECT_TRUE(model.anyFavourite());
    const settings::FavouriteSlot& slot = model.settings().favourite(1);
    EXPECT_EQ(slot.combinationNumber, model.identity().combinationNumber);
    EXPECT_EQ(slot.gameType, 1);
    EXPECT_EQ(slot.environment, 2);
    EXPECT_FALSE(model.toggleFavourite(1));
    EXPECT_EQ(model.settings().currentFavourite, 0);
    EXPECT_FALSE(model.anyFavourite());
    EXPECT_EQ(model.settings().favourite(1), settings::FavouriteSlot{});
}

TEST_F(SettingsModel, TwoEqualSlotsMarkTheLowerOne) {
    model.storeFavourite(3, true);
    model.storeFavourite(2, true);
    // Both slots hold the starting game of 7 positions, 19 cubes and coloured look. With 6
    // positions neither matches and the mark falls to 0; going back to 7 matches both again, and
    // the lower number wins although slot 3 was stored first.
    configure(6, 19, CubeLook::Coloured);
    EXPECT_EQ(model.settings().currentFavourite, 0);
    configure(7, 19, CubeLook::Coloured);
    EXPECT_EQ(model.settings().currentFavourite, 2);
    // Clearing another slot than the current one keeps the current one.
    model.storeFavourite(3, false);
    EXPECT_EQ(model.settings().currentFavourite, 2);
    // Slot 3 is already empty here, so the call with 0 has to clear slot 2, the current favourite,
    // for none to be left.
    model.storeFavourite(0, false);
    EXPECT_EQ(model.settings().currentFavourite, 0);
    EXPECT_FALSE(model.anyFavourite());
}

TEST_F(SettingsModel, RecallAppliesTypeLookBackgroundAndFlags) {
    configure(4, 12, CubeLook::Mix);
    GameConfig c = model.config();
    c.numbersFromZero = true;
    model.applyConfiguration(c);
    model.setGameType(GameType::Trening);
    model.setEnvironment(settings::Environment::Texture2);
    model.setSetting(settings::Flag::TimeMeasured, false);
    model.setSetting(settings::Flag::ChaosMarking, true);
    model.storeFavourite(1, true);
    const settings::FavouriteSlot stored = model.settings().favourite(1);

    // The type, sizes, look, background and both flags are replaced by other values first;
    // otherwise the checks after activateFavourite could pass without a recall.
    model.setGameType(GameType::Klasika);
    configure(8, 25, CubeLook::Coloured);
    model.setEnvironment(settings::Environment::Photo1);
    model.setSetting(settings::Flag::TimeMeasured, true);
    model.setSetting(settings::Flag::ChaosMarking, false);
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
    EXPECT_FALSE(model.state().gameRunning());

    // Another background alone keeps the favourite pressed.
    model.chooseEnvironment(settings::Environment::Photo2);
    EXPECT_EQ(model.settings().currentFavourite, 1);
}

TEST_F(SettingsModel, AFavouriteWithoutBackgroundSwitchesItOff) {
    model.setEnvironment(settings::Environment::None);
    model.storeFavourite(3, true);
    model.setEnvironment(settings::Environment::Photo1);
    // None is stored as a value of its own: the recall replaces Photo1 by it instead of leaving
    // the background alone.
    model.activateFavourite(3);
    EXPECT_EQ(model.settings().environment, settings::Environment::None);
    // An empty slot recalls nothing.
    model.setEnvironment(settings::Environment::Photo1);
    model.activateFavourite(2);
    EXPECT_EQ(model.settings().environment, settings::Environment::Photo1);
    EXPECT_EQ(model.settings().currentFavourite, 3);
}

} // namespace
