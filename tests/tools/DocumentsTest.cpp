// SPDX-License-Identifier: GPL-3.0-or-later
// The documents delivered beside the program: the structure document lists
// every standard game as the program's own table has it, its tables break
// only between groups of games, every PDF is written with the pages its
// layout has, the build puts the four beside the executable, and the RTF
// information texts in the program folder are what their sources make.

#include "tools/Documents.h"

#include "game/Identity.h"
#include "settings/LanguageFile.h"

#include "support/Files.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QMap>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using documents::Language;

namespace {

// Typesets the documents from their sources and reads the result back, so that the laid-out text
// is checked and not just the HTML. Small helpers take tables and cells out of a QTextDocument,
// and the parameterised tests, run once for each language, compare them with standardGames() and
// identify(). The later tests turn to files: the PDFs that writePdf makes, those in the build
// folder, and the RTF texts of the program folder.
const QString sourceDir = QStringLiteral(DORVANTA_SOURCE_DIR);
const QString buildDir = QStringLiteral(DORVANTA_BUILD_DIR);

// A source that cannot be opened comes back as an empty string, so a wrong name shows up as
// missing content in the checks that follow.
QString source(const char* name) {
    return documents::readSource(sourceDir + u"/tools/documents/"_s + QString::fromLatin1(name));
}

// Looks at the direct children of the root frame; a table nested in another table's cell would not
// be found.
std::vector<QTextTable*> tablesOf(const QTextDocument& doc) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
    return tables;
}

QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText().trimmed();
}

// One row as text, in the order of the ten columns. The fields a, k, n and b hold the option's
// letter when it is on and are empty when it is off.
struct ListedGame {
    QString number, code, positions, cubes, a, k, n, b, combination, difficulty;
};

// The rows of the structure document's tables that name a game, as laid out.
std::vector<ListedGame> listedGames(const QTextDocument& doc) {
    std::vector<ListedGame> games;
    for (QTextTable* t : tablesOf(doc)) {
        // Ten columns mark a table of games; the table of difficulties has fourteen.
        if (t->columns() != 10) continue;
        for (int r = 0; r < t->rows(); ++r) {
            // Skips the row that heads a group, whose single cell spans the columns, and the
            // caption row: neither Code nor Kód has the eight characters of a code such as
            // 511_AknB.
            if (t->cellAt(r, 0).columnSpan() > 1 || cellText(t, r, 1).size() != 8) continue;
            games.push_back({cellText(t, r, 0), cellText(t, r, 1), cellText(t, r, 2),
                             cellText(t, r, 3), cellText(t, r, 4), cellText(t, r, 5),
                             cellText(t, r, 6), cellText(t, r, 7), cellText(t, r, 8),
                             cellText(t, r, 9)});
        }
    }
    return games;
}

class StructureDocument : public testing::TestWithParam<Language> {};

TEST_P(StructureDocument, ListsEveryStandardGameWithItsIdentity) {
    const Language language = GetParam();
    const char* name = language == Language::English ? "Mastermind_structure_EN.html"
                                                     : "Mastermind_struktura_SK.html";
    const QString html = documents::composeHtml(source(name), language, true);
    // composeHtml replaces a marker only where it stands alone in a plain paragraph; a marker
    // still here means that the source writes it differently.
    ASSERT_FALSE(html.contains(QLatin1StringView(documents::kGamesTablePlace)));
    ASSERT_FALSE(html.contains(QLatin1StringView(documents::kDifficultyTablePlace)));
    QTemporaryDir dir;
    // The writer only gives the layout its page size and resolution; nothing is painted into it
    // here.
    QPdfWriter device(dir.filePath(u"layout.pdf"_s));
    const auto doc = documents::typesetPages(html, device);

    const std::vector<ListedGame> games = listedGames(*doc);
    ASSERT_EQ(games.size(), 192u);
    for (int i = 0; i < 192; ++i) {
        const ListedGame& g = games[static_cast<size_t>(i)];
        const StandardGame& s = standardGames()[static_cast<size_t>(i)];
        SCOPED_TRACE(g.code.toStdString());
        // Only the beginning is compared because the first and the last game carry a word after
        // their number.
        EXPECT_TRUE(g.number.startsWith(QString::number(i + 1)));
        EXPECT_EQ(g.code.toStdString(), s.code);
        EXPECT_EQ(g.difficulty.toInt(), s.difficulty);
        // Sizes and options as the columns show them identify the same game.
        const GameIdentity id = identify(g.positions.toInt(), g.cubes.toInt(), g.a == u"A"_s,
                                         g.k != u"K"_s, g.n == u"N"_s, g.b == u"B"_s);
        EXPECT_EQ(id.gameNumber, i + 1);
        EXPECT_EQ(g.combination.toInt(), id.combinationNumber);
    }
    // These fixed values do not come from standardGames() or identify(), so they hold the two ends
    // of the list in place even if both of those changed together.
    EXPECT_EQ(games.front().number, u"1\u00A0EASY"_s);
    EXPECT_EQ(games.front().combination, u"82"_s);
    EXPECT_EQ(games.back().number, u"192\u00A0GOLD"_s);
    EXPECT_EQ(games.back().combination, u"2688"_s);

    // The table of difficulties: the sixteen option settings by the twelve sizes.
    QTextTable* difficulties = nullptr;
    for (QTextTable* t : tablesOf(*doc))
        if (t->columns() == 14) difficulties = t;
    ASSERT_NE(difficulties, nullptr);
    // One caption row and sixteen rows of options.
    ASSERT_EQ(difficulties->rows(), 17);
    // Row 0 holds the captions, columns 0 and 1 the option letters and the range of games. Row 2,
    // column 2 thus stands for index (2 - 1) * 12 + 2 - 2 = 12, the thirteenth game.
    for (int r = 1; r <= 16; ++r)
        for (int c = 2; c < 14; ++c)
            EXPECT_EQ(cellText(difficulties, r, c).toInt(),
                      standardGames()[static_cast<size_t>((r - 1) * 12 + c - 2)].difficulty)
                << "row " << r << " column " << c;
}

