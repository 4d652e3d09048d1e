// SPDX-License-Identifier: GPL-3.0-or-later
// The game configuration (sizes, the four option flags and the settings that
// change the rules) and the identity that a configuration is known by.
#pragma once

#include <QString>

// The game types. The values are those the configuration file stores.
enum class GameType { Klasika = 1, Trening = 2, Chaos = 3 };

// "Farby kociek". The values are those the configuration and saved-game
// files store.
enum class CubeLook {
    Grey = 0,     // grey cubes with numbers
    Coloured = 1, // coloured cubes without numbers
    Mix = 2,      // odd cubes grey and numbered, even cubes coloured
};
inline constexpr int cubeLookCount = 3;

// "Forma hry". The values are those the configuration file stores.
enum class GameForm { Easy = 0, Standard = 1, Gold = 2 };

// Limits of the sizes, shared by the board, the palette and every file codec.
inline constexpr int minPositions = 2;
inline constexpr int maxPositions = 8;
inline constexpr int minCubes = 2;
inline constexpr int maxCubes = 25;
// 7 position counts x 24 cube counts x 16 flag combinations.
inline constexpr int combinationCount = 2688;
// Standard games: 5..8 positions, 11, 19 or 25 cubes, all 16 flag combinations.
inline constexpr int standardGameCount = 192;

// The standard games are numbered 1..192; 0 is a configuration of no
// standard game.
constexpr bool isStandardGame(int gameNumber) {
    return gameNumber >= 1 && gameNumber <= standardGameCount;
}

// The values the main window holds before the configuration file is read.
//
// Invariants kept by the settings dialog and the menus:
// - cubeOnce requires cubeCount >= positionCount (no code of distinct cubes
//   exists otherwise);
// - coloured cubes (CubeLook::Coloured) carry no numbers, so numbersFromZero and
//   randomNumbers are off with them;
// - gameForm follows the configuration: EASY only for game 1, GOLD only for
//   game 192 (played with grey numbered cubes), standard for all others.
struct GameConfig {
    // 2..8: positions of the secret code and of every row.
    int positionCount = 7;
    // 2..25: different cubes in play, numbered 1..cubeCount internally
    // (cube k is the k-th palette cube).
    int cubeCount = 19;
    // Option A, "Aktivácia správnej pozície": every cube on its right position
    // is shown in the result area after a row is evaluated.
    bool revealHits = false;
    // "Kocka len raz": the code holds distinct cubes and a row may use a cube
    // only once. Off is "Kocka viackrát", option K.
    bool cubeOnce = true;
    // Option N, "Náhodné čísla": cubes carry random distinct numbers instead of
    // 1..cubeCount.
    bool randomNumbers = false;
    // Option B, "Blokovanie kociek": the player may block cubes in the palette
    // and evaluation marks rows that prove cubes absent.
    bool cubeBlocking = true;
    // "Čísla od nuly": cube numbers run 0..cubeCount-1 instead of 1..cubeCount.
    bool numbersFromZero = false;
    CubeLook cubeLook = CubeLook::Coloured;
    GameType gameType = GameType::Klasika;
    GameForm gameForm = GameForm::Standard;

    // Tréning or Chaos: the computer plays the opening rows and nothing is scored.
    bool computerOpening() const { return gameType != GameType::Klasika; }
};

// What a configuration is known by. Recomputed from the configuration, never
// edited on its own.
struct GameIdentity {
    // 1..2688, unique for every configuration of sizes and options; the key of
    // favourite games and of saved-game files. 0 only before the first
    // identification.
    int combinationNumber = 0;
    // Positions, cubes, "_" and the letters A/a, K/k, N/n, B/b, e.g. "511_AknB";
    // an upper-case letter means the option is on.
    QString gameCode;
    // 1..192 for a standard game, 0 for any other configuration.
    int gameNumber = 0;
    // 1..13 for a standard game, 0 for any other configuration.
    int difficulty = 0;
    // The game number ("EASY" for game 1, "GOLD" for game 192), or for other
    // configurations cubes and positions as "12 (4)".
    QString gameNumberText;
    // No standard game has this configuration: no score display, no record
    // and no record comparison.
    bool nonStandard = false;
};
