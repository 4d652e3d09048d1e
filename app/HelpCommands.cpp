// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands around the game: the information text over the
// board, the help documents and the about box, the picture of the window
// saved as a JPEG file, and printing the window or the information text.
#include "app/Hlavny.h"

#include "app/MainDesign.h"
#include "dialogs/About.h"
#include "platform/Jpeg.h"
#include "platform/Panel.h"
#include "platform/RtfReader.h"
#include "records/DataFolder.h"
#include "records/FileWriting.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The picture is printed at the size it has on a screen of this resolution,
// as the window prints itself; larger ones shrink to the page.
constexpr double kScreenDotsPerInch = 96.0;

} // namespace

void Tfrm_Dorvanta::bindHelpCommands() {
    bind(Command::Information, Nothing, &Tfrm_Dorvanta::mm1_InformClick);
    bind(Command::ReferenceGuide, Nothing, [this] { openDocument(HelpDocument::ReferenceGuide); });
    bind(Command::GameCombinations, Nothing,
         [this] { openDocument(HelpDocument::StructureDocument); });
    bind(Command::About, Nothing, &Tfrm_Dorvanta::mm1_OprogrameClick);
    bind(Command::SavePicture, AbortDrag, &Tfrm_Dorvanta::mm1_UlozAkoObrClick);
    bind(Command::PrintWindow, AbortDrag, [this] { Tlac(Command::PrintWindow); });
    bind(Command::PrintInformation, AbortDrag, [this] { Tlac(Command::PrintInformation); });
}

// --- the information panel -------------------------------------------------------------

void Tfrm_Dorvanta::mm1_InformClick() {
    if (bestScores_->shown()) bestScores_->toggle();
    infoPanelShown_ = !infoPanelShown_;
    if (!infoPanelShown_) {
        ui_.pnlInform->hide();
        if (ui_.btnNovaP->isEnabled())
            ui_.btnNovaP->setFocus();
        else
            ui_.btnNastavit->setFocus();
    } else if (loadInfoText()) {
        ui_.pnlInform->show();
        ui_.pnlInform->raise();
        ui_.reInform->moveCursor(QTextCursor::Start);
        ui_.reInform->setFocus();
    }
    // The palette takes cubes again only while a game runs.
    board_.drawPalette(*model_, paletteEnabled());
    applyCommands();
}

bool Tfrm_Dorvanta::loadInfoText() {
    infoFileName_ = informationFile(model_->settings().chosenLanguage);
    const QString path = QDir(folders_.program).filePath(infoFileName_);
    if (QFileInfo(path).isFile() && platform::readRtfFile(path, *ui_.reInform->document()))
        return true;
    infoPanelShown_ = false;
    ui_.pnlInform->hide();
    applyCommands();
    prompts_.showMessage(Message::InformationMissing, infoFileName_);
    return false;
}

// --- help documents, web pages and the about box ----------------------------------------

void Tfrm_Dorvanta::openDocument(HelpDocument document) {
    const QString file = helpDocumentFile(document, model_->settings().chosenLanguage);
    const QString path = QDir(folders_.program).filePath(file);
    if (!QFileInfo(path).isFile()) {
        prompts_.showMessage(missingDocumentMessage(document));
        return;
    }
    services_.shell->open(QUrl::fromLocalFile(path));
}

void Tfrm_Dorvanta::openWebPage(WebPage page) {
    services_.shell->open(QUrl(webPageAddress(page, model_->settings().chosenLanguage)));
}

void Tfrm_Dorvanta::mm1_OprogrameClick() {
    if (!dialogs_.about) return;
    dialogs_.about->setLanguage(model_->settings().chosenLanguage);
    dialogs_.about->exec();
}

// --- the picture of the window ---------------------------------------------------------

QImage Tfrm_Dorvanta::windowPicture() {
    return ui_.client->grab().toImage();
}

void Tfrm_Dorvanta::mm1_UlozAkoObrClick() {
    const QImage picture = windowPicture();
    // The clipboard keeps the picture whatever becomes of the file.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(picture);
    ui_.imgClipbrd->setPixmap(QPixmap::fromImage(picture));

    const QDir data(folders_.data);
    const QString pictures = data.filePath(QString::fromLatin1(kSavedGamesFolderName));
    const QString folder = QFileInfo(pictures).isDir() ? pictures : folders_.data;
    QFileDialog dialog(this, QString(), folder, QStringLiteral("JPEG (*.jpg *.jpeg)"));
    dialog.setObjectName(QStringLiteral("dlgSaveP"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    dialog.selectFile(defaultPictureName(model_->settings().chosenLanguage) +
                      QStringLiteral(".jpg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

    const QString path = dialog.selectedFiles().first();
    const QByteArray jpeg = platform::encodeJpeg(picture);
    // Written beside the file and renamed over it, so that a full disk or a
    // refused folder leaves no part of a picture behind.
    if (jpeg.isEmpty() || replaceFile(path, jpeg) != FileWrite::Written)
        prompts_.showFixedText(FixedText::PictureNotSaved, QFileInfo(path).fileName());
}

// --- printing --------------------------------------------------------------------------

void Tfrm_Dorvanta::Tlac(Command which) {
    const bool information = which == Command::PrintInformation;
    QPrinter printer(QPrinter::HighResolution);
    const QString job = information ? informationFile(model_->settings().chosenLanguage)
                                    : QString::fromUtf8(design::applicationTitle);
    switch (services_.printers->choose(printer, job, this)) {
    case platform::PrinterChoice::Cancelled:
        return;
    case platform::PrinterChoice::NoPrinter:
        prompts_.showFixedText(FixedText::NoPrinter);
        return;
    case platform::PrinterChoice::Chosen:
        break;
    }
    bool printed = true;
    if (information) {
        if (!loadInfoText()) return;
        printer.setDocName(infoFileName_);
        printInformation(printer);
    } else {
        printer.setDocName(job);
        printed = printWindow(printer);
    }
    // A printer that refuses the job counts as none.
    if (!printed || printer.printerState() == QPrinter::Error)
        prompts_.showFixedText(FixedText::NoPrinter);
}

bool Tfrm_Dorvanta::printWindow(QPrinter& printer) {
    const QImage picture = windowPicture();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = printer.resolution() / kScreenDotsPerInch;
    QSizeF size(picture.width() * scale, picture.height() * scale);
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    return painter.end();
}

void Tfrm_Dorvanta::printInformation(QPrinter& printer) {
    ui_.reInform->document()->print(&printer);
}
