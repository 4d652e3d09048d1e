// SPDX-License-Identifier: GPL-3.0-or-later
// The hint a favourite-game button shows while its slot holds a favourite.
#pragma once

#include "settings/Settings.h"

#include <QString>

#include <array>

// " " + the caption of the slot's game type (nothing for a type outside
// 1..3) + four spaces + `numberCaption` (the status bar's " Číslo hry:") +
// " ", then for a standard game its number and " " ("- EASY " after game 1,
// "- GOLD " after game 192), otherwise " " + the slot's label + " ". So a
// Klasika favourite of 4 positions and 12 cubes ends in "Číslo hry:  12 (4) ".
QString favouriteHint(const settings::FavouriteSlot& slot,
                      const std::array<QString, 3>& typeCaptions, const QString& numberCaption);
