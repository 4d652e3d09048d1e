// SPDX-License-Identifier: GPL-3.0-or-later
// The codes still possible after evaluated rows: counted, listed and drawn,
// against a count by brute force over every code of the small games.

#include "rules/CoachCodes.h"
#include "rules/Evaluation.h"
#include "system/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

using coach::Clue;
using coach::CountingMethod;
using coach::PossibleCodes;

GameConfig configOf(int positions, int cubes, bool once, bool revealHits) {
    GameConfig c;
    c.positionCount = positions;
    c.cubeCount = cubes;
    c.cubeOnce = once;
    c.revealHits = revealHits;
    return c;
}

std::string describe(const GameConfig& c, const std::vector<Clue>& clues) {
    std::ostringstream s;
    s << c.positionCount << 'x' << c.cubeCount << (c.cubeOnce ? " once" : " repeated")
      << (c.revealHits ? " A" : "");
    for (const Clue& clue : clues) {
        s << " |";
        for (int i = 0; i < c.positionCount; ++i) s << ' ' << clue.cubes[size_t(i)];
        s << ' ' << clue.score.hits << '/' << clue.score.displaced;
    }
    return s.str();
}

// Every code of the configuration, in order.
std::vector<CodeCubes> everyCode(const GameConfig& c) {
    std::vector<CodeCubes> codes;
    CodeCubes code{};
    const auto fill = [&](auto&& self, int i) -> void {
        if (i == c.positionCount) {
            codes.push_back(code);
            return;
        }
        for (int k = 1; k <= c.cubeCount; ++k) {
            if (c.cubeOnce && std::find(code.begin(), code.begin() + i, k) != code.begin() + i)
                continue;
            code[size_t(i)] = k;
            self(self, i + 1);
        }
        code[size_t(i)] = 0;
    };
    fill(fill, 0);
    return codes;
}

// The code gives the row exactly what the clue says: its score and, with
// option A, its hit positions.
bool allows(const GameConfig& c, const Clue& clue, const CodeCubes& code) {
    const Clue given = coach::clueOf(c, code, clue.cubes);
    return given.score == clue.score && given.hitPositions == clue.hitPositions;
}

bool holds(const CodeCubes& fixed, const CodeCubes& code) {
    for (size_t i = 0; i < fixed.size(); ++i)
        if (fixed[i] != 0 && fixed[i] != code[i]) return false;
    return true;
}

// Random games in every configuration up to 5 positions and 8 cubes, with
// and without repeated cubes and option A: after each row the count of
// every counting method equals the brute-force count, the listing is
// exactly the brute-force set, and a drawn code is one of them; also with
// part of a row fixed.
TEST(PossibleCodes, EqualTheBruteForceCountInEverySmallConfiguration) {
    sys::SeededRandom random(20260314);
    for (int positions = 2; positions <= 5; ++positions)
        for (int cubes = 2; cubes <= 8; ++cubes)
            for (const bool once : {true, false})
                for (const bool revealHits : {false, true}) {
                    if (once && cubes < positions) continue;
                    const GameConfig c = configOf(positions, cubes, once, revealHits);
                    const std::vector<CodeCubes> all = everyCode(c);
                    for (int game = 0; game < 3; ++game) {
                        const CodeCubes secret = all[size_t(random.below(int(all.size())))];
                        std::vector<Clue> clues;
                        std::vector<CodeCubes> left = all; // allowed by the clues so far
                        for (int row = 0; row < 7; ++row) {
                            const std::string where = describe(c, clues);
                            for (const CountingMethod method :
                                 {CountingMethod::Automatic, CountingMethod::ByContents,
                                  CountingMethod::ByPositions, CountingMethod::ByCubes}) {
                                const PossibleCodes possible(c, clues, {}, method);
                                ASSERT_EQ(possible.count(), left.size())
                                    << where << " method " << int(method);
                            }
                            const PossibleCodes possible(c, clues);
                            std::set<CodeCubes> listed;
                            possible.forEach([&](const CodeCubes& code) {
                                listed.insert(code);
                                return true;
                            });
                            ASSERT_EQ(listed, std::set<CodeCubes>(left.begin(), left.end()))
                                << where;
                            ASSERT_TRUE(listed.count(possible.draw(random))) << where;

                            // Part of a row fixed: the codes that also hold those cubes.
                            CodeCubes fixed{};
                            const CodeCubes& pattern = all[size_t(random.below(int(all.size())))];
                            for (int i = 0; i < positions; ++i)
                                if (random.below(2)) fixed[size_t(i)] = pattern[size_t(i)];
                            const auto withFixed = size_t(
                                std::count_if(left.begin(), left.end(),
                                              [&](const CodeCubes& x) { return holds(fixed, x); }));
                            for (const CountingMethod method :
                                 {CountingMethod::ByContents, CountingMethod::ByPositions,
                                  CountingMethod::ByCubes})
                                ASSERT_EQ(PossibleCodes(c, clues, fixed, method).count(), withFixed)
                                    << where;

                            // The next row: any code, or one still possible.
                            const CodeCubes next = row % 2
                                                       ? possible.draw(random)
                                                       : all[size_t(random.below(int(all.size())))];
                            clues.push_back(coach::clueOf(c, secret, next));
                            std::erase_if(left, [&](const CodeCubes& x) {
                                return !allows(c, clues.back(), x);
                            });
                            if (clues.back().score.hits == positions) break;
                        }
                    }
                }
}

