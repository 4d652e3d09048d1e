// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the board, built from the model alone: the
// cells of the current row and of the evaluated rows, their markers, the
// result area as the game covers and reveals it, the palette's cubes and
// the second player's code, in the built-in Slovak and in a language a file
// gave.

#include "rules/SpokenBoard.h"

#include "rules/GameModel.h"
#include "settings/LanguageFile.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <vector>

using testing_support::FakeClock;
using testing_support::ScriptedRandom;

namespace {

// Short scripted games are played on a real GameModel, and the sentences built from it are
// compared word for word. start() sets the configuration and queues the secret code before the
// game begins, fill() puts cubes into the first free cells, and confirmRow() evaluates the row and
// moves editing to the next one. Positions are passed counted from 0 but spoken from 1, while the
// played rows and the palette cubes are passed with the numbers that are spoken.
struct SpokenBoardTest : ::testing::Test {
    FakeClock clock;
    ScriptedRandom random;
    GameModel model{clock, random};

    void start(std::vector<int> code, CubeLook look = CubeLook::Grey, bool cubeOnce = true) {
        GameConfig c = model.config();
        c.revealHits = false;
        c.positionCount = static_cast<int>(code.size());
        c.cubeCount = 19;
        c.cubeOnce = cubeOnce;
        c.cubeLook = look;
        model.game().setConfig(c);
        // The random source is scripted with values from 0, so cube 3 is queued as 2. The queue
        // must be filled before newComputerGame() draws from it.
        for (int cube : code) random.queue({cube - 1});
        model.game().newComputerGame();
    }
    void fill(const std::vector<int>& row) {
        // The ASSERT leaves only this helper, not the test that called it; the cube number in the
        // message tells where filling stopped.
        for (int cube : row) ASSERT_TRUE(model.game().placeInFirstFreeCell(cube).done) << cube;
    }
    std::string said(const QString& text) const { return text.toStdString(); }
};

TEST_F(SpokenBoardTest, TheRowsTheirMarkersAndTheResultAreaInSlovak) {
    start({3, 5, 6, 7, 8});
    EXPECT_EQ(said(spokenEditCell(model, 0)), "Riadok 1, pozícia 1: prázdna");
    EXPECT_EQ(said(spokenCodeCell(model, 2)), "Výsledok, pozícia 3: skrytá");
    // Cube 3 stands in its place, while 6 is played second but stands third in the code. 12, 13
    // and 14 are not in it.
    fill({3, 6, 12, 13, 14}); // one hit, one displaced
    EXPECT_EQ(said(spokenEditCell(model, 1)), "Riadok 1, pozícia 2: kocka 6");
    ASSERT_TRUE(model.game().confirmRow().evaluated);

    EXPECT_EQ(said(spokenMarkers(model, 1)), "Riadok 1: zásahy 1, mimo 1");
    EXPECT_EQ(said(spokenPlayedCell(model, 1, 4)), "Riadok 1, pozícia 5: kocka 14");
    // Confirming moved the edited row on, so the same function now speaks of row 2 while row 1 is
    // read through spokenPlayedCell().
    EXPECT_EQ(said(spokenEditCell(model, 4)), "Riadok 2, pozícia 5: prázdna");

    model.game().endGame();
    EXPECT_EQ(said(spokenCodeCell(model, 2)), "Výsledok, pozícia 3: kocka 6")
        << "the code is revealed at the end";
}

TEST_F(SpokenBoardTest, ThePaletteSaysBlockedCubesAndCubesOnTheBoard) {
    start({3, 5, 6, 7, 8});
    ASSERT_TRUE(model.aids().toggleBlock(12));
    // A single cube in an unconfirmed row is enough for the palette to report it as on the board.
    fill({4});
    EXPECT_EQ(said(spokenPaletteCube(model, 12)), "Kocka palety 12, blokovaná");
    EXPECT_EQ(said(spokenPaletteCube(model, 4)), "Kocka palety 4, na doske");
    EXPECT_EQ(said(spokenPaletteCube(model, 5)), "Kocka palety 5");
    EXPECT_TRUE(spokenPaletteCube(model, 20).isEmpty()) << "19 cubes are in play";
}

// A coloured cube is said by the number it is typed by, its place.
TEST_F(SpokenBoardTest, AColouredCubeIsSaidByItsNumber) {
    // Repeated cubes must be allowed, or the second 11 could not be placed.
    start({3, 5, 6, 7, 8}, CubeLook::Coloured, false);
    fill({11, 11});
    EXPECT_EQ(said(spokenEditCell(model, 1)), "Riadok 1, pozícia 2: kocka 11");
    EXPECT_EQ(said(spokenPaletteCube(model, 11)), "Kocka palety 11")
        << "with cubes repeating the palette keeps its cube";
}

TEST_F(SpokenBoardTest, TheSecondPlayersCodeIsSaidAsItIsEntered) {
    GameConfig c = model.config();
    c.positionCount = 4;
    c.cubeLook = CubeLook::Grey;
    model.game().setConfig(c);
    // From here fill() enters the code instead of a guess, so both functions speak of the result
    // area, and its empty cells are said to be empty, not hidden.
    model.game().startCodeEntry();
    fill({9});
    EXPECT_EQ(said(spokenEditCell(model, 0)), "Výsledok, pozícia 1: kocka 9");
    EXPECT_EQ(said(spokenCodeCell(model, 0)), "Výsledok, pozícia 1: kocka 9");
    EXPECT_EQ(said(spokenCodeCell(model, 1)), "Výsledok, pozícia 2: prázdna");
}

TEST_F(SpokenBoardTest, ALanguageFileGivesTheTexts) {
    QList<LanguageEntry> english;
    const char16_t* lines[] = {u"<E00xxx>\"Row %i, position %i: %s\"", u"<E02xxx>\"cube %s\"",
                               u"<E05xxx>\"Row %i: %i hits, %i elsewhere\"",
                               u"<E06xxx>\"palette cube %s\"", u"<E07xxx>\"blocked\""};
    for (const char16_t* line : lines) english.append(*readLanguageLine(QString::fromUtf16(line)));
    ASSERT_TRUE(model.preferences().texts().apply(english, {}));

    start({1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(model.aids().toggleBlock(12));
    // Against the code 1 to 7, cubes 1 and 2 are in place and 3 stands last instead of third: 2
    // hits, 1 elsewhere.
    fill({1, 2, 8, 9, 10, 11, 3});
    // Two texts are nested here: "cube %s" takes the number, and the result fills the %s of the
    // row text.
    EXPECT_EQ(said(spokenEditCell(model, 1)), "Row 1, position 2: cube 2");
    ASSERT_TRUE(model.game().confirmRow().evaluated);
    EXPECT_EQ(said(spokenMarkers(model, 1)), "Row 1: 2 hits, 1 elsewhere");
    EXPECT_EQ(said(spokenPaletteCube(model, 12)), "palette cube 12, blocked");
}

} // namespace
