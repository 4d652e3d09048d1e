// SPDX-License-Identifier: GPL-3.0-or-later
// The codes still possible after evaluated rows: counted, listed and drawn,
// against a count by brute force over every code of the small games.

#include "rules/CoachCodes.h"
#include "rules/Evaluation.h"
#include "system/SeededRandom.h"

#include "support/GameSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

using coach::Clue;
using coach::CountingMethod;
using coach::PossibleCodes;
using testing_support::configOf;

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
                                 {CountingMethod::ByCubes, CountingMethod::ByContents}) {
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
                                 {CountingMethod::ByCubes, CountingMethod::ByContents})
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

    // Late in a game the two ways of counting agree with each other: games
    // of possible codes, and games opened with rows of cubes in turn.
    for (const bool once : {false, true})
        for (const bool quickStart : {false, true}) {
            const GameConfig c = configOf(8, 25, once, false);
            sys::SeededRandom random(once ? 11 : 12);
            const CodeCubes secret = PossibleCodes(c, {}).draw(random);
            std::vector<Clue> clues;
            for (int row = 0; row < 3 && quickStart; ++row) {
                CodeCubes next{};
                for (int i = 0; i < 8; ++i) next[size_t(i)] = row * 8 + i + 1;
                clues.push_back(coach::clueOf(c, secret, next));
            }
            while (PossibleCodes(c, clues).count() > 20000)
                clues.push_back(coach::clueOf(c, secret, PossibleCodes(c, clues).draw(random)));
            const PossibleCodes byCubes(c, clues, {}, CountingMethod::ByCubes);
            const PossibleCodes byContents(c, clues, {}, CountingMethod::ByContents);
            ASSERT_GE(byCubes.count(), 1u);
            EXPECT_EQ(byContents.count(), byCubes.count()) << describe(c, clues);
            std::set<CodeCubes> listed[2];
            byCubes.forEach([&](const CodeCubes& x) { return listed[0].insert(x).second; });
            byContents.forEach([&](const CodeCubes& x) { return listed[1].insert(x).second; });
            EXPECT_EQ(listed[0].size(), byCubes.count());
            EXPECT_EQ(listed[0], listed[1]);
            EXPECT_TRUE(listed[0].count(secret));
            for (int n = 0; n < 20; ++n) {
                EXPECT_TRUE(listed[0].count(byCubes.draw(random)));
                EXPECT_TRUE(listed[0].count(byContents.draw(random)));
            }
        }
}

// The cubes that one row holds once each and no other row are counted as
// groups: rows of cubes in turn (barred at home after no hit, hitting at
// home after some), with a mixed row, and with part of a row fixed, also on
// their homes; each against every code of the game.
TEST(PossibleCodes, CountTheCubesOfOneRowAsAGroup) {
    struct Case {
        bool once, revealHits;
        CodeCubes secret;
        std::vector<CodeCubes> rows;
        CodeCubes fixed;
    };
    const std::vector<Case> cases = {
        {false, false, {1, 6, 6, 2, 8}, {{1, 2, 3, 4, 5}, {6, 7, 8, 1, 2}}, {}},
        {false, false, {3, 3, 7, 7, 1}, {{1, 2, 3, 4, 5}, {6, 7, 8, 1, 2}}, {0, 0, 0, 6, 0}},
        {false, false, {2, 1, 4, 3, 5}, {{1, 2, 3, 4, 5}}, {0, 0, 3, 0, 0}},
        {false, true, {1, 6, 6, 2, 8}, {{1, 2, 3, 4, 5}, {6, 7, 8, 1, 2}}, {0, 4, 0, 0, 0}},
        {true, false, {5, 1, 7, 2, 8}, {{1, 2, 3, 4, 5}, {6, 7, 8, 1, 2}}, {}},
        {true, false, {2, 4, 6, 8, 1}, {{1, 2, 3, 4, 5}, {3, 6, 7, 8, 4}}, {0, 0, 5, 0, 0}},
        {true, true, {4, 3, 6, 1, 7}, {{1, 2, 3, 4, 5}, {6, 7, 8, 1, 2}}, {0, 0, 0, 0, 7}},
        // Homes fixed: cubes of a row of their own that nothing is known of.
        {false, true, {2, 1, 6, 2, 8}, {{1, 2, 3, 4, 5}, {1, 3, 7, 6, 3}}, {0, 0, 1, 8, 1}},
        {true, false, {4, 7, 2, 3, 6}, {{1, 2, 3, 4, 5}, {7, 4, 1, 6, 8}}, {0, 0, 0, 5, 7}},
    };
    sys::SeededRandom random(5);
    for (const Case& k : cases) {
        const GameConfig c = configOf(5, 8, k.once, k.revealHits);
        std::vector<Clue> clues;
        for (const CodeCubes& row : k.rows) clues.push_back(coach::clueOf(c, k.secret, row));
        std::set<CodeCubes> left;
        for (const CodeCubes& code : everyCode(c))
            if (holds(k.fixed, code) &&
                std::all_of(clues.begin(), clues.end(),
                            [&](const Clue& clue) { return allows(c, clue, code); }))
                left.insert(code);
        const std::string where = describe(c, clues);
        const PossibleCodes possible(c, clues, k.fixed);
        ASSERT_FALSE(left.empty()) << where;
        ASSERT_EQ(possible.count(), left.size()) << where;
        EXPECT_EQ(PossibleCodes(c, clues, k.fixed, CountingMethod::ByContents).count(), left.size())
            << where;
        std::set<CodeCubes> listed;
        possible.forEach([&](const CodeCubes& code) { return listed.insert(code).second; });
        EXPECT_EQ(listed, left) << where;
        for (int n = 0; n < 20 && !left.empty(); ++n)
            EXPECT_TRUE(left.count(possible.draw(random))) << where;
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

// Every possible code is drawn about equally often: among rows with cubes
// of their own barred at home, hitting at home, and with cubes once.
TEST(PossibleCodes, DrawEveryCodeAlikeOften) {
    struct Case {
        bool once;
        std::vector<std::pair<CodeCubes, RowScore>> rows;
    };
    const std::vector<Case> cases = {
        {false, {{{1, 1, 2, 2}, {1, 1}}, {{2, 3, 4, 5}, {0, 2}}}},
        {false, {{{1, 2, 3, 4}, {1, 1}}, {{4, 5, 5, 6}, {0, 1}}}},
        {true, {{{1, 2, 3, 4}, {1, 2}}, {{5, 6, 1, 2}, {0, 2}}}},
    };
    for (const Case& k : cases) {
        const GameConfig c = configOf(4, 6, k.once, false);
        std::vector<Clue> clues;
        for (const auto& [cubes, score] : k.rows) {
            Clue clue;
            clue.cubes = cubes;
            clue.score = score;
            clues.push_back(clue);
        }
        const PossibleCodes possible(c, clues);
        ASSERT_GT(possible.count(), 10u) << describe(c, clues);
        ASSERT_LT(possible.count(), 200u) << describe(c, clues);
        sys::SeededRandom random(7);
        std::map<CodeCubes, int> drawn;
        const int each = 200;
        const int draws = each * int(possible.count());
        for (int n = 0; n < draws; ++n) ++drawn[possible.draw(random)];
        EXPECT_EQ(drawn.size(), possible.count()) << describe(c, clues);
        for (const auto& [code, times] : drawn) {
            EXPECT_GT(times, each / 2);
            EXPECT_LT(times, each * 2);
        }
    }
}

} // namespace