TEST(PossibleCodes, CountTheLargestGamesWithoutListingThem) {
    // Before any row every code is possible: 25^8, or 25!/17! with distinct cubes.
    EXPECT_EQ(PossibleCodes(configOf(8, 25, false, false), {}).count(), 152587890625ull);
    EXPECT_EQ(PossibleCodes(configOf(8, 25, true, false), {}).count(), 43609104000ull);
    // A row without a cube of the code leaves 17 cubes on every position.
    Clue none;
    none.cubes = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(PossibleCodes(configOf(8, 25, false, false), std::vector{none}).count(),
              6975757441ull);

    // Late in a game the two ways of counting agree with each other.
    for (const bool once : {false, true}) {
        const GameConfig c = configOf(8, 25, once, false);
        sys::SeededRandom random(once ? 11 : 12);
        const CodeCubes secret = PossibleCodes(c, {}).draw(random);
        std::vector<Clue> clues;
        for (int row = 0; row < 7; ++row)
            clues.push_back(coach::clueOf(c, secret, PossibleCodes(c, clues).draw(random)));
        const PossibleCodes byContents(c, clues, {}, CountingMethod::ByContents);
        const PossibleCodes byPositions(c, clues, {}, CountingMethod::ByPositions);
        ASSERT_GE(byContents.count(), 1u);
        ASSERT_LE(byContents.count(), 100000u);
        EXPECT_EQ(byPositions.count(), byContents.count()) << describe(c, clues);
        std::set<CodeCubes> listed[2];
        byContents.forEach([&](const CodeCubes& x) { return listed[0].insert(x).second; });
        byPositions.forEach([&](const CodeCubes& x) { return listed[1].insert(x).second; });
        EXPECT_EQ(listed[0].size(), byContents.count());
        EXPECT_EQ(listed[0], listed[1]);
        for (int n = 0; n < 20; ++n) {
            EXPECT_TRUE(listed[0].count(byContents.draw(random)));
            EXPECT_TRUE(listed[0].count(byPositions.draw(random)));
        }
    }
}

// Rows the game could not have evaluated allow no code.
TEST(PossibleCodes, ImpossibleCluesAllowNoCode) {
    const GameConfig c = configOf(4, 6, false, false);
    Clue tooMany;
    tooMany.cubes = {1, 2, 3, 4};
    tooMany.score = {3, 2};
    EXPECT_EQ(PossibleCodes(c, std::vector{tooMany}).count(), 0u);
    Clue outside;
    outside.cubes = {1, 2, 3, 9};
    EXPECT_EQ(PossibleCodes(c, std::vector{outside}).count(), 0u);
    // Distinct cubes on more positions than there are cubes.
    EXPECT_EQ(PossibleCodes(configOf(5, 4, true, false), {}).count(), 0u);
    // Two rows that contradict each other.
    Clue allIn, noneIn;
    allIn.cubes = noneIn.cubes = {1, 2, 3, 4};
    allIn.score = {0, 4};
    EXPECT_EQ(PossibleCodes(c, std::vector{allIn, noneIn}).count(), 0u);
}

// Every possible code is drawn about equally often.
TEST(PossibleCodes, DrawEveryCodeAlikeOften) {
    const GameConfig c = configOf(4, 6, false, false);
    std::vector<Clue> clues(2);
    clues[0].cubes = {1, 1, 2, 2};
    clues[0].score = {1, 1};
    clues[1].cubes = {2, 3, 4, 5};
    clues[1].score = {0, 2};
    const PossibleCodes possible(c, clues);
    ASSERT_GT(possible.count(), 20u);
    ASSERT_LT(possible.count(), 200u);
    sys::SeededRandom random(7);
    std::map<CodeCubes, int> drawn;
    const int each = 200;
    const int draws = each * int(possible.count());
    for (int n = 0; n < draws; ++n) ++drawn[possible.draw(random)];
    EXPECT_EQ(drawn.size(), possible.count());
    for (const auto& [code, times] : drawn) {
        EXPECT_GT(times, each / 2);
        EXPECT_LT(times, each * 2);
    }
}

} // namespace
