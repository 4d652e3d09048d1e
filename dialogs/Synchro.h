// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that exchanges records with the folder shared by all users.
// Created once at start-up, after the main window, and shown modally
// whenever the player asks for an exchange. "Štart" starts the exchange the
// main window gives it, which may wait for another game's exchange while the
// dialog stays usable; the bar shows its progress, "OK" its end, and the
// text of lblChyba an exchange that did not take place.
#pragma once

#include "dialogs/LanguageView.h"
#include "platform/FixedDialog.h"

#include <QElapsedTimer>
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

    // The exchange "Štart" starts; its end comes through exchangeEnded.
    void setExchange(std::function<void()> exchange) { exchange_ = std::move(exchange); }
    // Shows the progress of the running exchange, 0..100.
    void showProgress(int position);
    // An exchange ended: carried out, "OK" is shown and the focus moves to
    // "Zavrieť"; not carried out (another game kept the lock, or it failed),
    // the bar is emptied and lblChyba says so.
    void exchangeEnded(bool done);

    // The texts of the language in force (settings/LanguageTexts.h); they
    // are centred when the dialog is shown.
    void showTexts(const LanguageTexts& texts) { languageView_.show(texts); }
    const LanguageView& languageView() const { return languageView_; }

    // Places the dialog, centres its texts, empties the bar, hides "OK" and
    // the failure text and gives the focus to "Štart". Runs each time the
    // dialog is shown.
    void FormActivate();
    // Starts the exchange, unless the one it started has not ended yet.
    void btnStartClick();

    // --- design components ------------------------------------------------------
    static constexpr int headingCentre = 126;
    static constexpr int textCentre = 113;

    QLabel* lblUvod = nullptr;
    QGroupBox* rgPriebeh = nullptr;
    QProgressBar* psbrSynchro = nullptr;
    QPushButton* btnStart = nullptr;
    QLabel* lblOk = nullptr;
    // The dialog's own: an exchange that did not take place, right-aligned
    // with the bar.
    QLabel* lblChyba = nullptr;
    platform::Panel* pnlOblast01 = nullptr;
    QLabel *lblText01 = nullptr, *lblText02 = nullptr, *lblText03 = nullptr, *lblText04 = nullptr;
    QPushButton* btnZavriet = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreLabels();
    // Sizes lblChyba to its text and puts its right edge under the bar's.
    void placeFailureText();

    LanguageView languageView_;
    // A frame of the screen: the bar is drawn no more often while it moves.
    static constexpr int kFrameMs = 16;

    std::function<void()> exchange_;
    QElapsedTimer lastDrawn_; // since the bar was last drawn in this run
    bool running_ = false; // the exchange "Štart" started has not ended
};
