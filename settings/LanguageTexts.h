// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a language file gave to the components of the windows, held
// apart from the widgets. The main window keeps one LanguageTexts for the
// whole run: a load puts every caption, hint and item list of a component
// here, and the windows show them from here, so that a window or a
// component made after the load (or made again) shows the texts of the
// language in force. A component that no load named keeps its built-in
// Slovak text.
#pragma once

#include "settings/LanguageTargets.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Where a component stands: the object name of its window, and the object
// names of the widgets that show its text in that window. No widget names
// means the window itself (its caption).
struct ComponentPlace {
    QString window;
    QStringList widgets;
};

// The place of a component by the design names of the windows; the main
// window is "frm_Dorvanta", the dialogs "frm_Setup", "frm_About",
// "frm_Rekord", "frm_Heslo" and "frm_Synchro".
ComponentPlace componentPlace(LanguageComponent component);

// What a load gave one component. Each part is present only when a line of
// a file set it; a part that is absent leaves the widget's own.
struct ComponentTexts {
    std::optional<QString> caption; // as stored: decorated (decoratedText)
    std::optional<QString> hint;
    std::optional<QStringList> items; // the items of a radio group
};

class LanguageTexts {
public:
    void setCaption(LanguageComponent c, const QString& caption) { texts_[c].caption = caption; }
    void setHint(LanguageComponent c, const QString& hint) { texts_[c].hint = hint; }
    void setItems(LanguageComponent c, const QStringList& items) { texts_[c].items = items; }

    // What the loads so far gave the component; all parts absent when none
    // named it.
    ComponentTexts of(LanguageComponent c) const { return texts_.value(c); }
    // Every component a load named, in the order of the enumeration.
    QList<LanguageComponent> components() const { return texts_.keys(); }

    // The about box's version line without its version (key 611); the box
    // shows it, two spaces and the version. Empty until a load gives it.
    std::optional<QString> versionBase() const { return of(LanguageComponent::About_lblVerzia).caption; }

private:
    QMap<LanguageComponent, ComponentTexts> texts_;
};
