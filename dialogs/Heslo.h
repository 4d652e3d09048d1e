// SPDX-License-Identifier: GPL-3.0-or-later
// The password dialog of a game whose code a second player hides. Created
// once at start-up, after the main window, and shown modally whenever it is
// needed, in one of three layouts:
//  - set-up (mode 0), when the second player confirms the code: an optional
//    password with an authorisation text, the two given together or not at
//    all;
//  - give-up (mode 1), when the guessing player gives up a game with a
//    password: the password reveals the code, "Vzdať" gives up without it;
//  - success (mode 2), after a won game with a password: the authorisation
//    text.
// The dialog only takes the texts; the main window compares the password and
// keeps both texts in the game's state.
#pragma once

#include "dialogs/LanguageView.h"
#include "game/GameState.h"
#include "platform/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class Tfrm_Heslo : public platform::FixedDialog {
    Q_OBJECT

public:
    enum Mode { SetUp = 0, GiveUp = 1, Success = 2 };
    // The result of exec() when "Vzdať" closed the dialog; OK gives
    // QDialog::Accepted, "Storno" and the window's close button
    // QDialog::Rejected.
    static constexpr int Abort = 2;

    static constexpr int passwordLength = maxPasswordLength;
    static constexpr int authTextLength = maxAuthTextLength;
    // How long a missing field stays grey.
    static constexpr int flashMilliseconds = 100;

    explicit Tfrm_Heslo(QWidget* parent = nullptr);

    // Lays the dialog out for the mode and stores it; then show it with
    // exec(). Modes 0 and 1 empty the password field, mode 0 also the
    // authorisation text, which it makes editable; mode 2 shows the
    // authorisation text read-only. giveUpCaption is the caption "Vzdať" takes
    // in mode 1: that of the main window's "Vzdať hru" button.
    void preparePasswordDialog(int mode,
                               const QString& giveUpCaption = QStringLiteral("Vzdať hru"));
    int passwordMode() const { return passwordMode_; }

    // What the player typed, at most 20 and 30 characters.
    QString password() const;
    QString authText() const;
    // The authorisation text mode 2 shows: that of a game opened from a file,
    // or of the game set up in this run.
    void setAuthText(const QString& text);

    // The texts of the language in force (settings/LanguageTexts.h), which
    // the dialog keeps for the captions of its modes; the labels are laid
    // out when it is shown.
    void showTexts(const LanguageTexts& texts);
    const LanguageView& languageView() const { return languageView_; }

    // Places the dialog over the main window, allows closing and gives the
    // focus to the field of the mode. Runs each time the dialog is shown.
    void FormActivate();
    // OK: in mode 0 a password without an authorisation text, or the other
    // way round, flashes the missing field and keeps the dialog open.
    void btnOkClick();

    // --- design components ----------------------------------------------------
    QLabel* lblHSL = nullptr;
    QLineEdit* edtHSL = nullptr;
    QLabel* lblATX = nullptr;
    QLineEdit* edtATX = nullptr;
    QLabel* lblText01 = nullptr;
    QLabel* lblText02 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnAbort = nullptr;

    // The timer that ends a flash; running while a field is grey.
    QTimer* flashTimer = nullptr;

public slots:
    // FormClose: every way of closing comes here; a close that btnOkClick
    // refused does not happen, and closing is allowed again.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Places, shows and hides the components for the mode and sizes the
    // dialog; the texts and the caption stay.
    void layOut(int mode, const QString& giveUpCaption);
    // Sizes the labels to their texts; lblText01 and lblText02 are centred.
    void fitTexts();
    void flash(QLineEdit* field);
    void endFlash();

    // The caption of a label: the language file's, else the design's.
    QString captionOf(LanguageComponent c) const;

    LanguageView languageView_;
    const LanguageTexts* texts_ = nullptr;
    int passwordMode_ = SetUp;
    bool closeAllowed_ = true;
    QLineEdit* flashed_ = nullptr;
};

// The top-left corner of the password dialog: the main window's left + 138
// and top + 126, each at least 10.
QPoint passwordDialogPosition(const QPoint& mainWindowTopLeft);
