// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Identity.h"

#include <QLatin1String>

namespace {

constexpr int flagRows = 16;
constexpr int sizeColumns = 12; // 4 position counts x 3 cube counts

// Difficulty of each standard game. Rows are the flag combinations in game
// number order (AknB, Aknb, AkNB, ..., aKNb), columns the sizes 5/11, 5/19,
// 5/25, 6/11, ..., 8/25. The difficulty rises by one per size step and with
// a, K and N, but the table is the game's own and games 13, 177 and 180 do not
// follow that pattern.
constexpr int difficultyTable[flagRows][sizeColumns] = {
    {1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6},          // AknB   1-12
    {2, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6},          // Aknb  13-24
    {2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7},          // AkNB  25-36
    {2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7},          // AkNb  37-48
    {3, 4, 5, 4, 5, 6, 5, 6, 7, 6, 7, 8},          // AKnB  49-60
    {3, 4, 5, 4, 5, 6, 5, 6, 7, 6, 7, 8},          // AKnb  61-72
    {4, 5, 6, 5, 6, 7, 6, 7, 8, 7, 8, 9},          // AKNB  73-84
    {4, 5, 6, 5, 6, 7, 6, 7, 8, 7, 8, 9},          // AKNb  85-96
    {5, 6, 7, 6, 7, 8, 7, 8, 9, 8, 9, 10},         // aknB  97-108
    {5, 6, 7, 6, 7, 8, 7, 8, 9, 8, 9, 10},         // aknb 109-120
    {6, 7, 8, 7, 8, 9, 8, 9, 10, 9, 10, 11},       // akNB 121-132
    {6, 7, 8, 7, 8, 9, 8, 9, 10, 9, 10, 11},       // akNb 133-144
    {7, 8, 9, 8, 9, 10, 9, 10, 11, 10, 11, 12},    // aKnB 145-156
    {7, 8, 9, 8, 9, 10, 9, 10, 11, 10, 11, 12},    // aKnb 157-168
    {8, 9, 10, 9, 10, 11, 10, 11, 11, 11, 12, 12}, // aKNB 169-180
    {8, 9, 10, 9, 10, 11, 10, 11, 12, 11, 12, 13}, // aKNb 181-192
};

constexpr int standardCubes[3] = {11, 19, 25};

constexpr int codeLength = 8;
using CodeText = std::array<char, codeLength>;

// The code of standard game index + 1, following the numbering rule: the flag
// combination f is index / 12, its bits from the highest being A off, K, N on
// and B off.
constexpr CodeText standardCode(int index) {
    const int f = index / sizeColumns;
    const int size = index % sizeColumns;
    const int cubes = standardCubes[size % 3];
    return CodeText{
        char('5' + size / 3), char('0' + cubes / 10), char('0' + cubes % 10), '_',
        (f & 8) ? 'a' : 'A',  (f & 4) ? 'K' : 'k',    (f & 2) ? 'N' : 'n',    (f & 1) ? 'b' : 'B',
    };
}

// Storage of the code texts that the table's string views point into.
constexpr std::array<CodeText, standardGameCount> codeTexts = [] {
    std::array<CodeText, standardGameCount> texts{};
    for (int i = 0; i < standardGameCount; ++i) texts[i] = standardCode(i);
    return texts;
}();

constexpr std::array<StandardGame, standardGameCount> table = [] {
    std::array<StandardGame, standardGameCount> games{};
    for (int i = 0; i < standardGameCount; ++i) {
        games[i] = StandardGame{i + 1, difficultyTable[i / sizeColumns][i % sizeColumns],
                                std::string_view(codeTexts[i].data(), codeLength)};
    }
    return games;
}();

static_assert(table[0].code == "511_AknB" && table[0].difficulty == 1);
static_assert(table[11].code == "825_AknB");
static_assert(table[12].code == "511_Aknb" && table[12].difficulty == 2);
static_assert(table[191].code == "825_aKNb" && table[191].difficulty == 13);

} // namespace

const std::array<StandardGame, standardGameCount>& standardGames() {
    return table;
}

int combinationNumber(const GameConfig& config) {
    return 1 + (config.cubeCount - 2) + 24 * (config.positionCount - 2) +
           168 * int(!config.cubeBlocking) + 336 * int(config.randomNumbers) +
           672 * int(!config.cubeOnce) + 1344 * int(!config.revealHits);
}

