// SPDX-License-Identifier: GPL-3.0-or-later
// The cells being edited played with the keys, on the game of the board
// alone: the numbers cubes are typed by, digits that make one number, the
// chosen cell, the free cubes stepped through, the take-back rule for a
// cube in hand and one put before, blocking by "-" and a number, the second
// player's code and the Chaos fill.

#include "rules/KeyPlay.h"

#include "support/BoardGameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct KeyPlayTest : testing_support::BoardGameFixture {
    KeyPlay keys{game, aids, clock};

    void configure(int positions, int cubes, bool cubeOnce = true,
                   CubeLook look = CubeLook::Grey, GameType type = GameType::Klasika) {
        BoardGameFixture::configure(type, positions, cubes, false, cubeOnce, look);
    }
    void start(int positions, int cubes, bool cubeOnce = true) {
        configure(positions, cubes, cubeOnce);
        game.newComputerGame();
    }
    // Types the digits of `number`, a tenth of a second apart.
    void type(const char* number) {
        for (const char* d = number; *d; ++d) {
            keys.typeDigit(*d - '0');
            clock.advance(100);
        }
    }
    std::vector<int> cells() const {
        const GameState& s = game.state();
        return {s.editCells().begin(), s.editCells().begin() + s.rowLength};
    }
};

