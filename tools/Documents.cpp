// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Documents.h"

#include "rules/Identity.h"
#include "system/Cp1250.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace documents {

namespace {

// The face every document is set in: metric-compatible with Arial, which
// word processors on other systems offer for the RTF texts.
const QString kFamily = QStringLiteral("Liberation Sans");
// Used by informationDocument only; it reaches the RTF font table as the document's default font,
// while the PDFs are laid out and drawn with kFamily.
const QString kRtfFamily = QStringLiteral("Arial");

// A4 with margins in millimetres; the running header and the page number lie
// in the top and bottom margins.
constexpr double kSideMargin = 20.0;
constexpr double kTopMargin = 22.0;
constexpr double kBottomMargin = 20.0;
constexpr int kResolution = 300; // dots per inch of the layout

// The look of the printed documents. Lengths in pixels are those of a screen
// (96 per inch); the layout scales them to the device.
const char kPrintStyle[] = R"(
h1 { font-size: 20pt; font-weight: bold; color: #800000; margin-top: 0px; margin-bottom: 10px; }
h2 { font-size: 14pt; font-weight: bold; color: #1f3d7a; margin-top: 12px; margin-bottom: 6px; }
h3 { font-size: 11pt; font-weight: bold; color: #1f3d7a; margin-top: 10px; margin-bottom: 4px; }
p { margin-top: 0px; margin-bottom: 6px; }
li { margin-bottom: 2px; }
p.lead { font-size: 11pt; font-style: italic; color: #404040; margin-bottom: 12px; }
p.note { font-style: italic; color: #404040; }
table { border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }
th { background-color: #dde3ee; font-weight: bold; text-align: left; font-size: 9pt; border: 1px solid #8c96aa; }
td { font-size: 9pt; border: 1px solid #b4bccc; }
td.group { background-color: #f2f0e6; font-weight: bold; color: #800000; }
td.n, th.n { text-align: right; }
td.c, th.c { text-align: center; }
)";

// The look of the information texts in the panel over the board (357 pixels
// wide) and in a word processor.
const char kInformationStyle[] = R"(
h1 { font-size: 14pt; font-weight: bold; color: #800000; margin-top: 2px; margin-bottom: 6px; }
h2 { font-size: 11pt; font-weight: bold; color: #1f3d7a; margin-top: 10px; margin-bottom: 3px; }
p { margin-top: 0px; margin-bottom: 5px; }
p.item { margin-left: 14px; text-indent: -10px; margin-bottom: 3px; }
p.lead { font-style: italic; color: #404040; }
)";
// The size of text for which the style sheet sets none; halfPoints falls back on it, which gives
// \fs18 in the RTF.
constexpr double kInformationPointSize = 9.0;

// Picks one of two UTF-8 literals; any language other than English gets the Slovak one.
QString text(Language language, const char* english, const char* slovak) {
    return QString::fromUtf8(language == Language::English ? english : slovak);
}

// The letters of a standard game's code: "511_AknB" has A on, K off, N off, B on.
struct CodeParts {
    int positions;
    int cubes;
    bool a, k, n, b;
};

// Cuts a code at its underscore. In 511_AknB the underscore is at 3, so the first digit gives 5
// positions, the digits from there to the underscore give 11 cubes, and the letters at 4 to 7 give
// the options. A capital means on. The code must have an underscore with four letters after it, as
// at() does not allow an index past the end.
CodeParts partsOf(std::string_view code) {
    const QString c = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    const qsizetype bar = c.indexOf(u'_');
    return {c.left(1).toInt(),     c.mid(1, bar - 1).toInt(), c.at(bar + 1) == u'A',
            c.at(bar + 2) == u'K', c.at(bar + 3) == u'N',     c.at(bar + 4) == u'B'};
}

// The letter K says that a cube may repeat, while the configuration asks whether each cube is used
// once, so this one option is turned round.
GameConfig configOf(const CodeParts& p) {
    GameConfig config;
    config.positionCount = p.positions;
    config.cubeCount = p.cubes;
    config.revealHits = p.a;
    config.cubeOnce = !p.k;
    config.randomNumbers = p.n;
    config.cubeBlocking = p.b;
    return config;
}

// What the four letters of a group of twelve games mean, in words.
QString optionsInWords(const CodeParts& p, Language language) {
    QStringList words;
    words << (p.a ? text(language, "hits revealed", "zásahy sa zobrazia")
                  : text(language, "hits not revealed", "zásahy sa nezobrazia"));
    words << (p.k ? text(language, "cubes may repeat", "kocka viackrát")
                  : text(language, "each cube once", "kocka len raz"));
    words << (p.n ? text(language, "random numbers", "náhodné čísla")
                  : text(language, "numbers in order", "čísla po poradí"));
    words << (p.b ? text(language, "blocking allowed", "blokovanie povolené")
                  : text(language, "no blocking", "bez blokovania"));
    return words.join(QStringLiteral(", "));
}

// The first and the last game carry a word after their number, joined by a no-break space so that
// a narrow column cannot part them. The result is HTML and must go into the table unescaped.
QString gameNumberText(int number) {
    if (number == 1) return QStringLiteral("1&nbsp;EASY");
    if (number == standardGameCount) return QStringLiteral("192&nbsp;GOLD");
    return QString::number(number);
}

// Ten captions in the order in which gamesTableHtml writes its cells; a column added or moved here
// has to be changed there too, and in the colspan of the group rows.
QString gamesHeaderRow(Language language) {
    QString row = QStringLiteral("<thead><tr>");
    const auto cell = [&row](const QString& cls, const QString& caption) {
        row += QStringLiteral("<th class=\"%1\">%2</th>").arg(cls, caption);
    };
    cell(QStringLiteral("n"), text(language, "Game", "Hra"));
    cell(QString(), text(language, "Code", "Kód"));
    cell(QStringLiteral("c"), text(language, "Positions", "Pozície"));
    cell(QStringLiteral("c"), text(language, "Cubes", "Kocky"));
    for (const char* letter : {"A", "K", "N", "B"})
        cell(QStringLiteral("c"), QString::fromLatin1(letter));
    cell(QStringLiteral("n"), text(language, "Combination", "Kombinácia"));
    cell(QStringLiteral("c"), text(language, "Difficulty", "Obtiažnosť"));
    return row + QStringLiteral("</tr></thead>");
}

// The first heading whose text begins on a later page than the heading
// itself; -1 when every heading stands with its text.
int headingLeftAlone(const QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const double pageHeight = doc.pageSize().height();
    // The last block has nothing after it to be parted from, so the loop stops before it.
    for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
        // Level 0 is ordinary text.
        if (b.blockFormat().headingLevel() == 0) continue;
        const int headingPage = static_cast<int>(layout->blockBoundingRect(b).top() / pageHeight);
        // The bottom edge is taken, so a heading also counts when the block after it runs over the
        // page's end. With a page height of 1000, a heading at 950 is on page 0, and a next block
        // ending at 1030 is on page 1.
        const int textPage =
            static_cast<int>(layout->blockBoundingRect(b.next()).bottom() / pageHeight);
        if (textPage > headingPage) return b.blockNumber();
    }
    return -1;
}

// Both tables take a group's games by position, group * 12 + i, so standardGames() must list the
// twelve sizes of one option setting one after another.
constexpr int kGamesPerGroup = 12;
constexpr int kGroupsPerPage = 3;

} // namespace

// The list is a static constant, so the returned reference stays valid until the program ends. The
// last value of an entry says whether composeHtml puts the tables of games in.
const std::array<PdfDocument, 4>& pdfDocuments() {
    static const std::array<PdfDocument, 4> all{{
        {"Quick_EN.html", "Quick_EN.pdf", Language::English, false},
        {"Quick_SK.html", "Quick_SK.pdf", Language::Slovak, false},
        {"Mastermind_structure_EN.html", "Mastermind_structure_EN.pdf", Language::English, true},
        {"Mastermind_struktura_SK.html", "Mastermind_struktura_SK.pdf", Language::Slovak, true},
    }};
    return all;
}

// Each entry names an HTML source and the RTF file made from it through informationDocument and
// toRtf.
const std::array<InformationText, 2>& informationTexts() {
    static const std::array<InformationText, 2> all{{
        {"Dorvanta_SK.html", "Dorvanta_SK.rtf"},
        {"Dorvanta_EN.html", "Dorvanta_EN.rtf"},
    }};
    return all;
}

QString gamesTableHtml(Language language) {
    // Sixteen groups of twelve games, one for each setting of the four
    // options; three groups to a page, each page a table of its own with the
    // column captions, so that no group is torn apart by a page break.
    QString html;
    const auto& games = standardGames();
    for (int group = 0; group < standardGameCount / kGamesPerGroup; ++group) {
        // Groups 0, 3, 6, 9, 12 and 15 open a table. All but the first close the table before and
        // ask for a new page.
        if (group % kGroupsPerPage == 0) {
            if (group > 0) html += QStringLiteral("</table>");
            html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"");
            if (group > 0) html += QStringLiteral(" style=\"page-break-before: always;\"");
            html += QStringLiteral(">") + gamesHeaderRow(language);
        }
        const StandardGame& first = games[static_cast<size_t>(group * kGamesPerGroup)];
        const CodeParts flags = partsOf(first.code);
        // Takes what follows the first four characters, AknB from 511_AknB, so the part before the
        // letters must be four characters long.
        const QString letters = QString::fromLatin1(first.code.substr(4).data(), 4);
        // The range comes from the first game's number: a group that starts with game 13 ends with
        // 13 + 12 - 1 = 24.
        html += QStringLiteral("<tr><td class=\"group\" colspan=\"10\">%1 %2–%3: %4 – %5</td></tr>")
                    .arg(text(language, "Games", "Hry"))
                    .arg(first.number)
                    .arg(first.number + kGamesPerGroup - 1)
                    .arg(letters, optionsInWords(flags, language));
        for (int i = 0; i < kGamesPerGroup; ++i) {
            const StandardGame& g = games[static_cast<size_t>(group * kGamesPerGroup + i)];
            const CodeParts p = partsOf(g.code);
            // An option that is off leaves its cell empty, so each row still has ten cells.
            const auto mark = [](bool on, const char* letter) {
                return QStringLiteral("<td class=\"c\">%1</td>")
                    .arg(on ? QString::fromLatin1(letter) : QString());
            };
            html +=
                QStringLiteral("<tr><td class=\"n\">%1</td><td>%2</td><td class=\"c\">%3</td>"
                               "<td class=\"c\">%4</td>")
                    .arg(gameNumberText(g.number),
                         QString::fromLatin1(g.code.data(), static_cast<qsizetype>(g.code.size())))
                    .arg(p.positions)
                    .arg(p.cubes);
            html += mark(p.a, "A") + mark(p.k, "K") + mark(p.n, "N") + mark(p.b, "B");
            // The combination number is computed from the game's settings, while the difficulty is
            // read from the table of standard games.
            html += QStringLiteral("<td class=\"n\">%1</td><td class=\"c\">%2</td></tr>")
                        .arg(combinationNumber(configOf(p)))
                        .arg(g.difficulty);
        }
    }
    // Closes the last table, which no later group does.
    return html + QStringLiteral("</table>");
}

QString difficultyTableHtml(Language language) {
    // Rows: the sixteen settings of the options; columns: the twelve sizes.
    QString html =
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>"
                       "<th>%1</th><th class=\"n\">%2</th>")
            .arg(text(language, "Options", "Voľby"), text(language, "Games", "Hry"));
    const auto& games = standardGames();
    // The captions come from the sizes of the first twelve games and stand for all the rows below,
    // so each group must list the sizes in the same order.
    for (int i = 0; i < kGamesPerGroup; ++i) {
        const CodeParts p = partsOf(games[static_cast<size_t>(i)].code);
        html += QStringLiteral("<th class=\"c\">%1/%2</th>").arg(p.positions).arg(p.cubes);
    }
    html += QStringLiteral("</tr></thead>");
    for (int group = 0; group < standardGameCount / kGamesPerGroup; ++group) {
        const StandardGame& first = games[static_cast<size_t>(group * kGamesPerGroup)];
        html += QStringLiteral("<tr><td><b>%1</b></td><td class=\"n\">%2–%3</td>")
                    .arg(QString::fromLatin1(first.code.substr(4).data(), 4))
                    .arg(first.number)
                    .arg(first.number + kGamesPerGroup - 1);
        // Column i of the row is game group * 12 + i: in the second row the third size is index 12
        // + 2 = 14.
        for (int i = 0; i < kGamesPerGroup; ++i)
            html += QStringLiteral("<td class=\"c\">%1</td>")
                        .arg(games[static_cast<size_t>(group * kGamesPerGroup + i)].difficulty);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString composeHtml(const QString& source, Language language, bool gameTables) {
    // A document without tables passes through unchanged, even if it contains a marker.
    if (!gameTables) return source;
    QString html = source;
    const auto place = [&html](const char* marker, const QString& table) {
        // The marker goes together with the paragraph around it, because a table cannot stand
        // inside a paragraph. The source must write the paragraph without attributes or spaces
        // around the marker, otherwise nothing is replaced.
        html.replace(QStringLiteral("<p>%1</p>").arg(QString::fromLatin1(marker)), table);
    };
    place(kGamesTablePlace, gamesTableHtml(language));
    place(kDifficultyTablePlace, difficultyTableHtml(language));
    return html;
}

namespace {

// The document laid out in pages, with the headings given starting a page.
// The breaks are set before the first layout: a layout changed afterwards is
// finished lazily, and pages drawn from it would miss their text.
std::unique_ptr<QTextDocument> layOut(const QString& html, QPagedPaintDevice& device,
                                      const std::vector<int>& headingsOnNewPage) {
    auto doc = std::make_unique<QTextDocument>();
    // Set before the text comes in, so that sizes in points and pixels are scaled to the device's
    // resolution.
    doc->documentLayout()->setPaintDevice(&device);
    // Design metrics keep glyph widths from being rounded to the device's dots, which would shift
    // line breaks from one resolution to another.
    doc->setUseDesignMetrics(true);
    QFont font(kFamily);
    font.setPointSizeF(9.5);
    doc->setDefaultFont(font);
    // A default style sheet applies only to HTML set after it, so it has to come before setHtml.
    doc->setDefaultStyleSheet(QString::fromUtf8(kPrintStyle));
    doc->setHtml(html);
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    // The margins of the paper are added in writePdf when the page is drawn; the document's own
    // margin would come on top of them.
    frame.setMargin(0);
    doc->rootFrame()->setFrameFormat(frame);
    for (const int block : headingsOnNewPage) {
        QTextBlockFormat f;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // Merging changes the page break alone and leaves the heading its margins and level from
        // the HTML.
        QTextCursor(doc->findBlockByNumber(block)).mergeBlockFormat(f);
    }

    // Converts millimetres to dots: at 300 dots per inch, 300 / 25.4 is about 11.8 dots.
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    const QSizeF page(device.width(), device.height());
    // The text gets what the margins leave: on A4 without device margins, 210 - 40 = 170 mm across
    // and 297 - 42 = 255 mm down.
    doc->setPageSize(QSizeF(page.width() - 2 * kSideMargin * dotsPerMm,
                            page.height() - (kTopMargin + kBottomMargin) * dotsPerMm));
    return doc;
}

} // namespace

std::unique_ptr<QTextDocument> typesetPages(const QString& html, QPagedPaintDevice& device) {
    // A heading left alone at the foot of a page goes to the next page, and
    // the whole document is laid out again, until none is left alone.
    std::vector<int> headingsOnNewPage;
    for (;;) {
        // Each round starts again from the HTML. Block numbers depend on the HTML and not on the
        // page breaks, so the numbers collected in earlier rounds still name the same headings.
        std::unique_ptr<QTextDocument> doc = layOut(html, device, headingsOnNewPage);
        const int alone = headingLeftAlone(*doc);
        // A heading that already starts a page can be reported again, for instance when the text
        // after it is longer than a page. Another break would change nothing, so the loop ends;
        // otherwise each round adds a new heading, which bounds the number of rounds.
        if (alone < 0 || std::find(headingsOnNewPage.begin(), headingsOnNewPage.end(), alone) !=
                             headingsOnNewPage.end())
            return doc;
        headingsOnNewPage.push_back(alone);
    }
}

// Returns the number of pages, or 0 when the file could not be written. The resolution and the
// page layout are set before typesetPages, because the layout measures itself against this writer.
int writePdf(const QString& html, const QString& title, Language language, const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Dorvanta"));
    writer.setResolution(kResolution);
    // Without device margins the coordinates start at the paper's edge, so the header and the page
    // number can be drawn in the margins.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const std::unique_ptr<QTextDocument> doc = typesetPages(html, writer);
    QPainter painter;
    // A file that cannot be opened for writing shows here, after the layout is done.
    if (!painter.begin(&writer)) return 0;

    const double dotsPerMm = writer.logicalDpiX() / 25.4;
    // The place of the text on the paper; its size is that of a document page, so the strips drawn
    // below fit it exactly.
    const QRectF body(kSideMargin * dotsPerMm, kTopMargin * dotsPerMm, doc->pageSize().width(),
                      doc->pageSize().height());
    QFont small(kFamily);
    small.setPointSizeF(8.0);
    // Measured for the writer, so that widths come in its dots and not in those of a screen.
    const QFontMetricsF metrics(small, &writer);
    const QColor grey(0x60, 0x60, 0x60);
    const int pages = doc->pageCount();
    for (int page = 0; page < pages; ++page) {
        // The painter starts on the first page by itself; a call for page 0 would leave an empty
        // sheet in front.
        if (page > 0) writer.newPage();
        painter.save();
        // The document is one tall column. Moving it up by page * height brings the wanted strip
        // under the top margin: with a height of 3000 dots, page 2 is moved up by 6000.
        painter.translate(body.left(), body.top() - page * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * body.height(), body.width(), body.height());
        // The clip in the context tells the layout what to draw; the painter's own clip cuts off
        // whatever of a neighbouring page still reaches over the edge.
        painter.setClipRect(context.clip);
        doc->documentLayout()->draw(&painter, context);
        // Drops the shift and the clip, since the header and the page number are placed from the
        // paper's edge and lie outside the text.
        painter.restore();

        // The running header: the title and the program, over a thin rule.
        painter.setFont(small);
        painter.setPen(grey);
        // The header's baseline lies 22 - 8 = 14 mm below the paper's top and the rule 2 mm lower,
        // which leaves 6 mm to the text.
        const double headerBase = (kTopMargin - 8.0) * dotsPerMm;
        painter.drawText(QPointF(body.left(), headerBase), title);
        const QString program = QStringLiteral("Dorvanta 2.1");
        painter.drawText(QPointF(body.right() - metrics.horizontalAdvance(program), headerBase),
                         program);
        painter.setPen(QPen(grey, 0.25 * dotsPerMm));
        const double rule = headerBase + 2.0 * dotsPerMm;
        painter.drawLine(QPointF(body.left(), rule), QPointF(body.right(), rule));
        // The page number, centred under the text.
        const QString number =
            text(language, "Page %1 of %2", "Strana %1 z %2").arg(page + 1).arg(pages);
        painter.setPen(grey);
        // The baseline is 20 - 10 = 10 mm above the lower edge of the paper.
        painter.drawText(QPointF(body.center().x() - metrics.horizontalAdvance(number) / 2,
                                 writer.height() - (kBottomMargin - 10.0) * dotsPerMm),
                         number);
    }
    // The pages count only if the painter could finish its work on the file.
    return painter.end() ? pages : 0;
}

// No page size and no paint device are set: the text is not paged here, and toRtf reads its
// formats and not its layout.
std::unique_ptr<QTextDocument> informationDocument(const QString& html) {
    auto doc = std::make_unique<QTextDocument>();
    QFont font(kRtfFamily);
    font.setPointSizeF(kInformationPointSize);
    doc->setDefaultFont(font);
    doc->setDefaultStyleSheet(QString::fromUtf8(kInformationStyle));
    doc->setHtml(html);
    return doc;
}

namespace {

// Writes a document as RTF, paragraph by paragraph and fragment by fragment. Fonts and colours get
// their numbers when a fragment first uses them, yet RTF wants their tables ahead of the text, so
// write() makes the body first and puts the head in front of it.
class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& doc) : doc_(doc) {}

    QByteArray write() {
        // Registered before any fragment, so that the default font gets number 0, which the head
        // names as the default.
        fontIndex(doc_.defaultFont().family()); // \deff0
        QByteArray body;
        for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next())
            body += paragraph(block);

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1051\\uc1\r\n{\\fonttbl";
        for (size_t i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(static_cast<int>(i)) + "\\fswiss\\fcharset238 " +
                   escape(fonts_[i]) + ";}";
        // The lone semicolon leaves entry 0 to the automatic colour, so the document's colours
        // count from 1.
        out += "}\r\n{\\colortbl ;";
        for (const QColor& c : colours_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" +
                   QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) + ";";
        out += "}\r\n{\\*\\generator Dorvanta make_documents;}\\viewkind4\r\n";
        return out + body + "}\r\n";
    }

private:
    // A twip is 1/1440 inch and a pixel 1/96 inch, so a pixel is 15 twips: a margin of 14 pixels
    // becomes 210, an indent of -10 becomes -150.
    static int twips(double pixels) { return static_cast<int>(std::lround(pixels * 15.0)); }

    // Entries are only appended, so a number already written into the body stays right.
    int fontIndex(const QString& family) {
        const auto at = std::find(fonts_.begin(), fonts_.end(), family);
        if (at != fonts_.end()) return static_cast<int>(at - fonts_.begin());
        fonts_.push_back(family);
        return static_cast<int>(fonts_.size()) - 1;
    }

    int colourIndex(const QColor& colour) {
        const auto at = std::find(colours_.begin(), colours_.end(), colour);
        if (at != colours_.end()) return static_cast<int>(at - colours_.begin()) + 1;
        colours_.push_back(colour);
        // The size after appending is the number counted from 1: the first colour gets 1, as entry
        // 0 is the automatic one.
        return static_cast<int>(colours_.size());
    }

    QByteArray paragraph(const QTextBlock& block) {
        const QTextBlockFormat f = block.blockFormat();
        // Resets the paragraph settings, which would otherwise carry over from the paragraph
        // before.
        QByteArray out = "\\pard";
        const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
        // Left alignment is what \pard sets, so it needs no word of its own.
        if (align & Qt::AlignHCenter) out += "\\qc";
        if (align & Qt::AlignRight) out += "\\qr";
        if (align & Qt::AlignJustify) out += "\\qj";
        const double left = f.leftMargin() + f.indent() * doc_.indentWidth();
        const auto length = [&out](const char* word, double pixels) {
            // Zero is the value after \pard and is left out. An item with a left margin of 14, an
            // indent of -10 and 3 pixels below gives \li210\fi-150\sa45.
            if (const int t = twips(pixels); t != 0) out += word + QByteArray::number(t);
        };
        length("\\li", left);
        length("\\ri", f.rightMargin());
        length("\\fi", f.textIndent());
        length("\\sb", f.topMargin());
        length("\\sa", f.bottomMargin());
        lineLength_ = out.size();
        // An empty paragraph has no fragment to carry a font size, so the size that sets its
        // height is written here.
        if (block.begin() == block.end())
            out += "\\fs" + QByteArray::number(halfPoints(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) out += fragment(it.fragment());
        return out + "\\par\r\n";
    }

    // RTF gives font sizes in half points: 9 points become 18 and 14 points 28.
    int halfPoints(const QTextCharFormat& f) const {
        const double points = f.hasProperty(QTextFormat::FontPointSize)
                                  ? f.fontPointSize()
                                  : doc_.defaultFont().pointSizeF();
        return static_cast<int>(std::lround(points * 2));
    }

    QByteArray fragment(const QTextFragment& fragment) {
        const QTextCharFormat f = fragment.charFormat();
        const QStringList families = f.fontFamilies().toStringList();
        // The braces make a group, so bold, colour and size end with the fragment and need no
        // words to switch them off.
        QByteArray out =
            "{\\f" + QByteArray::number(fontIndex(families.isEmpty() ? doc_.defaultFont().family()
                                                                     : families.first()));
        // RTF knows only bold or not bold, so the weights from DemiBold up count as bold.
        if (f.fontWeight() >= QFont::DemiBold) out += "\\b";
        if (f.fontItalic()) out += "\\i";
        if (f.fontUnderline()) out += "\\ul";
        out += "\\fs" + QByteArray::number(halfPoints(f));
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            out += "\\cf" + QByteArray::number(colourIndex(f.foreground().color()));
        // The space ends the last control word and is not shown; without it, text that begins with
        // a digit would be read as part of the number before.
        out += ' ';
        lineLength_ += out.size();
        out += escape(fragment.text(), true);
        return out + "}";
    }

    // Text in 7-bit RTF: every other character as \uN with its Windows-1250
    // byte as the fallback. Long paragraphs are wrapped after a space; line
    // ends are no text in RTF.
    QByteArray escape(const QString& s, bool wrap = false) {
        QByteArray out;
        for (const QChar c : s) {
            const char16_t u = c.unicode();
            // These three are RTF's own syntax and stand for themselves only after a backslash.
            if (u == u'\\' || u == u'{' || u == u'}') {
                out += '\\';
                out += static_cast<char>(u);
            } else if (u == u'\t') {
                // The space belongs to the control word; a letter right after it would otherwise
                // lengthen the word.
                out += "\\tab ";
            } else if (c == QChar::LineSeparator) {
                out += "\\line ";
            } else if (u == 0x00A0) {
                out += "\\~";
            } else if (u == 0x00AD) {
                out += "\\-";
            } else if (u >= 0x20 && u < 0x7F) {
                out += static_cast<char>(u);
            } else {
                // The number is a signed 16-bit one, so values above 32767 are written as
                // negative: U+FFFD, 65533, becomes -3.
                out += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u));
                const QByteArray fallback = sys::toCp1250(QString(c));
                const auto byte = static_cast<unsigned char>(fallback.at(0));
                if (byte < 0x80)
                    out += '?';
                else
                    out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
            }
            ++lineLength_;
            // The break follows a space that is already written, so no space is lost. Counted are
            // the characters of the text and not the bytes written for them, so a line with many
            // escapes can be much longer than 90.
            if (wrap && u == u' ' && lineLength_ > 90) {
                out += "\r\n";
                lineLength_ = 0;
            }
        }
        return out;
    }

    // Held by reference, so the document must outlive the writer.
    const QTextDocument& doc_;
    // A font's place in this list is its number in the RTF.
    std::vector<QString> fonts_;
    std::vector<QColor> colours_;
    // How far the current line of the RTF has come; paragraph starts it, fragment adds its control
    // words, and escape counts characters and sets it back to 0 at a wrap.
    qsizetype lineLength_ = 0;
};

} // namespace

QByteArray toRtf(const QTextDocument& document) {
    // A new writer for each call starts with empty tables, so the same document gives the same
    // bytes each time.
    return RtfWriter(document).write();
}

QString readSource(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty string, as an empty file does, so a caller that
    // has to tell them apart must check for itself.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace documents
