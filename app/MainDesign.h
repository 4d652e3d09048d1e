// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the main window as data: every component with its place,
// size, caption, hint and initial state, the main menu tree and the pop-up
// menu of the best-scores list, and the panels of the status bar. Nothing
// else in the program knows these values; the window is built from them.
#pragma once

#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "rules/Commands.h"

#include <QRect>

#include <optional>
#include <span>

namespace design {

constexpr int clientWidth = 782;
constexpr int clientHeight = 514;
constexpr const char* caption = "  Mastermind Dorvanta";
constexpr const char* version = "2.1";
constexpr const char* build = "2.1.3.4";
constexpr const char* applicationTitle = "Dorvanta";
constexpr int hintPause = 1000;   // ms
constexpr int fontPixelSize = 11; // the 8-point dialog font

// Parent of a component: the client area or the panel of command buttons.
enum class Parent { Client, Buttons };

enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Bold = 1u << 2,
    HandCursor = 1u << 3,
    GreyFont = 1u << 4,
    Checked = 1u << 5,
    Separator = 1u << 6,
    Checkable = 1u << 7,
};

struct PanelDesign {
    const char* name;
    Parent parent;
    QRect rect;
    platform::Panel::Bevel outer;
    platform::Panel::Bevel inner;
    int bevelWidth;
    const char* caption;
    const char* hint;
    unsigned flags;
    int tag;
};

struct ButtonDesign {
    const char* name;
    Parent parent;
    QRect rect;
    const char* caption;
    const char* hint;
    unsigned flags;
    std::optional<Command> command = std::nullopt;
};

struct LabelDesign {
    const char* name;
    QRect rect; // width 0: as wide as the text
    Qt::Alignment alignment;
    const char* caption;
    const char* hint;
    QRgb colour;
    int pixelSize; // 0: the window font's size
    unsigned flags;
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
};

std::span<const PanelDesign> panels();
std::span<const ButtonDesign> buttons();
std::span<const LabelDesign> labels();
std::span<const MenuDesign> mainMenu();
std::span<const MenuDesign> popupMenu();
QList<platform::StatusPanel> statusPanels();

} // namespace design
