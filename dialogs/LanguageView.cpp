// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/LanguageView.h"

#include "platform/Centring.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/StatusBar.h"
#include "platform/TextFit.h"
#include "settings/LanguageTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// What a push button's frame and a panel's bevels take of their widths.
constexpr int kButtonMargins = 6;
constexpr int kPanelMargins = 4;

// A shortcut as the platform's shortcut text names it; a text the parser
// does not know gives no shortcut.
QKeySequence shortcutOf(const QString& text) {
    // PortableText reads key names untranslated, so the same text gives the same keys under each
    // locale of the program.
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    // A sequence may hold several key presses; one unknown press rejects the whole of it rather
    // than leaving a shortened shortcut.
    for (int i = 0; i < keys.count(); ++i)
        if (keys[i].key() == Qt::Key_unknown) return {};
    // An empty text parses to an empty sequence, passes the loop untouched and so takes an item's
    // shortcut away.
    return keys;
}

// A caption in the widget's own font when it fits, else in a smaller one.
void fitCaption(QWidget* w, const QFont& font, const QString& caption, int room) {
    // Going back to the registered font first lets a short caption regain full size after a longer
    // one had shrunk it.
    w->setFont(font);
    platform::fitFontToRoom(w, caption, room);
}

} // namespace

// The font is copied at this moment, so the button must already have its design font. The entry
// holds a bare pointer: the registry owns no widget, and each one must outlive the calls to
// show().
void LanguageView::add(LanguageComponent c, QPushButton* button) {
    entries_.push_back(
        {.role = Role::PushButton, .component = c, .widget = button, .font = button->font()});
}

void LanguageView::add(LanguageComponent c, platform::Panel* panel) {
    entries_.push_back(
        {.role = Role::Panel, .component = c, .widget = panel, .font = panel->font()});
}

// No font is kept, as a label is never shrunk; its fit decides whether it is resized or moved
// instead.
void LanguageView::add(LanguageComponent c, QLabel* label, LabelFit fit) {
    entries_.push_back({.role = Role::Label, .component = c, .widget = label, .labelFit = fit});
}

void LanguageView::add(LanguageComponent c, QCheckBox* box, bool widthOfCaption) {
    entries_.push_back(
        {.role = Role::CheckBox, .component = c, .widget = box, .widthOfCaption = widthOfCaption});
}

void LanguageView::add(LanguageComponent c, QGroupBox* frame) {
    entries_.push_back({.role = Role::Frame, .component = c, .widget = frame});
}

void LanguageView::add(LanguageComponent c, platform::RadioGroup* group) {
    entries_.push_back({.role = Role::RadioGroup, .component = c, .widget = group});
}

// The Edit role has no case of its own in showComponent, so a caption falls to the default and the
// field's text is untouched.
void LanguageView::add(LanguageComponent c, QLineEdit* edit) {
    entries_.push_back({.role = Role::Edit, .component = c, .widget = edit});
}

// The page is stored as the widget, so a hint becomes the page's tooltip, while the caption goes
// through `tabs`.
void LanguageView::addTab(LanguageComponent c, QTabWidget* tabs, QWidget* page) {
    entries_.push_back({.role = Role::Tab, .component = c, .widget = page, .tabs = tabs});
}

void LanguageView::addWindow(LanguageComponent c, QWidget* window) {
    entries_.push_back({.role = Role::Window, .component = c, .widget = window});
}

// The component stays None, and that is what sends menu items, popup items, status panels and list
// columns to showItem.
void LanguageView::addMenuItem(const QList<int>& path, QAction* item, bool withText) {
    entries_.push_back(
        {.role = Role::MenuItem, .action = item, .path = path, .withText = withText});
}

void LanguageView::addPopupItem(int index, QAction* item) {
    entries_.push_back({.role = Role::PopupItem, .action = item, .index = index});
}

void LanguageView::addStatusPanel(int index, platform::StatusBar* bar) {
    entries_.push_back({.role = Role::StatusPanel, .widget = bar, .index = index});
}

// The address of the window's pointer is stored, not its present value, so a list made later is
// found without registering again. The pointer variable itself must outlive the registry.
void LanguageView::addListColumn(int index, QTableWidget* const* list) {
    entries_.push_back({.role = Role::ListColumn, .list = list, .index = index});
}

void LanguageView::show(const LanguageTexts& texts) const {
    for (const Entry& e : entries_) {
        if (e.component != LanguageComponent::None)
            showComponent(e, texts);
        else
            showItem(e, texts);
    }
}

void LanguageView::showListColumns(const LanguageTexts& texts) const {
    for (const Entry& e : entries_)
        if (e.role == Role::ListColumn) showItem(e, texts);
}

