// SPDX-License-Identifier: GPL-3.0-or-later
// The player's preferences apart from the game: the configuration file read
// and written, the favourite slots' store gesture and the language state.

#include "rules/Preferences.h"

#include "game/Identity.h"
#include "support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PreferencesTest : ::testing::Test {
    QTemporaryDir dir;
    Preferences preferences;
    // The setup a favourite stores: the default configuration.
    GameConfig config;
    GameIdentity identity = identify(config);

    QString file() const { return dir.filePath(QStringLiteral("Dorvanta.lcf")); }
};

TEST_F(PreferencesTest, AMissingOrDamagedFileLeavesTheDefaultsToTheCaller) {
    EXPECT_EQ(preferences.load(dir.path()).load, ConfigLoad::Missing);
    EXPECT_FALSE(preferences.configDamaged());
    testing_support::writeFile(file(), QByteArray(323, '\0'));
    EXPECT_EQ(preferences.load(dir.path()).load, ConfigLoad::Damaged);
    EXPECT_TRUE(preferences.configDamaged());
    EXPECT_EQ(preferences.settings().environment, settings::Settings{}.environment);
}

TEST_F(PreferencesTest, ASaveWithoutAKnownFolderIsNoSave) {
    EXPECT_FALSE(preferences.save(config, false, 0, 0));
}

// Strict play is kept in the program's own file beside the configuration
// file, and counts only with a configuration file that was read.
TEST_F(PreferencesTest, StrictPlayIsKeptBesideTheConfigurationFile) {
    ASSERT_EQ(preferences.load(dir.path()).load, ConfigLoad::Missing);
    preferences.applyDefaults(0, 0);
    EXPECT_FALSE(preferences.settings().strictPlay);
    preferences.setSetting(settings::Flag::StrictPlay, true);
    ASSERT_TRUE(preferences.save(config, false, 0, 0));
    EXPECT_EQ(testing_support::readFile(dir.filePath(QStringLiteral("Dorvanta.lcx"))),
              "strictPlay=1\n");

    Preferences later;
    ASSERT_EQ(later.load(dir.path()).load, ConfigLoad::Loaded);
    EXPECT_TRUE(later.settings().strictPlay);

    // Without its configuration file the setting is the default again.
    QFile::remove(file());
    Preferences fresh;
    ASSERT_EQ(fresh.load(dir.path()).load, ConfigLoad::Missing);
    fresh.applyDefaults(0, 0);
    EXPECT_FALSE(fresh.settings().strictPlay);
}

TEST_F(PreferencesTest, TheStoreGestureStoresThenEmpties) {
    EXPECT_TRUE(preferences.toggleFavourite(1, config, identity));
    EXPECT_EQ(preferences.settings().currentFavourite, 1);
    EXPECT_TRUE(preferences.anyFavourite());
    const settings::FavouriteSlot& slot = preferences.settings().favourite(1);
    EXPECT_EQ(slot.combinationNumber, identity.combinationNumber);
    EXPECT_EQ(slot.gameType, 1);
    EXPECT_EQ(slot.environment, 2);
    EXPECT_FALSE(preferences.toggleFavourite(1, config, identity));
    EXPECT_EQ(preferences.settings().currentFavourite, 0);
    EXPECT_FALSE(preferences.anyFavourite());
    EXPECT_EQ(preferences.settings().favourite(1), settings::FavouriteSlot{});
}

// The language shown is English until a file or the defaults say otherwise;
// a failed load takes the choice back to the language shown, and only a
// whole file makes the chosen language the one shown.
TEST_F(PreferencesTest, TheChosenLanguageFollowsTheLanguageShown) {
    using settings::Language;
    EXPECT_EQ(preferences.settings().loadedLanguage, Language::English);
    preferences.applyDefaults(0, 0);
    EXPECT_EQ(preferences.settings().chosenLanguage, Language::Slovak);
    EXPECT_EQ(preferences.settings().loadedLanguage, Language::Slovak);

    preferences.chooseLanguage(Language::Czech);
    preferences.languageFileFailed();
    EXPECT_EQ(preferences.settings().chosenLanguage, Language::Slovak);

    preferences.chooseLanguage(Language::Czech);
    preferences.languageFileApplied();
    EXPECT_EQ(preferences.settings().loadedLanguage, Language::Czech);

    preferences.applyLanguage(Language::English);
    EXPECT_EQ(preferences.settings().chosenLanguage, Language::English);
    EXPECT_EQ(preferences.settings().loadedLanguage, Language::English);
}


} // namespace
