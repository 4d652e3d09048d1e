// SPDX-License-Identifier: GPL-3.0-or-later
// The components of the main window's design, by their design names. The
// window builds them from its design tables and owns them; the views draw on
// them and the tests look at them. None of them keeps a fact of the game.
#pragma once

#include <array>

class QLabel;
class QMenu;
class QTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

namespace platform {
class Panel;
class StatusBar;
} // namespace platform

struct MainWidgets {
    QWidget* client = nullptr; // the client area; every design component lies on it
    platform::Panel* bevPlocha = nullptr;
    platform::Panel* pnlVysledok = nullptr;
    QPushButton* btnPotvrd = nullptr;
    platform::Panel* pnlCisla = nullptr;
    QPushButton* btnZnacRiad = nullptr;
    platform::Panel* pnlPrac = nullptr;
    std::array<QLabel*, 4> backgrounds{}; // imgText1, imgText2, imgFoto1, imgFoto2
    platform::Panel* pnlHodnotenie = nullptr;
    platform::Panel* pnlHSkore = nullptr;
    QLabel* lblHSkore = nullptr;
    QTableWidget* liveHSkore = nullptr;
    platform::Panel* pnlInform = nullptr;
    QLabel* lblInform = nullptr;
    QTextEdit* reInform = nullptr;
    QLabel* imgLogo = nullptr;
    std::array<platform::Panel*, 4> pnlHra{};       // pnlHra_1 .. pnlHra_3 (index 1..3)
    std::array<platform::Panel*, 5> pnlFavourite{}; // pnl1 .. pnl4 (index 1..4)
    platform::Panel* pnlTlacitka = nullptr;
    QPushButton* btnNovaP = nullptr;
    QPushButton* btnNovaH = nullptr;
    QPushButton* btnNastavit = nullptr;
    QPushButton* btnVzdat = nullptr;
    QPushButton* btnZrusit = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnArchiv = nullptr;
    QLabel* lblRekord = nullptr;
    QLabel* lblNeprekon = nullptr;
    QLabel* lblZasah = nullptr;
    platform::Panel* pnlZasah = nullptr;
    QLabel* lblMimo = nullptr;
    platform::Panel* pnlMimo = nullptr;
    QPushButton* btnZasahy = nullptr;
    QPushButton* btnBeton = nullptr;
    QPushButton* btnBloky = nullptr;
    platform::Panel* pnlKocky = nullptr;
    std::array<platform::Panel*, 26> pnlK{};   // pnlK_0 (placeholder) .. pnlK_25
    std::array<platform::Panel*, 9> pnlKP{};   // pnlKP_1 .. pnlKP_8 (index 1..8)
    std::array<platform::Panel*, 6> pnlKryt{}; // pnlKryt1 .. pnlKryt5 (index 1..5)
    platform::Panel* pnlKCas = nullptr;
    platform::StatusBar* stbrStavRiad = nullptr;
    QMenu* pmnSkore = nullptr;
    QTimer* timeCas = nullptr;
    QTimer* timeKCas = nullptr;
    // Single shot: the next try of an exchange that waits for the lock of
    // the shared folder.
    QTimer* timeSynchro = nullptr;
    QLabel* imgClipbrd = nullptr;
};