void LanguageView::showComponent(const Entry& e, const LanguageTexts& texts) const {
    const ComponentTexts t = texts.of(e.component);
    // Caption, hint and items are independent: without a caption the switch is skipped, but the
    // tooltip and the items below are still applied.
    if (const std::optional<QString>& caption = t.caption) {
        switch (e.role) {
        case Role::PushButton: {
            auto* b = static_cast<QPushButton*>(e.widget);
            b->setText(*caption);
            // The room comes from the button's width at the time of showing: 110 pixels wide
            // leaves 104 for the caption.
            fitCaption(b, e.font, *caption, b->width() - kButtonMargins);
            break;
        }
        case Role::Panel: {
            auto* p = static_cast<platform::Panel*>(e.widget);
            p->setCaption(*caption);
            fitCaption(p, e.font, *caption, p->width() - kPanelMargins);
            break;
        }
        case Role::Label: {
            auto* l = static_cast<QLabel*>(e.widget);
            // The text must be set before the fitting below, which measures it.
            l->setText(*caption);
            if (e.labelFit == LabelFit::TextWidth) l->adjustSize();
            if (e.labelFit == LabelFit::Centred && l->parentWidget())
                centreOn(l, l->parentWidget()->width() / 2);
            break;
        }
        case Role::CheckBox: {
            auto* b = static_cast<QCheckBox*>(e.widget);
            b->setText(*caption);
            if (e.widthOfCaption) b->resize(environmentBoxWidth(*caption), b->height());
            break;
        }
        // Both kinds are group boxes, so one cast serves the title; the items of a radio group
        // follow after the switch.
        case Role::Frame:
        case Role::RadioGroup:
            static_cast<QGroupBox*>(e.widget)->setTitle(*caption);
            break;
        case Role::Tab:
            // The tab's index is looked up at each showing, so tabs may be added or moved after
            // registering.
            e.tabs->setTabText(e.tabs->indexOf(e.widget), *caption);
            break;
        case Role::Window:
            e.widget->setWindowTitle(*caption);
            break;
        default:
            break;
        }
    }
    // A window's title is its only text.
    if (t.hint && e.role != Role::Window) e.widget->setToolTip(*t.hint);
    if (e.role == Role::RadioGroup && t.items) {
        auto* group = static_cast<platform::RadioGroup*>(e.widget);
        // Equal items are left alone, so showing the same language again does not rebuild the
        // buttons.
        if (group->items() != *t.items) {
            // The choice is carried over by index, since the item's text may differ in the new
            // language; the lists must therefore keep the same order.
            const int selected = group->itemIndex();
            group->setItems(*t.items);
            group->setItemIndex(selected);
        }
    }
}

void LanguageView::showItem(const Entry& e, const LanguageTexts& texts) const {
    switch (e.role) {
    case Role::MenuItem:
    case Role::PopupItem: {
        const MenuItemTexts t =
            e.role == Role::MenuItem ? texts.mainMenuItem(e.path) : texts.popupItem(e.index);
        if (t.text && e.withText) e.action->setText(*t.text);
        // A shortcut that is given but empty or unknown clears the old one; only an absent one
        // leaves it as it was.
        if (t.shortcut) e.action->setShortcut(shortcutOf(*t.shortcut));
        break;
    }
    case Role::StatusPanel:
        if (const std::optional<QString> text = texts.statusPanel(e.index))
            static_cast<platform::StatusBar*>(e.widget)->setPanelText(e.index, *text);
        break;
    case Role::ListColumn:
        // The list pointer is read now and may still be null, and a column may have no header
        // item; in both cases the text is skipped, and showListColumns can bring it in later.
        if (const std::optional<QString> text = texts.listColumn(e.index))
            if (QTableWidget* list = *e.list)
                if (QTableWidgetItem* header = list->horizontalHeaderItem(e.index))
                    header->setText(*text);
        break;
    default:
        break;
    }
}

QList<LanguageComponent> LanguageView::components() const {
    QList<LanguageComponent> out;
    for (const Entry& e : entries_)
        if (e.component != LanguageComponent::None) out.append(e.component);
    return out;
}

// None is excluded because menu items and list columns carry it too, and their widget pointer is
// null.
QList<QWidget*> LanguageView::widgetsOf(LanguageComponent c) const {
    QList<QWidget*> out;
    for (const Entry& e : entries_)
        if (e.component == c && c != LanguageComponent::None) out.append(e.widget);
    return out;
}

// The counts are the highest index plus one, not the number of registrations: status panels 0 and
// 3 alone give 4, so a gap still counts as a place.
TextPlaces LanguageView::places() const {
    TextPlaces places;
    for (const Entry& e : entries_) {
        switch (e.role) {
        case Role::MenuItem:
            places.mainMenuItems.insert(e.path);
            break;
        case Role::PopupItem:
            places.popupItems = std::max(places.popupItems, e.index + 1);
            break;
        case Role::StatusPanel:
            places.statusPanels = std::max(places.statusPanels, e.index + 1);
            break;
        case Role::ListColumn:
            places.listColumns = std::max(places.listColumns, e.index + 1);
            break;
        default:
            break;
        }
    }
    return places;
}
