// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader on small documents, one feature each: what a reader of the
// information text would see (text, bold, italic, size, colour, font,
// paragraphs, Slovak and Czech letters), what it must not see (skipped
// destinations, Unicode fallbacks) and what it says about damaged input.

#include "platform/RtfReader.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include "support/Files.h"

#include <functional>

using namespace Qt::StringLiterals;
using platform::readRtf;
using platform::RtfReading;

namespace {

// Drops what the reader says about the input, so it suits tests that care only for the text.
// Paragraphs and line breaks both come out as a line feed here, and a non-breaking space as a
// plain one.
QString plainText(const QByteArray& rtf) {
    QTextDocument doc;
    readRtf(rtf, doc);
    return doc.toPlainText();
}

// The character format of the first character of `word` in the document.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& word) {
    // The plain text has one character for each position in the document, paragraph ends included,
    // so an index in it can be compared with fragment positions. Only the first occurrence is
    // found, so the word must not appear earlier in the text.
    const int at = doc.toPlainText().indexOf(word);
    EXPECT_GE(at, 0) << word.toStdString() << " not in " << doc.toPlainText().toStdString();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (at >= f.position() && at < f.position() + f.length()) return f.charFormat();
        }
    // Reached when the word is missing: the expectation above has failed by then but does not stop
    // the test, and the caller gets an empty format.
    return {};
}

QTextBlockFormat blockOf(const QTextDocument& doc, const QString& word) {
    const int at = doc.toPlainText().indexOf(word);
    EXPECT_GE(at, 0) << word.toStdString();
    // The index serves as a document position here too, and leads to the paragraph that holds the
    // word.
    return doc.findBlock(at).blockFormat();
}

// Two fonts and three colours. The lone semicolon at the start of the colour table is entry 0, the
// automatic colour, which makes \cf1 the dark red and \cf2 the blue.
const QByteArray tables = "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}{\\f1\\froman Times New "
                          "Roman;}}{\\colortbl;\\red128\\green0\\blue0;\\red0\\green0\\blue255;}";

// One line of the table below: body is read as part of a whole document, and expect gets the
// format of the first character of word.
struct FormatCase {
    const char* name;
    QByteArray body; // after the header and the tables
    const char* word;
    std::function<void(const QTextCharFormat&)> expect;
};

