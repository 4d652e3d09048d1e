// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageTexts.h"

// Holds the texts in force: construction fills in the built-in Slovak ones, and each applied
// language file overwrites those it names. An entry's key is resolved to a target by
// languageTarget, whose kind picks the member the text goes into. Menu paths and the popup, panel
// and column indexes are checked against TextPlaces before anything is stored for them. Nothing is
// rolled back, so a failed load leaves a mix of new and earlier texts for the getters to return.
QString builtInRecordAnnouncement() {
    // The directives are filled by position: with the integers 12 and 340, formatTableText gives
    // "V hre číslo 12 ... rekord 340 bodov!".
    return QStringLiteral("V hre číslo %i bol dosiahnutý nový rekord %i bodov!");
}

LanguageTexts::LanguageTexts()
    : timePlaceholder_(QStringLiteral("! Čas !")), recordAnnouncement_(builtInRecordAnnouncement()),
      archiveStatus_(QStringLiteral("Archív")) {
    installBuiltInTexts(tables_);
    // The loop index serves as the enumerator's value, the reverse of the cast in spoken(), so
    // both must agree on the numbering.
    for (int i = 0; i < spokenTextCount; ++i)
        spoken_[static_cast<std::size_t>(i)] = builtInSpokenText(static_cast<SpokenText>(i));
    for (std::size_t i = 0; i < coachTextCount; ++i)
        coachTexts_[i] = builtInCoachText(static_cast<CoachText>(i));
    for (std::size_t i = 0; i < statisticsTextCount; ++i)
        statisticsTexts_[i] = builtInStatisticsText(static_cast<StatisticsText>(i));
}

bool LanguageTexts::apply(const QList<LanguageEntry>& entries, const TextPlaces& places) {
    // One collector serves the whole file because a component's item list builds up over several
    // entries. Lines still uncommitted after the last entry go with it.
    ItemListCollector items;
    for (const LanguageEntry& entry : entries)
        if (!apply(entry, items, places)) return false;
    return true;
}

bool LanguageTexts::apply(const LanguageEntry& e, ItemListCollector& items,
                          const TextPlaces& places) {
    const LanguageTarget t = languageTarget(e.key);
    const QString text = decoratedText(t, e.text);
    // Runs before the switch, for every kind, since the entry that completes a list need not be an
    // item line itself.
    if (auto committed = items.take(t, e.text)) components_[t.commitsTo].items = *committed;
    const bool second = e.secondText.has_value() && t.secondText != SecondTextUse::Ignored;

    switch (t.kind) {
    case TargetKind::None:
    case TargetKind::ItemLine:
    case TargetKind::GameTypeStatus: // the status bar shows the type's caption
        return true;
    case TargetKind::Missing:
        return false;
    case TargetKind::MainMenuItem: {
        // Tested before the lookup below, because operator[] would create an entry for a path the
        // window lacks.
        if (!places.mainMenuItems.contains(t.menuPath)) return false;
        MenuItemTexts& item = mainMenu_[t.menuPath];
        // The caption of a size menu is kept apart as a base, so mainMenuItem() reports no text
        // for it; its shortcut is still stored with the item.
        if (t.sizeMenu != SizeMenu::None)
            sizeMenuBases_[t.sizeMenu] = text;
        else
            item.text = text;
        if (second) item.shortcut = *e.secondText;
        return true;
    }
    case TargetKind::PopupMenuItem: {
        // Indexes count from 0: with 5 popup items, 4 is accepted and 5 stops the load.
        if (t.index >= places.popupItems) return false;
        MenuItemTexts& item = popup_[t.index];
        item.text = text;
        if (second) item.shortcut = *e.secondText;
        return true;
    }
    case TargetKind::Caption:
        components_[t.component].caption = text;
        if (second) components_[t.component].hint = *e.secondText;
        return true;
    case TargetKind::EditHint:
        // Takes the text as the file gives it, without decoratedText, unlike the hint's neighbour,
        // the caption.
        components_[t.component].hint = e.text;
        return true;
    case TargetKind::VersionBase:
        versionBase_ = e.text;
        return true;
    case TargetKind::StatusPanel:
        if (t.index >= places.statusPanels) return false;
        statusPanels_[t.index] = text;
        return true;
    case TargetKind::ListColumn:
        if (t.index >= places.listColumns) return false;
        listColumns_[t.index] = text;
        return true;
    case TargetKind::Question:
        // std::array does not check its index here, so languageTarget must deliver one within
        // 0..5; the messages below need 0..19.
        tables_.questions[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::Message:
        tables_.messages[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::TimePlaceholder:
        timePlaceholder_ = text;
        return true;
    case TargetKind::RecordAnnouncement:
        recordAnnouncement_ = text;
        return true;
    case TargetKind::ArchiveStatus:
        archiveStatus_ = text;
        return true;
    case TargetKind::SavedGameFilter:
        savedGameFilter_ = text;
        return true;
    case TargetKind::SpokenText:
        spoken_[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::CoachText:
        coachTexts_[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::StatisticsText:
        statisticsTexts_[static_cast<std::size_t>(t.index)] = text;
        return true;
    }
    return true;
}

std::optional<QString> LanguageTexts::statusPanel(int index) const {
    // A lookup by constFind tells a panel no load has set from one set to an empty text, and adds
    // no entry.
    if (const auto it = statusPanels_.constFind(index); it != statusPanels_.cend()) return *it;
    return std::nullopt;
}

std::optional<QString> LanguageTexts::listColumn(int index) const {
    if (const auto it = listColumns_.constFind(index); it != listColumns_.cend()) return *it;
    return std::nullopt;
}

std::optional<QString> LanguageTexts::sizeMenuBase(SizeMenu menu) const {
    if (const auto it = sizeMenuBases_.constFind(menu); it != sizeMenuBases_.cend()) return *it;
    return std::nullopt;
}

std::optional<QString> LanguageTexts::favouriteBaseHint(int n) const {
    const LanguageComponent button = favouriteButton(n);
    if (button == LanguageComponent::None) return std::nullopt;
    // For a button no load has touched, of() returns a default ComponentTexts, so the hint is
    // absent here too.
    return of(button).hint;
}
