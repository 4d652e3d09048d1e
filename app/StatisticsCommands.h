// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the player's history and of the statistics window. Every
// game that ends goes into the history through the model as soon as the
// window has shown its end; an append that fails is reported once, and
// again only after one has succeeded since, and never stops a game.
// "Štatistika..." shows the statistics window, made when the player first
// asks for it, with the figures of the view the player chooses; from there
// the chart shown is saved as a PNG picture, the whole history exported as
// CSV, and the history cleared after a question.
#pragma once

#include "app/WindowParts.h"
#include "records/HistoryFigures.h"
#include "settings/StatisticsTexts.h"

#include <QString>
#include <QStringList>

#include <vector>

class CommandPath;
class Tfrm_Statistika;

class StatisticsCommands {
public:
    explicit StatisticsCommands(const WindowParts& parts);

    // Binds the command below to its handler.
    void bindCommands(CommandPath& path);

    // --- handlers bound by the design -------------------------------------------
    // "Štatistika...": the history read and shown in the statistics window.
    void mm1_StatistikaClick();

    // The entry of the game that ended, when one waits, appended to the
    // history; the open statistics window shows it.
    void keepEndedGame();
    // The statistics window, made now when it is not there yet; the charts
    // come from the folder of the executable or the program folder.
    Tfrm_Statistika* statisticsWindow();
    // The texts of the language in force reach the window, when it is made.
    void showTexts();

private:
    // The history as its file holds it now: damage reported once (the
    // model's), a file that cannot be read at all once a run.
    void readHistory();
    // The window shows the choices of games, the one the player made kept
    // while the history still offers it, and the figures of the view.
    void showChoices();
    void showView();
    // The view of choice `scope`, and the choice of a view.
    HistoryFilter filterOf(int scope) const;
    int choiceOf(const HistoryFilter& view) const;

    // The window's buttons.
    void saveChart();
    void exportTable();
    void clearHistory();
    // The save dialog of the program with `name` offered in the data
    // folder; empty when the player cancels.
    QString chooseFile(const char* objectName, const QString& name, const QString& filter,
                       const QString& suffix);
    QString text(StatisticsText t) const;

    WindowParts parts_;
    Tfrm_Statistika* window_ = nullptr; // a child of the main window
    std::vector<HistoryEntry> history_;
    std::vector<PlayedConfiguration> configurations_;
    // An append failed and was reported; none has succeeded since.
    bool appendFailing_ = false;
    bool unreadableReported_ = false;
};
