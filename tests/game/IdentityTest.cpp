// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Identity.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

namespace {

// Checks how the sizes and four options of a game become a code, a combination number and a
// standard game number, and how the numbers turn back into a configuration. identify() goes one
// way; decodeCombination() and applyGameCode() go the other, writing into a configuration the
// caller supplies. Known rows and boundary values come first, then whole ranges are sent through
// both directions. The decoder tests start from sentinelConfig(), whose unusual values reveal a
// field that was wrongly written or skipped, and expectOtherSettingsKept() checks the settings
// that no number encodes.
struct IdentityCase {
    int positions;
    int cubes;
    bool revealHits;
    bool cubeOnce;
    bool randomNumbers;
    bool cubeBlocking;
    // Positions, cubes, an underscore and four letters. Capital A stands for revealHits, capital K
    // for cubeOnce being off, capital N for randomNumbers and capital B for cubeBlocking.
    const char* code;
    int combination;
    // 1 to 192 for a standard game; 0, like the difficulty, for all other configurations.
    int gameNumber;
    int difficulty;
    // EASY and GOLD for games 1 and 192, the plain number for the standard games between them, and
    // "cubes (positions)" for the rest.
    const char* numberText;
    bool nonStandard;
};

TEST(Identity, KnownConfigurations) {
    // The combination number is 1 + 24 * (positions - 2) + (cubes - 2), plus 168 without blocking,
    // 336 with random numbers, 672 when cubes may repeat and 1344 when hits are not revealed. For
    // "719_AKnB" that is 1 + 120 + 17 + 672 = 810.
    const IdentityCase cases[] = {
        // The easiest standard game and the hardest one.
        {5, 11, true, true, false, true, "511_AknB", 82, 1, 1, "EASY", false},
        {8, 25, false, false, true, false, "825_aKNb", 2688, 192, 13, "GOLD", false},
        // The smallest configuration of all, far from any standard game.
        {2, 2, true, true, false, true, "22_AknB", 1, 0, 0, "2 (2)", true},
        // Cube counts are written without leading zeros.
        {5, 3, true, true, false, true, "53_AknB", 74, 0, 0, "3 (5)", true},
        // Only 11, 19 and 25 cubes are standard, and only 5..8 positions.
        {4, 12, true, true, false, true, "412_AknB", 59, 0, 0, "12 (4)", true},
        {5, 12, true, true, false, true, "512_AknB", 83, 0, 0, "12 (5)", true},
        {4, 19, true, true, false, true, "419_AknB", 66, 0, 0, "19 (4)", true},
        // Standard games in the middle of the table show their plain number.
        {5, 11, true, true, false, false, "511_Aknb", 250, 13, 2, "13", false},
        {7, 19, true, false, false, true, "719_AKnB", 810, 56, 6, "56", false},
        {7, 25, false, false, true, true, "725_aKNB", 2496, 177, 11, "177", false},
        {8, 25, false, false, true, true, "825_aKNB", 2520, 180, 12, "180", false},
        // Every option weight at once on a small board.
        {3, 5, false, false, false, false, "35_aKnb", 2212, 0, 0, "5 (3)", true},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.code);
        const GameIdentity id = identify(c.positions, c.cubes, c.revealHits, c.cubeOnce,
                                         c.randomNumbers, c.cubeBlocking);
        EXPECT_EQ(id.gameCode, QString::fromLatin1(c.code));
        EXPECT_EQ(id.combinationNumber, c.combination);
        EXPECT_EQ(id.gameNumber, c.gameNumber);
        EXPECT_EQ(id.difficulty, c.difficulty);
        EXPECT_EQ(id.gameNumberText, QString::fromLatin1(c.numberText));
        EXPECT_EQ(id.nonStandard, c.nonStandard);
    }
}

// Only sizes and the four options make up the identity. Two games that differ in look, type, form
// or counting from zero share one number.
TEST(Identity, SettingsOutsideSizesAndOptionsDoNotChangeIt) {
    GameConfig plain;
    GameConfig dressed = plain;
    dressed.numbersFromZero = true;
    dressed.cubeLook = CubeLook::Mix;
    dressed.gameType = GameType::Chaos;
    dressed.gameForm = GameForm::Gold;
    const GameIdentity a = identify(plain);
    const GameIdentity b = identify(dressed);
    EXPECT_EQ(a.gameCode, b.gameCode);
    EXPECT_EQ(a.combinationNumber, b.combinationNumber);
    EXPECT_EQ(a.gameNumber, b.gameNumber);
    // The defaults, 7 positions and 19 cubes with "Kocka len raz" and B on,
    // are standard game 104.
    EXPECT_EQ(a.gameCode, QStringLiteral("719_aknB"));
    // Hits not revealed is flag combination 8, so the number is 12 * 8 + 3 * (7 - 5) + 1 + 1 =
    // 104.
    EXPECT_EQ(a.gameNumber, 104);
}