// Compares the page of a table's first row with that of its last; when both agree, no page break
// lies between them.
TEST_P(StructureDocument, GameTablesNeverBreakInsideAPage) {
    const Language language = GetParam();
    const char* name = language == Language::English ? "Mastermind_structure_EN.html"
                                                     : "Mastermind_struktura_SK.html";
    QTemporaryDir dir;
    QPdfWriter device(dir.filePath(u"layout.pdf"_s));
    const auto doc =
        documents::typesetPages(documents::composeHtml(source(name), language, true), device);
    const double pageHeight = doc->pageSize().height();
    // Positions run through the whole document as one tall column, so dividing by the page height
    // gives the page counted from 0: with a height of 1000, a block ending at 2300 is on page 2.
    const auto pageOf = [&](const QTextBlock& b) {
        return static_cast<int>(doc->documentLayout()->blockBoundingRect(b).bottom() / pageHeight);
    };
    int gameTables = 0;
    for (QTextTable* t : tablesOf(*doc)) {
        if (t->columns() != 10) continue;
        ++gameTables;
        EXPECT_EQ(pageOf(t->cellAt(0, 0).firstCursorPosition().block()),
                  pageOf(t->cellAt(t->rows() - 1, 0).firstCursorPosition().block()))
            << "the table of games from " << cellText(t, 2, 0).toStdString() << " is split";
    }
    // Sixteen groups, three to a table, make five full tables and a sixth with one group.
    EXPECT_EQ(gameTables, 6);
}

INSTANTIATE_TEST_SUITE_P(Languages, StructureDocument,
                         testing::Values(Language::English, Language::Slovak));

// Counts the page objects in the raw bytes of a PDF. The search text is 11 characters long, so the
// character at + 11 tells a page from the page tree, whose type is written /Pages and must not be
// counted.
int pageObjects(const QByteArray& pdf) {
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++count;
    return count;
}

TEST(Documents, EveryPdfHasThePagesOfItsLayout) {
    QTemporaryDir dir;
    for (const documents::PdfDocument& d : documents::pdfDocuments()) {
        SCOPED_TRACE(d.output);
        const QString html = documents::composeHtml(source(d.source), d.language, d.gameTables);
        QPdfWriter device(dir.filePath(u"layout.pdf"_s));
        // This count comes from a writer with its default settings, while writePdf sets the page,
        // the margins and 300 dots per inch itself; the number of pages has to agree all the same.
        const int laidOut = documents::typesetPages(html, device)->pageCount();
        const QString path = dir.filePath(QString::fromLatin1(d.output));
        const int written = documents::writePdf(html, u"Title"_s, d.language, path);
        EXPECT_EQ(written, laidOut);
        // The writer lives inside writePdf and is gone by now, so the file is complete when it is
        // read.
        const QByteArray pdf = testing_support::readFile(path);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // Counts in the file itself instead of relying on the number writePdf returned.
        EXPECT_EQ(pageObjects(pdf), written);
        // A reference guide of a few pages; the structure document's six
        // pages of games after its explanations.
        if (d.gameTables)
            EXPECT_GE(written, 7);
        else
            EXPECT_LE(written, 6);
    }
    // A folder that cannot be written is reported, not taken for success.
    EXPECT_EQ(documents::writePdf(u"<p>x</p>"_s, u"Title"_s, Language::English,
                                  dir.filePath(u"missing/folder/x.pdf"_s)),
              0);
}

// Makes nothing itself: the PDFs have to be in the build folder before this test runs.
TEST(Documents, TheBuildPutsThePdfsBesideTheProgram) {
    for (const documents::PdfDocument& d : documents::pdfDocuments()) {
        SCOPED_TRACE(d.output);
        const QByteArray pdf =
            testing_support::readFile(QDir(buildDir).filePath(QString::fromLatin1(d.output)));
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_GE(pageObjects(pdf), 2);
    }
}

