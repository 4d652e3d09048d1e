// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: the game configuration on its first page, the
// application settings on its second, and the Info box that tells which
// standard game the chosen configuration is. Created once at start-up, after
// the main window, and shown modally whenever it is needed.
//
// The dialog draws a copy of the choices (rules/SetupChoices.h) and edits it
// through the rules of that copy; the main window fills it before every
// showing and hands the copy to the game model after OK. No fact of the game
// is read back from a control.
#pragma once

#include "dialogs/LanguageView.h"
#include "platform/FixedDialog.h"
#include "rules/SetupChoices.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace platform {
class Panel;
class RadioGroup;
} // namespace platform

class Tfrm_Setup : public platform::FixedDialog {
    Q_OBJECT

public:
    // How the dialog opens: normally, with the focus on the list of cubes,
    // or on the list of positions (always on the first page).
    enum Mode { Normal = 0, FocusCubes = 1, FocusPositions = 2 };

    explicit Tfrm_Setup(QWidget* parent = nullptr);

    // Brings the controls in line with `choices` and remembers them as the
    // opening ones; `records` gives the Info box its record scores and must
    // outlive the dialog.
    void copySettingsToDialog(const SetupChoices& choices, const RecordTable& records);
    // What the controls hold now.
    const SetupChoices& choices() const { return choices_; }
    // What the controls held when the dialog was last closed: a refill that
    // follows the close (the main window's first activation) leaves it.
    const SetupChoices& closedChoices() const { return closed_; }
    // The dialog was last closed with another configuration, cube look or
    // numbering than it opened with (computed at every close).
    bool configChanged() const { return configChanged_; }
    // The mode of the next showing; every close sets it back to Normal.
    void setSetupMode(Mode mode) { setupMode_ = mode; }
    Mode setupMode() const { return setupMode_; }
    // Records are exchanged at start only where the program shares them
    // with the other users: otherwise the box stays unticked and disabled.
    void setSynchroAvailable(bool available);

    // --- handlers bound by the design ---------------------------------------------
    void rgKockyClick();
    void rgPozicieClick();
    void cobxPozicieKockyAllChange(QComboBox* sender);
    void UpravInfo(QObject* sender);
    void cbxChaosZnacClick();
    void cbxProstredieClick();
    void rgFarbyKClick();
    void rgFormaClick();
    // The Info box: identity, number, difficulty, record and the option
    // letters of the configuration the controls show.
    void updateGameInfo();
    // Every check box and radio button shows its whole text at its place;
    // run again after the texts change.
    void fitTexts();
    // The texts of the language in force (settings/LanguageTexts.h), fitted
    // to their places.
    void showTexts(const LanguageTexts& texts);
    const LanguageView& languageView() const { return languageView_; }
    // Centres the dialog on the main window and, in a focus mode, shows the
    // first page with the focus on its list. Runs each time it is shown.
    void FormActivate();

    // --- design components ----------------------------------------------------
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnPomoc = nullptr;
    QTabWidget* pgctPlocha = nullptr;
    QWidget* tbshSet_01 = nullptr;
    QWidget* tbshSet_02 = nullptr;
    // Page 1.
    platform::RadioGroup* rgKocky = nullptr;
    QComboBox* cobxKockyAll = nullptr;
    platform::RadioGroup* rgPozicie = nullptr;
    QComboBox* cobxPozicieAll = nullptr;
    platform::RadioGroup* rgObtiaznost = nullptr;
    QCheckBox* cbxSpravPoz = nullptr;
    QCheckBox* cbxBlok = nullptr;
    QGroupBox* gbxForma = nullptr;
    platform::RadioGroup* rgForma = nullptr;
    QCheckBox* cbxUI = nullptr;
    QPushButton* btnPDF = nullptr;
    platform::RadioGroup* rgFarbyK = nullptr;
    QCheckBox* cbxOdNuly = nullptr;
    QCheckBox* cbxNahodFlek = nullptr;
    QGroupBox* gbxInfo = nullptr;
    QLineEdit* edtCislo = nullptr;
    QLabel* lblCislo = nullptr;
    QLineEdit* edtObtiaz = nullptr;
    QLabel* lblObtiaz = nullptr;
    QLineEdit* edtRekord = nullptr;
    QLabel* lblRekord = nullptr;
    QLabel* lblGoldEasy = nullptr;
    platform::Panel* pnlPodklad = nullptr;
    QLabel* lblA = nullptr;
    QLabel* lblK = nullptr;
    QLabel* lblN = nullptr;
    QLabel* lblB = nullptr;
    // Page 2.
    QCheckBox* cbxProstredie = nullptr;
    platform::RadioGroup* rgProstredie = nullptr;
    QGroupBox* gbxRozne = nullptr;
    QCheckBox* cbxCas = nullptr;
    QCheckBox* cbxSkore = nullptr;
    QCheckBox* cbxPopisky = nullptr;
    QCheckBox* cbxZnacRiad = nullptr;
    QCheckBox* cbxTestovat = nullptr;
    platform::RadioGroup* rgJazyk = nullptr;
    QCheckBox* cbxKCas = nullptr;
    QCheckBox* cbxAutoUloz = nullptr;
    QCheckBox* cbxUpozExit = nullptr;
    QCheckBox* cbxChaosZnac = nullptr;
    QCheckBox* cbxSynchroStart = nullptr;

public slots:
    // Every close, OK or "Storno": configChanged is computed and the mode
    // goes back to Normal.
    void done(int result) override;

signals:
    // "Info": the player asks for the document of the game combinations.
    void structureDocumentRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void connectHandlers();
    // Every control shows the choices: value and availability.
    void showChoices();

    LanguageView languageView_;
    // The check boxes and radio groups, whose texts are fitted to their places.
    QList<QCheckBox*> checkBoxes_;
    QList<platform::RadioGroup*> radioGroups_;
    SetupChoices choices_;
    SetupChoices opening_;
    SetupChoices closed_;
    const RecordTable* records_ = nullptr;
    bool configChanged_ = false;
    bool synchroAvailable_ = true;
    Mode setupMode_ = Normal;
};

// The top-left corner of the settings dialog of `dialogSize` centred on the
// main window's frame `main`, 8 pixels lower, and at least 10 from the screen's
// top-left corner.
QPoint setupDialogPosition(const QRect& main, const QSize& dialogSize);