TEST(RtfReader, CharacterFormats) {
    const FormatCase cases[] = {
        {"bold in a group", "a {\\b bold} c", "bold",
         [](const QTextCharFormat& f) { EXPECT_EQ(f.fontWeight(), QFont::Bold); }},
        {"the group's end restores", "a {\\b bold} after", "after",
         [](const QTextCharFormat& f) { EXPECT_EQ(f.fontWeight(), QFont::Normal); }},
        {"\\b0 ends bold", "\\b one \\b0 two", "two",
         [](const QTextCharFormat& f) { EXPECT_EQ(f.fontWeight(), QFont::Normal); }},
        {"italic", "x \\i slanted\\i0  y", "slanted",
         [](const QTextCharFormat& f) { EXPECT_TRUE(f.fontItalic()); }},
        {"underline", "\\ul under\\ulnone  over", "under",
         [](const QTextCharFormat& f) { EXPECT_TRUE(f.fontUnderline()); }},
        {"\\ulnone ends underline", "\\ul under\\ulnone  over", "over",
         [](const QTextCharFormat& f) { EXPECT_FALSE(f.fontUnderline()); }},
        {"size in half-points", "\\fs32 big", "big",
         [](const QTextCharFormat& f) { EXPECT_DOUBLE_EQ(f.fontPointSize(), 16.0); }},
        {"default size 12 points", "normal", "normal",
         [](const QTextCharFormat& f) { EXPECT_DOUBLE_EQ(f.fontPointSize(), 12.0); }},
        {"colour from the table", "\\cf2 blue", "blue",
         [](const QTextCharFormat& f) { EXPECT_EQ(f.foreground().color(), QColor(0, 0, 255)); }},
        {"colour 0 is automatic", "\\cf1 red \\cf0 auto", "auto",
         [](const QTextCharFormat& f) {
             // The property must be absent, not merely black: without a brush the text takes the
             // colour of the widget that shows it, while an unset foreground would also report
             // black.
             EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
         }},
        {"a colour beyond the table is automatic", "\\cf7 none", "none",
         [](const QTextCharFormat& f) {
             EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
         }},
        {"font from the table", "\\f1 serif", "serif",
         [](const QTextCharFormat& f) {
             // The family name comes without the semicolon that ends its entry in the font table.
             EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Times New Roman"});
             // The hint comes from \froman and helps to find a similar font where the named one is
             // not installed.
             EXPECT_EQ(f.fontStyleHint(), QFont::Serif);
         }},
        {"the default font", "text", "text",
         [](const QTextCharFormat& f) {
             EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Arial"});
         }},
        {"\\plain resets all", "\\b\\i\\fs40\\cf1\\f1 x \\plain plain", "plain",
         [](const QTextCharFormat& f) {
             EXPECT_EQ(f.fontWeight(), QFont::Normal);
             EXPECT_FALSE(f.fontItalic());
             EXPECT_DOUBLE_EQ(f.fontPointSize(), 12.0);
             EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
             // \plain goes back to the font that \deff0 names, entry 0, and not to the last one
             // used.
             EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Arial"});
         }},
        {"nested groups", "{\\b {\\i both} bold} none", "both",
         [](const QTextCharFormat& f) {
             EXPECT_EQ(f.fontWeight(), QFont::Bold);
             EXPECT_TRUE(f.fontItalic());
         }},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        // The header, the tables and the closing brace are the same for each case. \deff0 is what
        // the cases on the default font and on \plain rely on.
        const RtfReading r =
            readRtf("{\\rtf1\\ansi\\ansicpg1250\\deff0" + tables + c.body + "}", doc);
        EXPECT_TRUE(r.complete);
        c.expect(formatOf(doc, QString::fromLatin1(c.word)));
    }
}

TEST(RtfReader, SlovakAndCzechLetters) {
    const struct {
        QByteArray rtf;
        // Negative parameters stand for the value plus 65536: -257 is 0xFEFF, while -10179 and
        // -8694 are 0xD83D and 0xDE0A, which together make U+1F60A.
        QString text;
    } cases[] = {
        // Windows-1250 bytes written as \'hh.
        {"{\\rtf1 \\'e8\\'9a\\'9e\\'fd\\'e1\\'ed\\'e9 \\'be\\'e5\\'f4\\'e4\\'f2\\'9d\\'ef "
         "\\'ec\\'f8\\'f9 \\'c8\\'8a\\'8e\\'bc\\'d8}",
         u"čšžýáíé ľĺôäňťď ěřů ČŠŽĽŘ"_s},
        // Upper-case hex digits, and a letter straight after the escape.
        {"{\\rtf1 Tr\\'E9ning}", u"Tréning"_s},
        // Unicode with a one-character fallback that must not show.
        {"{\\rtf1\\uc1 \\u268\\'c8ap \\u345?ad}", u"Čap řad"_s},
        // The fallback is as long as \uc says, and ends with the group.
        {"{\\rtf1 {\\uc2\\u353 xyz}{\\uc3\\u382 a}b}", u"šzžb"_s},
        // \uc0: no fallback at all; negative values are above 32767.
        {"{\\rtf1\\uc0\\u367\\u-257 x}", u"ů"_s + QChar(0xFEFF) + u"x"_s},
        // Raw 8-bit bytes in the text are Windows-1250 as well.
        {"{\\rtf1 Ko\xe8ka}", u"Kočka"_s},
        // A character outside the first 65536, as a surrogate pair.
        {"{\\rtf1\\uc1\\u-10179?\\u-8694?}", QString::fromUcs4(U"\U0001F60A")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        EXPECT_EQ(plainText(c.rtf), c.text);
    }
}

TEST(RtfReader, ParagraphsBreaksAndSymbols) {
    QTextDocument doc;
    readRtf("{\\rtf1 one\\par two\\line three\\tab four\\par\n"
            "\\{braces\\} back\\\\slash non\\~break soft\\-hyphen\\emdash\\endash "
            "\\ldblquote q\\rdblquote}",
            doc);
    // Two \par give three paragraphs; the line end in the source after the second one adds none.
    EXPECT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.begin().text(), u"one"_s);
    // \line stays within the paragraph as U+2028. The text of the block is compared because
    // toPlainText() would turn this character, and the non-breaking space below, into ordinary
    // ones.
    EXPECT_EQ(doc.begin().next().text(), u"two\u2028three\tfour"_s);
    EXPECT_EQ(doc.begin().next().next().text(),
              u"{braces} back\\slash non\u00A0break soft\u00ADhyphen\u2014\u2013\u201Cq\u201D"_s);
    // A backslash before a line end is a paragraph, as \par.
    EXPECT_EQ(plainText("{\\rtf1 a\\\nb}"), u"a\nb"_s);
    // Line ends in the source are not text.
    EXPECT_EQ(plainText("{\\rtf1 a\r\nb}"), u"ab"_s);
}

