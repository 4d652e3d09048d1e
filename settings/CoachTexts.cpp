// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CoachTexts.h"

#include <array>

namespace {

// The position in the array is the CoachText value, so an entry must be added or moved together
// with its enumerator. Extra entries do not compile, but too few would leave null pointers at the
// end.
constexpr std::array<const char16_t*, coachTextCount> builtIn = {
    u"Poradca",
    u"Poradca sleduje hru: začnite novú hru.",
    u"Druhý hráč zadáva kód.",
    u"V hre Chaos poradca neradí: všetky riadky hrá počítač.",
    u"Táto hra môže priniesť rekord. Keď jej poradca niečo ukáže, rekord neponúkne.",
    u"Poradca túto hru ukázal: rekord neponúkne.",
    u"Možných kódov: %s",
    u"Vkladajte kocky: poradca riadok hneď skontroluje.",
    u"Riadok môže byť kódom. Kódov s týmito kockami: %s",
    u"Tento riadok môže byť kódom.",
    u"Riadok %i dal Zásah %i, Mimo %i; tento riadok by dal Zásah %i, Mimo %i.",
    u"Riadok %i mal zásahy na pozíciách %s; tento riadok by ich mal na %s.",
    u"Tento riadok nemôže byť kódom: kocka sa v kóde neopakuje.",
    u"Hľadám...",
    u"Hotovo, posúdených riadkov: %i",
    u"Kódov v priemere: %s",
    u"môže byť kódom",
    u"nemôže byť kódom",
    u"Prísna hra: tento riadok nemôže byť kódom.",
    u"Počítam pohľad späť...",
    u"Kód zostal skrytý: pohľad späť nie je.",
    u"žiadnych",
    u",",
    u"Riadok: hraný a najlepší, s počtom kódov, ktoré nechali.",
};

} // namespace

QString builtInCoachText(CoachText text) {
    // The unsigned cast turns a negative value into a huge one, so the single comparison below
    // rejects values on both sides of the range and gives an empty string for them.
    const auto i = static_cast<std::size_t>(text);
    return i < builtIn.size() ? QString::fromUtf16(builtIn[i]) : QString();
}
