// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SavedGameFiles.h"

#include "app/MainDesign.h"
#include "app/Prompts.h"
#include "dialogs/Heslo.h"
#include "records/DataFolder.h"
#include "rules/GameModel.h"
#include "rules/SavedGame.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// Writes the game on the board to a file the player picks, or reads such a file back into the
// model. Both directions use one dialog routine, whose empty path means that nothing was chosen
// and ends the command without a message. Opening keeps a fixed order: the question about a
// running game, the file, the check of its name, the caption, the reading, and the model last. The
// model, prompts, window and random source are held by reference and must outlive this object.
SavedGameFiles::SavedGameFiles(GameModel& model, Prompts& prompts, QWidget& window,
                               sys::RandomSource& random, const QString& dataFolder,
                               const QString& baseCaption)
    : model_(model), prompts_(prompts), window_(window), random_(random), dataFolder_(dataFolder),
      baseCaption_(baseCaption) {}

QString SavedGameFiles::chooseFile(bool save) {
    const design::FileDialogDesign& design = save ? design::saveDialog : design::openDialog;
    const QDir data(dataFolder_);
    const QString games = data.filePath(QString::fromLatin1(kSavedGamesFolderName));
    // The name of the saved games in the language shown; the design's until
    // a language file gives one.
    const QString name =
        model_.texts().savedGameFilter().value_or(QString::fromLatin1(design.filterName));
    const QString filter =
        name + QStringLiteral(" (") + QString::fromLatin1(design.filterPattern) + u')';
    // The dialog starts in the saved games folder only when that exists as a folder, otherwise in
    // the data folder itself.
    QFileDialog dialog(&window_, QString(), QFileInfo(games).isDir() ? games : dataFolder_, filter);
    dialog.setObjectName(design.name);
    // The dialog of the program itself, the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QString::fromLatin1(design.defaultSuffix));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(design.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The Qt option is a negative one, so the design's flag goes in inverted: confirmOverwrite
    // true leaves the option off and Qt asks before replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !design.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void SavedGameFiles::save() {
    const QString path = chooseFile(true);
    if (path.isEmpty()) return;
    if (!writeSavedGameFile(path, model_.game().savedGame(), random_))
        prompts_.showMessage(Message::GameNotSaved);
}

bool SavedGameFiles::open() {
    if (!prompts_.mayEndRunningGame()) return false;
    const QString path = chooseFile(false);
    if (path.isEmpty()) return false;
    // Only a file named as a saved game is read; the caption names it before
    // it is read.
    if (!isSavedGameFileName(path)) {
        prompts_.showMessage(Message::GameNotOpened);
        return false;
    }
    window_.setWindowTitle(baseCaption_ + QStringLiteral("         -  ") +
                           savedGameCaptionName(path));
    // The whole file is read and checked into a separate value first, so a failure returns before
    // the model is touched.
    const std::optional<SavedGame> game = readSavedGameFile(path);
    if (!game) {
        prompts_.showMessage(Message::GameNotOpened);
        return false;
    }
    model_.game().openSavedGame(*game);
    // The dialog pointer stays null until setPasswordDialog is called.
    if (passwordDialog_) passwordDialog_->setAuthText(game->authText);
    return true;
}
