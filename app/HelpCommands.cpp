// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpCommands.h"

#include "app/BestScoresList.h"
#include "app/CommandPath.h"
#include "app/MainDesign.h"
#include "app/Prompts.h"
#include "board/BoardView.h"
#include "dialogs/About.h"
#include "platform/Jpeg.h"
#include "platform/RtfReader.h"
#include "records/DataFolder.h"
#include "records/FileWriting.h"
#include "rules/GameModel.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The picture is printed at the size it has on a screen of this resolution,
// as the window prints itself; larger ones shrink to the page.
constexpr double kScreenDotsPerInch = 96.0;

} // namespace

// The object holds its own copy of `parts` and the function `makeText`, which loadInfoText calls
// each time it needs the text widget, so nothing is built here.
HelpCommands::HelpCommands(const WindowParts& parts, std::function<QTextEdit*()> makeText)
    : parts_(parts), makeText_(std::move(makeText)) {}

// Each handler captures `this`, so this object must live as long as the path can still run its
// commands. The picture and print commands abort a drag first, because windowPicture grabs the
// client area just as it stands at that moment.
void HelpCommands::bindCommands(CommandPath& path) {
    using B = CommandPath::Before;
    path.bind(Command::Information, B::Nothing, [this] { mm1_InformClick(); });
    path.bind(Command::ReferenceGuide, B::Nothing,
              [this] { openDocument(HelpDocument::ReferenceGuide); });
    path.bind(Command::GameCombinations, B::Nothing,
              [this] { openDocument(HelpDocument::StructureDocument); });
    path.bind(Command::About, B::Nothing, [this] { mm1_OprogrameClick(); });
    path.bind(Command::SavePicture, B::AbortDrag, [this] { mm1_UlozAkoObrClick(); });
    path.bind(Command::PrintWindow, B::AbortDrag, [this] { Tlac(Command::PrintWindow); });
    path.bind(Command::PrintInformation, B::AbortDrag,
              [this] { Tlac(Command::PrintInformation); });
}

// --- the information panel -------------------------------------------------------------

void HelpCommands::mm1_InformClick() {
    const MainWidgets& ui = parts_.ui;
    // The best-scores list is closed before the information opens, so the two are not left shown
    // together.
    if (parts_.bestScores.shown()) parts_.bestScores.toggle();
    // The flag turns over before the text is loaded. When loading fails, loadInfoText sets it back
    // to false, so flag and panel still agree.
    informationShown_ = !informationShown_;
    if (!informationShown_) {
        ui.pnlInform->hide();
        // A disabled button cannot take the keyboard focus, so it goes to btnNastavit while
        // btnNovaP is disabled.
        if (ui.btnNovaP->isEnabled())
            ui.btnNovaP->setFocus();
        else
            ui.btnNastavit->setFocus();
    } else if (loadInfoText()) {
        // `reInform` may be used from here on because loadInfoText has succeeded, and on that path
        // it has called makeText_ first.
        ui.pnlInform->show();
        ui.pnlInform->raise();
        ui.reInform->moveCursor(QTextCursor::Start);
        ui.reInform->setFocus();
    }
    // The palette takes cubes again only while a game runs.
    parts_.board.drawPalette(parts_.model, parts_.steps.paletteEnabled());
    parts_.steps.applyCommands();
}

// With the flag set, the toggle can only take its hiding branch, so closing also restores the
// focus, the palette and the commands. When nothing is shown, the call does nothing.
void HelpCommands::closeInformation() {
    if (informationShown_) mm1_InformClick();
}

// Replaces the text in place, using the language chosen now. If that file cannot be read,
// loadInfoText closes the panel and reports it.
void HelpCommands::reloadInformation() {
    if (informationShown_) loadInfoText();
}

// Fills the text document from the file of the chosen language. The text widget is requested only
// once the file is known to exist, as && stops at the first false. A missing file and an
// unreadable one end the same way: panel hidden, flag cleared, message shown, false returned.
bool HelpCommands::loadInfoText() {
    infoFileName_ = informationFile(parts_.model.settings().chosenLanguage);
    const QString path = QDir(parts_.folders.program).filePath(infoFileName_);
    if (QFileInfo(path).isFile() && platform::readRtfFile(path, *makeText_()->document()))
        return true;
    informationShown_ = false;
    parts_.ui.pnlInform->hide();
    // Applied here as well as in mm1_InformClick, since reloadInformation and Tlac do not apply
    // the commands after a failure.
    parts_.steps.applyCommands();
    parts_.prompts.showMessage(Message::InformationMissing, infoFileName_);
    return false;
}

// --- help documents, web pages and the about box ----------------------------------------

void HelpCommands::openDocument(HelpDocument document) {
    const QString file = helpDocumentFile(document, parts_.model.settings().chosenLanguage);
    const QString path = QDir(parts_.folders.program).filePath(file);
    // Checked before the shell is asked, so that a missing document gets the message belonging to
    // its kind.
    if (!QFileInfo(path).isFile()) {
        parts_.prompts.showMessage(missingDocumentMessage(document));
        return;
    }
    parts_.services.shell->open(QUrl::fromLocalFile(path));
}

