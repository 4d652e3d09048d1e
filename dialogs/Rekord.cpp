// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Rekord.h"

#include "dialogs/DialogDesign.h"
#include "platform/Centring.h"
#include "settings/Messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The two group boxes span x 8 to 401 inside the width of 408, and the heading is centred on
// headingCentre, 204, which is half of it. A change of width therefore has to move headingCentre,
// the boxes and the buttons along with it.
constexpr QSize kClientSize{408, 252};
// Limits edtN_meno and with it the length recordName() can return for typed text; the header
// promises callers at most 10 characters.
constexpr int kNameLength = 10;
constexpr QRgb kNavy = 0x000080;

// Pads on the left so that numbers of different length take the same number of characters: 7 in
// width 3 gives two spaces and "7". A longer number isn't cut: 1234 in width 3 stays "1234".
QString padded(int value, int width) {
    return QString::number(value).rightJustified(width, u' ');
}

// Zero stands for "nothing stored", so the label stays blank instead of showing "0".
QString decimalOrEmpty(int value) {
    return value != 0 ? QString::number(value) : QString();
}

using form::control;
using form::in;
using C = LanguageComponent;
using R = Tfrm_Rekord;

// The dialog's design; its labels are centred on their columns when shown.
const form::Control<R> design[] = {
    // The heading: the game and the points of the new record.
    {.name = "lblUvod",
     .make = control<&R::lblUvod>,
     .rect = {0, 12, 0, 0},
     .flags = form::Bold,
     .colour = kNavy},
    {.name = "gbxOldRekord",
     .make = control<&R::gbxOldRekord>,
     .rect = {8, 37, 393, 68},
     .text = "  Starý rekord  ",
     .language = C::Rekord_gbxOldRekord},
    {.name = "gbxNewRekord",
     .make = control<&R::gbxNewRekord>,
     .rect = {8, 113, 393, 68},
     .text = "  Nový rekord  ",
     .language = C::Rekord_gbxNewRekord},
    // The old record: the column headings, then the values.
    {.name = "lblCisloO",
     .make = control<&R::lblCisloO>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Číslo hry",
     .language = C::Rekord_lblCislo,
     .colour = kNavy},
    {.name = "lblObtiazO",
     .make = control<&R::lblObtiazO>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Obtiažnosť",
     .language = C::Rekord_lblObtiaz,
     .colour = kNavy},
    {.name = "lblRiadokO",
     .make = control<&R::lblRiadokO>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Riadok",
     .language = C::Rekord_lblRiadok,
     .colour = kNavy},
    {.name = "lblCasO",
     .make = control<&R::lblCasO>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Čas",
     .language = C::Rekord_lblCas,
     .colour = kNavy},
    {.name = "lblSkoreO",
     .make = control<&R::lblSkoreO>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Skóre",
     .language = C::Rekord_lblSkore,
     .colour = kNavy},
    {.name = "lblMenoO",
     .make = control<&R::lblMenoO>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Meno",
     .language = C::Rekord_lblMeno,
     .colour = kNavy},
    {.name = "lblO_cislo",
     .make = control<&R::lblO_cislo>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblO_obtiaz",
     .make = control<&R::lblO_obtiaz>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblO_riadok",
     .make = control<&R::lblO_riadok>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblO_cas",
     .make = control<&R::lblO_cas>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblO_skore",
     .make = control<&R::lblO_skore>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblO_meno",
     .make = control<&R::lblO_meno>,
     .parent = in<&R::gbxOldRekord>,
     .rect = {0, 42, 0, 0}},
    // The new record: the column headings, then the values.
    {.name = "lblCisloN",
     .make = control<&R::lblCisloN>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Číslo hry",
     .language = C::Rekord_lblCislo,
     .colour = kNavy},
    {.name = "lblObtiazN",
     .make = control<&R::lblObtiazN>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Obtiažnosť",
     .language = C::Rekord_lblObtiaz,
     .colour = kNavy},
    {.name = "lblRiadokN",
     .make = control<&R::lblRiadokN>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Riadok",
     .language = C::Rekord_lblRiadok,
     .colour = kNavy},
    {.name = "lblCasN",
     .make = control<&R::lblCasN>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Čas",
     .language = C::Rekord_lblCas,
     .colour = kNavy},
    {.name = "lblSkoreN",
     .make = control<&R::lblSkoreN>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Skóre",
     .language = C::Rekord_lblSkore,
     .colour = kNavy},
    {.name = "lblMenoN",
     .make = control<&R::lblMenoN>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 20, 0, 0},
     .text = "Meno",
     .language = C::Rekord_lblMeno,
     .colour = kNavy},
    {.name = "lblN_cislo",
     .make = control<&R::lblN_cislo>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblN_obtiaz",
     .make = control<&R::lblN_obtiaz>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblN_riadok",
     .make = control<&R::lblN_riadok>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblN_cas",
     .make = control<&R::lblN_cas>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 42, 0, 0}},
    {.name = "lblN_skore",
     .make = control<&R::lblN_skore>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {0, 42, 0, 0}},
    // The new record's name is typed where the column shows it.
    {.name = "edtN_meno",
     .make = control<&R::edtN_meno>,
     .parent = in<&R::gbxNewRekord>,
     .rect = {294, 38, 90, 21},
     .maxLength = kNameLength},
    // As wide as the group boxes, so that a longer caption of a language file
    // still fits.
    {.name = "cbxSynchro",
     .make = control<&R::cbxSynchro>,
     .rect = {8, 189, 393, 17},
     .text = "Synchronizovať nový rekord s ostatnými užívateľmi",
     .language = C::Rekord_cbxSynchro},
    {.name = "btnOk",
     .make = control<&R::btnOk>,
     .rect = {242, 218, 75, 25},
     .text = "OK",
     .flags = form::Default},
    {.name = "btnCancel",
     .make = control<&R::btnCancel>,
     .rect = {326, 218, 75, 25},
     .text = "Storno",
     .language = C::Rekord_btnCancel},
};

} // namespace

