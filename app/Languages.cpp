// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's languages: reading a language file and applying its
// texts, the language commands of the menu and the settings dialog's choice.

#include "app/Hlavny.h"

#include "app/HelpCommands.h"
#include "app/MainView.h"
#include "app/RecordCommands.h"
#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/LanguageView.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/RadioGroup.h"
#include "platform/StatusBar.h"
#include "settings/LanguageFile.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace {

// A shortcut as the platform's shortcut text names it; a text the parser
// does not know gives no shortcut.
QKeySequence shortcutOf(const QString& text) {
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    for (int i = 0; i < keys.count(); ++i)
        if (keys[i].key() == Qt::Key_unknown) return {};
    return keys;
}

} // namespace

bool Tfrm_Dorvanta::loadLanguage(settings::Language language) {
    languageFileName_ = languageFileName(language);
    if (languageFileName_.isEmpty()) return false;
    // The file lies in the program folder; the current folder stays the
    // data folder.
    const LanguageFileResult read =
        loadLanguageFile(QDir(folders_.program).filePath(languageFileName_));
    if (read.status != LanguageFileStatus::Read) {
        reportLanguageFailure(languageFailureOf(read.status), language);
        return false;
    }
    ItemListCollector items;
    for (const LanguageEntry& entry : read.entries) {
        if (applyLanguageEntry(entry, items)) continue;
        // What was applied before the line stays applied.
        showLanguageTexts();
        refreshView();
        reportLanguageFailure(LanguageFailure::ApplyFailed, language);
        return false;
    }
    model_->preferences().languageFileApplied();
    showLanguageTexts();
    refreshView();
    return true;
}

bool Tfrm_Dorvanta::applyLanguageEntry(const LanguageEntry& e, ItemListCollector& items) {
    const LanguageTarget t = languageTarget(e.key);
    const QString text = decoratedText(t, e.text);
    if (auto committed = items.take(t, e.text)) languageTexts_.setItems(t.commitsTo, *committed);
    const bool second = e.secondText.has_value() && t.secondText != SecondTextUse::Ignored;

    switch (t.kind) {
    case TargetKind::None:
    case TargetKind::ItemLine:
    case TargetKind::GameTypeStatus: // the status bar shows the type's caption
        return true;
    case TargetKind::Missing:
        return false;
    case TargetKind::MainMenuItem:
    case TargetKind::PopupMenuItem: {
        QAction* a = nullptr;
        if (t.kind == TargetKind::PopupMenuItem) {
            a = commands_.popupItems.value(t.index);
        } else {
            QList<QAction*> level = menuBar()->actions();
            for (qsizetype i = 0; i < t.menuPath.size(); ++i) {
                a = level.value(t.menuPath[i]);
                if (!a) break;
                if (i + 1 < t.menuPath.size()) {
                    if (!a->menu()) return false;
                    level = a->menu()->actions();
                }
            }
        }
        if (!a) return false;
        if (t.component == LanguageComponent::mm2_KockyAll)
            view_->words.cubesMenuBase = text;
        else if (t.component == LanguageComponent::mm2_PozicAll)
            view_->words.positionsMenuBase = text;
        else
            a->setText(text);
        if (second) a->setShortcut(shortcutOf(*e.secondText));
        return true;
    }
    case TargetKind::Caption:
        languageTexts_.setCaption(t.component, text);
        if (second) languageTexts_.setHint(t.component, *e.secondText);
        return true;
    case TargetKind::EditHint:
        languageTexts_.setHint(t.component, e.text);
        return true;
    case TargetKind::VersionBase:
        languageTexts_.setCaption(t.component, e.text);
        return true;
    case TargetKind::StatusPanel:
        if (t.index >= ui_.stbrStavRiad->panelCount()) return false;
        ui_.stbrStavRiad->setPanelText(t.index, text);
        return true;
    case TargetKind::ListColumn: {
        QTableWidgetItem* header = ui_.liveHSkore->horizontalHeaderItem(t.index);
        if (t.index >= ui_.liveHSkore->columnCount() || !header) return false;
        header->setText(text);
        return true;
    }
    case TargetKind::Question:
        prompts_.tables().questions[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::Message:
        prompts_.tables().messages[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::TimePlaceholder:
        view_->words.timePlaceholder = text;
        return true;
    case TargetKind::RecordAnnouncement:
        records_->recordAnnouncement = text;
        return true;
    case TargetKind::ArchiveStatus:
        view_->words.archiveStatus = text;
        return true;
    case TargetKind::SavedGameFilter:
        if (savedGames_) savedGames_->setFilterName(text);
        return true;
    }
    return true;
}

void Tfrm_Dorvanta::reportLanguageFailure(LanguageFailure failure,
                                          settings::Language requested) {
    prompts_.showText(languageFailureReport(failure, model_->settings().loadedLanguage,
                                            requested, languageFileName_));
    model_->preferences().languageFileFailed();
    refreshView();
}

void Tfrm_Dorvanta::showLanguageTexts() {
    showLanguageTextsIn(*this);
    const std::array<QWidget*, 5> dialogs = {dialogs_.setup, dialogs_.about, dialogs_.rekord,
                                             dialogs_.heslo, dialogs_.synchro};
    for (QWidget* d : dialogs)
        if (d) showLanguageTextsIn(*d);
    // The settings dialog sets a text that would be cut off a little smaller.
    if (dialogs_.setup) dialogs_.setup->fitTexts();
}

void Tfrm_Dorvanta::showLanguageTextsIn(QWidget& window) const {
    ::showLanguageTexts(languageTexts_, window);
}

void Tfrm_Dorvanta::chooseLanguageFromMenu(settings::Language language) {
    // The checked language is not loaded again.
    if (model_->settings().markedLanguage == language) return;
    if (loadLanguage(language)) applyLanguageSetting(language);
}

void Tfrm_Dorvanta::confirmLanguage(settings::Language language) {
    model_->preferences().chooseLanguage(language);
    if (language == model_->settings().loadedLanguage) return;
    if (loadLanguage(language)) applyLanguageSetting(language);
}

void Tfrm_Dorvanta::applyLanguageSetting(settings::Language language) {
    model_->preferences().applyLanguage(language);
    // The settings dialog shows the choice.
    if (dialogs_.setup) dialogs_.setup->rgJazyk->setItemIndex(static_cast<int>(language));
    // The information text shown is read again in the new language.
    help_->reloadInformation();
    refreshView();
}
