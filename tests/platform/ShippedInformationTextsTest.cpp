// SPDX-License-Identifier: GPL-3.0-or-later
// The information texts delivered in the program folder read without fault
// through the program's RTF reader, in their language, with the headings in
// bold, more than one size and colour, and the letters of Slovak.

#include "platform/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

struct Shipped {
    const char* file;
    QStringList phrases; // texts a reader of that language must find
};

TEST(ShippedInformationTexts, ReadWithTheirFormatsAndLetters) {
    const Shipped texts[] = {
        {"Dorvanta_SK.rtf",
         {u"Voľby A, K, N, B"_s, u"Klasika"_s, u"Tréning"_s, u"Chaos"_s, u"Skóre a čas"_s,
          u"Rekordy a archív"_s, u"Pomôcky"_s, u"Hra druhého hráča"_s, u"Obľúbené hry"_s,
          u"Betón - Btn"_s, u"Zásah"_s, u"Mimo"_s}},
        {"Dorvanta_EN.rtf",
         {u"Options A, K, N, B"_s, u"Classic"_s, u"Training"_s, u"Chaos"_s, u"Score and time"_s,
          u"Records and the archive"_s, u"Playing aids"_s, u"The second player's game"_s,
          u"Favourite games"_s, u"Concrete - Btn"_s}},
    };
    for (const Shipped& t : texts) {
        SCOPED_TRACE(t.file);
        QTextDocument doc;
        const auto reading = platform::readRtfFile(
            QStringLiteral(DORVANTA_SOURCE_DIR "/programfolder/") + QString::fromLatin1(t.file),
            doc);
        ASSERT_TRUE(reading.has_value());
        EXPECT_TRUE(reading->isRtf);
        EXPECT_TRUE(reading->complete);
        const QString text = doc.toPlainText();
        for (const QString& phrase : t.phrases)
            EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString();

        std::set<qreal> sizes;
        std::set<QRgb> colours;
        bool boldHeading = false, italic = false;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                sizes.insert(f.fontPointSize());
                if (f.hasProperty(QTextFormat::ForegroundBrush))
                    colours.insert(f.foreground().color().rgb());
                italic = italic || f.fontItalic();
                if (it.fragment().text() == t.phrases.front())
                    boldHeading = f.fontWeight() == QFont::Bold;
            }
        EXPECT_TRUE(boldHeading);
        EXPECT_TRUE(italic);
        EXPECT_GE(sizes.size(), 3u);
        EXPECT_GE(colours.size(), 2u);
    }
}

} // namespace
