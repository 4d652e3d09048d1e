// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the main window from its design tables (app/MainDesign.h): every
// component at its place with its caption, hint, font and initial state,
// the main menu and the pop-up menu of the best-scores list, which button
// and menu items give each command, and where each text of a language file
// is shown.
#pragma once

#include "board/MainWidgets.h"
#include "rules/Commands.h"

#include <QFont>
#include <QList>

#include <array>
#include <vector>

class LanguageView;
class QAction;
class QMainWindow;
class QTableWidget;
class QTextEdit;
class QPushButton;

// The 8-point dialog font of the window design, and its bold face.
QFont designFont();
QFont boldFont(int pixelSize);

// The buttons and menu items of each command.
struct CommandWidgets {
    std::array<QPushButton*, commandCount> buttons{};
    std::array<std::vector<QAction*>, commandCount> actions;
    // Every item of the main menu in design order, separators included, so
    // that the language loader can address them by index; likewise the
    // pop-up menu's.
    QList<QAction*> menuItems;
    QList<QAction*> popupItems;
};

// Builds every component of the design on `window` into `widgets`, its menus
// into `commands`, and registers in `texts` which widget shows which text of
// a language file.
void buildMainWindow(QMainWindow& window, MainWidgets& widgets, CommandWidgets& commands,
                     LanguageView& texts);
// The best-scores list and the information text of the design, made into
// `widgets` when they are first needed (a hidden component costs nothing
// until it is shown); each returns the one made before when there is one.
// The list's columns show their texts once the window's texts are shown
// again.
QTableWidget* buildBestScoresList(MainWidgets& widgets);
QTextEdit* buildInformationText(MainWidgets& widgets);
