// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Rekord.h"

#include "platform/Centring.h"
#include "settings/Messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize kClientSize{408, 252};
constexpr int kNameLength = 10;
const QColor kNavy(0, 0, 128);

QString padded(int value, int width) {
    return QString::number(value).rightJustified(width, u' ');
}

QString decimalOrEmpty(int value) {
    return value != 0 ? QString::number(value) : QString();
}

QLabel* makeLabel(QWidget* parent, const char* name, int top, const QString& text = {},
                  bool navy = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Names come from files; nothing in them may turn into markup.
    label->setTextFormat(Qt::PlainText);
    if (navy) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, kNavy);
        label->setPalette(p);
    }
    label->move(0, top);
    label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(left, 218, 75, 25);
    return button;
}

} // namespace

QString formatRecordAnnouncement(const QString& format, int gameNumber, int score) {
    return formatTableText(format, TableTextArguments{{gameNumber, score}, {}});
}

QPoint recordDialogPosition(const QRect& mainWindow, const QSize& dialog) {
    const int left = mainWindow.left() + mainWindow.width() / 2 - dialog.width() / 2 - 6;
    const int top = mainWindow.top() + mainWindow.height() / 2 - dialog.height() / 2;
    return {std::max(left, 10), std::max(top, 10)};
}

Tfrm_Rekord::Tfrm_Rekord(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Rekord"), QStringLiteral("  Zápis nového rekordu"),
                            kClientSize, parent) {
    lblUvod = makeLabel(this, "lblUvod", 12, {}, true);
    QFont bold = lblUvod->font();
    bold.setBold(true);
    lblUvod->setFont(bold);

    gbxOldRekord = new QGroupBox(QStringLiteral("  Starý rekord  "), this);
    gbxOldRekord->setObjectName("gbxOldRekord");
    gbxOldRekord->setGeometry(8, 37, 393, 68);
    gbxNewRekord = new QGroupBox(QStringLiteral("  Nový rekord  "), this);
    gbxNewRekord->setObjectName("gbxNewRekord");
    gbxNewRekord->setGeometry(8, 113, 393, 68);

    const std::array<QString, 6> headings = {
        QStringLiteral("Číslo hry"), QStringLiteral("Obtiažnosť"), QStringLiteral("Riadok"),
        QStringLiteral("Čas"),       QStringLiteral("Skóre"),      QStringLiteral("Meno")};
    QGroupBox* o = gbxOldRekord;
    QGroupBox* n = gbxNewRekord;
    lblCisloO = makeLabel(o, "lblCisloO", 20, headings[0], true);
    lblObtiazO = makeLabel(o, "lblObtiazO", 20, headings[1], true);
    lblRiadokO = makeLabel(o, "lblRiadokO", 20, headings[2], true);
    lblCasO = makeLabel(o, "lblCasO", 20, headings[3], true);
    lblSkoreO = makeLabel(o, "lblSkoreO", 20, headings[4], true);
    lblMenoO = makeLabel(o, "lblMenoO", 20, headings[5], true);
    lblO_cislo = makeLabel(o, "lblO_cislo", 42);
    lblO_obtiaz = makeLabel(o, "lblO_obtiaz", 42);
    lblO_riadok = makeLabel(o, "lblO_riadok", 42);
    lblO_cas = makeLabel(o, "lblO_cas", 42);
    lblO_skore = makeLabel(o, "lblO_skore", 42);
    lblO_meno = makeLabel(o, "lblO_meno", 42);
    lblCisloN = makeLabel(n, "lblCisloN", 20, headings[0], true);
    lblObtiazN = makeLabel(n, "lblObtiazN", 20, headings[1], true);
    lblRiadokN = makeLabel(n, "lblRiadokN", 20, headings[2], true);
    lblCasN = makeLabel(n, "lblCasN", 20, headings[3], true);
    lblSkoreN = makeLabel(n, "lblSkoreN", 20, headings[4], true);
    lblMenoN = makeLabel(n, "lblMenoN", 20, headings[5], true);
    lblN_cislo = makeLabel(n, "lblN_cislo", 42);
    lblN_obtiaz = makeLabel(n, "lblN_obtiaz", 42);
    lblN_riadok = makeLabel(n, "lblN_riadok", 42);
    lblN_cas = makeLabel(n, "lblN_cas", 42);
    lblN_skore = makeLabel(n, "lblN_skore", 42);

    edtN_meno = new QLineEdit(n);
    edtN_meno->setObjectName("edtN_meno");
    edtN_meno->setGeometry(294, 38, 90, 21);
    edtN_meno->setMaxLength(kNameLength);

    cbxSynchro =
        new QCheckBox(QStringLiteral("Synchronizovať nový rekord s ostatnými užívateľmi"), this);
    cbxSynchro->setObjectName("cbxSynchro");
    // As wide as the group boxes, so that a longer caption of a language
    // file still fits.
    cbxSynchro->setGeometry(8, 189, 393, 17);

    btnOk = makeButton(this, "btnOk", QStringLiteral("OK"), 242);
    btnOk->setDefault(true);
    btnCancel = makeButton(this, "btnCancel", QStringLiteral("Storno"), 326);

    columns_ = {{{lblCisloO, lblO_cislo, lblCisloN, lblN_cislo},
                 {lblObtiazO, lblO_obtiaz, lblObtiazN, lblN_obtiaz},
                 {lblRiadokO, lblO_riadok, lblRiadokN, lblN_riadok},
                 {lblCasO, lblO_cas, lblCasN, lblN_cas},
                 {lblSkoreO, lblO_skore, lblSkoreN, lblN_skore},
                 {lblMenoO, lblO_meno, lblMenoN, nullptr}}};
    centreLabels();

    using C = LanguageComponent;
    languageView_.addWindow(C::frm_Rekord, this);
    languageView_.add(C::Rekord_gbxOldRekord, gbxOldRekord);
    languageView_.add(C::Rekord_gbxNewRekord, gbxNewRekord);
    // Both groups' heading of a column show its text.
    const std::array<C, 6> columnTexts = {C::Rekord_lblCislo,  C::Rekord_lblObtiaz,
                                          C::Rekord_lblRiadok, C::Rekord_lblCas,
                                          C::Rekord_lblSkore,  C::Rekord_lblMeno};
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        languageView_.add(columnTexts[c], columns_[c][0]);
        languageView_.add(columnTexts[c], columns_[c][2]);
    }
    languageView_.add(C::Rekord_cbxSynchro, cbxSynchro);
    languageView_.add(C::Rekord_btnCancel, btnCancel);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbxSynchro, &QCheckBox::clicked, this, &Tfrm_Rekord::cbxSynchroClick);
}

