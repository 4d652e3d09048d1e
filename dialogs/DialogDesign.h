// SPDX-License-Identifier: GPL-3.0-or-later
// The designs of the dialogs as data. Each dialog keeps one table of its
// controls, in the order they are made, which is the order of the keyboard
// focus and of stacking: each row gives the control's place, its built-in
// Slovak text and hint, the language component its texts belong to
// (settings/LanguageTargets.h) and its initial state. A row names the
// member of the dialog the control becomes, and the control it lies in,
// through functions the compiler checks (control<&Tfrm_Setup::cbxBlok>,
// in<&Tfrm_Setup::gbxRozne>), never by a string; the object name, which
// Qt's accessibility reads, comes from the same row. buildDialog makes the
// controls and registers their texts with the dialog's LanguageView.
#pragma once

#include "dialogs/LanguageView.h"
#include "platform/DesignColour.h"
#include "platform/DesignPicture.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "settings/LanguageTargets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>

#include <span>
#include <type_traits>

namespace form {

enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Bold = 1u << 2,
    Default = 1u << 3,        // the push button Enter presses
    ReadOnly = 1u << 4,       // an edit field that only shows: no typing, no focus
    OnTop = 1u << 5,          // lies over the frames of the controls made before it,
                              // which a later control does not overlap
    FillBackground = 1u << 6, // hides the frame line it lies on
    AlignRight = 1u << 7,     // a label's text stands at its right edge
    HandCursor = 1u << 8,
    Underlined = 1u << 9,
    WidthOfCaption = 1u << 10, // a check box as wide as environmentBoxWidth gives its caption
    WordWrap = 1u << 11,       // a label's text runs on over as many lines as its place has
};

template <typename Dialog>
struct Control {
    const char* name;
    // Makes the control, stores it in its member of the dialog and
    // registers its texts: control<&Dialog::member>.
    QWidget* (*make)(Dialog& dialog, QWidget* parent, const Control& row, LanguageView& texts);
    // The control it lies in, made by an earlier row: in<&Dialog::member>;
    // none for the dialog itself. A tab page lies in its tab widget.
    QWidget* (*parent)(Dialog& dialog) = nullptr;
    // A label of width 0 takes its text's size at the rectangle's corner.
    QRect rect{};
    const char* text = ""; // UTF-8; a radio group's frame, a tab's caption
    const char* hint = "";
    LanguageComponent language = LanguageComponent::None;
    unsigned flags = 0;
    QRgb colour = 0; // a label's text colour; 0 for the window's text colour
    // A radio group's items, one a line.
    const char* items = nullptr;
    // A list of numbers from `first` to `last`, or the range of a bar.
    int first = 0;
    int last = 0;
    int maxLength = 0; // an edit field's, 0 for Qt's default
    platform::Panel::Bevel outer = platform::Panel::Bevel::Raised;
    platform::Panel::Bevel inner = platform::Panel::Bevel::None;
    // A picture label's design-size JPEG resource (platform/DesignPicture.h),
    // as large as its place.
    const char* picture = nullptr;
};

