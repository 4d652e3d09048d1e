// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that exchanges records with the folder shared by all users.
// Created once at start-up, after the main window, and shown modally
// whenever the player asks for an exchange. "Štart" runs the exchange the
// main window gives it; the bar shows its progress and "OK" its end.
#pragma once

#include "platform/FixedDialog.h"

#include <QPoint>
#include <QRect>

#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class Panel;
}

// The top-left corner of the dialog over the main window (frame included):
// 114 pixels right of its left edge and 146 below its top, never closer
// than 10 pixels to the screen's top-left corner.
QPoint synchroDialogPosition(const QRect& mainWindow);

class Tfrm_Synchro : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Tfrm_Synchro(QWidget* parent = nullptr);

    // The exchange "Štart" runs: true when it was carried out.
    void setExchange(std::function<bool()> exchange) { exchange_ = std::move(exchange); }
    // Shows the progress of the running exchange, 0..100.
    void showProgress(int position);

    // Places the dialog, centres its texts, empties the bar, hides "OK" and
    // gives the focus to "Štart". Runs each time the dialog is shown.
    void FormActivate();
    // Runs the exchange; "OK" is shown after it, and the focus moves to
    // "Zavrieť" when it succeeded.
    void btnStartClick();

    // --- design components ------------------------------------------------------
    static constexpr int headingCentre = 126;
    static constexpr int textCentre = 113;

    QLabel* lblUvod = nullptr;
    QGroupBox* rgPriebeh = nullptr;
    QProgressBar* psbrSynchro = nullptr;
    QPushButton* btnStart = nullptr;
    QLabel* lblOk = nullptr;
    platform::Panel* pnlOblast01 = nullptr;
    QLabel *lblText01 = nullptr, *lblText02 = nullptr, *lblText03 = nullptr, *lblText04 = nullptr;
    QPushButton* btnZavriet = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreLabels();

    std::function<bool()> exchange_;
    bool running_ = false; // "Štart" is being carried out
};
