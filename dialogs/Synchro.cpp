// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Synchro.h"

#include "platform/Centring.h"
#include "platform/Panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize kClientSize{245, 251};
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

} // namespace

QPoint synchroDialogPosition(const QRect& mainWindow) {
    return {std::max(mainWindow.left() + 114, 10), std::max(mainWindow.top() + 146, 10)};
}

Tfrm_Synchro::Tfrm_Synchro(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Synchro"),
                            QStringLiteral("  Synchronizácia rekordov"), kClientSize, parent) {
    lblUvod = platform::designLabel(this, "lblUvod",
                                    QStringLiteral("Synchronizácia rekordov s centrálou"), {0, 11},
                                    true, kNavy);

    rgPriebeh = new QGroupBox(QStringLiteral("  Priebeh  "), this);
    rgPriebeh->setObjectName("rgPriebeh");
    rgPriebeh->setGeometry(10, 32, 226, 73);
    psbrSynchro = new QProgressBar(rgPriebeh);
    psbrSynchro->setObjectName("psbrSynchro");
    psbrSynchro->setGeometry(17, 21, 193, 16);
    psbrSynchro->setRange(0, 100);
    psbrSynchro->setValue(0);
    psbrSynchro->setTextVisible(false);
    btnStart = new QPushButton(QStringLiteral("Štart"), rgPriebeh);
    btnStart->setObjectName("btnStart");
    btnStart->setGeometry(17, 44, 57, 20);
    lblOk =
        platform::designLabel(rgPriebeh, "lblOk", QStringLiteral("OK"), {192, 47}, true, kMaroon);
    lblOk->hide();
    lblChyba = platform::designLabel(rgPriebeh, "lblChyba", QStringLiteral("Výmena neprebehla!"),
                                     {0, 47}, true, kMaroon);
    lblChyba->hide();
    placeFailureText();

    pnlOblast01 = new platform::Panel(this);
    pnlOblast01->setObjectName("pnlOblast01");
    pnlOblast01->setGeometry(10, 117, 226, 89);
    lblText01 =
        platform::designLabel(pnlOblast01, "lblText01",
                              QStringLiteral("Táto funkcia umožní zdieľať rekordy hier"), {0, 10});
    lblText02 = platform::designLabel(pnlOblast01, "lblText02",
                                      QStringLiteral("s ostatnými užívateľmi."), {0, 27});
    lblText03 = platform::designLabel(pnlOblast01, "lblText03",
                                      QStringLiteral("Zdieľané budú len rekordy"), {0, 50}, true);
    lblText04 = platform::designLabel(pnlOblast01, "lblText04", QStringLiteral("s archívom!"),
                                      {0, 67}, true);

    btnZavriet = new QPushButton(QStringLiteral("Zavrieť"), this);
    btnZavriet->setObjectName("btnZavriet");
    btnZavriet->setGeometry(160, 217, 76, 25);
    btnZavriet->setDefault(true);
    centreLabels();

    using C = LanguageComponent;
    languageView_.addWindow(C::frm_Synchro, this);
    languageView_.add(C::Synchro_lblUvod, lblUvod);
    languageView_.add(C::Synchro_rgPriebeh, rgPriebeh);
    languageView_.add(C::Synchro_btnStart, btnStart);
    languageView_.add(C::Synchro_lblChyba, lblChyba);
    languageView_.add(C::Synchro_lblText01, lblText01);
    languageView_.add(C::Synchro_lblText02, lblText02);
    languageView_.add(C::Synchro_lblText03, lblText03);
    languageView_.add(C::Synchro_lblText04, lblText04);
    languageView_.add(C::Synchro_btnZavriet, btnZavriet);

    connect(btnStart, &QPushButton::clicked, this, &Tfrm_Synchro::btnStartClick);
    connect(btnZavriet, &QPushButton::clicked, this, &QDialog::accept);
}

void Tfrm_Synchro::showProgress(int position) {
    psbrSynchro->setValue(std::clamp(position, 0, 100));
    // The bar moves while the exchange runs, before the loop gets back.
    psbrSynchro->repaint();
}

void Tfrm_Synchro::FormActivate() {
    if (QWidget* main = parentWidget())
        move(synchroDialogPosition(main->window()->frameGeometry()));
    centreLabels();
    placeFailureText();
    psbrSynchro->setValue(0);
    lblOk->hide();
    lblChyba->hide();
    btnStart->setFocus(Qt::OtherFocusReason);
}

void Tfrm_Synchro::btnStartClick() {
    // The window handles clicks while the exchange waits for the lock; a
    // click then is part of the run already going.
    if (running_ || !exchange_) return;
    running_ = true;
    // Every run moves the bar from its start.
    psbrSynchro->setValue(0);
    lblOk->hide();
    lblChyba->hide();
    exchange_();
}

void Tfrm_Synchro::exchangeEnded(bool done) {
    running_ = false;
    // The bar is full only after an exchange that took place.
    if (!done) psbrSynchro->setValue(0);
    lblOk->setVisible(done);
    placeFailureText();
    lblChyba->setVisible(!done);
    if (done) btnZavriet->setFocus(Qt::OtherFocusReason);
}

void Tfrm_Synchro::showEvent(QShowEvent* event) {
    platform::FixedDialog::showEvent(event);
    FormActivate();
}

void Tfrm_Synchro::placeFailureText() {
    lblChyba->adjustSize();
    const QRect bar = psbrSynchro->geometry();
    lblChyba->move(bar.right() + 1 - lblChyba->width(), lblChyba->y());
}

void Tfrm_Synchro::centreLabels() {
    centreOn(lblUvod, headingCentre);
    for (QLabel* label : {lblText01, lblText02, lblText03, lblText04}) centreOn(label, textCentre);
}
