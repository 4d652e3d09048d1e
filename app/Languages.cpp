// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's languages: reading a language file and applying its
// texts, the language commands of the menu and the settings dialog's choice.

#include "app/Hlavny.h"

#include "app/CoachCommands.h"
#include "app/HelpCommands.h"
#include "app/StatisticsCommands.h"
#include "dialogs/About.h"
#include "dialogs/Heslo.h"
#include "dialogs/Rekord.h"
#include "dialogs/Setup.h"
#include "dialogs/Synchro.h"
#include "platform/RadioGroup.h"
#include "settings/LanguageFile.h"

#include <QDir>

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
    const bool whole = model_->preferences().texts().apply(read.entries, languageView_.places());
    if (whole) model_->preferences().languageFileApplied();
    showLanguageTexts();
    refreshView();
    if (!whole) reportLanguageFailure(LanguageFailure::ApplyFailed, language);
    return whole;
}

void Tfrm_Dorvanta::reportLanguageFailure(LanguageFailure failure,
                                          settings::Language requested) {
    prompts_.showText(languageFailureReport(failure, model_->settings().loadedLanguage,
                                            requested, languageFileName_));
    model_->preferences().languageFileFailed();
    refreshView();
}

void Tfrm_Dorvanta::showLanguageTexts() {
    const LanguageTexts& texts = model_->texts();
    languageView_.show(texts);
    // A dialog not made yet takes them when it is made.
    if (auto* d = dialogs_.setup.made()) d->showTexts(texts);
    if (auto* d = dialogs_.about.made()) d->showTexts(texts);
    if (auto* d = dialogs_.rekord.made()) d->showTexts(texts);
    if (auto* d = dialogs_.heslo.made()) d->showTexts(texts);
    if (auto* d = dialogs_.synchro.made()) d->showTexts(texts);
    coach_->showTexts(texts);
    statistics_->showTexts();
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
    if (Tfrm_Setup* setup = dialogs_.setup.made())
        setup->rgJazyk->setItemIndex(static_cast<int>(language));
    // The information text shown is read again in the new language.
    help_->reloadInformation();
    refreshView();
}
