// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game reader and the copy decoder take arbitrary bytes: random,
// cut, extended, spliced, and real files with a few bytes changed. None may
// crash or read past its input; the sanitizer build (DORVANTA_SANITIZE)
// turns any such read into a failure. Each input lies in a heap block of
// exactly its own size, so that a read one byte too far is caught. Beyond
// surviving, the reader keeps its promise: whatever it accepts is a game
// the rules can play.

#include "game/Identity.h"
#include "rules/SavedGame.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

using testing_support::ExactBuffer;

class Inputs final : public sys::RandomSource {
public:
    explicit Inputs(unsigned seed) : gen_(seed) {}
    int below(int n) override { return n <= 1 ? 0 : static_cast<int>(gen_() % unsigned(n)); }

    // Random bytes, with zero bytes as often as the given share in 256.
    QByteArray random(qsizetype size, int zeroShare) {
        QByteArray b(size, '\0');
        for (char& c : b) c = below(256) < zeroShare ? '\0' : static_cast<char>(1 + below(255));
        return b;
    }

    // A real file with up to 8 bytes changed, then perhaps cut, extended or
    // with a stretch of itself copied elsewhere.
    QByteArray mutated(const QByteArray& valid) {
        QByteArray b = valid;
        const int changes = 1 + below(8);
        for (int i = 0; i < changes; ++i)
            b[below(static_cast<int>(b.size()))] = static_cast<char>(below(256));
        switch (below(5)) {
        case 0:
            b.truncate(below(static_cast<int>(b.size())));
            break;
        case 1:
            b.append(random(1 + below(400), 8));
            break;
        case 2: {
            const int from = below(static_cast<int>(b.size()));
            const int length = below(static_cast<int>(b.size()) - from);
            b.insert(below(static_cast<int>(b.size())), b.mid(from, length));
            break;
        }
        default:
            break;
        }
        return b;
    }

    // Well-formed records of random small integers and texts: the reader gets
    // past the copy level and meets values of every kind.
    QByteArray randomRecords() {
        QByteArray out;
        const int records = below(80);
        for (int i = 0; i < records; ++i) {
            if (below(4) == 0) {
                QString t;
                // Now and then longer than a password or an authorisation
                // text may be.
                for (int n = below(4) ? below(12) : below(40); n > 0; --n)
                    t += QChar(32 + below(90));
                writeTextRecord(out, i == 1 && below(2) ? QString(kSavedGameMarker) : t, *this);
            } else {
                writeIntRecord(out, below(30) - 2, *this);
            }
        }
        return out;
    }

private:
    std::mt19937 gen_;
};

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

std::vector<QByteArray> realFiles(Inputs& in) {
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
    Inputs in(20240611);
    const std::vector<QByteArray> valid = realFiles(in);
    for (const QByteArray& file : valid) ASSERT_TRUE(decodeSavedGame(file).has_value());

    int accepted = 0;
    for (int round = 0; round < 6000; ++round) {
        QByteArray bytes;
        switch (round % 4) {
        case 0:
            bytes = in.random(in.below(2000), in.below(40));
            break;
        case 1:
            bytes = in.randomRecords();
            break;
        default:
            bytes = in.mutated(valid[static_cast<size_t>(in.below(2))]);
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

TEST(SavedGameFuzz, CopyDecoderSurvivesArbitraryBytes) {
    Inputs in(7);
    for (int round = 0; round < 20000; ++round) {
        QByteArray copy;
        if (round % 2) {
            copy = in.random(in.below(200), 0);
        } else {
            QByteArray text = in.random(1 + in.below(60), 0);
            for (char& c : text)
                if (static_cast<std::uint8_t>(c) < 32) c = ' ';
            copy = *scrambleText(text, in.below(7), in);
            const int changes = in.below(3);
            for (int i = 0; i < changes && !copy.isEmpty(); ++i)
                copy[in.below(static_cast<int>(copy.size()))] =
                    static_cast<char>(1 + in.below(255));
            if (in.below(4) == 0) copy.truncate(in.below(static_cast<int>(copy.size()) + 1));
        }
        const ExactBuffer buffer(copy);
        const auto text = decodeScrambledText(buffer.view());
        if (text) {
            EXPECT_LE(text->size(), kScrambledCopyLimit);
        }
        const QByteArray shown = unscrambleText(buffer.view());
        EXPECT_TRUE(text ? shown == *text : shown == "0");
    }
}

} // namespace