TEST(Documents, InformationTextsAreWhatTheirSourcesMake) {
    for (const documents::InformationText& t : documents::informationTexts()) {
        SCOPED_TRACE(t.output);
        const QByteArray shipped = testing_support::readFile(
            sourceDir + u"/programfolder/"_s + QString::fromLatin1(t.output));
        // The comparison is byte for byte, so the font table, the colours and the places where
        // lines are wrapped count as much as the words.
        const QByteArray made = documents::toRtf(*documents::informationDocument(source(t.source)));
        EXPECT_EQ(shipped, made) << "run make_documents --information after changing "
                                 << t.source;
    }
}

// --- the names of the window ------------------------------------------------------

// A text as the eye reads it: every run of white space, no-break spaces
// among them, one space.
QString readAs(const QString& text) {
    QString t = text;
    t.replace(QChar(0x00A0), u' ');
    return t.simplified();
}

// The texts of a language file by their keys, as the window shows them.
QMap<QString, QString> windowTexts(settings::Language language) {
    const LanguageFileResult read =
        loadLanguageFile(sourceDir + u"/programfolder/"_s + languageFileName(language));
    EXPECT_EQ(read.status, LanguageFileStatus::Read);
    QMap<QString, QString> texts;
    for (const LanguageEntry& e : read.entries) {
        QString key;
        for (int k : e.key)
            key += k == kKeyNotGiven ? u'x' : u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[k];
        texts.insert(key, readAs(e.text.section(u'\n', 0, 0)));
    }
    return texts;
}

bool namesPhrase(const QString& text, const QString& phrase) {
    const QRegularExpression whole(u"(?<![\\p{L}\\p{N}])"_s + QRegularExpression::escape(phrase) +
                                       u"(?![\\p{L}\\p{N}])"_s,
                                   QRegularExpression::UseUnicodePropertiesOption);
    return whole.match(text).hasMatch();
}

// Every document names what the window of its language shows: a name the
// source marks with the key of its text (data-key="201xxx") is that text of
// the language file, and a document names nothing by a text that only the
// window of the other language shows (an English "Klasika" or "Zásah").
TEST(Documents, NameWhatTheWindowOfTheirLanguageShows) {
    struct Source {
        const char* name;
        Language language;
    };
    std::vector<Source> sources;
    for (const documents::PdfDocument& d : documents::pdfDocuments())
        sources.push_back({d.source, d.language});
    for (const documents::InformationText& t : documents::informationTexts())
        sources.push_back({t.source, QByteArray(t.source).contains("_EN") ? Language::English
                                                                           : Language::Slovak});
    const QMap<QString, QString> english = windowTexts(settings::Language::English);
    const QMap<QString, QString> slovak = windowTexts(settings::Language::Slovak);
    ASSERT_FALSE(english.isEmpty() || slovak.isEmpty());

    const QRegularExpression marked(u"data-key=\"([0-9A-Zx]{6})\"[^>]*>([^<]*)<"_s);
    for (const Source& src : sources) {
        SCOPED_TRACE(src.name);
        const bool isEnglish = src.language == Language::English;
        const QMap<QString, QString>& own = isEnglish ? english : slovak;
        const QMap<QString, QString>& other = isEnglish ? slovak : english;
        const QString html = source(src.name);
        ASSERT_FALSE(html.isEmpty());

        int names = 0;
        for (auto m = marked.globalMatch(html); m.hasNext();) {
            const auto match = m.next();
            const QString key = match.captured(1);
            ASSERT_TRUE(own.contains(key)) << key.toStdString() << " is no key of the window";
            EXPECT_EQ(readAs(QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText())
                          .toStdString(),
                      own.value(key).toStdString())
                << key.toStdString();
            ++names;
        }
        EXPECT_GE(names, 4) << "the names of the window are marked";

        QTextDocument document;
        document.setHtml(html);
        const QString text = readAs(document.toPlainText());
        for (auto it = other.cbegin(); it != other.cend(); ++it) {
            if (it.value() == own.value(it.key())) continue;
            // The text, and the name without what follows it in brackets
            // ("Najľahšia" of "Najľahšia (Archív)").
            QStringList foreign = {it.value()};
            const qsizetype bracket = it.value().indexOf(QStringLiteral(" ("));
            if (bracket > 0) foreign << it.value().left(bracket);
            for (const QString& name : foreign) {
                if (name.size() < 3) continue;
                EXPECT_FALSE(namesPhrase(text, name))
                    << "names \"" << name.toStdString() << "\" (" << it.key().toStdString()
                    << "), which the window shows as \"" << own.value(it.key()).toStdString()
                    << "\"";
            }
        }
    }
}

} // namespace
