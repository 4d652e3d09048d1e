// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows of the model around the board: the status bar
// with the record's words, the tabs of the game types and the favourite
// buttons, the background picture, the captions of the size menus and the
// application's running time. Everything is drawn from the model: the tab
// of the current type and the current favourite look pressed because the
// model says they are, at the places of the window's design.
#pragma once

#include "app/DesignBuilder.h"
#include "board/MainWidgets.h"
#include "settings/LanguageTargets.h"
#include "settings/Settings.h"

#include <QRect>
#include <QString>

#include <array>

class GameModel;
class QAction;
struct StatusWords;

// The main-menu item of a command, nullptr if it has none.
QAction* menuItemOf(const CommandWidgets& commands, Command c);
// The caption of a component of the main window: the language file's, else
// the design's.
QString captionOf(const GameModel& model, LanguageComponent component);

class MainView {
public:
    MainView(const GameModel& model, const MainWidgets& ui, const CommandWidgets& commands);

    // Everything below.
    void draw();
    // The status bar, the record's words and the tab of the game type.
    void drawStatusBar();
    // The tabs of the other game types follow the type commands; the current
    // type's tab is never disabled, so it keeps its pressed look.
    void enableTypeTabs(bool typeChoice);

private:
    void drawGameType();
    void drawBackground();
    void drawSizeMenus();
    // The favourite buttons: empty, stored or current, with their hints.
    void drawFavourites();
    // What a screen reader reads of each panel of the status bar.
    void describeStatusBar(const StatusWords& words);
    // The caption of a command's main-menu item in the language shown.
    QString menuCaption(Command c) const;

    const GameModel& model_;
    const MainWidgets& ui_;
    const CommandWidgets& commands_;
    // The design's places of the type tabs and the favourite buttons (index
    // 1..3 and 1..4), where a raised one stands.
    std::array<QRect, 4> typeTabPlaces_;
    std::array<QRect, settings::favouriteCount + 1> favouritePlaces_;
};
