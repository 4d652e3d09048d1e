// SPDX-License-Identifier: GPL-3.0-or-later
// The sample saved games delivered with the program (programfolder/Data,
// made by tools/make_sample_games): each one the data folders seed opens as a
// game of the current layout. After a change of the scrambling constants or
// of the layout the files must be made again; this test says so.

#include "game/Identity.h"
#include "records/DataFolder.h"
#include "rules/SavedGame.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString dataFolder =
    QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/") + kSavedGamesFolderName;

TEST(ShippedSampleGames, EverySeededGameOpens) {
    struct Expected {
        const char* name;
        const char* gameCode;
        bool password;
    };
    const Expected expected[] = {
        {"First_game.dvt", "511_AknB", false},
        {"Majstrovstva_Slovenska_v_hre_MASTER_MIND.dvt", "719_aKNB", true},
        {"Prva_hra.dvt", "611_AknB", false},
        {"World_MASTER_MIND_Championship.dvt", "825_aKNb", true},
    };
    ASSERT_EQ(std::size(expected), kSampleGames.size());
    for (size_t i = 0; i < kSampleGames.size(); ++i) {
        const Expected& e = expected[i];
        ASSERT_STREQ(kSampleGames[i], e.name);
        const QString path = QDir(dataFolder).filePath(e.name);
        ASSERT_TRUE(QFileInfo::exists(path)) << e.name << ": run tools/make_sample_games";
        const auto game = readSavedGameFile(path);
        ASSERT_TRUE(game.has_value()) << e.name << ": run tools/make_sample_games";

        EXPECT_EQ(game->layout, SavedGameLayout::Current) << e.name;
        const GameConfig config = configOfSavedGame(*game, GameConfig{});
        EXPECT_EQ(gameCode(config), e.gameCode) << e.name;
        // A password always comes with its authorisation text.
        EXPECT_EQ(!game->password.isEmpty(), e.password) << e.name;
        EXPECT_EQ(game->password.isEmpty(), game->authText.isEmpty()) << e.name;
        EXPECT_LE(game->password.size(), 20) << e.name;
        EXPECT_LE(game->authText.size(), 30) << e.name;
        // Game 192 is played with grey numbered cubes.
        if (identify(config).gameNumber == standardGameCount) {
            EXPECT_EQ(game->cubeLook, 0);
        }
    }
}

} // namespace
