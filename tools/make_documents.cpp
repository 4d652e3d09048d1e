// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the documents delivered beside the program from the texts in
// tools/documents/.
//
//   make_documents <sources folder> <output folder>
//       the four PDF documents; the build runs this and puts them beside the
//       executable
//   make_documents --information <sources folder> <program folder>
//       the two RTF information texts, run by hand after their sources
//       change; the results are kept in programfolder/
//   make_documents --preview <RTF file> <PNG file>
//       the RTF text read by the program's reader and drawn as the
//       information panel over the board shows it, the whole text in one
//       picture with a line where the panel's first view ends
//
// It draws no window; run it on the offscreen platform where there is no
// display (QT_QPA_PLATFORM=offscreen).

#include "platform/RtfReader.h"
#include "tools/Documents.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextStream>

namespace {

// The rich-edit box of the information panel: 357 x 387 with a vertical
// scroll bar always shown and a sunken frame.
constexpr int kPanelTextWidth = 357 - 16 - 4;
constexpr int kPanelHeight = 387;

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int makePdfs(const QDir& sources, const QDir& output) {
    for (const documents::PdfDocument& d : documents::pdfDocuments()) {
        const QString source =
            documents::readSource(sources.filePath(QString::fromLatin1(d.source)));
        if (source.isEmpty()) {
            err() << "make_documents: cannot read "
                  << sources.filePath(QString::fromLatin1(d.source)) << "\n";
            return 1;
        }
        const QString html = documents::composeHtml(source, d.language, d.gameTables);
        QTextDocument titled;
        titled.setHtml(html);
        const QString title = titled.metaInformation(QTextDocument::DocumentTitle);
        const QString path = output.filePath(QString::fromLatin1(d.output));
        if (documents::writePdf(html, title, d.language, path) == 0) {
            err() << "make_documents: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

int makeInformation(const QDir& sources, const QDir& programFolder) {
    for (const documents::InformationText& t : documents::informationTexts()) {
        const QString source =
            documents::readSource(sources.filePath(QString::fromLatin1(t.source)));
        if (source.isEmpty()) {
            err() << "make_documents: cannot read "
                  << sources.filePath(QString::fromLatin1(t.source)) << "\n";
            return 1;
        }
        QFile file(programFolder.filePath(QString::fromLatin1(t.output)));
        const QByteArray rtf = documents::toRtf(*documents::informationDocument(source));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(rtf) != rtf.size()) {
            err() << "make_documents: cannot write " << file.fileName() << "\n";
            return 1;
        }
    }
    return 0;
}

int preview(const QString& rtfPath, const QString& pngPath) {
    QTextDocument doc;
    if (!platform::readRtfFile(rtfPath, doc)) {
        err() << "make_documents: cannot read " << rtfPath << "\n";
        return 1;
    }
    doc.setTextWidth(kPanelTextWidth);
    const int height = std::max(kPanelHeight, static_cast<int>(doc.size().height()) + 1);
    QImage image(kPanelTextWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.drawContents(&painter);
    painter.setPen(QColor(255, 0, 255));
    painter.drawLine(0, kPanelHeight, kPanelTextWidth, kPanelHeight);
    painter.end();
    return image.save(pngPath) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && !args[0].startsWith(u'-'))
        return makePdfs(QDir(args[0]), QDir(args[1]));
    if (args.size() == 3 && args[0] == QStringLiteral("--information"))
        return makeInformation(QDir(args[1]), QDir(args[2]));
    if (args.size() == 3 && args[0] == QStringLiteral("--preview"))
        return preview(args[1], args[2]);
    err() << "usage: make_documents <sources folder> <output folder>\n"
             "       make_documents --information <sources folder> <program folder>\n"
             "       make_documents --preview <RTF file> <PNG file>\n";
    return 2;
}
