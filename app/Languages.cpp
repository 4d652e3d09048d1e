// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's languages: reading a language file and applying its
// texts, the language commands of the menu and the settings dialog's choice.

#include "app/Hlavny.h"

#include "app/MainDesign.h"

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
    // What was applied before a line that names nothing there stays applied.
    const bool whole = model_->texts().apply(read.entries, design::textPlaces());
    if (whole) model_->languageFileApplied();
    showLanguageTexts();
    refreshView();
    if (!whole) reportLanguageFailure(LanguageFailure::ApplyFailed, language);
    return whole;
}

void Tfrm_Dorvanta::reportLanguageFailure(LanguageFailure failure,
                                          settings::Language requested) {
    prompts_.showText(languageFailureReport(failure, model_->settings().loadedLanguage,
                                            requested, languageFileName_));
    model_->languageFileFailed();
    refreshView();
}

void Tfrm_Dorvanta::showLanguageTexts() {
    const LanguageTexts& texts = model_->texts();
    showLanguageTextsIn(*this);
    // The menus, the status bar and the best-scores list's columns.
    const QList<QList<int>> paths = design::mainMenuPaths();
    const auto show = [](QAction* a, const MenuItemTexts& t, bool withText) {
        if (t.text && withText) a->setText(*t.text);
        if (t.shortcut) a->setShortcut(shortcutOf(*t.shortcut));
    };
    for (qsizetype i = 0; i < paths.size() && i < commands_.menuItems.size(); ++i)
        show(commands_.menuItems[i], texts.mainMenuItem(paths[i]),
             design::mainMenu()[static_cast<size_t>(i)].sizeMenu == SizeMenu::None);
    for (qsizetype i = 0; i < commands_.popupItems.size(); ++i)
        show(commands_.popupItems[i], texts.popupItem(static_cast<int>(i)), true);
    for (int i = 0; i < ui_.stbrStavRiad->panelCount(); ++i)
        if (const auto text = texts.statusPanel(i)) ui_.stbrStavRiad->setPanelText(i, *text);
    for (int i = 0; i < ui_.liveHSkore->columnCount(); ++i)
        if (const auto text = texts.listColumn(i))
            ui_.liveHSkore->horizontalHeaderItem(i)->setText(*text);
    const std::array<QWidget*, 5> dialogs = {dialogs_.setup, dialogs_.about, dialogs_.rekord,
                                             dialogs_.heslo, dialogs_.synchro};
    for (QWidget* d : dialogs)
        if (d) showLanguageTextsIn(*d);
    // The settings dialog sets a text that would be cut off a little smaller.
    if (dialogs_.setup) dialogs_.setup->fitTexts();
}

void Tfrm_Dorvanta::showLanguageTextsIn(QWidget& window) const {
    ::showLanguageTexts(model_->texts(), window);
}

QString Tfrm_Dorvanta::captionOf(LanguageComponent component) const {
    return model_->texts().of(component).caption.value_or(design::captionOf(component));
}

void Tfrm_Dorvanta::chooseLanguageFromMenu(settings::Language language) {
    // The checked language is not loaded again.
    if (model_->settings().markedLanguage == language) return;
    if (loadLanguage(language)) applyLanguageSetting(language);
}

void Tfrm_Dorvanta::confirmLanguage(settings::Language language) {
    model_->chooseLanguage(language);
    if (language == model_->settings().loadedLanguage) return;
    if (loadLanguage(language)) applyLanguageSetting(language);
}

void Tfrm_Dorvanta::applyLanguageSetting(settings::Language language) {
    model_->applyLanguage(language);
    // The settings dialog shows the choice.
    if (dialogs_.setup) dialogs_.setup->rgJazyk->setItemIndex(static_cast<int>(language));
    // The information text shown is read again in the new language.
    if (infoPanelShown_) loadInfoText();
    refreshView();
}