// The order inside the first braces decides which number goes into which directive: the game
// number, then the score. Swapping them would exchange the two in every language's heading. No
// arguments are given in the second list.
QString formatRecordAnnouncement(const QString& format, int gameNumber, int score) {
    return formatTableText(format, TableTextArguments{{gameNumber, score}, {}});
}

// A main window at (100, 50) of 800 x 600 and a dialog of 414 x 280 give left 100 + 400 - 207 - 6
// = 287 and top 50 + 300 - 140 = 210. Over a window of 300 x 200 at (0, 0) both results are
// negative, -63 and -40, and both become 10.
QPoint recordDialogPosition(const QRect& mainWindow, const QSize& dialog) {
    const int left = mainWindow.left() + mainWindow.width() / 2 - dialog.width() / 2 - 6;
    const int top = mainWindow.top() + mainWindow.height() / 2 - dialog.height() / 2;
    return {std::max(left, 10), std::max(top, 10)};
}

// The steps depend on each other: buildDialog fills the component pointers, columns_ copies those
// pointers, and centreLabels() and the connections use them. Afterwards each use is a fill()
// followed by a showing, which runs FormActivate().
Tfrm_Rekord::Tfrm_Rekord(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Rekord"), QStringLiteral("  Zápis nového rekordu"),
                            kClientSize, parent) {
    // The window isn't an entry of the design table, so it is registered by hand under its own
    // language component.
    languageView_.addWindow(LanguageComponent::frm_Rekord, this);
    // Creates the controls of the table and stores them in the members named there. In the table a
    // group box stands ahead of the labels that name it as their parent; keep that order when
    // adding entries.
    form::buildDialog<Tfrm_Rekord>(*this, design, languageView_);

    // Row c of this table belongs to columnCentres[c], so the columns must keep the same order in
    // both. The last row ends in nullptr because the edit box, which has its own fixed place,
    // stands there.
    columns_ = {{{lblCisloO, lblO_cislo, lblCisloN, lblN_cislo},
                 {lblObtiazO, lblO_obtiaz, lblObtiazN, lblN_obtiaz},
                 {lblRiadokO, lblO_riadok, lblRiadokN, lblN_riadok},
                 {lblCasO, lblO_cas, lblCasN, lblN_cas},
                 {lblSkoreO, lblO_skore, lblSkoreN, lblN_skore},
                 {lblMenoO, lblO_meno, lblMenoN, nullptr}}};
    centreLabels();

    // OK closes the dialog with whatever the name box holds, an empty text included.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // clicked comes from the player only; the setChecked() in fill() doesn't raise it, so filling
    // the dialog isn't reported back as a change.
    connect(cbxSynchro, &QCheckBox::clicked, this, &Tfrm_Rekord::cbxSynchroClick);
}

