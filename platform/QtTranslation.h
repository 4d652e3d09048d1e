// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the player's language: the standard buttons of the
// message boxes ("Áno", "Nie"), the common file dialogs, the context menus of
// the edit fields. The game's own texts come from its language files; these
// come from the translations Qt ships (Debian package qt6-translations-l10n)
// and follow the desktop's language, whatever language the game shows.
#pragma once

#include <QLocale>

namespace platform {

// The language of the desktop's messages as the environment names it: the
// first of LC_ALL, LC_MESSAGES and LANG that is set ("sk_SK.UTF-8" names
// Slovak); the system's locale when none is. "C" and "POSIX" name English.
QLocale desktopMessagesLocale();

// Installs Qt's translation for the locale (qtbase_<language>.qm from Qt's
// translations folder), in place of one installed before. The standard
// buttons' texts are also found where a translation made for an older Qt
// keeps them. Returns false when
// Qt has none for it; Qt's texts are then its English ones.
bool installQtTranslation(const QLocale& locale);

} // namespace platform
