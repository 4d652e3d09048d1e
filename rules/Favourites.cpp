// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Favourites.h"

#include "game/GameConfig.h"

// Builds the hint by appending to one string: the type caption, the number caption, then either
// the standard game's number or the slot's own label.
QString favouriteHint(const settings::FavouriteSlot& slot,
                      const std::array<QString, 3>& typeCaptions, const QString& numberCaption) {
    QString hint = QStringLiteral(" ");
    // Types count from 1 and the array from 0, so type 3 reads typeCaptions[2]; the check keeps
    // the index in bounds.
    if (slot.gameType >= 1 && slot.gameType <= 3)
        hint += typeCaptions[static_cast<std::size_t>(slot.gameType - 1)];
    hint += QStringLiteral("    ") + numberCaption + QLatin1Char(' ');
    if (slot.gameNumber != 0) {
        hint += QString::number(slot.gameNumber) + QLatin1Char(' ');
        if (slot.gameNumber == 1) hint += QStringLiteral("- EASY ");
        if (slot.gameNumber == standardGameCount) hint += QStringLiteral("- GOLD ");
    } else {
        hint += QLatin1Char(' ') + slot.gameNumberText + QLatin1Char(' ');
    }
    return hint;
}