namespace detail {

template <typename Member>
struct MemberOf;
template <typename D, typename W>
struct MemberOf<W * D::*> {
    using Dialog = D;
    using Widget = W;
};

inline QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

template <typename W, typename D>
W* made(QWidget* parent, const Control<D>& row) {
    W* w = nullptr;
    if constexpr (std::is_same_v<W, QPushButton> || std::is_same_v<W, QCheckBox>) {
        w = new W(utf8(row.text), parent);
        if constexpr (std::is_same_v<W, QPushButton>)
            if (row.flags & Default) w->setDefault(true);
    } else if constexpr (std::is_same_v<W, platform::RadioGroup> || std::is_same_v<W, QGroupBox>) {
        w = new W(utf8(row.text), parent);
    } else if constexpr (std::is_same_v<W, QLabel>) {
        w = new QLabel(utf8(row.text), parent);
        w->setTextFormat(Qt::PlainText);
    } else if constexpr (std::is_same_v<W, platform::PictureLabel>) {
        w = new W(parent);
        w->setPicture(utf8(row.picture));
    } else {
        // A dialog's own kind of panel, which draws what it shows itself, is
        // made as a panel is.
        static_assert(std::is_same_v<W, QLineEdit> || std::is_same_v<W, QComboBox> ||
                          std::is_same_v<W, QTabWidget> || std::is_same_v<W, QProgressBar> ||
                          std::is_base_of_v<platform::Panel, W> || std::is_same_v<W, QWidget>,
                      "a control the dialogs' designs do not make");
        // A tab page belongs to its tab widget, which adds it.
        w = std::is_same_v<W, QWidget> ? new W : new W(parent);
    }
    w->setObjectName(QString::fromLatin1(row.name));

    if constexpr (std::is_same_v<W, QLabel>) {
        if (row.flags & Bold) {
            QFont bold = w->font();
            bold.setBold(true);
            w->setFont(bold);
        }
        if (row.flags & Underlined) {
            QFont underlined = w->font();
            underlined.setUnderline(true);
            w->setFont(underlined);
        }
        if (row.colour != 0) platform::setDesignTextColour(w, QColor(row.colour));
        if (row.flags & AlignRight) w->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (row.flags & WordWrap) {
            w->setWordWrap(true);
            w->setAlignment((w->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        }
        if (row.rect.width() == 0) {
            w->move(row.rect.topLeft());
            w->adjustSize();
        } else {
            w->setGeometry(row.rect);
        }
    } else if constexpr (std::is_same_v<W, QWidget>) {
        qobject_cast<QTabWidget*>(parent)->addTab(w, utf8(row.text));
    } else {
        w->setGeometry(row.rect);
    }

    if constexpr (std::is_same_v<W, platform::RadioGroup>) {
        if (row.items) w->setItems(utf8(row.items).split(u'\n'));
    } else if constexpr (std::is_same_v<W, QComboBox>) {
        // A list to choose from, never to type in: only its numbers can be
        // chosen.
        w->setEditable(false);
        for (int n = row.first; n <= row.last; ++n) w->addItem(QString::number(n), n);
        w->setMaxVisibleItems(row.last - row.first + 1);
    } else if constexpr (std::is_same_v<W, QLineEdit>) {
        if (row.maxLength > 0) w->setMaxLength(row.maxLength);
        if (row.flags & ReadOnly) {
            w->setReadOnly(true);
            w->setFocusPolicy(Qt::NoFocus);
        }
    } else if constexpr (std::is_same_v<W, QProgressBar>) {
        w->setRange(row.first, row.last);
        w->setValue(row.first);
        w->setTextVisible(false);
    } else if constexpr (std::is_base_of_v<platform::Panel, W>) {
        w->setBevelOuter(row.outer);
        w->setBevelInner(row.inner);
    } else if constexpr (std::is_same_v<W, QCheckBox>) {
        if (row.flags & FillBackground) w->setAutoFillBackground(true);
    }

    if (*row.hint) w->setToolTip(utf8(row.hint));
    if (row.flags & HandCursor) w->setCursor(Qt::PointingHandCursor);
    if (row.flags & Hidden) w->hide();
    if (row.flags & Disabled) w->setEnabled(false);
    return w;
}

// A control of a kind that shows no text of a language file registers
// nothing; a row that gives one a component leaves that component without
// its widget, which the tests of the language files refuse.
template <typename W, typename D>
void registerTexts(LanguageView& texts, const Control<D>& row, W* w, QWidget* parent) {
    const LanguageComponent c = row.language;
    if (c == LanguageComponent::None) return;
    if constexpr (std::is_same_v<W, QCheckBox>)
        texts.add(c, w, (row.flags & WidthOfCaption) != 0);
    else if constexpr (std::is_same_v<W, QWidget>)
        texts.addTab(c, qobject_cast<QTabWidget*>(parent), w);
    else if constexpr (std::is_same_v<W, QPushButton> || std::is_same_v<W, QLabel> ||
                       std::is_same_v<W, QGroupBox> || std::is_same_v<W, platform::RadioGroup> ||
                       std::is_same_v<W, QLineEdit> || std::is_same_v<W, platform::Panel>)
        texts.add(c, w);
}

} // namespace detail

// The maker of a row: the control becomes the member.
template <auto member>
QWidget* control(typename detail::MemberOf<decltype(member)>::Dialog& dialog, QWidget* parent,
                 const Control<typename detail::MemberOf<decltype(member)>::Dialog>& row,
                 LanguageView& texts) {
    using W = typename detail::MemberOf<decltype(member)>::Widget;
    W* w = detail::made<W>(parent, row);
    dialog.*member = w;
    detail::registerTexts(texts, row, w, parent);
    return w;
}

// The control a row lies in: the member made by an earlier row.
template <auto member>
QWidget* in(typename detail::MemberOf<decltype(member)>::Dialog& dialog) {
    return dialog.*member;
}

// Makes every control of the table in `dialog`, in the table's order; a
// control marked OnTop is raised as it is made. Returns the controls made,
// in the table's order.
template <typename D>
QList<QWidget*> buildDialog(D& dialog, std::span<const Control<D>> table, LanguageView& texts) {
    QList<QWidget*> made;
    for (const Control<D>& row : table) {
        QWidget* parent = row.parent ? row.parent(dialog) : &dialog;
        QWidget* control = row.make(dialog, parent, row, texts);
        if (row.flags & OnTop) control->raise();
        made.append(control);
    }
    return made;
}

// The built-in text of the row that names the component; empty for none.
template <typename D>
QString designText(std::span<const Control<D>> table, LanguageComponent c) {
    for (const Control<D>& row : table)
        if (row.language == c && c != LanguageComponent::None) return detail::utf8(row.text);
    return {};
}

} // namespace form