// A configuration whose fields all differ from anything the decoders write,
// so that a field set by mistake, or left untouched by mistake, shows.
GameConfig sentinelConfig() {
    GameConfig config;
    // 99 lies above the largest count of positions and of cubes, so no decoded size can be
    // mistaken for it.
    config.positionCount = 99;
    config.cubeCount = 99;
    // A flag has only two values, so a skipped write shows only where a case expects the other
    // one. Among the boundary cases, 1 does this for cubeOnce and randomNumbers, 169 for
    // cubeBlocking and 1345 for revealHits.
    config.revealHits = true;
    config.cubeOnce = false;
    config.randomNumbers = true;
    config.cubeBlocking = true;
    config.numbersFromZero = true;
    config.cubeLook = CubeLook::Mix;
    config.gameType = GameType::Chaos;
    config.gameForm = GameForm::Gold;
    return config;
}

// Expects the values from sentinelConfig(), so the two functions have to be changed together.
void expectOtherSettingsKept(const GameConfig& config) {
    EXPECT_TRUE(config.numbersFromZero);
    EXPECT_EQ(config.cubeLook, CubeLook::Mix);
    EXPECT_EQ(config.gameType, GameType::Chaos);
    EXPECT_EQ(config.gameForm, GameForm::Gold);
}

TEST(DecodeCombination, BoundariesOfTheSizeAndFlagParts) {
    struct Case {
        int n;
        int positions;
        int cubes;
        bool revealHits;
        bool cubeOnce;
        bool randomNumbers;
        bool cubeBlocking;
    };
    // The cases sit on both sides of each step. After taking 1 away, every 24 numbers add a
    // position, every 168 start the sizes again with the next flags. For 1344, 1343 = 7 * 168 +
    // 167: flags 7 turn blocking off and random numbers and repeats on, and 167 = 6 * 24 + 23
    // gives 8 positions and 25 cubes.
    const Case cases[] = {
        {1, 2, 2, true, true, false, true},     {24, 2, 25, true, true, false, true},
        {25, 3, 2, true, true, false, true},    {168, 8, 25, true, true, false, true},
        {169, 2, 2, true, true, false, false},  {337, 2, 2, true, true, true, true},
        {673, 2, 2, true, false, false, true},  {1344, 8, 25, true, false, true, false},
        {1345, 2, 2, false, true, false, true}, {2688, 8, 25, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        GameConfig config = sentinelConfig();
        decodeCombination(c.n, config);
        EXPECT_EQ(config.positionCount, c.positions);
        EXPECT_EQ(config.cubeCount, c.cubes);
        EXPECT_EQ(config.revealHits, c.revealHits);
        EXPECT_EQ(config.cubeOnce, c.cubeOnce);
        EXPECT_EQ(config.randomNumbers, c.randomNumbers);
        EXPECT_EQ(config.cubeBlocking, c.cubeBlocking);
        expectOtherSettingsKept(config);
    }
}

TEST(DecodeCombination, NumbersOutsideTheRangeLeaveTheConfigurationAlone) {
    // 2689 is the first number past the end, as 7 position counts, 24 cube counts and 16 flag
    // combinations make 2688.
    for (int n : {-1, 0, 2689, 5000}) {
        SCOPED_TRACE(n);
        GameConfig config = sentinelConfig();
        decodeCombination(n, config);
        EXPECT_EQ(config.positionCount, 99);
        EXPECT_EQ(config.cubeCount, 99);
        EXPECT_TRUE(config.revealHits);
        EXPECT_FALSE(config.cubeOnce);
        EXPECT_TRUE(config.randomNumbers);
        EXPECT_TRUE(config.cubeBlocking);
    }
}

// Getting each number back shows that no two numbers decode to the same configuration. The
// assertions stop at the first failure instead of reporting thousands.
TEST(DecodeCombination, EveryNumberRoundTripsThroughItsConfiguration) {
    for (int n = 1; n <= combinationCount; ++n) {
        GameConfig config;
        decodeCombination(n, config);
        ASSERT_GE(config.positionCount, minPositions) << n;
        ASSERT_LE(config.positionCount, maxPositions) << n;
        ASSERT_GE(config.cubeCount, minCubes) << n;
        ASSERT_LE(config.cubeCount, maxCubes) << n;
        ASSERT_EQ(identify(config).combinationNumber, n);
    }
}

TEST(StandardGames, NumberedByFlagsThenPositionsThenCubes) {
    const auto& games = standardGames();
    QSet<QString> codes;
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i].number, int(i) + 1);
        EXPECT_EQ(games[i].code.size(), 8u) << games[i].number;
        // The length is passed along, so the conversion does not rely on a terminating zero after
        // the text.
        codes.insert(QString::fromLatin1(games[i].code.data(), qsizetype(games[i].code.size())));
    }
    // A set drops duplicates, so equal counts mean that all the codes differ.
    EXPECT_EQ(codes.size(), standardGameCount);

    // Walk the configurations in the documented order: flag combination f,
    // then positions 5..8, then 11, 19, 25 cubes.
    const int cubeCounts[] = {11, 19, 25};
    // Each bit of f moves one option away from the EASY setting: 8 hides hits, 4 lets cubes
    // repeat, 2 turns random numbers on and 1 turns blocking off.
    for (int f = 0; f < 16; ++f) {
        for (int p = 5; p <= 8; ++p) {
            for (int c = 0; c < 3; ++c) {
                GameConfig config;
                config.positionCount = p;
                config.cubeCount = cubeCounts[c];
                config.revealHits = !(f & 8);
                config.cubeOnce = !(f & 4);
                config.randomNumbers = f & 2;
                config.cubeBlocking = !(f & 1);
                // Each flag combination covers 12 games, 4 position counts times 3 cube counts.
                // For f = 4, 7 positions and 19 cubes it is 48 + 6 + 1 + 1 = 56.
                const int number = 12 * f + 3 * (p - 5) + c + 1;
                const QString code = gameCode(config);
                EXPECT_EQ(standardGameNumber(code), number) << code.toStdString();
            }
        }
    }
    // Index 11 is the last game of the first flag combination, index 180 the first game of the
    // last one.
    EXPECT_EQ(games[11].code, "825_AknB");
    EXPECT_EQ(games[180].code, "511_aKNb");
}

