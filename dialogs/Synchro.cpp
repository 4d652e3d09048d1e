// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Synchro.h"

#include "dialogs/DialogDesign.h"
#include "platform/Centring.h"
#include "platform/Panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize kClientSize{245, 251};
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kMaroon = 0x800000;

using form::control;
using form::in;
using C = LanguageComponent;
using S = Tfrm_Synchro;

// The dialog's design; its labels are centred when it is shown.
const form::Control<S> design[] = {
    {.name = "lblUvod",
     .make = control<&S::lblUvod>,
     .rect = {0, 11, 0, 0},
     .text = "Synchronizácia rekordov s centrálou",
     .language = C::Synchro_lblUvod,
     .flags = form::Bold,
     .colour = kNavy},
    {.name = "rgPriebeh",
     .make = control<&S::rgPriebeh>,
     .rect = {10, 32, 226, 73},
     .text = "  Priebeh  ",
     .language = C::Synchro_rgPriebeh},
    {.name = "psbrSynchro",
     .make = control<&S::psbrSynchro>,
     .parent = in<&S::rgPriebeh>,
     .rect = {17, 21, 193, 16},
     .first = 0,
     .last = 100},
    {.name = "btnStart",
     .make = control<&S::btnStart>,
     .parent = in<&S::rgPriebeh>,
     .rect = {17, 44, 57, 20},
     .text = "Štart",
     .language = C::Synchro_btnStart},
    {.name = "lblOk",
     .make = control<&S::lblOk>,
     .parent = in<&S::rgPriebeh>,
     .rect = {192, 47, 0, 0},
     .text = "OK",
     .flags = form::Bold | form::Hidden,
     .colour = kMaroon},
    // Right-aligned with the bar (placeFailureText).
    {.name = "lblChyba",
     .make = control<&S::lblChyba>,
     .parent = in<&S::rgPriebeh>,
     .rect = {0, 47, 0, 0},
     .text = "Výmena neprebehla!",
     .language = C::Synchro_lblChyba,
     .flags = form::Bold | form::Hidden,
     .colour = kMaroon},
    {.name = "pnlOblast01", .make = control<&S::pnlOblast01>, .rect = {10, 117, 226, 89}},
    {.name = "lblText01",
     .make = control<&S::lblText01>,
     .parent = in<&S::pnlOblast01>,
     .rect = {0, 10, 0, 0},
     .text = "Táto funkcia umožní zdieľať rekordy hier",
     .language = C::Synchro_lblText01},
    {.name = "lblText02",
     .make = control<&S::lblText02>,
     .parent = in<&S::pnlOblast01>,
     .rect = {0, 27, 0, 0},
     .text = "s ostatnými užívateľmi.",
     .language = C::Synchro_lblText02},
    {.name = "lblText03",
     .make = control<&S::lblText03>,
     .parent = in<&S::pnlOblast01>,
     .rect = {0, 50, 0, 0},
     .text = "Zdieľané budú len rekordy",
     .language = C::Synchro_lblText03,
     .flags = form::Bold},
    {.name = "lblText04",
     .make = control<&S::lblText04>,
     .parent = in<&S::pnlOblast01>,
     .rect = {0, 67, 0, 0},
     .text = "s archívom!",
     .language = C::Synchro_lblText04,
     .flags = form::Bold},
    {.name = "btnZavriet",
     .make = control<&S::btnZavriet>,
     .rect = {160, 217, 76, 25},
     .text = "Zavrieť",
     .language = C::Synchro_btnZavriet,
     .flags = form::Default},
};

} // namespace

// Each axis is clamped on its own. A main window at (200, 100) gives (314, 246); one at (-150, 50)
// gives (10, 196), because -36 is raised to 10 while the vertical value stands.
QPoint synchroDialogPosition(const QRect& mainWindow) {
    return {std::max(mainWindow.left() + 114, 10), std::max(mainWindow.top() + 146, 10)};
}

Tfrm_Synchro::Tfrm_Synchro(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Synchro"),
                            QStringLiteral("  Synchronizácia rekordov"), kClientSize, parent) {
    languageView_.addWindow(LanguageComponent::frm_Synchro, this);
    form::buildDialog<Tfrm_Synchro>(*this, design, languageView_);
    placeFailureText();
    centreLabels();

    connect(btnStart, &QPushButton::clicked, this, &Tfrm_Synchro::btnStartClick);
    connect(btnZavriet, &QPushButton::clicked, this, &QDialog::accept);
}

void Tfrm_Synchro::showProgress(int position) {
    const int value = std::clamp(position, 0, 100);
    if (value == psbrSynchro->value()) return;
    // The bar would draw itself at once at every new value. While the
    // exchange runs it is drawn as it moves, but no more often than the
    // screen shows a new frame, and at its end; the loop draws the value it
    // holds when it gets back.
    psbrSynchro->setUpdatesEnabled(false);
    psbrSynchro->setValue(value);
    psbrSynchro->setUpdatesEnabled(true);
    if (value == psbrSynchro->maximum() || !lastDrawn_.isValid() ||
        lastDrawn_.elapsed() >= kFrameMs) {
        psbrSynchro->repaint();
        lastDrawn_.start();
    }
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
    lastDrawn_.invalidate();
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
    // Placing the dialog at each showing, not in the constructor, lets it follow a main window
    // that has moved since.
    FormActivate();
}

void Tfrm_Synchro::placeFailureText() {
    lblChyba->adjustSize();
    const QRect bar = psbrSynchro->geometry();
    lblChyba->move(bar.right() + 1 - lblChyba->width(), lblChyba->y());
}

void Tfrm_Synchro::centreLabels() {
    // The two centres belong to different parents: the heading is measured in the dialog, the
    // texts in the panel, where 113 is half the width of 226.
    centreOn(lblUvod, headingCentre);
    for (QLabel* label : {lblText01, lblText02, lblText03, lblText04}) centreOn(label, textCentre);
}