void HelpCommands::openWebPage(WebPage page) {
    parts_.services.shell->open(QUrl(webPageAddress(page, parts_.model.settings().chosenLanguage)));
}

void HelpCommands::mm1_OprogrameClick() {
    Tfrm_About* about = parts_.dialogs.about.get();
    // Without a dialog the command does nothing.
    if (!about) return;
    about->setLanguage(parts_.model.settings().chosenLanguage);
    about->exec();
}

// --- the picture of the window ---------------------------------------------------------

QImage HelpCommands::windowPicture() {
    // Grabs the client widget with its children, so the title bar and frame of the window are not
    // in the picture.
    return parts_.ui.client->grab().toImage();
}

void HelpCommands::mm1_UlozAkoObrClick() {
    // Taken once, before the dialog opens, so the clipboard, `imgClipbrd` and the file all get the
    // same picture.
    const QImage picture = windowPicture();
    // The clipboard keeps the picture whatever becomes of the file.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(picture);
    parts_.ui.imgClipbrd->setPixmap(QPixmap::fromImage(picture));

    const QString dataFolder = parts_.folders.data;
    const QString pictures = QDir(dataFolder).filePath(QString::fromLatin1(kSavedGamesFolderName));
    // The dialog starts in the saved-games folder when it exists, otherwise in the data folder;
    // the folder is not created here.
    const QString folder = QFileInfo(pictures).isDir() ? pictures : dataFolder;
    QFileDialog dialog(&parts_.window, QString(), folder, QStringLiteral("JPEG (*.jpg *.jpeg)"));
    dialog.setObjectName(QStringLiteral("dlgSaveP"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no extension: "board" becomes "board.jpg".
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    dialog.selectFile(defaultPictureName(parts_.model.settings().chosenLanguage) +
                      QStringLiteral(".jpg"));
    // Cancelling skips only the file; the clipboard already has the picture.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

    const QString path = dialog.selectedFiles().first();
    const QByteArray jpeg = platform::encodeJpeg(picture);
    // Written beside the file and renamed over it, so that a full disk or a
    // refused folder leaves no part of a picture behind.
    if (jpeg.isEmpty() || replaceFile(path, jpeg) != FileWrite::Written)
        parts_.prompts.showFixedText(FixedText::PictureNotSaved, QFileInfo(path).fileName());
}

// --- printing --------------------------------------------------------------------------

void HelpCommands::Tlac(Command which) {
    const bool information = which == Command::PrintInformation;
    const QString name = information ? informationFile(parts_.model.settings().chosenLanguage)
                                     : QString::fromUtf8(design::applicationTitle);
    std::unique_ptr<platform::PrintJob> job;
    switch (parts_.services.printers->choose(name, &parts_.window, job)) {
    case platform::PrinterChoice::Cancelled:
        return;
    case platform::PrinterChoice::NoPrinter:
        parts_.prompts.showFixedText(FixedText::NoPrinter);
        return;
    case platform::PrinterChoice::Chosen:
        break;
    }
    // Stays true for the information text, whose printing returns no result; there only
    // job->failed() can report a failure.
    bool printed = true;
    if (information) {
        // loadInfoText has already shown its own message, so the chosen job is dropped without a
        // second one. Loading also makes sure `reInform` exists and holds the current language
        // before printInformation uses it.
        if (!loadInfoText()) return;
        printInformation(job->pages());
    } else {
        printed = printWindow(job->pages(), job->resolution());
    }
    // A printer that refuses the job counts as none.
    if (!printed || job->failed())
        parts_.prompts.showFixedText(FixedText::NoPrinter);
}

// Returns false when painting cannot begin or end on the device, which Tlac reports like a missing
// printer.
bool HelpCommands::printWindow(QPagedPaintDevice& pages, int resolution) {
    const QImage picture = windowPicture();
    QPainter painter;
    if (!painter.begin(&pages)) return false;
    const QRect page = pages.pageLayout().paintRectPixels(resolution);
    // At 600 dots per inch the scale is 600 / 96 = 6.25, so an 800 x 600 picture becomes 5000 x
    // 3750 dots. On a page 4800 dots wide and 6800 high it is too wide and shrinks to 4800 x 3600,
    // keeping its proportions. A picture that fits is not enlarged to fill the page.
    const double scale = resolution / kScreenDotsPerInch;
    QSizeF size(picture.width() * scale, picture.height() * scale);
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    // Ended explicitly, not by the destructor, so that its result can be returned and the painting
    // is finished before Tlac asks job->failed().
    return painter.end();
}

void HelpCommands::printInformation(QPagedPaintDevice& pages) {
    parts_.ui.reInform->document()->print(&pages);
}
