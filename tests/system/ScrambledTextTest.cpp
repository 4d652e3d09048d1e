// SPDX-License-Identifier: GPL-3.0-or-later
// The scrambled copy of a text: every character back under every key, the
// text hidden, the limit of a copy, any change of a copy caught, and a
// decoder that survives whatever bytes it is given.

#include "system/ScrambledText.h"

#include "support/Files.h"
#include "support/FuzzInputs.h"
#include "system/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using sys::SeededRandom;
using testing_support::ExactBuffer;
using testing_support::FuzzInputs;

// Scrambles texts with generators of fixed seeds and reads the copies back, whole or damaged. Two
// readers are held against each other: decodeScrambledText gives no value for a copy that fails,
// while unscrambleText turns that failure into the text "0".
TEST(ScrambleText, EveryCharacterComesBackUnderEveryKey) {
    SeededRandom random(1);
    QByteArray all;
    for (int c = 32; c <= 255; ++c) all.append(static_cast<char>(c));
    for (int key = 0; key <= 6; ++key) {
        // The 224 characters from 32 to 255 go in pieces of 40, the sixth holding the last 24, so
        // that each piece stays well within the limit of a copy.
        for (qsizetype from = 0; from < all.size(); from += 40) {
            const QByteArray text = all.mid(from, 40);
            const auto copy = scrambleText(text, key, random);
            ASSERT_TRUE(copy.has_value()) << key << " " << from;
            // The key travels in the copy as its first byte modulo 7: for key 3 that byte may be
            // 3, 10, 17 and so on. Key 0 needs 7, 14 or a higher multiple, as a copy holds no zero
            // byte.
            EXPECT_EQ(static_cast<std::uint8_t>(copy->at(0)) % 7, key);
            EXPECT_FALSE(copy->contains('\0'));
            EXPECT_LE(copy->size(), kScrambledCopyLimit);
            EXPECT_EQ(unscrambleText(*copy), text);
        }
    }
}

TEST(ScrambleText, HidesTheTextAndDiffersEveryTime) {
    SeededRandom random(2);
    const QByteArray password = "Tajne heslo";
    const auto a = scrambleText(password, 3, random);
    const auto b = scrambleText(password, 3, random);
    ASSERT_TRUE(a && b);
    // Text and key are the same, so the difference can come only from the numbers drawn from the
    // generator.
    EXPECT_NE(*a, *b);
    for (const QByteArray& copy : {*a, *b}) {
        EXPECT_FALSE(copy.contains("Taj"));
        EXPECT_FALSE(copy.contains("heslo"));
    }
}

TEST(ScrambleText, ShortAndLongTextsStayWithinTheLimit) {
    SeededRandom random(3);
    // 86 is the longest text of high characters that fits; 87 are refused below.
    for (int n = 1; n <= 86; ++n) {
        for (const char c : {'a', '\xe1'}) { // a plain and a high character
            const QByteArray text(n, c);
            for (int round = 0; round < 20; ++round) {
                const auto copy = scrambleText(text, round % 7, random);
                ASSERT_TRUE(copy.has_value()) << n;
                EXPECT_LE(copy->size(), kScrambledCopyLimit) << n;
                EXPECT_EQ(unscrambleText(*copy), text) << n;
            }
        }
    }
    // A high character takes about twice the room of a plain one: 173 plain ones fit and 174 do
    // not, and 87 high ones, counted double, also make 174.
    EXPECT_TRUE(scrambleText(QByteArray(173, 'a'), 0, random).has_value());
    EXPECT_FALSE(scrambleText(QByteArray(174, 'a'), 0, random).has_value());
    EXPECT_FALSE(scrambleText(QByteArray(87, '\xe1'), 0, random).has_value());
}

TEST(ScrambleText, RefusesWhatItCannotEncode) {
    SeededRandom random(4);
    EXPECT_FALSE(scrambleText("tab\there", 0, random).has_value());
    // The length is given because a plain literal would end at the zero byte and leave only "nul",
    // which can be encoded.
    EXPECT_FALSE(scrambleText(QByteArray("nul\0x", 5), 0, random).has_value());
    EXPECT_FALSE(scrambleText("abc", 7, random).has_value());
    EXPECT_FALSE(scrambleText("abc", -1, random).has_value());
    EXPECT_EQ(scrambleText("", 5, random), QByteArray());
    EXPECT_EQ(unscrambleText(""), QByteArray());
}

TEST(UnscrambleText, ACopyThatFailsReadsAsZero) {
    SeededRandom random(5);
    const QByteArray copy = *scrambleText("Kocka", 2, random);
    // In turn: too short, last byte cut, one byte too many, a long run of one byte, first byte
    // lost.
    for (const QByteArray& bad : {QByteArray("abc"), copy.left(copy.size() - 1), copy + 'x',
                                  QByteArray(200, '\xc8'), copy.mid(1)})
        EXPECT_EQ(unscrambleText(bad), "0") << bad.toHex().toStdString();
}

TEST(UnscrambleText, EverySingleByteChangeOfACopyIsCaught) {
    SeededRandom random(6);
    for (const QByteArray& text : {QByteArray("7"), QByteArray("0"), QByteArray("Dv3~Kq8$"),
                                   QByteArray("\xe1\xe8\xbe\x9a sk")}) {
        for (int round = 0; round < 10; ++round) {
            const QByteArray copy = *scrambleText(text, round % 7, random);
            for (qsizetype i = 0; i < copy.size(); ++i) {
                // Zero is left out, so each byte is tried with the 254 other values from 1 to 255.
                for (int v = 1; v < 256; ++v) {
                    if (v == static_cast<std::uint8_t>(copy[i])) continue;
                    QByteArray changed = copy;
                    changed[i] = static_cast<char>(v);
                    // Asks the decoder itself, since unscrambleText would answer "0" both for a
                    // failure and for an intact copy of the text "0".
                    ASSERT_FALSE(decodeScrambledText(changed).has_value())
                        << text.toStdString() << " byte " << i << " to " << v;
                }
            }
        }
    }
}

// The decoder takes arbitrary bytes, and copies with a few bytes changed or
// cut; each lies in a buffer of exactly its own size.
TEST(ScrambledTextFuzz, TheDecoderSurvivesArbitraryBytes) {
    FuzzInputs in(7);
    for (int round = 0; round < 20000; ++round) {
        QByteArray copy;
        if (round % 2) {
            copy = in.bytes(in.below(200), 0);
        } else {
            QByteArray text = in.bytes(1 + in.below(60), 0);
            // Control characters would be refused and leave no copy to dereference below; at most
            // 60 characters fit even when all are high.
            for (char& c : text)
                if (static_cast<std::uint8_t>(c) < 32) c = ' ';
            copy = *scrambleText(text, in.below(7), in);
            const int changes = in.below(3);
            // A change may write the value already there, so a copy can come through intact and
            // still decode.
            for (int i = 0; i < changes && !copy.isEmpty(); ++i)
                copy[in.below(static_cast<int>(copy.size()))] =
                    static_cast<char>(1 + in.below(255));
            // The added 1 lets the cut fall at the full length, which removes nothing.
            if (in.below(4) == 0) copy.truncate(in.below(static_cast<int>(copy.size()) + 1));
        }
        const ExactBuffer buffer(copy);
        const auto text = decodeScrambledText(buffer.view());
        if (text) {
            EXPECT_LE(text->size(), kScrambledCopyLimit);
        }
        const QByteArray shown = unscrambleText(buffer.view());
        // Both readers must agree on the same bytes, whether the copy decodes or not.
        EXPECT_TRUE(text ? shown == *text : shown == "0");
    }
}

} // namespace
