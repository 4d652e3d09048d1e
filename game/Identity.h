// SPDX-License-Identifier: GPL-3.0-or-later
// The identity of a configuration: its combination number, its game code and,
// for the 192 standard games, its game number and difficulty.
#pragma once

#include "game/GameConfig.h"

#include <QString>

#include <array>
#include <string_view>

// One entry of the standard-game table. The record table extends these with
// the record values of each game.
struct StandardGame {
    int number;            // 1..192
    int difficulty;        // 1..13
    std::string_view code; // 8 characters, e.g. "511_AknB"
};

// The 192 standard games, entry k holding game number k + 1. Numbering: with
// f = 8 [A off] + 4 [K] + 2 [N on] + [B off] and c = 0, 1, 2 for 11, 19, 25
// cubes, the game number is 12 f + 3 (positions - 5) + c + 1.
const std::array<StandardGame, standardGameCount>& standardGames();

// 1..2688 for any configuration with 2..8 positions and 2..25 cubes:
// 1 + (cubes - 2) + 24 (positions - 2) + 168 [B off] + 336 [N on]
//   + 672 [K] + 1344 [A off].
int combinationNumber(const GameConfig& config);

// Positions, cubes, "_" and one letter per option in the order A, K, N, B,
// upper case when the option is on (K: cubeOnce off), e.g. "511_AknB".
QString gameCode(const GameConfig& config);

// Game number 1..192 of the standard game with exactly this code; 0 if none.
int standardGameNumber(const QString& code);

// Everything a configuration is known by. Only sizes and the four options
// matter; the other settings do not change the identity.
GameIdentity identify(int positions, int cubes, bool revealHits, bool cubeOnce, bool randomNumbers,
                      bool cubeBlocking);
GameIdentity identify(const GameConfig& config);

// The form a game is played in: EASY for game 1, GOLD for game 192,
// standard for every other.
GameForm formOfGame(int gameNumber);
// Gives `config` the form of game `gameNumber`; the hardest game is played
// with grey cubes.
void giveFormOfGame(GameConfig& config, int gameNumber);

// Sets positionCount, cubeCount and the four options from a combination number
// 1..2688; any other n leaves the configuration unchanged.
void decodeCombination(int n, GameConfig& config);

// Sets positionCount, cubeCount and the four options from the code of standard
// game k + 1 (k = 0..191); any other k leaves the configuration unchanged.
void applyGameCode(int k, GameConfig& config);
