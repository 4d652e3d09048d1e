// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the main window's settings: the configuration file read at
// start and saved from the menu and at quitting, with where the window
// stands; the settings the menus switch and the backgrounds; the settings
// dialog; and the four favourite games with their buttons and menu. The
// model decides; these handlers ask it and show the outcome.
#pragma once

#include "app/WindowParts.h"
#include "rules/SetupChoices.h"

#include <QPoint>
#include <Qt>

class CommandPath;

class SettingsCommands {
public:
    explicit SettingsCommands(const WindowParts& parts);

    // Binds the commands below to their handlers.
    void bindCommands(CommandPath& path);

    // The configuration file of the data folder, or the defaults; the window
    // at its stored place unless that lies off every screen.
    void loadSettings();
    // Saves the settings with the window's place: message 11 unless the
    // program is closing, message 12 when the file could not be written.
    bool saveSettings();
    // The settings dialog shows the model's settings and configuration.
    void copySettingsToDialog();

    // --- handlers bound by the design -------------------------------------------
    void mm1_UlozNastavenieClick();
    // The settings dialog: filled from the model, shown, and on OK handed to
    // the model; a changed game during a game asks question 0 first.
    void btnNastavitClick();
    void mm2_KockyAllClick();
    void mm2_PozicAllClick();
    // A press on favourite button n: the left button recalls a stored
    // favourite; the right one, or the left with Ctrl or Alt alone, stores
    // or clears it.
    void pnlxMouseDown(int n, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // Recalls favourite n after question 0 when a game runs.
    void mm2HraxClick(int n);
    void mm2SetDelHraxClick(int n);
    void mm2_ZrusOblubHryClick();

private:
    void applyDialogSettings(const SetupChoices& choices, bool configChanged);
    // The window's place is one a player can reach: its title strip lies on
    // a screen.
    bool onSomeScreen(QPoint topLeft) const;

    WindowParts parts_;
};