QString gameCode(const GameConfig& config) {
    QString code = QString::number(config.positionCount) + QString::number(config.cubeCount);
    code += QLatin1Char('_');
    code += QLatin1Char(config.revealHits ? 'A' : 'a');
    code += QLatin1Char(config.cubeOnce ? 'k' : 'K');
    code += QLatin1Char(config.randomNumbers ? 'N' : 'n');
    code += QLatin1Char(config.cubeBlocking ? 'B' : 'b');
    return code;
}

int standardGameNumber(const QString& code) {
    for (const StandardGame& game : table) {
        if (code == QLatin1String(game.code.data(), qsizetype(game.code.size())))
            return game.number;
    }
    return 0;
}

GameIdentity identify(int positions, int cubes, bool revealHits, bool cubeOnce, bool randomNumbers,
                      bool cubeBlocking) {
    GameConfig config;
    config.positionCount = positions;
    config.cubeCount = cubes;
    config.revealHits = revealHits;
    config.cubeOnce = cubeOnce;
    config.randomNumbers = randomNumbers;
    config.cubeBlocking = cubeBlocking;

    GameIdentity identity;
    identity.combinationNumber = combinationNumber(config);
    identity.gameCode = gameCode(config);
    identity.gameNumber = standardGameNumber(identity.gameCode);
    if (identity.gameNumber != 0) {
        identity.difficulty = table[identity.gameNumber - 1].difficulty;
        if (identity.gameNumber == 1)
            identity.gameNumberText = QStringLiteral("EASY");
        else if (identity.gameNumber == standardGameCount)
            identity.gameNumberText = QStringLiteral("GOLD");
        else
            identity.gameNumberText = QString::number(identity.gameNumber);
        identity.nonStandard = false;
    } else {
        identity.difficulty = 0;
        identity.gameNumberText = QString::number(cubes) + QStringLiteral(" (") +
                                  QString::number(positions) + QLatin1Char(')');
        identity.nonStandard = true;
    }
    return identity;
}

GameIdentity identify(const GameConfig& config) {
    return identify(config.positionCount, config.cubeCount, config.revealHits, config.cubeOnce,
                    config.randomNumbers, config.cubeBlocking);
}

void decodeCombination(int n, GameConfig& config) {
    if (n < 1 || n > combinationCount) return;

    // Peel the option flags off from the heaviest weight down; what remains,
    // 1..168, is the size part 1 + (cubes - 2) + 24 (positions - 2).
    config.revealHits = n <= 1344;
    int b = config.revealHits ? n : n - 1344;
    config.cubeOnce = b <= 672;
    if (!config.cubeOnce) b -= 672;
    config.randomNumbers = b > 336;
    if (config.randomNumbers) b -= 336;
    config.cubeBlocking = b <= 168;
    if (!config.cubeBlocking) b -= 168;

    const int q = b / 24;
    const int r = b % 24;
    if (r == 0) {
        config.positionCount = q + 1;
        config.cubeCount = 25;
    } else {
        config.positionCount = q + 2;
        config.cubeCount = r + 1;
    }
}

void applyGameCode(int k, GameConfig& config) {
    if (!isStandardGame(k + 1)) return;

    // Read the sizes and options back from the code text: "511" is 5
    // positions and 11 cubes, its third character telling 11, 19 and 25 apart.
    const std::string_view code = table[k].code;
    config.revealHits = false;
    config.cubeOnce = true;
    config.randomNumbers = false;
    config.cubeBlocking = false;

    config.positionCount = code[0] - '0';
    switch (code[2]) {
    case '1':
        config.cubeCount = 11;
        break;
    case '9':
        config.cubeCount = 19;
        break;
    case '5':
        config.cubeCount = 25;
        break;
    default:
        break;
    }
    for (std::size_t i = 4; i < codeLength; ++i) {
        switch (code[i]) {
        case 'A':
            config.revealHits = true;
            break;
        case 'K':
            config.cubeOnce = false;
            break;
        case 'N':
            config.randomNumbers = true;
            break;
        case 'B':
            config.cubeBlocking = true;
            break;
        default:
            break;
        }
    }
}

GameForm formOfGame(int gameNumber) {
    if (gameNumber == 1) return GameForm::Easy;
    if (gameNumber == standardGameCount) return GameForm::Gold;
    return GameForm::Standard;
}

void giveFormOfGame(GameConfig& config, int gameNumber) {
    config.gameForm = formOfGame(gameNumber);
    if (config.gameForm == GameForm::Gold) config.cubeLook = CubeLook::Grey;
}