TEST(CubeNumbers, EachCubeIsTypedByANumberOfItsOwn) {
    const auto numbersOf = [](CubeLook look, bool fromZero, std::vector<int> labels) {
        GameConfig c;
        c.cubeCount = static_cast<int>(labels.size());
        c.cubeLook = look;
        c.numbersFromZero = fromZero;
        CubeLabels l{};
        for (size_t k = 0; k < labels.size(); ++k) l[k + 1] = labels[k];
        const CubeNumbers n = cubeNumbers(c, l);
        return std::vector<int>(n.begin() + 1, n.begin() + 1 + labels.size());
    };
    constexpr int C = colouredCubeLabel;
    struct Case {
        const char* what;
        CubeLook look;
        bool fromZero;
        std::vector<int> labels, numbers;
    } cases[] = {
        {"grey cubes: the numbers shown", CubeLook::Grey, false, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"grey from zero", CubeLook::Grey, true, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"random numbers", CubeLook::Grey, false, {512, 7, 88, 3}, {512, 7, 88, 3}},
        {"coloured cubes: their places", CubeLook::Coloured, false, {C, C, C, C}, {1, 2, 3, 4}},
        {"mixed cubes", CubeLook::Mix, false, {1, C, 3, C}, {1, 2, 3, 4}},
        {"mixed from zero", CubeLook::Mix, true, {0, C, 2, C}, {0, 1, 2, 3}},
        // Cube 3 shows 2, the number of cube 2's place: cube 2 takes the
        // smallest number no cube carries, and cube 4 keeps its own.
        {"mixed random numbers", CubeLook::Mix, false, {0, C, 2, C}, {0, 1, 2, 4}},
        {"mixed random numbers, taken twice", CubeLook::Mix, false, {2, C, 1, C}, {2, 0, 1, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbersOf(c.look, c.fromZero, c.labels), c.numbers) << c.what;
}

TEST_F(KeyPlayTest, DigitsWithinASecondMakeOneNumber) {
    start(5, 19);
    // 1 and 2 a tenth of a second apart: cube 12, in place of cube 1.
    type("12");
    EXPECT_EQ(cells(), (std::vector<int>{12, 0, 0, 0, 0}));
    EXPECT_EQ(game.state().score, startScore) << "the cube of the shorter number costs nothing";

    // A second later the 2 begins a new number.
    keys.choose(+1);
    keys.typeDigit(1);
    clock.advance(1001);
    keys.typeDigit(2);
    EXPECT_EQ(cells(), (std::vector<int>{12, 2, 0, 0, 0}));

    // 3 goes on with no cube's number: the 4 after it begins anew.
    keys.choose(+1);
    type("34");
    EXPECT_EQ(cells(), (std::vector<int>{12, 2, 4, 0, 0}));

    // A number no cube carries puts nothing.
    keys.choose(+1);
    type("0");
    type("9");
    EXPECT_EQ(cells(), (std::vector<int>{12, 2, 4, 9, 0}));
}

TEST_F(KeyPlayTest, TwoDigitsMakeOnlyTheNumbersOfThePalette) {
    start(5, 11);
    type("12"); // no cube 12 among 11: the 2 is a number of its own
    EXPECT_EQ(cells(), (std::vector<int>{2, 0, 0, 0, 0}));
    keys.choose(+1);
    type("11");
    EXPECT_EQ(cells(), (std::vector<int>{2, 11, 0, 0, 0}));
}

TEST_F(KeyPlayTest, TheChosenCellMovesWithinTheRowAndEachRowBeginsAtItsFirst) {
    random.queue({4, 5, 6, 7}); // the code 5 6 7 8
    start(4, 11);
    EXPECT_EQ(keys.chosenCell(), 0);
    EXPECT_FALSE(keys.choose(-1)) << "the first cell is an end";
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(keys.choose(+1));
    EXPECT_FALSE(keys.choose(+1)) << "the last cell is the other";
    EXPECT_EQ(keys.chosenCell(), 3);
    for (int cube : {4, 3, 2, 1}) {
        keys.typeDigit(cube);
        keys.choose(-1);
        clock.advance(2000);
    }
    EXPECT_EQ(cells(), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(game.confirmRow().evaluated);
    EXPECT_EQ(keys.chosenCell(), 0) << "row 2 begins at its first cell";

    game.endGame();
    EXPECT_EQ(keys.chosenCell(), -1) << "no cell is chosen after the game";
    EXPECT_FALSE(keys.typeDigit(1).done);
}

// The take-back rule: a cube in hand goes back for nothing, one put before
// costs what the mouse charges for it, also when a key replaces it.
TEST_F(KeyPlayTest, ACubeInHandGoesBackForNothingAndOnePutBeforeCostsItsPoints) {
    start(5, 11);
    const GameState& s = game.state();
    EXPECT_TRUE(keys.typeDigit(3).clockStarted) << "the first cube starts the clock";
    EXPECT_TRUE(keys.cubeInHand());
    EXPECT_EQ(keys.step(+1).penalty, 0);
    EXPECT_EQ(keys.takeBack().penalty, 0);
    EXPECT_EQ(s.score, startScore);

    keys.typeDigit(5);
    keys.choose(+1);
    keys.choose(-1);
    EXPECT_FALSE(keys.cubeInHand()) << "the cell was left: the cube is put";
    EXPECT_EQ(keys.step(+1).penalty, 4) << "a step takes the cube of row 1 back";
    EXPECT_EQ(cells()[0], 6);
    EXPECT_EQ(keys.step(+1).penalty, 0) << "the stepped cube is in hand";
    EXPECT_EQ(keys.takeBack().penalty, 0);
    EXPECT_EQ(s.score, startScore - 4);

    // A cube the mouse moved is no longer the key's.
    keys.typeDigit(8);
    ASSERT_TRUE(game.moveCube(0, 1).done);
    ASSERT_TRUE(game.moveCube(1, 0).done);
    EXPECT_FALSE(keys.cubeInHand());
    EXPECT_EQ(keys.takeBack().penalty, 4);
    EXPECT_EQ(s.score, startScore - 8);
    EXPECT_EQ(s.placedCount(), 0);
    EXPECT_FALSE(keys.takeBack().done) << "an empty cell has nothing to take back";
}

TEST_F(KeyPlayTest, UpAndDownStepThroughTheFreeCubes) {
    start(3, 6);
    ASSERT_TRUE(aids.toggleBlock(2));
    ASSERT_TRUE(game.placeCube(4, 1).done);
    // Cube 2 is blocked, cube 4 stands in cell 1: neither is free for cell 0.
    std::vector<int> up, down;
    for (int i = 0; i < 5; ++i) {
        keys.step(+1);
        up.push_back(cells()[0]);
    }
    EXPECT_EQ(up, (std::vector<int>{1, 3, 5, 6, 1}));
    keys.takeBack();
    for (int i = 0; i < 5; ++i) {
        keys.step(-1);
        down.push_back(cells()[0]);
    }
    EXPECT_EQ(down, (std::vector<int>{6, 5, 3, 1, 6}));

    // With cubes repeating every unblocked cube is free in every cell.
    configure(3, 3, false);
    game.newComputerGame();
    ASSERT_TRUE(aids.toggleBlock(3));
    ASSERT_TRUE(game.placeCube(1, 1).done);
    keys.step(+1);
    EXPECT_EQ(cells()[0], 1);
    keys.step(+1);
    EXPECT_EQ(cells()[0], 2);
    keys.step(+1);
    EXPECT_EQ(cells()[0], 1);
}

TEST_F(KeyPlayTest, AMinusAndANumberBlockThatCube) {
    start(5, 19);
    const GameState& s = game.state();
    ASSERT_TRUE(keys.beginBlockNumber());
    type("7");
    EXPECT_TRUE(s.blocked[7]);
    EXPECT_EQ(keys.lastToggledCube(), 7);
    // 1 blocks cube 1 at once; the 2 after it gives it back and blocks 12.
    keys.beginBlockNumber();
    type("1");
    EXPECT_TRUE(s.blocked[1]);
    type("2");
    EXPECT_FALSE(s.blocked[1]);
    EXPECT_TRUE(s.blocked[12]);
    EXPECT_EQ(cells(), (std::vector<int>{0, 0, 0, 0, 0})) << "nothing is put into the row";
    // Again: unblocked. A digit more than a second after "-" is a cube to put.
    keys.beginBlockNumber();
    type("7");
    EXPECT_FALSE(s.blocked[7]);
    keys.beginBlockNumber();
    clock.advance(1001);
    type("5");
    EXPECT_FALSE(s.blocked[5]);
    EXPECT_EQ(cells()[0], 5);
    // A blocked cube is typed in vain; one standing in a cell is not blocked.
    keys.choose(+1);
    type("12");
    EXPECT_EQ(cells()[1], 1) << "12 is blocked: the row keeps the 1 typed on the way";
    keys.beginBlockNumber();
    type("5");
    EXPECT_FALSE(s.blocked[5]);
    EXPECT_EQ(s.blockedCount(), 1);
}

TEST_F(KeyPlayTest, BlockingNeedsOptionBAndARunningGame) {
    configure(5, 11);
    GameConfig c = game.config();
    c.cubeBlocking = false;
    game.setConfig(c);
    game.newComputerGame();
    EXPECT_FALSE(keys.beginBlockNumber());
    game.startCodeEntry();
    EXPECT_FALSE(keys.beginBlockNumber()) << "the second player's code blocks nothing";
}

TEST_F(KeyPlayTest, TheSecondPlayerTypesTheCodeWithoutCost) {
    configure(4, 11);
    game.startCodeEntry();
    for (int cube : {9, 3, 3, 7}) {
        keys.typeDigit(cube);
        keys.choose(+1);
        clock.advance(2000);
    }
    EXPECT_EQ(cells(), (std::vector<int>{9, 3, 0, 7})) << "each cube once in the code";
    keys.choose(-1);
    keys.choose(-1);
    EXPECT_EQ(keys.takeBack().penalty, 0);
    keys.step(-1);
    EXPECT_EQ(cells(), (std::vector<int>{9, 11, 0, 7}));
    keys.choose(+1);
    keys.step(+1);
    EXPECT_EQ(cells(), (std::vector<int>{9, 11, 1, 7}));
    EXPECT_EQ(game.state().score, startScore);
    EXPECT_TRUE(game.confirmCode({}, {}));
    EXPECT_EQ(keys.chosenCell(), 0);
    EXPECT_EQ(std::vector<int>(game.state().secretCode.begin(), game.state().secretCode.begin() + 4),
              (std::vector<int>{9, 11, 1, 7}));
}

TEST_F(KeyPlayTest, TheChaosFillTakesItsSlotsInTheirOrder) {
    configure(5, 11, true, CubeLook::Grey, GameType::Chaos);
    game.newComputerGame();
    EXPECT_EQ(keys.chosenCell(), -1) << "the computer plays its rows";
    while (game.openingRowPending()) game.playComputerRow();
    game.finishOpening();
    const GameState& s = game.state();
    ASSERT_TRUE(s.chaosSecondPhase());
    ASSERT_GT(s.rowLength, 2);
    // The slots take any cube, repeated too.
    for (int i = 0; i < s.rowLength; ++i) {
        keys.typeDigit(3);
        keys.choose(+1);
        clock.advance(2000);
    }
    EXPECT_EQ(s.placedCount(), s.rowLength);
    EXPECT_EQ(keys.chosenCell(), s.rowLength - 1);
    EXPECT_TRUE(game.confirmRow().evaluated);
}

} // namespace