TEST(StandardGames, DifficultyRisesWithSizeAndOptionsExceptAtThreeGames) {
    // Regular cells: 1 per step of positions and of cube count, 1 for N,
    // 2 for K, 4 for A off. The game's table departs from this at games 13,
    // 177 and 180, and nowhere else.
    const int cubeCounts[] = {11, 19, 25};
    for (const StandardGame& game : standardGames()) {
        GameConfig config;
        // Game numbers start at 1, but applyGameCode() takes an index from 0.
        applyGameCode(game.number - 1, config);
        // The search below ends only at a matching count, so it depends on the game having 11, 19
        // or 25 cubes.
        int cubeStep = 0;
        while (cubeCounts[cubeStep] != config.cubeCount) ++cubeStep;
        // Game 56, "719_AKnB", gives 1 + 2 + 1 + 0 + 2 + 0 = 6. Blocking has no share in the sum.
        const int regular = 1 + (config.positionCount - 5) + cubeStep + int(config.randomNumbers) +
                            2 * int(!config.cubeOnce) + 4 * int(!config.revealHits);
        switch (game.number) {
        // The sum would give 1 here, 12 for game 177 and 13 for game 180. Tidying the table to fit
        // the formula would change these three games.
        case 13:
            EXPECT_EQ(game.difficulty, 2);
            break;
        case 177:
            EXPECT_EQ(game.difficulty, 11);
            break;
        case 180:
            EXPECT_EQ(game.difficulty, 12);
            break;
        default:
            EXPECT_EQ(game.difficulty, regular) << "game " << game.number;
            break;
        }
    }
    EXPECT_EQ(standardGames()[191].difficulty, 13);
}

// The code is compared as a whole: a space at the end or a zero in front makes it unknown. Unknown
// text, including an empty one, gives 0, which is no game's number.
TEST(StandardGameNumber, ExactTextOnly) {
    EXPECT_EQ(standardGameNumber(QStringLiteral("511_AknB")), 1);
    EXPECT_EQ(standardGameNumber(QStringLiteral("825_aKNb")), 192);
    EXPECT_EQ(standardGameNumber(QStringLiteral("22_AknB")), 0);
    EXPECT_EQ(standardGameNumber(QStringLiteral("511_AknB ")), 0);
    EXPECT_EQ(standardGameNumber(QStringLiteral("0511_AknB")), 0);
    EXPECT_EQ(standardGameNumber(QString()), 0);
}

TEST(ApplyGameCode, EveryStandardGameIdentifiesAsItself) {
    for (int k = 0; k < standardGameCount; ++k) {
        SCOPED_TRACE(k);
        // Starting from the sentinel means the sizes must come from applyGameCode(); a default
        // configuration is itself game 104 and could hide a missing write there.
        GameConfig config = sentinelConfig();
        applyGameCode(k, config);
        const GameIdentity id = identify(config);
        EXPECT_EQ(id.gameNumber, k + 1);
        EXPECT_EQ(id.difficulty, standardGames()[k].difficulty);
        EXPECT_FALSE(id.nonStandard);
        expectOtherSettingsKept(config);
    }
}

TEST(ApplyGameCode, IndicesOutsideTheTableLeaveTheConfigurationAlone) {
    // The table has indices 0 to 191, so 192 is a valid game number but already one past the last
    // index.
    for (int k : {-1, 192, 1000}) {
        SCOPED_TRACE(k);
        GameConfig config = sentinelConfig();
        applyGameCode(k, config);
        EXPECT_EQ(config.positionCount, 99);
        EXPECT_EQ(config.cubeCount, 99);
        EXPECT_TRUE(config.revealHits);
        EXPECT_FALSE(config.cubeOnce);
    }
}

} // namespace
