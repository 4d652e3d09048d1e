// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden places of a Chaos game, the order of the input slots and the
// final check of the player's fill.

#include "rules/Chaos.h"
#include "rules/ComputerRows.h"
#include "rules/Evaluation.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::SeededRandom;

TEST(ChaosPlaces, HiddenCountsBySize) {
    struct Case {
        int positions, cubes, cells, columns;
    };
    const Case cases[] = {
        {8, 25, 5, 3}, {8, 11, 5, 3}, {7, 2, 5, 3}, {5, 25, 6, 2}, {5, 19, 6, 2}, {6, 18, 5, 2},
        {5, 11, 5, 2}, {6, 10, 5, 2}, {5, 9, 4, 2}, {4, 9, 4, 1},  {2, 2, 4, 1},  {3, 25, 6, 1},
    };
    for (const Case& tc : cases) {
        const GameConfig c{.positionCount = tc.positions, .cubeCount = tc.cubes};
        EXPECT_EQ(chaosCellCount(c), tc.cells) << tc.positions << "/" << tc.cubes;
        EXPECT_EQ(chaosColumnCount(c), tc.columns) << tc.positions << "/" << tc.cubes;
    }
}

// u cells, one in each group of consecutive rows (bottom first, the first
// 15 mod u groups one row longer), v pairwise non-adjacent code positions.
TEST(ChaosPlaces, OneCellPerRowGroupAndSeparateCodePositions) {
    SeededRandom random(77);
    for (int positions = 2; positions <= maxPositions; ++positions) {
        for (int cubes : {2, 9, 10, 18, 19, 25}) {
            const GameConfig c{.positionCount = positions, .cubeCount = cubes};
            for (int round = 0; round < 50; ++round) {
                const ChaosPlaces p = chooseChaosPlaces(c, random);
                const int u = chaosCellCount(c);
                ASSERT_EQ(p.cellCount, u);
                ASSERT_EQ(p.columnCount, chaosColumnCount(c));
                int first = 0;
                for (int group = 0; group < u; ++group) {
                    const int size = 15 / u + (group < 15 % u ? 1 : 0);
                    int hidden = 0;
                    for (int r = first; r < first + size; ++r) {
                        const int pos = p.hiddenCell[size_t(r)];
                        if (pos < 0) continue;
                        ++hidden;
                        EXPECT_LT(pos, positions);
                    }
                    EXPECT_EQ(hidden, 1) << positions << "/" << cubes << " group " << group;
                    first += size;
                }
                int columns = 0;
                for (int i = 0; i < maxPositions; ++i) {
                    if (!p.hiddenColumn[size_t(i)]) continue;
                    ++columns;
                    EXPECT_LT(i, positions);
                    if (i + 1 < maxPositions) {
                        EXPECT_FALSE(p.hiddenColumn[size_t(i + 1)]);
                    }
                }
                EXPECT_EQ(columns, p.columnCount);
            }
        }
    }
}

// The hidden places of a game with 8 positions: rows 3, 5, 9, 10 and 14 (one
// in each group of three rows) and code positions 0, 3 and 7.
ChaosPlaces placesOfEight() {
    ChaosPlaces p;
    p.cellCount = 5;
    p.columnCount = 3;
    p.hiddenCell[2] = 6;
    p.hiddenCell[4] = 0;
    p.hiddenCell[8] = 2;
    p.hiddenCell[9] = 7;
    p.hiddenCell[13] = 4;
    p.hiddenColumn[0] = p.hiddenColumn[3] = p.hiddenColumn[7] = true;
    return p;
}

TEST(ChaosSlots, RowCellsFromTheBottomThenCodePositionsFromTheLeft) {
    using K = ChaosSlot::Kind;
    const std::vector<ChaosSlot> expected = {
        {K::RowCell, 3, 6},      {K::RowCell, 5, 0},      {K::RowCell, 9, 2},
        {K::RowCell, 10, 7},     {K::RowCell, 14, 4},     {K::CodePosition, 0, 0},
        {K::CodePosition, 0, 3}, {K::CodePosition, 0, 7},
    };
    EXPECT_EQ(chaosSlots(placesOfEight()), expected);
}

// A Chaos game after its 15 computer rows, as the board holds it.
struct PlayedChaos {
    GameConfig config;
    CodeCubes code{};
    RowGrid rowCubes{}, rowPegs{};
    ChaosPlaces places;