// Writes every value label on each call, blank where there is no value, because the dialog is
// reused and would otherwise show texts of the record before.
void Tfrm_Rekord::fill(const NewRecord& record, const OldRecord& old, const QString& announcement,
                       bool synchroNewRecords) {
    lblUvod->setText(formatRecordAnnouncement(announcement, record.gameNumber, record.score));

    // Kept in variables because the old record's labels take the same two texts: game 42 of
    // difficulty 5 gives " 42" and " 5".
    const QString number = padded(record.gameNumber, 3);
    const QString difficulty = padded(record.difficulty, 2);
    lblN_cislo->setText(number);
    lblN_obtiaz->setText(difficulty);
    lblN_riadok->setText(padded(record.currentRow, 2));
    // Brings "0:12:34", 7 characters, to the 8 of the old record's time by one leading space;
    // "12:03:04" already has 8 and stays as it is.
    lblN_cas->setText(record.elapsedText.size() < 8 ? u' ' + record.elapsedText
                                                    : record.elapsedText);
    lblN_skore->setText(padded(record.score, 4));

    // Game number and difficulty are the same for the old record, when
    // there is one.
    const bool hadRecord = old.score != 0;
    // The score alone decides whether there was a record; with score 0 the number, difficulty and
    // time are blanked whatever else the old record holds.
    lblO_cislo->setText(hadRecord ? number : QString());
    lblO_obtiaz->setText(hadRecord ? difficulty : QString());
    lblO_cas->setText(hadRecord ? old.time : QString());
    // Rows and score go blank by their own zero and aren't padded, unlike the new record's: 7 rows
    // show as "7" here and as " 7" below.
    lblO_riadok->setText(decimalOrEmpty(old.rows));
    lblO_skore->setText(decimalOrEmpty(old.score));
    lblO_meno->setText(old.name);

    // Changes the box without emitting synchroNewRecordsChanged, which follows clicks only.
    cbxSynchro->setChecked(synchroNewRecords);
    // The new texts have other widths, so the labels have to be placed again after the last
    // setText().
    centreLabels();
}

// Returns the text exactly as typed, neither trimmed nor padded. It can still be read after exec()
// has returned, since closing leaves the box's text alone.
QString Tfrm_Rekord::recordName() const {
    return edtN_meno->text();
}

// Reads the box itself; the dialog holds no second copy that could differ from it.
bool Tfrm_Rekord::synchroNewRecords() const {
    return cbxSynchro->isChecked();
}

void Tfrm_Rekord::FormActivate() {
    // The parent may be a widget inside the main window, so its top-level window is the one
    // measured. Without a parent the dialog isn't moved here.
    if (QWidget* main = parentWidget()) {
        move(recordDialogPosition(main->window()->frameGeometry(), frameGeometry().size()));
    }
    // showTexts() changes captions without placing them, so the centring is made good here.
    centreLabels();
    // The name typed last is offered selected, so that typing replaces it.
    edtN_meno->setFocus(Qt::OtherFocusReason);
    // Needed beside setFocus(): a line edit selects its text by itself when reached by Tab, but
    // not for OtherFocusReason.
    edtN_meno->selectAll();
}

// The base class handles the event first; position, centring and focus are then set for this
// showing.
void Tfrm_Rekord::showEvent(QShowEvent* event) {
    platform::FixedDialog::showEvent(event);
    FormActivate();
}

// Reports the new state at once, before OK or Cancel is known, so a later Cancel doesn't take it
// back.
void Tfrm_Rekord::cbxSynchroClick() {
    emit synchroNewRecordsChanged(cbxSynchro->isChecked());
}

// Each centre counts from the left edge of the label's own parent: the heading's from the dialog,
// the columns' from a group box. Both boxes have the same left edge and width, so old and new
// values stand under each other.
void Tfrm_Rekord::centreLabels() {
    centreOn(lblUvod, headingCentre);
    // Relies on columns_ and columnCentres having the same six entries. For c = 1 the four
    // difficulty labels are centred on 107; the null entry of the name column is skipped.
    for (std::size_t c = 0; c < columns_.size(); ++c)
        for (QLabel* label : columns_[c])
            if (label) centreOn(label, columnCentres[c]);
}
