// SPDX-License-Identifier: GPL-3.0-or-later
// The documents delivered beside the program, made from texts kept in
// tools/documents/ (a small HTML that QTextDocument reads):
//
// - the four PDF documents, typeset for A4 at build time: the reference
//   guide ("Quick_EN.pdf", "Quick_SK.pdf") and the structure of the game's
//   configurations ("Mastermind_structure_EN.pdf",
//   "Mastermind_struktura_SK.pdf"), whose tables of the 192 standard games
//   and of their difficulties are built here from the program's own table;
// - the two information texts "Dorvanta_EN.rtf" and "Dorvanta_SK.rtf",
//   written as RTF into programfolder/ by hand (make_documents --information)
//   and kept in the repository.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

class QTextDocument;
class QPagedPaintDevice;

namespace documents {

enum class Language { English, Slovak };

struct PdfDocument {
    const char* source; // HTML file in the sources folder
    const char* output; // PDF file name beside the program
    Language language;
    bool gameTables; // the source names the places of the game tables
};

// The four PDF documents, reference guides first.
const std::array<PdfDocument, 4>& pdfDocuments();

struct InformationText {
    const char* source; // HTML file in the sources folder
    const char* output; // RTF file name in the program folder
};

// The two information texts: Slovak (also shown to Czech players) and English.
const std::array<InformationText, 2>& informationTexts();

// The place in a structure document's source where the table of the 192
// standard games goes, and where the table of difficulties goes; each stands
// alone in a paragraph.
inline constexpr char kGamesTablePlace[] = "@STANDARD-GAMES@";
inline constexpr char kDifficultyTablePlace[] = "@DIFFICULTIES@";

// HTML tables built from the standard-game table: every game with its number,
// code, positions, cubes, options, combination number and difficulty; and
// the difficulties by options and sizes.
QString gamesTableHtml(Language language);
QString difficultyTableHtml(Language language);

// The source with the game tables in their places (when asked for).
QString composeHtml(const QString& source, Language language, bool gameTables);

// A document laid out in A4 pages for `device`: the text frame without the
// page's margins, the header and the footer.
std::unique_ptr<QTextDocument> typesetPages(const QString& html, QPagedPaintDevice& device);

// Typesets the HTML and writes it as a PDF file with a running header (the
// title) and a page number on every page. Returns the number of pages written;
// 0 when the file could not be written.
int writePdf(const QString& html, const QString& title, Language language, const QString& path);

// The document as RTF in Windows-1250 with Unicode escapes, for word
// processors and the program's own reader: paragraphs with their alignment,
// indents and spacing; bold, italic, underline, size and colour of the text.
QByteArray toRtf(const QTextDocument& document);

// The information text's source read as the panel shows it: the document
// toRtf writes.
std::unique_ptr<QTextDocument> informationDocument(const QString& html);

// The text of a source file, UTF-8; empty when it cannot be read.
QString readSource(const QString& path);

} // namespace documents
