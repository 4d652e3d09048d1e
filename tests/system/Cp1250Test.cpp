// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Cp1250.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using sys::fromCp1250;
using sys::toCp1250;

// Checks the conversion between Unicode text and Windows-1250 bytes in both directions, from
// letters with known codes to all 256 byte values, and compares the built-in table for 0x80 to
// 0xFF with the system's converter where there is one.
TEST(Cp1250, SlovakAndCzechLettersRoundTrip) {
    const QString letters = QString::fromUtf8("áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ");
    const QByteArray bytes = toCp1250(letters);
    ASSERT_EQ(bytes.size(), letters.size());
    EXPECT_FALSE(bytes.contains('?'));
    EXPECT_EQ(fromCp1250(bytes), letters);
}

TEST(Cp1250, KnownBytes) {
    // The bytes of the third case are split into two literals because the letter a is a hex digit
    // and would be read as part of the escape before it.
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"Tréning", "Tr\xE9ning"},
        {"Číslo", "\xC8\xEDslo"},
        {"Šťastie", "\x8A\x9D"
                    "astie"},
        {"ľ Ľ ž Ž", "\xBE \xBC \x9E \x8E"},
        {"€ „“", "\x80 \x84\x93"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCp1250(QString::fromUtf8(c.text)), c.bytes) << c.text;
        EXPECT_EQ(fromCp1250(c.bytes), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(Cp1250, WhatCannotBeRepresentedBecomesQuestionMark) {
    // The emoji gives one question mark although UTF-16 stores it in two units: four characters
    // without a code, four marks.
    EXPECT_EQ(toCp1250(QString::fromUtf8("aж中😀ñb")), QByteArray("a????b"));
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = fromCp1250(all);
    // Bytes without an assigned character must also decode to one character each, or the way back
    // could not restore them.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1250(text), all);
}

TEST(Cp1250, BuiltInTableAgreesWithTheSystemConverter) {
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid()) GTEST_SKIP() << "no system converter for windows-1250";
    for (int i = 0; i < 128; ++i) {
        const char byte = static_cast<char>(0x80 + i);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0].unicode(), sys::cp1250BuiltInUpperHalf(i)) << std::hex << 0x80 + i;
    }
}
