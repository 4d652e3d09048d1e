// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game reader takes arbitrary bytes: random, cut, extended,
// spliced, and real files with a few bytes changed. None may crash or read
// past its input; the sanitizer build (DORVANTA_SANITIZE) turns any such
// read into a failure. Each input lies in a heap block of exactly its own
// size, so that a read one byte too far is caught. Beyond surviving, the
// reader keeps its promise: whatever it accepts is a game the rules can
// play.

#include "game/Identity.h"
#include "rules/SavedGame.h"

#include "support/Files.h"
#include "support/FuzzInputs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::ExactBuffer;
using testing_support::FuzzInputs;

// Well-formed records of random small integers and texts: the reader gets
// past the copy level and meets values of every kind.
QByteArray randomRecords(FuzzInputs& in) {
    QByteArray out;
    const int records = in.below(80);
    for (int i = 0; i < records; ++i) {
        if (in.below(4) == 0) {
            QString t;
            // Now and then longer than a password or an authorisation
            // text may be.
            for (int n = in.below(4) ? in.below(12) : in.below(40); n > 0; --n)
                t += QChar(32 + in.below(90));
            writeTextRecord(out, i == 1 && in.below(2) ? QString(kSavedGameMarker) : t, in);
        } else {
            writeIntRecord(out, in.below(30) - 2, in);
        }
    }
    return out;
}

// What an accepted file must be: a game the rules can play.
void expectPlayable(const SavedGame& g) {
    GameConfig config;
    if (g.layout == SavedGameLayout::Current) {
        ASSERT_GE(g.combinationNumber, 1);
        ASSERT_LE(g.combinationNumber, combinationCount);
        decodeCombination(g.combinationNumber, config);
    } else {
        ASSERT_GE(g.gameNumber, 1);
        ASSERT_LE(g.gameNumber, standardGameCount);
        applyGameCode(g.gameNumber - 1, config);
    }
    ASSERT_EQ(g.positionCount, config.positionCount);
    ASSERT_EQ(g.cubeCount, config.cubeCount);
    ASSERT_EQ(g.randomNumbers, config.randomNumbers);
    ASSERT_GE(g.cubeLook, 0);
    ASSERT_LE(g.cubeLook, 2);
    for (int i = 0; i < maxPositions; ++i) {
        const int cube = g.secretCode[static_cast<size_t>(i)];
        if (i < g.positionCount) {
            ASSERT_GE(cube, 1);
            ASSERT_LE(cube, g.cubeCount);
        } else {
            ASSERT_EQ(cube, 0);
        }
    }
    for (int number : g.cubeNumbers) {
        ASSERT_GE(number, 0);
        ASSERT_LE(number, 999);
    }
    // The password dialog takes the texts whole.
    ASSERT_LE(g.password.size(), maxPasswordLength);
    ASSERT_LE(g.authText.size(), maxAuthTextLength);
}

std::vector<QByteArray> realFiles(FuzzInputs& in) {
    std::vector<QByteArray> files;
    const GameConfig configs[] = {[] {
                                      GameConfig c;
                                      c.positionCount = 7;
                                      c.cubeCount = 25;
                                      c.cubeOnce = false;
                                      c.randomNumbers = true;
                                      c.cubeLook = CubeLook::Mix;
                                      return c;
                                  }(),
                                  [] {
                                      GameConfig c;
                                      c.positionCount = 3;
                                      c.cubeCount = 5;
                                      c.cubeLook = CubeLook::Grey;
                                      return c;
                                  }()};
    for (const GameConfig& c : configs) {
        GameState s;
        for (int i = 0; i < c.positionCount; ++i) s.secretCode[static_cast<size_t>(i)] = i + 1;
        for (int k = 1; k <= c.cubeCount; ++k) s.cubeLabels[static_cast<size_t>(k)] = 3 * k;
        s.password = "Heslo";
        s.authText = "Výborne!";
        files.push_back(*encodeSavedGame(savedGameOf(c, s, settings::Settings{}), in));
    }
    return files;
}

TEST(SavedGameFuzz, ReaderSurvivesArbitraryBytesAndAcceptsOnlyPlayableGames) {
    FuzzInputs in(20240611);
    const std::vector<QByteArray> valid = realFiles(in);
    for (const QByteArray& file : valid) ASSERT_TRUE(decodeSavedGame(file).has_value());

    int accepted = 0;
    for (int round = 0; round < 6000; ++round) {
        QByteArray bytes;
        switch (round % 4) {
        case 0:
            bytes = in.bytes(in.below(2000), in.below(40));
            break;
        case 1:
            bytes = randomRecords(in);
            break;
        default:
            bytes = in.mutated(valid[static_cast<size_t>(in.below(2))],
                               [&in] { return in.bytes(1 + in.below(400), 8); });
            break;
        }
        const ExactBuffer buffer(bytes);
        const auto game = decodeSavedGame(buffer.view());
        if (game) {
            ++accepted;
            expectPlayable(*game);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Changes in the trailing fillers keep a file readable; not every input
    // may be refused.
    EXPECT_GT(accepted, 0);
}

} // namespace
