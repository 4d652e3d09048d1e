// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StatisticsTexts.h"

#include <array>

namespace {

// In the order of StatisticsText.
constexpr std::array<const char16_t*, statisticsTextCount> kBuiltIn = {
    u"Všetky hry",
    u"Hra č. %s",
    u"Skóre vyhratých hier",
    u"Skóre hry",
    u"Priemer posledných %i hier",
    u"Dátum",
    u"Skóre",
    u"Počet riadkov vyhratých hier",
    u"Riadok",
    u"Vyhraté hry",
    u"Výhry a prehry podľa obtiažnosti",
    u"Obtiažnosť",
    u"Hry",
    u"Výhry",
    u"Prehry",
    u"Grafy nie je možné zobraziť:\nchýba súbor '%s'.",
    u"Upozornenie!\n\nHru nie je možné zapísať do histórie 'Dorvanta.lhs'!\n"
    u"Štatistika ju nebude obsahovať.",
    u"Upozornenie!\n\nSúbor histórie 'Dorvanta.lhs' je narušený!\n"
    u"Poškodené záznamy hier boli vynechané.",
    u"Upozornenie!\n\nSúbor histórie 'Dorvanta.lhs' nie je možné prečítať!",
    u"  Tento proces nenávratne vymaže históriu všetkých hier! Želáte si pokračovať?  ",
    u"Upozornenie!\n\nHistóriu hier nie je možné vymazať!",
    u"Upozornenie!\n\nSúbor '%s' nie je možné zapísať!",
    u"Dorvanta_graf",
    u"Dorvanta_historia",
};

} // namespace

// The enum value itself is the index into kBuiltIn, so the two must keep the same order: ScoreAxis
// = 6 picks the seventh entry, "Skóre". Directives such as %s and %i come back unfilled.
QString builtInStatisticsText(StatisticsText text) {
    const auto i = static_cast<std::size_t>(text);
    // An enum value cast from an outside number, such as 24 or -1 (a huge size_t after the cast),
    // gives a null QString instead of a read past the table's 24 entries.
    return i < kBuiltIn.size() ? QString::fromUtf16(kBuiltIn[i]) : QString();
}