    PlayedChaos(const GameConfig& c, const ChaosPlaces& p, unsigned seed) : config(c), places(p) {
        SeededRandom random(seed);
        const auto drawn = drawSecretCode(c, random);
        std::copy(drawn->begin(), drawn->end(), code.begin());
        const std::vector<ComputerRow> rows = computerOpeningRows(c, code, maxRows, random);
        for (int r = 0; r < maxRows; ++r) {
            rowCubes[size_t(r)] = rows[size_t(r)].cubes;
            int slot = 0;
            for (int h = 0; h < rows[size_t(r)].score.hits; ++h)
                rowPegs[size_t(r)][size_t(slot++)] = 1;
            for (int d = 0; d < rows[size_t(r)].score.displaced; ++d)
                rowPegs[size_t(r)][size_t(slot++)] = -1;
        }
    }

    // The hidden cubes themselves, in slot order.
    std::vector<int> hiddenCubes() const {
        std::vector<int> fill;
        for (const ChaosSlot& s : chaosSlots(places))
            fill.push_back(s.kind == ChaosSlot::Kind::RowCell
                               ? rowCubes[size_t(s.row - 1)][size_t(s.position)]
                               : code[size_t(s.position)]);
        return fill;
    }

    ChaosVerdict check(const std::vector<int>& fill) const {
        return checkChaosFill(config, code, rowCubes, rowPegs, places, fill);
    }

    bool inCode(int cube) const {
        return std::find(code.begin(), code.begin() + config.positionCount, cube) !=
               code.begin() + config.positionCount;
    }
    bool inRow(int row, int cube) const {
        const CodeCubes& line = rowCubes[size_t(row - 1)];
        return std::find(line.begin(), line.begin() + config.positionCount, cube) !=
               line.begin() + config.positionCount;
    }
};

bool nothingRed(const ChaosVerdict& v) {
    const auto none = [](const auto& a) {
        return std::none_of(a.begin(), a.end(), [](bool b) { return b; });
    };
    return none(v.redSlot) && none(v.redFrame) && none(v.redRowLabel);
}

TEST(ChaosCheck, TheHiddenCubesWin) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        for (const GameConfig& c :
             {GameConfig{.positionCount = 8, .cubeCount = 25},
              GameConfig{.positionCount = 8, .cubeCount = 11, .cubeOnce = false},
              GameConfig{.positionCount = 5, .cubeCount = 25}}) {
            SeededRandom random(seed);
            const PlayedChaos game(c, chooseChaosPlaces(c, random), seed);
            const ChaosVerdict v = game.check(game.hiddenCubes());
            EXPECT_TRUE(v.won) << seed;
            EXPECT_TRUE(nothingRed(v)) << seed;
        }
    }
}

// A hidden row cell whose cube is not in the code can hold any other cube
// that is neither in the code nor in its row: every evaluation stays the
// same, so the fill wins although it differs from the hidden cubes.
TEST(ChaosCheck, ADifferentFillThatReproducesEveryEvaluationWins) {
    const PlayedChaos game(GameConfig{.positionCount = 8, .cubeCount = 25}, placesOfEight(), 5);
    const std::vector<ChaosSlot> inputs = chaosSlots(game.places);
    std::vector<int> fill = game.hiddenCubes();
    bool changed = false;
    for (size_t s = 0; s < inputs.size() && !changed; ++s) {
        if (inputs[s].kind != ChaosSlot::Kind::RowCell || game.inCode(fill[s])) continue;
        for (int cube = 1; cube <= 25 && !changed; ++cube) {
            if (game.inCode(cube) || game.inRow(inputs[s].row, cube)) continue;
            fill[s] = cube;
            changed = true;
        }
    }
    ASSERT_TRUE(changed);
    ASSERT_NE(fill, game.hiddenCubes());
    const ChaosVerdict v = game.check(fill);
    EXPECT_TRUE(v.won);
    EXPECT_TRUE(nothingRed(v));
}

