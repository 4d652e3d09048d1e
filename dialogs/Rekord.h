// SPDX-License-Identifier: GPL-3.0-or-later
// The new-record dialog: shows the record a won game replaces beside the new
// one and takes the name the new record is stored under. Created once at
// start-up, after the main window, and shown modally whenever a record is to
// be stored; it keeps the name typed last for the next record of the run.
#pragma once

#include "dialogs/LanguageView.h"
#include "platform/FixedDialog.h"
#include "settings/LanguageTexts.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The record being stored: the won game as the main window holds it.
struct NewRecord {
    int gameNumber = 0;
    int difficulty = 0;
    int currentRow = 0;  // the row that solved the game
    QString elapsedText; // H:MM:SS
    int score = 0;
};

// The stored record of the same game (the old-record fields); score 0 means
// the game had no record yet.
struct OldRecord {
    int rows = 0;
    int score = 0;
    QString time; // " H:MM:SS"
    QString name; // padded with spaces to 10 characters
};

// The heading, expanded by the message tables' formatter (formatTableText):
// the first integer directive of the format takes the game number, the next
// one the score; every other directive is shown as written and the result
// is cut to the formatting buffer.
QString formatRecordAnnouncement(const QString& format, int gameNumber, int score);

// The top-left corner of the dialog over the main window: centred on it,
// 6 pixels to the left, and never closer than 10 pixels to the screen's
// top-left corner. Both rectangles include the window frames.
QPoint recordDialogPosition(const QRect& mainWindow, const QSize& dialog);

class Tfrm_Rekord : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Tfrm_Rekord(QWidget* parent = nullptr);

    // Puts the record about to be stored into the dialog: the heading from
    // the announcement format, the new and the old values, and the check
    // box from the main window's synchroNewRecords. The name box keeps its
    // text. Then show it with exec(): Accepted for OK, Rejected for Cancel.
    void fill(const NewRecord& record, const OldRecord& old, const QString& announcement,
              bool synchroNewRecords);

    // The name typed for the new record, at most 10 characters.
    QString recordName() const;
    // The check box as the player left it; a change is in effect even when
    // the dialog is cancelled.
    bool synchroNewRecords() const;

    // The texts of the language in force (settings/LanguageTexts.h); the
    // labels are centred when the dialog is shown.
    void showTexts(const LanguageTexts& texts) { languageView_.show(texts); }
    const LanguageView& languageView() const { return languageView_; }

    // Places the dialog over the main window, centres every label on its
    // column and gives the focus to the name box. Runs each time the dialog
    // is shown, after the language file may have changed the captions.
    void FormActivate();

    // --- design components ------------------------------------------------------
    // Column centres of the six headings and values, in group-box pixels.
    static constexpr std::array<int, 6> columnCentres = {44, 107, 165, 215, 270, 337};
    static constexpr int headingCentre = 204;

    QLabel* lblUvod = nullptr;
    QGroupBox* gbxOldRekord = nullptr;
    QLabel *lblCisloO = nullptr, *lblObtiazO = nullptr, *lblRiadokO = nullptr, *lblCasO = nullptr,
           *lblSkoreO = nullptr, *lblMenoO = nullptr;
    QLabel *lblO_cislo = nullptr, *lblO_obtiaz = nullptr, *lblO_riadok = nullptr,
           *lblO_cas = nullptr, *lblO_skore = nullptr, *lblO_meno = nullptr;
    QGroupBox* gbxNewRekord = nullptr;
    QLabel *lblCisloN = nullptr, *lblObtiazN = nullptr, *lblRiadokN = nullptr, *lblCasN = nullptr,
           *lblSkoreN = nullptr, *lblMenoN = nullptr;
    QLabel *lblN_cislo = nullptr, *lblN_obtiaz = nullptr, *lblN_riadok = nullptr,
           *lblN_cas = nullptr, *lblN_skore = nullptr;
    QLineEdit* edtN_meno = nullptr;
    QCheckBox* cbxSynchro = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

signals:
    // The player clicked the check box; the main window's synchroNewRecords
    // takes the new state at once.
    void synchroNewRecordsChanged(bool on);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cbxSynchroClick();
    void centreLabels();

    // Each column's labels: old heading, old value, new heading, new value
    // (no new value in the name column, where the edit box stands).
    std::array<std::array<QLabel*, 4>, 6> columns_{};
    LanguageView languageView_;
};