void Tfrm_Rekord::fill(const NewRecord& record, const OldRecord& old, const QString& announcement,
                       bool synchroNewRecords) {
    lblUvod->setText(formatRecordAnnouncement(announcement, record.gameNumber, record.score));

    const QString number = padded(record.gameNumber, 3);
    const QString difficulty = padded(record.difficulty, 2);
    lblN_cislo->setText(number);
    lblN_obtiaz->setText(difficulty);
    lblN_riadok->setText(padded(record.currentRow, 2));
    lblN_cas->setText(record.elapsedText.size() < 8 ? u' ' + record.elapsedText
                                                    : record.elapsedText);
    lblN_skore->setText(padded(record.score, 4));

    // Game number and difficulty are the same for the old record, when
    // there is one.
    const bool hadRecord = old.score != 0;
    lblO_cislo->setText(hadRecord ? number : QString());
    lblO_obtiaz->setText(hadRecord ? difficulty : QString());
    lblO_cas->setText(hadRecord ? old.time : QString());
    lblO_riadok->setText(decimalOrEmpty(old.rows));
    lblO_skore->setText(decimalOrEmpty(old.score));
    lblO_meno->setText(old.name);

    cbxSynchro->setChecked(synchroNewRecords);
    centreLabels();
}

QString Tfrm_Rekord::recordName() const {
    return edtN_meno->text();
}

bool Tfrm_Rekord::synchroNewRecords() const {
    return cbxSynchro->isChecked();
}

void Tfrm_Rekord::FormActivate() {
    if (QWidget* main = parentWidget()) {
        move(recordDialogPosition(main->window()->frameGeometry(), frameGeometry().size()));
    }
    centreLabels();
    // The name typed last is offered selected, so that typing replaces it.
    edtN_meno->setFocus(Qt::OtherFocusReason);
    edtN_meno->selectAll();
}

void Tfrm_Rekord::showEvent(QShowEvent* event) {
    platform::FixedDialog::showEvent(event);
    FormActivate();
}

void Tfrm_Rekord::cbxSynchroClick() {
    emit synchroNewRecordsChanged(cbxSynchro->isChecked());
}

void Tfrm_Rekord::centreLabels() {
    centreOn(lblUvod, headingCentre);
    for (std::size_t c = 0; c < columns_.size(); ++c)
        for (QLabel* label : columns_[c])
            if (label) centreOn(label, columnCentres[c]);
}