TEST(ChaosCheck, AFillThatBreaksRowsThreeAndNineMarksExactlyThoseAndLoses) {
    const PlayedChaos game(GameConfig{.positionCount = 8, .cubeCount = 25}, placesOfEight(), 9);
    const std::vector<ChaosSlot> inputs = chaosSlots(game.places);
    std::vector<int> fill = game.hiddenCubes();
    // Slots 0 and 2 lie over rows 3 and 9: give each a cube not yet in its
    // row that changes the row's evaluation.
    for (size_t s : {size_t(0), size_t(2)}) {
        const int row = inputs[s].row;
        const CodeCubes& line = game.rowCubes[size_t(row - 1)];
        const RowScore stored = scoreRow(std::span(game.code.data(), 8), std::span(line.data(), 8));
        bool broken = false;
        for (int cube = 1; cube <= 25 && !broken; ++cube) {
            if (game.inRow(row, cube)) continue;
            CodeCubes changed = line;
            changed[size_t(inputs[s].position)] = cube;
            if (scoreRow(std::span(game.code.data(), 8), std::span(changed.data(), 8)) == stored)
                continue;
            fill[s] = cube;
            broken = true;
        }
        ASSERT_TRUE(broken) << row;
    }
    const ChaosVerdict v = game.check(fill);
    EXPECT_FALSE(v.won);
    for (int r = 1; r <= maxRows; ++r)
        EXPECT_EQ(v.redRowLabel[size_t(r - 1)], r == 3 || r == 9) << r;
    EXPECT_FALSE(std::any_of(v.redSlot.begin(), v.redSlot.end(), [](bool b) { return b; }));
    EXPECT_FALSE(std::any_of(v.redFrame.begin(), v.redFrame.end(), [](bool b) { return b; }));
}

// With "Kocka len raz" a repeated cube fails at once: a row cell repeating a
// cube of its row turns its slot red, a code position repeating a cube of
// the candidate code turns its frame red; the rows are then not checked.
// With repeats allowed the same fill is no slot failure.
TEST(ChaosCheck, RepeatedCubesWithKockaLenRaz) {
    const PlayedChaos game(GameConfig{.positionCount = 8, .cubeCount = 25}, placesOfEight(), 13);
    const std::vector<int> hidden = game.hiddenCubes();
    struct Case {
        const char* what;
        size_t slot;
        int cube;
        std::vector<size_t> redSlots, redFrames;
    };
    const int ofRow3 = game.rowCubes[2][0]; // position 0 of row 3; its slot is position 6
    const int ofCode = game.code[1];        // a visible code position
    const Case cases[] = {
        {"row cell repeats its row", 0, ofRow3, {0}, {}},
        {"code slot repeats a visible code cube", 5, ofCode, {}, {5}},
        {"two code slots alike", 6, hidden[7], {}, {6, 7}},
    };
    for (const Case& tc : cases) {
        std::vector<int> fill = hidden;
        fill[tc.slot] = tc.cube;
        const ChaosVerdict v = game.check(fill);
        EXPECT_FALSE(v.won) << tc.what;
        for (size_t s = 0; s < maxChaosSlots; ++s) {
            EXPECT_EQ(v.redSlot[s], std::count(tc.redSlots.begin(), tc.redSlots.end(), s) == 1)
                << tc.what << " slot " << s;
            EXPECT_EQ(v.redFrame[s], std::count(tc.redFrames.begin(), tc.redFrames.end(), s) == 1)
                << tc.what << " frame " << s;
        }
        EXPECT_FALSE(std::any_of(v.redRowLabel.begin(), v.redRowLabel.end(), [](bool b) {
            return b;
        })) << tc.what;

        GameConfig repeats = game.config;
        repeats.cubeOnce = false;
        const ChaosVerdict k =
            checkChaosFill(repeats, game.code, game.rowCubes, game.rowPegs, game.places, fill);
        EXPECT_FALSE(std::any_of(k.redSlot.begin(), k.redSlot.end(), [](bool b) { return b; }));
        EXPECT_FALSE(std::any_of(k.redFrame.begin(), k.redFrame.end(), [](bool b) { return b; }));
    }
}

TEST(ChaosCheck, ACubeOutOfPlayOrAWrongLengthNeverWins) {
    const PlayedChaos game(GameConfig{.positionCount = 8, .cubeCount = 11}, placesOfEight(), 21);
    std::vector<int> fill = game.hiddenCubes();
    fill[1] = 12;
    const ChaosVerdict v = game.check(fill);
    EXPECT_FALSE(v.won);
    EXPECT_TRUE(v.redSlot[1]);
    fill.pop_back();
    EXPECT_FALSE(game.check(fill).won);
    EXPECT_TRUE(nothingRed(game.check(fill)));
}

} // namespace
