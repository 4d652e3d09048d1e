// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader takes arbitrary bytes, like the readers of the record file
// and the archive: random bytes, random runs of RTF's own tokens, and a valid
// document with a few bytes changed, cut or extended. None may crash or read
// past its input (the sanitizer build turns such a read into a failure); each
// input lies in a buffer of exactly its own size. Beyond surviving, the
// reader keeps its promises: the document holds no control characters but
// tab and line break, every size stays within what a font can take, and the
// same input always reads the same.

#include "platform/RtfReader.h"

#include "support/Files.h"
#include "support/FuzzInputs.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

using testing_support::ExactBuffer;
using testing_support::FuzzInputs;

// clang-format off
const char* const tokens[] = {
    "{", "}", "{\\rtf1", "\\b", "\\b0", "\\i", "\\ul", "\\ulnone", "\\fs", "\\cf", "\\f",
    "\\plain", "\\pard", "\\par", "\\line", "\\tab", "\\qc", "\\li", "\\fi-", "\\sb", "\\'",
    "\\u", "\\uc", "\\*", "\\bin", "\\fonttbl", "\\colortbl", "\\red", "\\green", ";", "\\\\",
    "\\{", "\\~", "\\page", "\\deff", "\\info", "\\stylesheet", "\\field", "\\fldrslt", "-",
    "0", "1", "9", "e8", "9a", " ", "text", "\\", "\r\n", "\\zz", "99999999999999", "\xe8",
};
// clang-format on

// A document of the kind the program ships: tables, headings, letters.
const QByteArray sample =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
    "{\\colortbl ;\\red128\\green0\\blue0;}{\\*\\generator Dorvanta;}"
    "\\pard\\qc\\sb120\\sa60\\b\\fs28\\cf1 Pravidl\\u225\\'e1 hry\\par"
    "\\pard\\sa60\\b0\\fs20\\cf0 K\\u243\\'f3d m\\u225\\'e1 {\\i 2 a\\u382\\'9e 8} poz\\'edci\\'ed."
    "\\line\\tab {\\b Z\\'e1sah} a {\\b Mimo}.\\par}";

void expectSound(const QTextDocument& doc) {
    const QString text = doc.toPlainText();
    for (const QChar c : text)
        EXPECT_TRUE(c.unicode() >= 0x20 || c == u'\t' || c == u'\n') << int(c.unicode());
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const qreal size = it.fragment().charFormat().fontPointSize();
            EXPECT_GE(size, 1.0);
            EXPECT_LE(size, 400.0);
        }
}

TEST(RtfReaderFuzz, ArbitraryBytes) {
    FuzzInputs in(2026);
    {
        QTextDocument doc;
        const auto reading = platform::readRtf(sample, doc);
        ASSERT_TRUE(reading.complete);
    }
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        switch (round % 3) {
        case 0:
            bytes = in.bytes(in.below(600));
            break;
        case 1:
            bytes = "{\\rtf1" + in.pieces(tokens, in.below(200));
            break;
        default:
            bytes = in.mutated(sample, [&in] { return in.pieces(tokens, 1 + in.below(20)); });
            break;
        }
        const ExactBuffer buffer(bytes);
        QTextDocument doc, again;
        const platform::RtfReading reading = platform::readRtf(buffer.view(), doc);
        EXPECT_TRUE(!reading.complete || reading.isRtf);
        expectSound(doc);
        EXPECT_EQ(platform::readRtf(buffer.view(), again), reading);
        EXPECT_EQ(again.toPlainText(), doc.toPlainText());
    }
}

} // namespace
