// SPDX-License-Identifier: GPL-3.0-or-later
// Where the texts of a language reach a window. Each window, as it builds
// its components from its design, registers here which widget shows the
// texts of which language component, menu item, status panel or list
// column; it then shows the texts the model holds (settings/LanguageTexts.h)
// through this registry whenever they change and whenever it builds
// components, the way it draws the game. No text is ever found by a
// widget's name, and a component whose window does not register it fails
// the tests of the language files.
#pragma once

#include "settings/LanguageTargets.h"

#include <QFont>
#include <QList>

#include <vector>

class LanguageTexts;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
struct TextPlaces;

namespace platform {
class Panel;
class RadioGroup;
class StatusBar;
} // namespace platform

// How a label follows a caption of another width.
enum class LabelFit {
    AsPlaced,  // keeps its place and size; its window lays it out
    TextWidth, // takes the width of its text
    Centred,   // takes the width of its text, centred in its parent (centredLeft)
};

class LanguageView {
public:
    // --- registering, when the window builds the widget -----------------------------
    // Every widget shows the component's hint as its tooltip too. A push
    // button's or a panel's caption that would be cut off is set in a
    // smaller font (platform/TextFit.h); one that fits takes the font the
    // widget had when it was registered.
    void add(LanguageComponent c, QPushButton* button);
    void add(LanguageComponent c, platform::Panel* panel);
    void add(LanguageComponent c, QLabel* label, LabelFit fit = LabelFit::AsPlaced);
    // widthOfCaption: the box takes the width environmentBoxWidth gives its
    // caption (the environment box of the settings dialog).
    void add(LanguageComponent c, QCheckBox* box, bool widthOfCaption = false);
    // The frame's title.
    void add(LanguageComponent c, QGroupBox* frame);
    // The frame's title and the items; the selected item stays selected.
    void add(LanguageComponent c, platform::RadioGroup* group);
    // The hint only: an edit field's text is the player's.
    void add(LanguageComponent c, QLineEdit* edit);
    // The caption is the text of the page's tab.
    void addTab(LanguageComponent c, QTabWidget* tabs, QWidget* page);
    // The caption is the window's title.
    void addWindow(LanguageComponent c, QWidget* window);
    // The item of the main menu at `path` (indices from the top level down,
    // separators counted): its text and shortcut, or its shortcut alone for
    // an item whose text the window writes itself (the size menus).
    void addMenuItem(const QList<int>& path, QAction* item, bool withText = true);
    void addPopupItem(int index, QAction* item);
    void addStatusPanel(int index, platform::StatusBar* bar);
    // Column `index` of the list that `list` points to once it is made (the
    // best-scores list is made when it is first shown); until then the
    // column counts as a place of the texts, and nothing is shown in it.
    void addListColumn(int index, QTableWidget* const* list);

    // Shows in each registered widget what the loads gave it; a text no load
    // gave stays as the window was built.
    void show(const LanguageTexts& texts) const;
    // The list columns' texts alone, for a list just made.
    void showListColumns(const LanguageTexts& texts) const;

    // --- what is registered -----------------------------------------------------
    // Each registered component, once for every widget that shows it.
    QList<LanguageComponent> components() const;
    QList<QWidget*> widgetsOf(LanguageComponent c) const;
    // The menu items, status panels and list columns registered, which a
    // language file may name.
    TextPlaces places() const;

private:
    enum class Role {
        PushButton,
        Panel,
        Label,
        CheckBox,
        Frame,
        RadioGroup,
        Edit,
        Tab,
        Window,
        MenuItem,
        PopupItem,
        StatusPanel,
        ListColumn,
    };
    struct Entry {
        Role role;
        LanguageComponent component = LanguageComponent::None;
        QWidget* widget = nullptr;
        QTabWidget* tabs = nullptr;
        QAction* action = nullptr;
        QTableWidget* const* list = nullptr; // list columns: where the list will be
        QList<int> path{};
        int index = -1;
        LabelFit labelFit = LabelFit::AsPlaced;
        bool widthOfCaption = false;
        bool withText = true;
        QFont font{}; // push buttons and panels: the font a caption that fits takes
    };
    void showComponent(const Entry& e, const LanguageTexts& texts) const;
    void showItem(const Entry& e, const LanguageTexts& texts) const;

    std::vector<Entry> entries_;
};
