// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a language file gives, held apart from the widgets. The model
// keeps one LanguageTexts for the whole run: a load puts into it the
// captions, hints and item lists of the windows' components, the texts and
// shortcuts of the menu items, the status bar's panels, the best-scores
// list's columns, the messages and questions, and the program's other
// texts. The windows draw them from here whenever they change and whenever
// they build components, so that a window made after a load shows the
// language in force.
//
// Texts stay as applied until a later load replaces them; nothing is reset
// between loads. A text no load gave is the design's: a component, a menu
// item, a panel or a column shows the text its window was built with, and
// the other texts start as the built-in Slovak ones.
#pragma once

#include "settings/CoachTexts.h"
#include "settings/LanguageFile.h"
#include "settings/LanguageTargets.h"
#include "settings/Messages.h"
#include "settings/StatisticsTexts.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the loads gave one component. Each part is present only when a line
// of a file set it.
struct ComponentTexts {
    std::optional<QString> caption; // as stored: decorated (decoratedText)
    std::optional<QString> hint;
    std::optional<QStringList> items; // the items of a radio group
};

// What the loads gave one menu item.
struct MenuItemTexts {
    std::optional<QString> text;
    // In the platform's shortcut text; a text the platform does not know
    // stands for no shortcut.
    std::optional<QString> shortcut;
};

// The menu items, status bar panels and list columns the main window has,
// which a language file may name; a key that names another stops the load.
struct TextPlaces {
    QSet<QList<int>> mainMenuItems; // each item's path, separators included
    int popupItems = 0;
    int statusPanels = 0;
    int listColumns = 0;
};

// The new-record dialog's heading before a language file replaces it: the
// game number and the points fill its two integer directives.
QString builtInRecordAnnouncement();

class LanguageTexts {
public:
    // The built-in Slovak texts of the tables and of the status bar's words.
    LanguageTexts();

    // Applies the entries of one file in file order. An entry that names a
    // menu item, panel, column, message or question that is not there stops
    // it with false: the entries before it stay applied.
    bool apply(const QList<LanguageEntry>& entries, const TextPlaces& places);

    // --- what the loads gave; absent parts are the design's ------------------------
    ComponentTexts of(LanguageComponent c) const { return components_.value(c); }
    MenuItemTexts mainMenuItem(const QList<int>& path) const { return mainMenu_.value(path); }
    MenuItemTexts popupItem(int index) const { return popup_.value(index); }
    std::optional<QString> statusPanel(int index) const;
    std::optional<QString> listColumn(int index) const;
    // The captions of "Voľba kociek..." and "Voľba pozícií..." without the
    // number behind them.
    std::optional<QString> sizeMenuBase(SizeMenu menu) const;
    // The hint of favourite button n (1..4) while its slot is empty.
    std::optional<QString> favouriteBaseHint(int n) const;
    // The about box's version line without its version.
    const std::optional<QString>& versionBase() const { return versionBase_; }
    // The name of the saved games in the filter of their file dialogs.
    const std::optional<QString>& savedGameFilter() const { return savedGameFilter_; }

    // --- texts with a built-in Slovak value ------------------------------------------
    const MessageTables& messageTables() const { return tables_; }
    MessageTables& messageTables() { return tables_; }
    // What the score panel shows when time is not measured.
    const QString& timePlaceholder() const { return timePlaceholder_; }
    // The new-record dialog's heading, a format of two integers.
    const QString& recordAnnouncement() const { return recordAnnouncement_; }
    // What the record panel shows while an archived game is shown.
    const QString& archiveStatus() const { return archiveStatus_; }
    // What a screen reader says of the board, the palette and the status bar.
    const QString& spoken(SpokenText text) const { return spoken_[static_cast<std::size_t>(text)]; }
    // A text of the coach (settings/CoachTexts.h).
    const QString& coachText(CoachText text) const {
        return coachTexts_[static_cast<std::size_t>(text)];
    }
    // A text of the statistics window (settings/StatisticsTexts.h).
    const QString& statisticsText(StatisticsText text) const {
        return statisticsTexts_[static_cast<std::size_t>(text)];
    }

private:
    bool apply(const LanguageEntry& entry, ItemListCollector& items, const TextPlaces& places);

    QMap<LanguageComponent, ComponentTexts> components_;
    QMap<QList<int>, MenuItemTexts> mainMenu_;
    QMap<int, MenuItemTexts> popup_;
    QMap<int, QString> statusPanels_;
    QMap<int, QString> listColumns_;
    QMap<SizeMenu, QString> sizeMenuBases_;
    std::optional<QString> versionBase_;
    std::optional<QString> savedGameFilter_;
    MessageTables tables_;
    QString timePlaceholder_;
    QString recordAnnouncement_;
    QString archiveStatus_;
    std::array<QString, spokenTextCount> spoken_;
    std::array<QString, coachTextCount> coachTexts_;
    std::array<QString, statisticsTextCount> statisticsTexts_;
};
