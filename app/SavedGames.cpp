// SPDX-License-Identifier: GPL-3.0-or-later
// The second player's game in the main window: entering and confirming the
// code with its password, and saving such a game to a file or opening one.

#include "app/Hlavny.h"

#include "dialogs/Heslo.h"
#include "records/DataFolder.h"
#include "rules/SavedGame.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

void Tfrm_Dorvanta::btnNovaHClick() {
    if (!stateOf(commandStates(*model_, {}), Command::NewPlayerGame).enabled) return;
    editor_->abortDrag();
    closeSidePanels();
    model_->startCodeEntry();
    setWindowTitle(baseCaption_);
    refreshView();
}

void Tfrm_Dorvanta::btnPotvrdClick() {
    if (!stateOf(commandStates(*model_, {}), Command::ConfirmCode).enabled) return;
    editor_->abortDrag();
    // The second player may protect the game: a password with the text the
    // winner will see, or neither.
    QString password;
    QString authText;
    if (dialogs_.heslo) {
        dialogs_.heslo->preparePasswordDialog(Tfrm_Heslo::SetUp, ui_.btnVzdat->text());
        if (dialogs_.heslo->exec() == QDialog::Accepted) {
            password = dialogs_.heslo->password();
            authText = dialogs_.heslo->authText();
        }
    }
    model_->confirmCode(password, authText);
    refreshView();
    runOpening();
}

QString Tfrm_Dorvanta::chooseFile(const FileDialogDesign& design, bool save) {
    const QDir data(folders_.data);
    const QString start =
        QFileInfo(data.filePath(QString::fromLatin1(kSavedGamesFolderName))).isDir()
            ? data.filePath(QString::fromLatin1(kSavedGamesFolderName))
            : folders_.data;
    QFileDialog dialog(this, QString(), start, design.filter);
    // The dialog of the program itself, the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(design.defaultSuffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(design.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !design.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

void Tfrm_Dorvanta::mm1_UlozitClick() {
    if (!stateOf(commandStates(*model_, {}), Command::SaveGame).enabled) return;
    const QString path = chooseFile(dialogs_.save, true);
    if (path.isEmpty()) return;
    if (!writeSavedGameFile(path, model_->savedGame(), *services_.random))
        showMessage(Message::GameNotSaved);
}

void Tfrm_Dorvanta::mm1_OtvoritClick() {
    if (!mayEndRunningGame()) return;
    const QString path = chooseFile(dialogs_.open, false);
    if (path.isEmpty()) return;
    // Only a file named as a saved game is read; the caption names it before
    // it is read. A file that fails any check leaves the game as it was.
    if (!isSavedGameFileName(path)) {
        showMessage(Message::GameNotOpened);
        return;
    }
    setWindowTitle(baseCaption_ + QStringLiteral("         -  ") + savedGameCaptionName(path));
    const std::optional<SavedGame> game = readSavedGameFile(path);
    if (!game) {
        showMessage(Message::GameNotOpened);
        return;
    }
    editor_->abortDrag();
    closeSidePanels();
    files_.savedGame = path;
    model_->openSavedGame(*game);
    if (dialogs_.heslo) dialogs_.heslo->setAuthText(game->authText);
    updateSizeMenus();
    refreshView();
}