TEST(RtfReader, ParagraphFormats) {
    QTextDocument doc;
    // \pard stands after \par, so it clears the format for the next paragraph and leaves the
    // finished one alone.
    readRtf("{\\rtf1 \\qc\\sb240\\sa120 Title\\par\\pard\\li720\\fi-360 Item\\par\\pard\\qj "
            "Body\\par\\qr Right\\par}",
            doc);
    const QTextBlockFormat title = blockOf(doc, u"Title"_s);
    EXPECT_EQ(title.alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(title.topMargin(), 16.0); // 240 twips, pixels at 96 dpi
    EXPECT_DOUBLE_EQ(title.bottomMargin(), 8.0);
    const QTextBlockFormat item = blockOf(doc, u"Item"_s);
    EXPECT_EQ(item.alignment(), Qt::AlignLeft); // \pard resets
    // A twip is 1/1440 inch, so 15 twips are one pixel at 96 dpi: 720 / 15 = 48, and -360 / 15 =
    // -24 for a first line that hangs to the left.
    EXPECT_DOUBLE_EQ(item.leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(item.textIndent(), -24.0);
    // The space above the title, \sb240, must not carry over past \pard.
    EXPECT_DOUBLE_EQ(item.topMargin(), 0.0);
    EXPECT_EQ(blockOf(doc, u"Body"_s).alignment(), Qt::AlignJustify);
    // No \pard comes before this paragraph, so \qr has to replace the \qj still in force.
    EXPECT_EQ(blockOf(doc, u"Right"_s).alignment(), Qt::AlignRight);
}

TEST(RtfReader, SkipsWhatIsNotShown) {
    const struct {
        // For \bin4 the space ends the word and the next four bytes, {}\}, are skipped unread.
        // Were they parsed, the braces would upset the group count and the b would be lost or
        // misplaced.
        QByteArray rtf;
        // Text before and after a nested group in a skipped destination is dropped as well;
        // reading resumes only behind the brace that closes the destination itself.
        QString text;
    } cases[] = {
        {"{\\rtf1{\\*\\generator Writer 1.0;}{\\info{\\title Secret}{\\author Me}}shown}",
         u"shown"_s},
        {"{\\rtf1{\\stylesheet{\\s0\\b Normal;}{\\s1 heading 1;}}shown}", u"shown"_s},
        {"{\\rtf1{\\*\\anything{nested}deeply}shown}", u"shown"_s},
        {"{\\rtf1{\\header head}{\\footer foot}{\\pict\\pngblip 89504e47}shown}", u"shown"_s},
        // A field shows its result, never its instruction.
        {"{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}}", u"link"_s},
        // Unknown words are skipped with their parameter and delimiter.
        {"{\\rtf1\\unknownword123 a\\zz-5 b}", u"ab"_s},
        // Binary data is skipped whatever it holds.
        {"{\\rtf1 a\\bin4 {}\\}b}", u"ab"_s},
        // The font and colour tables hold no text.
        {"{\\rtf1" + tables + "shown}", u"shown"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        EXPECT_EQ(plainText(c.rtf), c.text);
    }
}

TEST(RtfReader, DamagedInputIsReadAsFarAsItGoes) {
    // A hundred thousand groups opened and never closed. A reader that called itself for each
    // group could run out of stack here.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "\\b deep";
    const struct {
        QByteArray rtf;
        // The first value says whether the input is RTF at all, the second whether it was
        // complete. Text behind the last brace is still read but makes the input incomplete; a
        // trailing line end and zero byte do not.
        RtfReading reading;
        QString text;
    } cases[] = {
        {"{\\rtf1 {\\b ok}}", {true, true}, u"ok"_s},
        {"{\\rtf1 {\\b ok}}\r\n\0"_ba, {true, true}, u"ok"_s},
        {"{\\rtf1 {\\b unterminated", {true, false}, u"unterminated"_s},
        {"{\\rtf1 closed}} more", {true, false}, u"closed more"_s},
        {"{\\rtf1 end} after", {true, false}, u"end after"_s},
        {"plain words", {false, false}, u"plain words"_s},
        {"", {false, false}, QString()},
        {deep, {true, false}, u"deep"_s},
        {"{\\rtf1 \\fs99999999999999999999999 huge\\li-9999999999999 x}", {true, true}, u"hugex"_s},
        {"{\\rtf1 a\\bin99999999999 bcd}", {true, false}, u"a"_s},
        {"{\\rtf1 a\\u99999999999?b}", {true, true}, u"ab"_s},
        {"{\\rtf1 a\\", {true, false}, u"a"_s},
        {"{\\rtf1 a\\'", {true, false}, u"a"_s},
        {"{\\rtf1 a\\'e", {true, false}, u"a"_s},
        {"{\\rtf1 a\\'zz}", {true, true}, u"azz"_s},
        {"{\\rtf1 a\\" + QByteArray(5000, 'x') + " b}", {true, true}, u"ab"_s},
    };
    for (const auto& c : cases) {
        // Some inputs are thousands of bytes long, so only the start goes into the trace.
        SCOPED_TRACE(c.rtf.left(60).toStdString());
        // The buffer is exactly as long as the input, so that a sanitizer can notice a read past
        // the end, which matters most for the cases cut off within an escape.
        const testing_support::ExactBuffer buffer(c.rtf);
        QTextDocument doc;
        EXPECT_EQ(readRtf(buffer.view(), doc), c.reading);
        EXPECT_EQ(doc.toPlainText(), c.text);
    }
    // A huge size is kept within what a font can take.
    QTextDocument doc;
    // 99999999 half-points would be almost 50 million points; the reader holds the size at 400.
    readRtf("{\\rtf1\\fs99999999 x}", doc);
    EXPECT_DOUBLE_EQ(formatOf(doc, u"x"_s).fontPointSize(), 400.0);
}

TEST(RtfReader, ReadsFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Text.rtf"_s);
    QTextDocument doc;
    // Text put in beforehand shows whether a failed read touches the document.
    doc.setPlainText(u"kept"_s);
    // The file does not exist yet: there is no reading at all, as opposed to one marked
    // incomplete, and the document stays as it was.
    EXPECT_FALSE(platform::readRtfFile(path, doc).has_value());
    EXPECT_EQ(doc.toPlainText(), u"kept"_s);

    testing_support::writeFile(path, "{\\rtf1 {\\b Pravidl\\'e1}}");
    const auto reading = platform::readRtfFile(path, doc);
    ASSERT_TRUE(reading.has_value());
    EXPECT_TRUE(reading->complete);
    // A successful read replaces the earlier text instead of adding to it.
    EXPECT_EQ(doc.toPlainText(), u"Pravidlá"_s);
}

} // namespace
