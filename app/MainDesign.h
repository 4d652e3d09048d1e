// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the main window as data: every component with its place,
// size, caption, hint and initial state, the main menu tree and the pop-up
// menu of the best-scores list, and the panels of the status bar. Nothing
// else in the program knows these values; the window is built from them
// (app/DesignBuilder.h). Each component names the member of MainWidgets it
// becomes through a function the compiler checks, never by a string, and
// the language component of its texts, by which a language file reaches
// them (settings/LanguageTargets.h). A menu item's language target is its
// place in the menu tree, a status panel's and a list column's their index.
// The tables lie in three sources: the panels (app/MainPanelDesign.cpp), the
// menus and the status bar (app/MainMenuDesign.cpp), and the other
// components (app/MainDesign.cpp).
#pragma once

#include "board/MainWidgets.h"
#include "dialogs/LanguageView.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "rules/Commands.h"
#include "settings/LanguageTargets.h"

#include <QRect>

#include <cstddef>
#include <optional>
#include <span>

namespace design {

constexpr int clientWidth = 782;
constexpr int clientHeight = 514;
// The whole window, frame and menu included, as the design sizes it.
constexpr int windowWidth = 788;
constexpr int windowHeight = 568;
constexpr const char* caption = "  Mastermind Dorvanta";
constexpr const char* version = "2.1";
constexpr const char* build = "2.1.3.4";
constexpr const char* applicationTitle = "Dorvanta";
constexpr int hintPause = 1000;   // ms
constexpr int fontPixelSize = 11; // the 8-point dialog font

// The parent of a component: the client area or one of its panels.
enum class Parent {
    Client,
    Buttons,         // pnlTlacitka, the panel of command buttons
    Board,           // pnlPrac, under the board
    BestScores,      // pnlHSkore
    Information,     // pnlInform
    EvaluationCover, // pnlKryt3
};

// The member of MainWidgets a component becomes: widget<&MainWidgets::x>, or
// element i of a member array, widgetAt<&MainWidgets::x> with index i.
template <typename W>
struct Slot {
    W*& (*of)(MainWidgets&, int);
    int index = 0;
    W*& in(MainWidgets& widgets) const { return of(widgets, index); }
};
template <auto member>
auto& widget(MainWidgets& widgets, int) {
    return widgets.*member;
}
template <auto member>
auto& widgetAt(MainWidgets& widgets, int i) {
    return (widgets.*member)[static_cast<std::size_t>(i)];
}

enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Bold = 1u << 2,
    HandCursor = 1u << 3,
    GreyFont = 1u << 4,
    Checked = 1u << 5,
    Separator = 1u << 6,
    Checkable = 1u << 7,
    Centred = 1u << 8,   // a label centred in its parent's width
    PlainText = 1u << 9, // a label in the window's text colour, not its own
    BoardKey = 1u << 10, // a menu item whose key the board handles: the menu shows it only
};

struct PanelDesign {
    const char* name;
    Slot<platform::Panel> slot;
    Parent parent;
    QRect rect;
    platform::Panel::Bevel outer;
    platform::Panel::Bevel inner;
    int bevelWidth;
    const char* caption;
    const char* hint;
    unsigned flags;
    LanguageComponent text = LanguageComponent::None;
};

struct ButtonDesign {
    const char* name;
    Slot<QPushButton> slot;
    Parent parent;
    QRect rect;
    const char* caption;
    const char* hint;
    unsigned flags;
    std::optional<Command> command = std::nullopt;
    LanguageComponent text = LanguageComponent::None;
};

struct LabelDesign {
    const char* name;
    Slot<QLabel> slot;
    Parent parent;
    QRect rect; // width 0: as wide as the text; height 0: as tall as the text
    Qt::Alignment alignment;
    const char* caption;
    const char* hint;
    QRgb colour;
    int pixelSize; // 0: the window font's size
    unsigned flags;
    LanguageComponent text = LanguageComponent::None;
    // How the label follows a caption of a language file.
    LabelFit fit = LabelFit::AsPlaced;
};

// A picture: the logo, the four backgrounds of the board (decoded when first
// shown, platform/DesignPicture.h) and the clipboard's picture.
struct PictureDesign {
    const char* name;
    Slot<QLabel> slot;
    Parent parent;
    QRect rect;
    const char* picture; // the JPEG resource; nullptr for none
    unsigned flags;
};

// Another component of the design, which the builder sets up by its kind.
template <typename W>
struct ComponentDesign {
    const char* name;
    Slot<W> slot;
    Parent parent;
    QRect rect;
};

// One menu item: its depth in the tree (0 top level), design name, caption,
// shortcut and initial state.
struct MenuDesign {
    int depth;
    const char* name;
    const char* caption;
    const char* shortcut;
    unsigned flags;
    // The command the item gives; none for a submenu or a separator.
    std::optional<Command> command = std::nullopt;
    // The caption is the base caption of a size menu: the window shows it
    // with the current number after it.
    SizeMenu sizeMenu = SizeMenu::None;
};

// One of the common file dialogs, made when it is used.
struct FileDialogDesign {
    const char* name;
    const char* defaultSuffix;
    // The filter is the name of the files with the pattern after it in
    // brackets; a language file gives the name (SavedGameFilter).
    const char* filterName;
    const char* filterPattern;
    bool mustExist;
    bool confirmOverwrite;
};
extern const FileDialogDesign openDialog; // dlgOpen
extern const FileDialogDesign saveDialog; // dlgSave

std::span<const PanelDesign> panels();
std::span<const ButtonDesign> buttons();
std::span<const LabelDesign> labels();
std::span<const PictureDesign> pictures();
extern const ComponentDesign<QTableWidget> bestScoresList;    // liveHSkore
extern const ComponentDesign<QTextEdit> informationText; // reInform
extern const ComponentDesign<platform::StatusBar> statusBar;  // stbrStavRiad
std::span<const MenuDesign> mainMenu();
std::span<const MenuDesign> popupMenu();
// The place of each item of the main menu in its tree, in the order of the
// table: the indices from the top level down, separators counted.
QList<QList<int>> mainMenuPaths();
QList<platform::StatusPanel> statusPanels();

// The texts of the design, which the window shows until a language file
// gives others: the caption and the hint of a component (empty for one the
// main window does not have), and the base caption of a size menu.
QString captionOf(LanguageComponent component);
QString hintOf(LanguageComponent component);
QString sizeMenuBase(SizeMenu menu);

} // namespace design
