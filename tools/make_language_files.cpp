// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the three language files delivered with the program,
// programfolder/Dorvanta_EN.lng, Dorvanta_SK.lng and Dorvanta_CZ.lng, from
// the one table below: each row is a key with its Slovak, English and Czech
// texts side by side, so that the three files hold the same keys in the same
// order and a menu item's shortcut is the same in all three. The Slovak texts
// are the program's built-in ones, but for the name of the saved games in
// their file dialogs, which the window's design gives in English; the tests
// of the shipped files compare them.
//
//   make_language_files [output folder]
//
// A text is written as it is shown: "\n" becomes "/n" in the file, and
// "//" divides a text from its hint. Every text must be representable in
// Windows-1250, and no text may hold a "//" or a "/n" of its own.

#include "settings/LanguageFile.h"
#include "system/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// One line of the files. Without a key the row is a comment in each
// language; an empty comment is an empty line.
struct Row {
    // Six characters that name where the text goes, written between the angle brackets of the
    // line; null marks a comment row or an empty line. linesOf branches on this null, and fail
    // prints "comment" in its place. Each row is checked by itself, without a look at the other
    // rows, so keep the keys distinct when adding one.
    const char* key;
    // The Slovak text, a UTF-16 literal that ends at its terminating zero. The braces of the table
    // fill the fields by position, and the three texts have the same type, so two texts in swapped
    // places still compile and pass every check below. The order here is Slovak, English, Czech,
    // which is not the order of the Language values.
    const char16_t* sk;
    // The English text. Like the other two it may hold "\n" for a line break and one "//" before a
    // hint, and both are handled for each language on its own. Whether a hint is present should
    // therefore be the same in all three columns, which is up to the table: no check compares the
    // columns with each other.
    const char16_t* en;
    // The Czech text. Placeholders such as the two %i of "710xxx" are ordinary characters to the
    // checks in linesOf, so their number and order have to be kept the same by hand in all three
    // columns.
    const char16_t* cz;
    // Plain ASCII, since it is converted with fromLatin1 and is not part of the text that the
    // Windows-1250 check looks at. Null, the default, lets a row stop after its three texts. It
    // fills the same place in the line as a hint, so a row whose text holds "//" must leave it
    // out.
    const char* shortcut = nullptr; // a menu item's, the same in every language
};

// Expands to a braced Row with a null key and, as no fifth value is given, a null shortcut. The
// arguments are UTF-16 literals; commas inside the quotes do not divide them. Each use gives one
// line in each file, even where its text is empty in one language, and so keeps the line counts
// equal. The macro is undefined after the table, so that its common name does not reach further.
#define COMMENT(sk, en, cz)                                                                        \
    { nullptr, sk, en, cz }
// Gives the same row as COMMENT with three empty texts: linesOf writes it as an empty line,
// without the "# " of a comment. It parts the sections for a person reading the file, and it still
// counts towards the smallest number of lines that main accepts.
#define BLANK                                                                                      \
    { nullptr, u"", u"", u"" }

// The order of the rows is the order of the lines in all three files. It matters for the groups of
// the settings window: a caption such as "5100xx" comes first and its items "5101xx" to "5104xx"
// follow in the order in which they are shown. Elsewhere the keys need not be sorted; the menu
// item "101Cxx", for example, stands with the coach's texts near the end. To add a text, add one
// row with all three languages.
const Row rows[] = {
    COMMENT(u"Dorvanta - slovenské texty", u"Dorvanta - English texts", u"Dorvanta - české texty"),
    COMMENT(u"", u"", u""),
    COMMENT(u"Jazykový súbor hry Dorvanta: text vo Windows-1250, riadky ukončené CR LF,",
            u"A language file of Dorvanta: Windows-1250 text, lines ending in CR LF,",
            u"Jazykový soubor hry Dorvanta: text ve Windows-1250, řádky ukončené CR LF,"),
    COMMENT(u"najmenej 191 riadkov. Čítajú sa len riadky, ktoré začínajú znakom \"<\";",
            u"at least 191 lines. Only lines that begin with \"<\" are read; every other",
            u"nejméně 191 řádků. Čtou se jen řádky, které začínají znakem \"<\";"),
    COMMENT(u"ostatné riadky, ako tento, sú poznámky.", u"line, like this one, is a comment.",
            u"ostatní řádky, jako tento, jsou poznámky."),
    COMMENT(u"", u"", u""),
    COMMENT(u"  <KKKKKK>\"text\"", u"  <KKKKKK>\"text\"", u"  <KKKKKK>\"text\""),
    COMMENT(u"  <KKKKKK>\"text//druhý text\"", u"  <KKKKKK>\"text//second text\"",
            u"  <KKKKKK>\"text//druhý text\""),
    COMMENT(u"", u"", u""),
    COMMENT(u"Šesť znakov kľúča určuje cieľ textu: prvý jeho druh, ďalšie indexy",
            u"The key's six characters name the target of the text: the first its kind,",
            u"Šest znaků klíče určuje cíl textu: první jeho druh, další indexy"),
    COMMENT(u"(0-9, A-Z = 10-35; x = nezadaný). Text ide od prvých úvodzoviek po",
            u"the others indices (0-9, A-Z = 10-35; x = not given). The text runs from",
            u"(0-9, A-Z = 10-35; x = nezadaný). Text jde od prvních uvozovek po"),
    COMMENT(u"posledný znak riadka; za \"//\" nasleduje druhý text: klávesová skratka",
            u"the first double quote to the line's last character; after \"//\" comes a",
            u"poslední znak řádku; za \"//\" následuje druhý text: klávesová zkratka"),
    COMMENT(u"položky menu (rovnaká vo všetkých jazykoch) alebo popis. \"/n\" začína",
            u"second text: a menu item's shortcut (the same in every language) or a",
            u"položky menu (stejná ve všech jazycích) nebo popisek. \"/n\" začíná"),
    COMMENT(u"nový riadok. Hlásenia si ponechávajú %i a %s na mieste čísla a názvu",
            u"hint. \"/n\" begins a new line. Messages keep their %i and %s where the",
            u"nový řádek. Hlášení si ponechávají %i a %s na místě čísla a názvu"),
    COMMENT(u"súboru. Každý text sa musí zmestiť na svoje miesto v okne.",
            u"number and the file name go. Every text must fit its place in the window.",
            u"souboru. Každý text se musí vejít na své místo v okně."),
    BLANK,

    COMMENT(u"=== Hlavné menu: 10BCDE = položka B, v nej C, D, E (od 0, aj oddeľovače) ===",
            u"=== Main menu: 10BCDE = item B, in it C, D, E (from 0, separators count) ===",
            u"=== Hlavní menu: 10BCDE = položka B, v ní C, D, E (od 0, i oddělovače) ==="),
    COMMENT(u"--- Súbor ---", u"--- File ---", u"--- Soubor ---"),
    {"100xxx", u"Súbor", u"File", u"Soubor"},
    {"1000xx", u"Typ hry", u"Game type", u"Typ hry"},
    {"10000x", u"Klasika", u"Classic", u"Klasika"},
    {"10001x", u"Tréning", u"Training", u"Trénink"},
    {"10002x", u"Chaos", u"Chaos", u"Chaos"},
    {"1001xx", u"Nová hra", u"New game", u"Nová hra"},
    {"10010x", u"Počítač", u"Computer", u"Počítač", "F2"},
    {"10011x", u"Druhý hráč", u"Second player", u"Druhý hráč", "F3"},
    {"10013x", u"Náhodná hra z archívu", u"Random game from the archive", u"Náhodná hra z archivu",
     "Ctrl+F2"},
    {"1003xx", u"Otvoriť...", u"Open...", u"Otevřít...", "Ctrl+O"},
    {"1004xx", u"Uložiť ako...", u"Save as...", u"Uložit jako..."},
    {"1005xx", u"Uložiť ako obrázok...", u"Save as picture...", u"Uložit jako obrázek..."},
    {"1007xx", u"Tlač", u"Print", u"Tisk"},
    {"10070x", u"Prostredie...", u"Window...", u"Prostředí...", "Ctrl+P"},
    {"10071x", u"Informácie...", u"Information...", u"Informace..."},
    {"1009xx", u"Minimalizovať", u"Minimise", u"Minimalizovat", "F12"},
    {"100Bxx", u"Koniec", u"Exit", u"Konec", "Esc"},
    COMMENT(u"--- Ovládanie ---", u"--- Play ---", u"--- Ovládání ---"),
    {"101xxx", u"Ovládanie", u"Play", u"Ovládání"},
    {"1010xx", u"Rýchly štart", u"Quick start", u"Rychlý start", "Shift+F2"},
    {"1012xx", u"Späť", u"Undo", u"Zpět"},
    {"1013xx", u"Zrušiť riadok", u"Clear row", u"Zrušit řádek", "F5"},
    {"1014xx", u"Otestovať riadok", u"Test row", u"Otestovat řádek"},
    {"1015xx", u"Zadať zásahy", u"Enter hits", u"Zadat zásahy", "F6"},
    {"1016xx", u"Betón - Btn", u"Concrete - Btn", u"Beton - Btn", "F7"},
    {"1017xx", u"Obnoviť všetko", u"Restore all", u"Obnovit vše", "F9"},
    {"1018xx", u"OK", u"OK", u"OK", "Space"},
    {"101Axx", u"Vzdať hru", u"Give up", u"Vzdát hru", "F10"},
    COMMENT(u"Klávesy editovaného riadka; číslo kocky sa píše číslicami.",
            u"The keys of the row being edited; a cube's number is typed in digits.",
            u"Klávesy editovaného řádku; číslo kostky se píše číslicemi."),
    {"101Exx", u"Pozícia vľavo", u"Cell to the left", u"Pozice vlevo", "Left"},
    {"101Fxx", u"Pozícia vpravo", u"Cell to the right", u"Pozice vpravo", "Right"},
    {"101Gxx", u"Ďalšia kocka", u"Next cube", u"Další kostka", "Up"},
    {"101Hxx", u"Predchádzajúca kocka", u"Previous cube", u"Předchozí kostka", "Down"},
    {"101Ixx", u"Vrátiť kocku", u"Take the cube back", u"Vrátit kostku", "Backspace"},
    {"101Jxx", u"Blokovať kocku číslo", u"Block cube number", u"Blokovat kostku číslo", "-"},
    COMMENT(u"--- Zobrazenie ---", u"--- View ---", u"--- Zobrazení ---"),
    {"102xxx", u"Zobrazenie", u"View", u"Zobrazení"},
    {"1020xx", u"Počet kociek", u"Number of cubes", u"Počet kostek"},
    {"10200x", u"11 kociek", u"11 cubes", u"11 kostek"},
    {"10201x", u"19 kociek", u"19 cubes", u"19 kostek"},
    {"10202x", u"25 kociek", u"25 cubes", u"25 kostek"},
    COMMENT(u"Za textom nasleduje aktuálny počet: \"Voľba kociek...     ( 19 )\".",
            u"The current number follows the text: \"Choose cubes...     ( 19 )\".",
            u"Za textem následuje aktuální počet: \"Volba kostek...     ( 19 )\"."),
    {"10204x", u"Voľba kociek...", u"Choose cubes...", u"Volba kostek..."},
    {"1021xx", u"Počet pozícií", u"Number of positions", u"Počet pozic"},
    {"10210x", u"5 pozícií", u"5 positions", u"5 pozic"},
    {"10211x", u"6 pozícií", u"6 positions", u"6 pozic"},
    {"10212x", u"7 pozícií", u"7 positions", u"7 pozic"},
    {"10213x", u"8 pozícií", u"8 positions", u"8 pozic"},
    {"10215x", u"Voľba pozícií...", u"Choose positions...", u"Volba pozic..."},
    {"1023xx", u"Prostredie", u"Background", u"Prostředí"},
    {"10230x", u"Textúra - 1", u"Texture - 1", u"Textura - 1"},
    {"10231x", u"Textúra - 2", u"Texture - 2", u"Textura - 2"},
    {"10232x", u"Foto - 1", u"Photo - 1", u"Foto - 1"},
    {"10233x", u"Foto - 2", u"Photo - 2", u"Foto - 2"},
    {"1024xx", u"Stavový riadok", u"Status bar", u"Stavový řádek"},
    {"10240x", u"Info", u"Info", u"Info"},
    {"10241x", u"Čas", u"Time", u"Čas", "Ctrl+T"},
    {"10242x", u"Skóre", u"Score", u"Skóre"},
    {"1026xx", u"Najlepšie skóre v archíve", u"Best scores in the archive",
     u"Nejlepší skóre v archivu", "Ctrl+K"},
    {"1028xx", u"Obľúbené hry", u"Favourite games", u"Oblíbené hry"},
    {"10280x", u"Obľúbená hra č. 1", u"Favourite game 1", u"Oblíbená hra č. 1", "Ctrl+1"},
    {"10281x", u"Obľúbená hra č. 2", u"Favourite game 2", u"Oblíbená hra č. 2", "Ctrl+2"},
    {"10282x", u"Obľúbená hra č. 3", u"Favourite game 3", u"Oblíbená hra č. 3", "Ctrl+3"},
    {"10283x", u"Obľúbená hra č. 4", u"Favourite game 4", u"Oblíbená hra č. 4", "Ctrl+4"},
    {"10285x", u"Uložiť obľúbenú hru č. 1", u"Store favourite game 1",
     u"Uložit oblíbenou hru č. 1"},
    {"10286x", u"Zrušiť obľúbenú hru č. 1", u"Clear favourite game 1",
     u"Zrušit oblíbenou hru č. 1"},
    {"10287x", u"Uložiť obľúbenú hru č. 2", u"Store favourite game 2",
     u"Uložit oblíbenou hru č. 2"},
    {"10288x", u"Zrušiť obľúbenú hru č. 2", u"Clear favourite game 2",
     u"Zrušit oblíbenou hru č. 2"},
    {"10289x", u"Uložiť obľúbenú hru č. 3", u"Store favourite game 3",
     u"Uložit oblíbenou hru č. 3"},
    {"1028Ax", u"Zrušiť obľúbenú hru č. 3", u"Clear favourite game 3",
     u"Zrušit oblíbenou hru č. 3"},
    {"1028Bx", u"Uložiť obľúbenú hru č. 4", u"Store favourite game 4",
     u"Uložit oblíbenou hru č. 4"},
    {"1028Cx", u"Zrušiť obľúbenú hru č. 4", u"Clear favourite game 4",
     u"Zrušit oblíbenou hru č. 4"},
    {"1028Ex", u"Zrušiť všetky obľúbené hry", u"Clear all favourite games",
     u"Zrušit všechny oblíbené hry", "Ctrl+0"},
    COMMENT(u"--- Nastavenie ---", u"--- Settings ---", u"--- Nastavení ---"),
    {"103xxx", u"Nastavenie", u"Settings", u"Nastavení"},
    {"1030xx", u"Celkový čas aplikácie", u"Total running time", u"Celkový čas aplikace", "Ctrl+Q"},
    {"1032xx", u"Nastaviť...", u"Settings...", u"Nastavit...", "F8"},
    {"1034xx", u"Synchronizovať...", u"Synchronise...", u"Synchronizovat..."},
    {"1035xx", u"Synchronizácia pri štarte", u"Synchronise at start", u"Synchronizace při startu"},
    {"1037xx", u"Uložiť nastavenie", u"Save settings", u"Uložit nastavení", "Ctrl+S"},
    {"1038xx", u"Automatické uloženie nastavenia", u"Save settings automatically",
     u"Automatické uložení nastavení"},
    {"1039xx", u"Upozornenie - ukončenie aplikácie", u"Warn before exit",
     u"Upozornění - ukončení aplikace"},
    COMMENT(u"Každý jazyk má v menu svoj vlastný názov.",
            u"Each language has its own name in the menu.",
            u"Každý jazyk má v menu svůj vlastní název."),
    {"103Bxx", u"Jazyk", u"Language", u"Jazyk"},
    {"103B0x", u"English", u"English", u"English"},
    {"103B1x", u"Slovenský", u"Slovenský", u"Slovenský"},
    {"103B2x", u"Český", u"Český", u"Český"},
    COMMENT(u"--- Pomoc ---", u"--- Help ---", u"--- Nápověda ---"),
    {"104xxx", u"Pomoc", u"Help", u"Nápověda"},
    {"1040xx", u"Informácie", u"Information", u"Informace", "F1"},
    {"1041xx", u"Referenčná príručka", u"Reference guide", u"Referenční příručka"},
    {"1042xx", u"Kombinácie hier v archíve", u"Game combinations in the archive",
     u"Kombinace her v archivu"},
    {"1044xx", u"O programe", u"About", u"O programu"},
    BLANK,

    COMMENT(u"=== Miestne menu najlepšieho skóre: 11Bxxx = položka B ===",
            u"=== Pop-up menu of the best scores: 11Bxxx = item B ===",
            u"=== Místní menu nejlepšího skóre: 11Bxxx = položka B ==="),
    {"110xxx", u"Najlepšie skóre", u"Best scores", u"Nejlepší skóre", "Ctrl+K"},
    {"112xxx", u"Aktivovať hru", u"Activate game", u"Aktivovat hru", "Enter"},
    {"113xxx", u"Archív", u"Archive", u"Archiv", "A"},
    {"115xxx", u"Vymazať rekord", u"Delete record", u"Smazat rekord", "Del"},
    {"116xxx", u"Vymazať všetky rekordy", u"Delete all records", u"Smazat všechny rekordy",
     "Ctrl+Del"},
    {"118xxx", u"Kombinácie hier", u"Game combinations", u"Kombinace her"},
    {"11Axxx", u"Synchronizovať...", u"Synchronise...", u"Synchronizovat..."},
    BLANK,

    COMMENT(u"=== Tlačidlá hlavného okna (text//popis) ===",
            u"=== Buttons of the main window (text//hint) ===",
            u"=== Tlačítka hlavního okna (text//popisek) ==="),
    {"201xxx", u"Nová hra - počítač//Novú hru zadá počítač  (F2)",
     u"New game - PC//The computer sets a new game  (F2)",
     u"Nová hra - počítač//Novou hru zadá počítač  (F2)"},
    {"202xxx", u"Nová hra - hráč//Novú hru zadá druhý hráč  (F3)",
     u"New game - player//A second player sets a new game  (F3)",
     u"Nová hra - hráč//Novou hru zadá druhý hráč  (F3)"},
    {"203xxx", u"Nastaviť//Nastaviť hru  (F8)", u"Settings//Game settings  (F8)",
     u"Nastavit//Nastavit hru  (F8)"},
    {"204xxx", u"Archív//Zobrazenie rekordnej hry", u"Archive//Show the record game",
     u"Archiv//Zobrazení rekordní hry"},
    {"205xxx", u"Zrušiť riadok//Zrušiť editovaný riadok  (F5)",
     u"Clear row//Clear the row being edited  (F5)", u"Zrušit řádek//Zrušit editovaný řádek  (F5)"},
    {"206xxx", u"Vzdať hru//Predčasné ukončenie hry s otvorením výsledkovej oblasti  (F10)",
     u"Give up//End the game early and reveal the code  (F10)",
     u"Vzdát hru//Předčasné ukončení hry s odkrytím výsledkové oblasti  (F10)"},
    {"207xxx", u"OK//Potvrdenie editovaného riadku", u"OK//Confirm the row being edited",
     u"OK//Potvrzení editovaného řádku"},
    {"208xxx", u"Potvrdiť//Potvrdiť zadanú výsledkovú oblasť", u"Confirm//Confirm the code set",
     u"Potvrdit//Potvrdit zadanou výsledkovou oblast"},
    {"209xxx", u"Zadať zásahy//Zadať všetky zásahy  (F6)", u"Enter hits//Enter all hits  (F6)",
     u"Zadat zásahy//Zadat všechny zásahy  (F6)"},
    {"20Axxx", u"Zrušiť bloky//Odblokovať všetky blokované kocky",
     u"Unblock//Unblock all blocked cubes", u"Zrušit bloky//Odblokovat všechny blokované kostky"},
    {"20Bxxx", u"Klasika//Klasika - klasický Mastermind  (F4)",
     u"Classic//Classic - the classic Mastermind  (F4)",
     u"Klasika//Klasika - klasický Mastermind  (F4)"},
    {"20Cxxx", u"Tréning//Tréning - ďalší typ hry  (F4)",
     u"Training//Training - another type of game  (F4)", u"Trénink//Trénink - další typ hry  (F4)"},
    {"20Dxxx", u"Chaos//Chaos - nový typ hry  (F4)", u"Chaos//Chaos - a new type of game  (F4)",
     u"Chaos//Chaos - nový typ hry  (F4)"},
    {"20Exxx", u"Btn//Zablokovať všetky istotne nepoužité kocky  (F7)",
     u"Btn//Block every cube that surely is not in the code  (F7)",
     u"Btn//Zablokovat všechny jistě nepoužité kostky  (F7)"},
    {"20Fxxx", u"-----//Zmazať označenie riadkov", u"-----//Clear the row marks",
     u"-----//Smazat označení řádků"},
    COMMENT(u"Obľúbené hry 1 až 4: popis prázdneho tlačidla.",
            u"Favourite games 1 to 4: the hint of an empty button.",
            u"Oblíbené hry 1 až 4: popisek prázdného tlačítka."),
    {"20Gxxx", u"1//Uložiť obľúbenú hru č. 1  (pravý klik)",
     u"1//Store favourite game 1  (right click)", u"1//Uložit oblíbenou hru č. 1  (pravý klik)"},
    {"20Hxxx", u"2//Uložiť obľúbenú hru č. 2  (pravý klik)",
     u"2//Store favourite game 2  (right click)", u"2//Uložit oblíbenou hru č. 2  (pravý klik)"},
    {"20Ixxx", u"3//Uložiť obľúbenú hru č. 3  (pravý klik)",
     u"3//Store favourite game 3  (right click)", u"3//Uložit oblíbenou hru č. 3  (pravý klik)"},
    {"20Jxxx", u"4//Uložiť obľúbenú hru č. 4  (pravý klik)",
     u"4//Store favourite game 4  (right click)", u"4//Uložit oblíbenou hru č. 4  (pravý klik)"},
    BLANK,

    COMMENT(u"=== Tlačidlá nastavenia (21B) a synchronizácie (22B) ===",
            u"=== Buttons of the settings (21B) and synchronisation (22B) dialogs ===",
            u"=== Tlačítka nastavení (21B) a synchronizace (22B) ==="),
    {"211xxx", u"Pomoc", u"Help", u"Nápověda"},
    {"212xxx", u"Info//Otvoriť súbor - Mastermind_struktura_SK.pdf",
     u"Info//Open the file - Mastermind_structure_EN.pdf",
     u"Info//Otevřít soubor - Mastermind_struktura_SK.pdf"},
    {"221xxx", u"Štart", u"Start", u"Start"},
    {"222xxx", u"Zavrieť", u"Close", u"Zavřít"},
    BLANK,

    COMMENT(u"=== Nápisy hlavného okna (text//popis) ===",
            u"=== Labels of the main window (text//hint) ===",
            u"=== Nápisy hlavního okna (text//popisek) ==="),
    {"301xxx", u"Zásah//Kocka je na správnom mieste", u"Hit//The cube is in the right place",
     u"Zásah//Kostka je na správném místě"},
    {"302xxx", u"Mimo//Kocka je na nesprávnom mieste", u"Near//The cube is in a wrong place",
     u"Mimo//Kostka je na nesprávném místě"},
    COMMENT(u"\"Rekord\" nad \"neprekonaný!\": skóre kleslo pod rekord.",
            u"\"Record\" above \"not beaten!\": the score fell below the record.",
            u"\"Rekord\" nad \"nepřekonán!\": skóre kleslo pod rekord."),
    {"303xxx", u"Rekord", u"Record", u"Rekord"},
    {"304xxx", u"neprekonaný!", u"not beaten!", u"nepřekonán!"},
    BLANK,

    COMMENT(u"=== Stavový riadok: 40Bxxx = pole B; pole 0 dostane \" text:\" ===",
            u"=== Status bar: 40Bxxx = panel B; panel 0 shows \" text:\" ===",
            u"=== Stavový řádek: 40Bxxx = pole B; pole 0 dostane \" text:\" ==="),
    {"400xxx", u"Číslo hry", u"Game", u"Číslo hry"},
    {"408xxx", u"Čas", u"Time", u"Čas"},
    {"40Axxx", u"Skóre", u"Score", u"Skóre"},
    {"40Cxxx", u"Rekord", u"Record", u"Rekord"},
    BLANK,

    COMMENT(u"=== Okno Nastavenie ===", u"=== Settings dialog ===", u"=== Okno Nastavení ==="),
    {"500xxx", u"Nastavenie", u"Settings", u"Nastavení"},
    {"501xxx", u"Nastavenie hier", u"Game settings", u"Nastavení her"},
    {"502xxx", u"Základné nastavenie", u"General settings", u"Základní nastavení"},
    COMMENT(u"Skupiny: riadok ..0 je nadpis, ďalšie riadky sú položky v poradí súboru;",
            u"Groups: line ..0 is the caption, the lines after it are the items in file",
            u"Skupiny: řádek ..0 je nadpis, další řádky jsou položky v pořadí souboru;"),
    COMMENT(u"posledná položka ich zapíše do skupiny.",
            u"order; the last item puts them into the group.",
            u"poslední položka je zapíše do skupiny."),
    COMMENT(u"--- Nastavenie hier ---", u"--- Game settings ---", u"--- Nastavení her ---"),
    {"5100xx", u"Počet pozícií", u"Positions", u"Počet pozic"},
    {"5101xx", u"5 pozícií", u"5 positions", u"5 pozic"},
    {"5102xx", u"6 pozícií", u"6 positions", u"6 pozic"},
    {"5103xx", u"7 pozícií", u"7 positions", u"7 pozic"},
    {"5104xx", u"8 pozícií", u"8 positions", u"8 pozic"},
    {"5110xx", u"Počet kociek", u"Cubes", u"Počet kostek"},
    {"5111xx", u"11 kociek", u"11 cubes", u"11 kostek"},
    {"5112xx", u"19 kociek", u"19 cubes", u"19 kostek"},
    {"5113xx", u"25 kociek", u"25 cubes", u"25 kostek"},
    {"5120xx", u"Forma hry", u"Game form", u"Forma hry"},
    {"5121xx", u"Najľahšia   (Archív)", u"Easiest   (Archive)", u"Nejlehčí   (Archiv)"},
    {"5122xx", u"Štandardná", u"Standard", u"Standardní"},
    {"5123xx", u"Najťažšia   (Archív)", u"Hardest   (Archive)", u"Nejtěžší   (Archiv)"},
    {"5124xx", u"Umelá inteligencia", u"Artificial intelligence", u"Umělá inteligence"},
    {"5130xx", u"Obtiažnosť", u"Difficulty", u"Obtížnost"},
    {"5131xx", u"Kocka len raz", u"Each cube once", u"Kostka jen jednou"},
    {"5132xx", u"Kocka viackrát", u"Cubes may repeat", u"Kostka vícekrát"},
    {"5133xx", u"Aktivácia správnej pozície", u"Reveal right positions",
     u"Aktivace správné pozice"},
    {"5134xx", u"Blokovanie kociek", u"Cube blocking", u"Blokování kostek"},
    {"5140xx", u"Farby kociek", u"Cube colours", u"Barvy kostek"},
    {"5141xx", u"Sivé kocky s číslami", u"Grey numbered cubes", u"Šedé kostky s čísly"},
    {"5142xx", u"Farebné kocky", u"Coloured cubes", u"Barevné kostky"},
    {"5143xx", u"Mix", u"Mix", u"Mix"},
    {"5144xx", u"Čísla od nuly", u"Numbers from 0", u"Čísla od nuly"},
    {"5145xx", u"Náhodné čísla", u"Random numbers", u"Náhodná čísla"},
    COMMENT(u"--- Základné nastavenie ---", u"--- General settings ---",
            u"--- Základní nastavení ---"),
    {"5200xx", u"Prostredie", u"Background", u"Prostředí"},
    {"5201xx", u"Textúra - 1", u"Texture - 1", u"Textura - 1"},
    {"5202xx", u"Textúra - 2", u"Texture - 2", u"Textura - 2"},
    {"5203xx", u"Foto - 1", u"Photo - 1", u"Foto - 1"},
    {"5204xx", u"Foto - 2", u"Photo - 2", u"Foto - 2"},
    {"5210xx", u"Rôzne", u"Other", u"Různé"},
    {"5211xx", u"Čas", u"Time", u"Čas"},
    {"5212xx", u"Skóre", u"Score", u"Skóre"},
    {"5213xx", u"Popisky", u"Hints", u"Popisky"},
    {"5214xx", u"Značenie riadkov//Len pre Tréning a Chaos",
     u"Row marking//Only for Training and Chaos", u"Značení řádků//Jen pro Trénink a Chaos"},
    {"5215xx", u"Testovať", u"Test", u"Testovat"},
    {"5220xx", u"Jazyk", u"Language", u"Jazyk"},
    {"5221xx", u"Anglický", u"English", u"Anglický"},
    {"5222xx", u"Slovenský", u"Slovak", u"Slovenský"},
    {"5223xx", u"Český", u"Czech", u"Český"},
    {"5230xx", u"Celkový čas aplikácie", u"Total running time", u"Celkový čas aplikace"},
    {"5240xx", u"Automatické uloženie nastavenia", u"Save settings automatically",
     u"Automatické uložení nastavení"},
    {"5250xx", u"Upozornenie - ukončenie aplikácie", u"Warn before exit",
     u"Upozornění - ukončení aplikace"},
    {"5260xx", u"Značenie hry Chaos ... - C -", u"Chaos marking ... - C -",
     u"Značení hry Chaos ... - C -"},
    {"5270xx",
     u"Synchronizácia rekordov pri štarte aplikácie//Zdieľanie rekordov s ostatnými "
     u"užívateľmi",
     u"Synchronise records at start//Share the records with the other users",
     u"Synchronizace rekordů při startu aplikace//Sdílení rekordů s ostatními uživateli"},
    COMMENT(u"--- Info ---", u"--- Info ---", u"--- Info ---"),
    {"530xxx", u"Číslo hry", u"Game no.", u"Číslo hry"},
    {"531xxx", u"Obtiažnosť hry", u"Difficulty", u"Obtížnost hry"},
    {"532xxx", u"Rekord hry", u"Record", u"Rekord hry"},
    BLANK,

    COMMENT(u"=== O programe (za textom verzie nasleduje číslo verzie) ===",
            u"=== About box (the version number follows the version text) ===",
            u"=== O programu (za textem verze následuje číslo verze) ==="),
    {"60xxxx", u"O programe Dorvanta", u"About Dorvanta", u"O programu Dorvanta"},
    {"611xxx", u"Verzia", u"Version", u"Verze"},
    BLANK,

    COMMENT(u"=== Zápis nového rekordu (prvé %i je číslo hry, druhé body) ===",
            u"=== New record (the first %i is the game number, the second the points) ===",
            u"=== Zápis nového rekordu (první %i je číslo hry, druhé body) ==="),
    {"70xxxx", u"Zápis nového rekordu", u"New record", u"Zápis nového rekordu"},
    {"710xxx", u"V hre číslo %i bol dosiahnutý nový rekord %i bodov!",
     u"In game number %i you set a new record of %i points!",
     u"Ve hře číslo %i byl dosažen nový rekord %i bodů!"},
    {"711xxx", u"Starý rekord", u"Old record", u"Starý rekord"},
    {"712xxx", u"Číslo hry", u"Game", u"Číslo hry"},
    {"713xxx", u"Obtiažnosť", u"Difficulty", u"Obtížnost"},
    {"714xxx", u"Riadok", u"Row", u"Řádek"},
    {"715xxx", u"Čas", u"Time", u"Čas"},
    {"716xxx", u"Skóre", u"Score", u"Skóre"},
    {"717xxx", u"Meno", u"Name", u"Jméno"},
    {"718xxx", u"Nový rekord", u"New record", u"Nový rekord"},
    {"719xxx", u"Synchronizovať nový rekord s ostatnými užívateľmi",
     u"Synchronise the new record with the other users",
     u"Synchronizovat nový rekord s ostatními uživateli"},
    BLANK,

    COMMENT(u"=== Najlepšie skóre: nadpis a stĺpce 1 až 7 ===",
            u"=== Best scores: heading and columns 1 to 7 ===",
            u"=== Nejlepší skóre: nadpis a sloupce 1 až 7 ==="),
    {"90xxxx", u"NAJLEPŠIE SKÓRE V ARCHÍVE", u"BEST SCORES IN THE ARCHIVE",
     u"NEJLEPŠÍ SKÓRE V ARCHIVU"},
    {"911xxx", u"Číslo", u"Game", u"Číslo"},
    {"912xxx", u"Ob.", u"Dif.", u"Ob."},
    {"913xxx", u"Ria.", u"Row", u"Řád."},
    {"914xxx", u"Čas", u"Time", u"Čas"},
    {"915xxx", u"Skóre", u"Score", u"Skóre"},
    {"916xxx", u"Meno", u"Name", u"Jméno"},
    {"917xxx", u"A", u"A", u"A"},
    BLANK,

    COMMENT(u"=== Informácie; text namiesto skóre, keď sa nemeria čas ===",
            u"=== Information; the text in place of the score when time is not measured ===",
            u"=== Informace; text místo skóre, když se neměří čas ==="),
    {"A01xxx", u"INFORMÁCIE", u"INFORMATION", u"INFORMACE"},
    {"A02xxx", u"! Čas !", u"! Time !", u"! Čas !"},
    BLANK,

    COMMENT(u"=== Otázky 0 až 5: A12Bxx ===", u"=== Questions 0 to 5: A12Bxx ===",
            u"=== Otázky 0 až 5: A12Bxx ==="),
    {"A120xx", u"Tento proces ukončí rozohratú hru! Želáte si rozohratú hru ukončiť?",
     u"This will end the game in progress! Do you want to end it?",
     u"Tento proces ukončí rozehranou hru! Přejete si rozehranou hru ukončit?"},
    {"A121xx", u"Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?",
     u"The record of this game is beaten! Do you want to store the new record?",
     u"Rekord této hry byl překonán! Přejete si nový rekord zapsat?"},
    {"A122xx",
     u"Rekord tejto hry bol prekonaný!\n\nAvšak hra nebola zadaná počítačom, ale hráčom.\nZ "
     u"tohto dôvodu nie je možné nový rekord hry zapísať!",
     u"The record of this game is beaten!\n\nBut the game was set by a player, not by the "
     u"computer.\nSo the new record cannot be stored!",
     u"Rekord této hry byl překonán!\n\nAvšak hra nebyla zadána počítačem, ale hráčem.\nZ "
     u"tohoto důvodu není možné nový rekord hry zapsat!"},
    {"A123xx", u"Tento proces nenávratne vymaže zvolený rekord! Želáte si pokračovať?",
     u"This deletes the selected record for good! Do you want to go on?",
     u"Tento proces nenávratně smaže zvolený rekord! Přejete si pokračovat?"},
    {"A124xx", u"Tento proces nenávratne vymaže všetky rekordy! Želáte si pokračovať?",
     u"This deletes all records for good! Do you want to go on?",
     u"Tento proces nenávratně smaže všechny rekordy! Přejete si pokračovat?"},
    {"A125xx", u"Želáte si Dorvanta ukončiť?", u"Do you want to quit Dorvanta?",
     u"Přejete si Dorvanta ukončit?"},
    BLANK,

    COMMENT(u"=== Hlásenia 0 až 19: A2Bxxx (B = 0-9, A-J) ===",
            u"=== Messages 0 to 19: A2Bxxx (B = 0-9, A-J) ===",
            u"=== Hlášení 0 až 19: A2Bxxx (B = 0-9, A-J) ==="),
    COMMENT(u"Hlásenie 0: %i je číslo riadka, na ktorom bola hra vyriešená.",
            u"Message 0: %i is the number of the row that solved the game.",
            u"Hlášení 0: %i je číslo řádku, na kterém byla hra vyřešena."),
    {"A20xxx", u"Blahoželám!\n\nTúto hru ste zvládli na %i. pokus.",
     u"Congratulations!\n\nYou solved this game on row %i.",
     u"Blahopřeji!\n\nTuto hru jste zvládli na %i. pokus."},
    {"A21xxx", u"Ľutujem!\n\nTúto hru ste nezvládli.",
     u"I am sorry!\n\nYou did not solve this game.", u"Lituji!\n\nTuto hru jste nezvládli."},
    {"A22xxx",
     u"Upozornenie!\n\nSúbor 'Dorvanta.ldt' má atribút 'Len na čítanie'!\nRekord nie je možné "
     u"zapísať!",
     u"Warning!\n\nThe file 'Dorvanta.ldt' is read-only!\nThe record cannot be written!",
     u"Upozornění!\n\nSoubor 'Dorvanta.ldt' má atribut 'Jen pro čtení'!\nRekord není možné "
     u"zapsat!"},
    {"A23xxx",
     u"Upozornenie!\n\nSúbor 'Dorvanta.lar' má atribút 'Len na čítanie'!\nZáznam hry nie je "
     u"možné zapísať!",
     u"Warning!\n\nThe file 'Dorvanta.lar' is read-only!\nThe game cannot be archived!",
     u"Upozornění!\n\nSoubor 'Dorvanta.lar' má atribut 'Jen pro čtení'!\nZáznam hry není možné "
     u"zapsat!"},
    {"A24xxx", u"Upozornenie!\n\nSúbor 'Dorvanta.lar' nie je korektný!",
     u"Warning!\n\nThe file 'Dorvanta.lar' is not valid!",
     u"Upozornění!\n\nSoubor 'Dorvanta.lar' není korektní!"},
    {"A25xxx", u"Upozornenie!\n\nSúbor 'Dorvanta.lar' sa v aktuálnom adresári nenachádza!",
     u"Warning!\n\nThe file 'Dorvanta.lar' is not in the current folder!",
     u"Upozornění!\n\nSoubor 'Dorvanta.lar' se v aktuálním adresáři nenachází!"},
    COMMENT(u"Hlásenie 6: %s je názov súboru s informáciami.",
            u"Message 6: %s is the name of the information file.",
            u"Hlášení 6: %s je název souboru s informacemi."),
    {"A26xxx",
     u"Upozornenie!\n\nSúbor '%s' sa nenachádza v koreňovom adresári!\nInformácie nie je možné "
     u"zobraziť!",
     u"Warning!\n\nThe file '%s' is not in the program folder!\nThe information cannot be "
     u"shown!",
     u"Upozornění!\n\nSoubor '%s' se nenachází v kořenovém adresáři!\nInformace není možné "
     u"zobrazit!"},
    {"A27xxx",
     u"Upozornenie!\n\nKonfiguračný súbor 'Dorvanta.lcf'\nje narušený!\n\nNastavenie hry bude "
     u"štandardné.",
     u"Warning!\n\nThe configuration file 'Dorvanta.lcf'\nis damaged!\n\nThe game will use the "
     u"default settings.",
     u"Upozornění!\n\nKonfigurační soubor 'Dorvanta.lcf'\nje narušen!\n\nNastavení hry bude "
     u"standardní."},
    {"A28xxx",
     u"Upozornenie!\n\nV hre č.192 (GOLD) nie je možné použiť farebné kocky!\nHra bude nastavená "
     u"so sivými kockami!",
     u"Warning!\n\nGame no. 192 (GOLD) cannot be played with coloured cubes!\nThe game will be "
     u"set with grey cubes!",
     u"Upozornění!\n\nVe hře č.192 (GOLD) není možné použít barevné kostky!\nHra bude "
     u"nastavena se šedými kostkami!"},
    {"A29xxx",
     u"Upozornenie!\n\nSúbor 'Dorvanta.ldt' má atribút 'Len na čítanie'!\nRekordy nie je možné "
     u"mazať!",
     u"Warning!\n\nThe file 'Dorvanta.ldt' is read-only!\nThe records cannot be deleted!",
     u"Upozornění!\n\nSoubor 'Dorvanta.ldt' má atribut 'Jen pro čtení'!\nRekordy není možné "
     u"mazat!"},
    {"A2Axxx", u"Blahoželám!\n\nTúto hru ste zvládli.",
     u"Congratulations!\n\nYou solved this game.", u"Blahopřeji!\n\nTuto hru jste zvládli."},
    {"A2Bxxx", u"Nastavenie aplikácie Dorvanta bolo úspešne uložené.",
     u"The settings of Dorvanta have been saved.",
     u"Nastavení aplikace Dorvanta bylo úspěšně uloženo."},
    {"A2Cxxx", u"Upozornenie!\n\nNastavenie aplikácie Dorvanta nie je možné uložiť!",
     u"Warning!\n\nThe settings of Dorvanta cannot be saved!",
     u"Upozornění!\n\nNastavení aplikace Dorvanta není možné uložit!"},
    {"A2Dxxx",
     u"Upozornenie!\n\nSúbor 'Mastermind_struktura_SK.pdf' sa v aktuálnom adresári nenachádza!",
     u"Warning!\n\nThe file 'Mastermind_structure_EN.pdf' is not in the current folder!",
     u"Upozornění!\n\nSoubor 'Mastermind_struktura_SK.pdf' se v aktuálním adresáři nenachází!"},
    COMMENT(u"Hlásenia 14 a 15 sa nepoužívajú.", u"Messages 14 and 15 are not used.",
            u"Hlášení 14 a 15 se nepoužívají."),
    {"A2Exxx", u"", u"", u""},
    {"A2Fxxx", u"", u"", u""},
    {"A2Gxxx", u"Upozornenie!\n\nHru nie je možné uložiť!",
     u"Warning!\n\nThe game cannot be saved!", u"Upozornění!\n\nHru není možné uložit!"},
    {"A2Hxxx", u"Upozornenie!\n\nHru nie je možné otvoriť!",
     u"Warning!\n\nThe game cannot be opened!", u"Upozornění!\n\nHru není možné otevřít!"},
    {"A2Ixxx", u"Upozornenie!\n\nSúbor 'Quick_SK.pdf' sa v aktuálnom adresári nenachádza!",
     u"Warning!\n\nThe file 'Quick_EN.pdf' is not in the current folder!",
     u"Upozornění!\n\nSoubor 'Quick_SK.pdf' se v aktuálním adresáři nenachází!"},
    {"A2Jxxx", u"Heslo je nekorektné!!!", u"The password is wrong!!!", u"Heslo je nesprávné!!!"},
    BLANK,

    COMMENT(u"=== Heslo (za B10 a B13 nasleduje \":\"; B20, B21 sú popisy polí) ===",
            u"=== Password (B10 and B13 are followed by \":\"; B20, B21 are field hints) ===",
            u"=== Heslo (za B10 a B13 následuje \":\"; B20, B21 jsou popisky polí) ==="),
    {"B0xxxx", u"Heslo", u"Password", u"Heslo"},
    {"B10xxx", u"Autorizačný text", u"Authorisation text", u"Autorizační text"},
    {"B11xxx", u"( Tento autorizačný text sa zobrazí", u"( This authorisation text is shown",
     u"( Tento autorizační text se zobrazí"},
    {"B12xxx", u"len po úspešnom ukončení hry! )", u"only after the game is won! )",
     u"jen po úspěšném ukončení hry! )"},
    {"B13xxx", u"Heslo", u"Password", u"Heslo"},
    {"B20xxx", u"Zadajte max. 30 znakov!", u"At most 30 characters!", u"Zadejte max. 30 znaků!"},
    {"B21xxx", u"Zadajte max. 20 znakov!", u"At most 20 characters!", u"Zadejte max. 20 znaků!"},
    BLANK,

    COMMENT(u"=== Synchronizácia rekordov ===", u"=== Record synchronisation ===",
            u"=== Synchronizace rekordů ==="),
    {"C0xxxx", u"Synchronizácia rekordov", u"Record synchronisation", u"Synchronizace rekordů"},
    {"C10xxx", u"Synchronizácia rekordov s centrálou", u"Sharing records with all users",
     u"Synchronizace rekordů s centrálou"},
    {"C11xxx", u"Priebeh", u"Progress", u"Průběh"},
    {"C12xxx", u"Táto funkcia umožní zdieľať rekordy hier", u"This lets you share game records",
     u"Tato funkce umožní sdílet rekordy her"},
    {"C13xxx", u"s ostatnými užívateľmi.", u"with the other users.", u"s ostatními uživateli."},
    {"C14xxx", u"Zdieľané budú len rekordy", u"Only records with their",
     u"Sdíleny budou jen rekordy"},
    {"C15xxx", u"s archívom!", u"archived game are shared!", u"s archivem!"},
    COMMENT(u"Vlastný kľúč hry: výmena, ktorá sa nevykonala.",
            u"The game's own key: an exchange that did not take place.",
            u"Vlastní klíč hry: výměna, která se neuskutečnila."),
    {"C16xxx", u"Výmena neprebehla!", u"Not exchanged!", u"Výměna neproběhla!"},
    BLANK,

    COMMENT(u"=== Vlastné texty programu: D0B tlačidlá, D10 stavové pole 13, D20 súbory hier ===",
            u"=== The program's own texts: D0B buttons, D10 status panel 13, D20 game files ===",
            u"=== Vlastní texty programu: D0B tlačítka, D10 stavové pole 13, D20 soubory her ==="),
    COMMENT(u"Tlačidlá okien Nastavenie, Zápis nového rekordu a Heslo.",
            u"Buttons of the Settings, New record and Password dialogs.",
            u"Tlačítka oken Nastavení, Zápis nového rekordu a Heslo."),
    {"D01xxx", u"Storno", u"Cancel", u"Zrušit"},
    {"D02xxx", u"Storno", u"Cancel", u"Zrušit"},
    {"D03xxx", u"Storno", u"Cancel", u"Zrušit"},
    COMMENT(u"Pole rekordu počas zobrazenia hry z archívu.",
            u"The record panel while a game of the archive is shown.",
            u"Pole rekordu při zobrazení hry z archivu."),
    {"D10xxx", u"Archív", u"Archive", u"Archiv"},
    COMMENT(u"Názov uložených hier v okne súborov; nasleduje \" (*.dvt)\".",
            u"The name of saved games in the file dialogs; \" (*.dvt)\" follows it.",
            u"Název uložených her v okně souborů; následuje \" (*.dvt)\"."),
    {"D20xxx", u"Dátový súbor Dorvanta", u"Dorvanta data file", u"Datový soubor Dorvanta"},
    COMMENT(u"=== Poradca: P0 okno, P1B jeho prvky, P2B jeho ďalšie texty ===",
            u"=== The coach: P0 its window, P1B its controls, P2B its other texts ===",
            u"=== Rádce: P0 okno, P1B jeho prvky, P2B jeho další texty ==="),
    COMMENT(u"Položka menu Ovládanie, ktorá okno poradcu otvára a zatvára.",
            u"The item of the Play menu that opens and closes the coach's window.",
            u"Položka menu Ovládání, která okno rádce otevírá a zavírá."),
    {"101Cxx", u"Poradca", u"Coach", u"Rádce", "Ctrl+H"},
    {"P0xxxx", u"Poradca", u"Coach", u"Rádce"},
    {"P10xxx",
     u"Prísna hra//OK odmietne riadok, ktorý nemôže byť kódom. Hra s prísnou hrou neponúkne rekord.",
     u"Strict play//OK refuses a row that cannot be the code. A game with strict play offers no "
     u"record.",
     u"Přísná hra//OK odmítne řádek, který nemůže být kódem. Hra s přísnou hrou nenabídne rekord."},
    {"P11xxx", u"Ukázať poradcu//Poradca ukáže túto hru; rekord potom neponúkne",
     u"Show the coach//The coach shows this game, which then offers no record",
     u"Ukázat rádce//Rádce ukáže tuto hru; rekord pak nenabídne"},
    {"P12xxx", u"Možné kódy", u"Codes still possible", u"Možné kódy"},
    {"P13xxx", u"Riadok", u"Row", u"Řádek"},
    {"P14xxx", u"Kódy", u"Codes", u"Kódy"},
    {"P15xxx", u"Bity", u"Bits", u"Bity"},
    {"P16xxx", u"Kontrola riadku", u"Check of the row", u"Kontrola řádku"},
    {"P17xxx", u"Rady", u"Hints", u"Rady"},
    {"P18xxx", u"Možný kód//Kód, ktorý ešte môže byť skrytým kódom",
     u"Possible code//A code that can still be the hidden one",
     u"Možný kód//Kód, který ještě může být skrytým kódem"},
    {"P19xxx", u"Do riadku//Vloží možný kód do prázdnych miest riadku",
     u"Into the row//Puts the possible code into the empty cells of the row",
     u"Do řádku//Vloží možný kód do prázdných míst řádku"},
    {"P1Axxx", u"Najlepší riadok//Riadok, ktorý nechá v priemere najmenej kódov",
     u"Best row//The row that leaves the fewest codes on average",
     u"Nejlepší řádek//Řádek, který nechá v průměru nejméně kódů"},
    {"P1Bxxx", u"Pohľad späť", u"Look back", u"Pohled zpět"},
    {"P1Cxxx", u"Hraný riadok", u"Row played", u"Hraný řádek"},
    {"P1Dxxx", u"Najlepší riadok", u"Best row", u"Nejlepší řádek"},
    COMMENT(u"Texty poradcu: %i je číslo, %s počet kódov alebo zoznam pozícií.",
            u"The coach's texts: %i is a number, %s a count of codes or a list of positions.",
            u"Texty rádce: %i je číslo, %s počet kódů nebo seznam pozic."),
    {"P20xxx", u"Poradca", u"Coach", u"Rádce"},
    {"P21xxx", u"Poradca sleduje hru: začnite novú hru.",
     u"The coach follows a game: start a new one.", u"Rádce sleduje hru: začněte novou hru."},
    {"P22xxx", u"Druhý hráč zadáva kód.", u"The second player is entering the code.",
     u"Druhý hráč zadává kód."},
    {"P23xxx", u"V hre Chaos poradca neradí: všetky riadky hrá počítač.",
     u"The coach does not apply to Chaos: the computer plays every row.",
     u"Ve hře Chaos rádce neradí: všechny řádky hraje počítač."},
    {"P24xxx", u"Táto hra môže priniesť rekord. Keď jej poradca niečo ukáže, rekord neponúkne.",
     u"This game may bring a record. Once the coach shows anything of it, it offers none.",
     u"Tato hra může přinést rekord. Když jí rádce něco ukáže, rekord nenabídne."},
    {"P25xxx", u"Poradca túto hru ukázal: rekord neponúkne.",
     u"The coach has shown this game: it offers no record.",
     u"Rádce tuto hru ukázal: rekord nenabídne."},
    {"P26xxx", u"Možných kódov: %s", u"Codes still possible: %s", u"Možných kódů: %s"},
    {"P27xxx", u"Vkladajte kocky: poradca riadok hneď skontroluje.",
     u"Place cubes: the coach checks the row as they go in.",
     u"Vkládejte kostky: rádce řádek hned zkontroluje."},
    {"P28xxx", u"Riadok môže byť kódom. Kódov s týmito kockami: %s",
     u"The row can still be the code. Codes with these cubes: %s",
     u"Řádek může být kódem. Kódů s těmito kostkami: %s"},
    {"P29xxx", u"Tento riadok môže byť kódom.", u"This row can be the code.",
     u"Tento řádek může být kódem."},
    {"P2Axxx", u"Riadok %i dal Zásah %i, Mimo %i; tento riadok by dal Zásah %i, Mimo %i.",
     u"Row %i gave Hit %i, Near %i; this row would give Hit %i, Near %i.",
     u"Řádek %i dal Zásah %i, Mimo %i; tento řádek by dal Zásah %i, Mimo %i."},
    {"P2Bxxx", u"Riadok %i mal zásahy na pozíciách %s; tento riadok by ich mal na %s.",
     u"Row %i hit at positions %s; this row would hit at %s.",
     u"Řádek %i měl zásahy na pozicích %s; tento řádek by je měl na %s."},
    {"P2Cxxx", u"Tento riadok nemôže byť kódom: kocka sa v kóde neopakuje.",
     u"This row cannot be the code: no cube repeats in the code.",
     u"Tento řádek nemůže být kódem: kostka se v kódu neopakuje."},
    {"P2Dxxx", u"Hľadám...", u"Searching...", u"Hledám..."},
    {"P2Exxx", u"Hotovo, posúdených riadkov: %i", u"Done, rows judged: %i",
     u"Hotovo, posouzených řádků: %i"},
    {"P2Fxxx", u"Kódov v priemere: %s", u"Codes left on average: %s", u"Kódů v průměru: %s"},
    {"P2Gxxx", u"môže byť kódom", u"can be the code", u"může být kódem"},
    {"P2Hxxx", u"nemôže byť kódom", u"cannot be the code", u"nemůže být kódem"},
    {"P2Ixxx", u"Prísna hra: tento riadok nemôže byť kódom.",
     u"Strict play: this row cannot be the code.", u"Přísná hra: tento řádek nemůže být kódem."},
    {"P2Jxxx", u"Počítam pohľad späť...", u"Working out the look back...",
     u"Počítám pohled zpět..."},
    {"P2Kxxx", u"Kód zostal skrytý: pohľad späť nie je.", u"The code stayed hidden: no look back.",
     u"Kód zůstal skrytý: pohled zpět není."},
    {"P2Lxxx", u"žiadnych", u"none", u"žádných"},
    {"P2Mxxx", u",", u".", u","},
    {"P2Nxxx", u"Riadok: hraný a najlepší, s počtom kódov, ktoré nechali.",
     u"Each row as played and the best one, with the codes each left.",
     u"Řádek: hraný a nejlepší, s počtem kódů, které nechaly."},
    BLANK,

    COMMENT(u"=== Čo povie čítač obrazovky: E0B = text B ===",
            u"=== What a screen reader says: E0B = text B ===",
            u"=== Co řekne čtečka obrazovky: E0B = text B ==="),
    COMMENT(u"Políčko riadka: číslo riadka, pozícia a čo v ňom je (E02 až E04).",
            u"A cell of a row: the row's number, the position and what it holds (E02 to E04).",
            u"Políčko řádku: číslo řádku, pozice a co v něm je (E02 až E04)."),
    {"E00xxx", u"Riadok %i, pozícia %i: %s", u"Row %i, position %i: %s",
     u"Řádek %i, pozice %i: %s"},
    {"E01xxx", u"Výsledok, pozícia %i: %s", u"Code, position %i: %s", u"Výsledek, pozice %i: %s"},
    {"E02xxx", u"kocka %s", u"cube %s", u"kostka %s"},
    {"E03xxx", u"prázdna", u"empty", u"prázdná"},
    {"E04xxx", u"skrytá", u"hidden", u"skrytá"},
    COMMENT(u"Značky riadka: číslo riadka, zásahy a kocky mimo.",
            u"The markers of a row: the row's number, the hits and the cubes elsewhere.",
            u"Značky řádku: číslo řádku, zásahy a kostky mimo."),
    {"E05xxx", u"Riadok %i: zásahy %i, mimo %i", u"Row %i: %i hits, %i elsewhere",
     u"Řádek %i: zásahy %i, mimo %i"},
    {"E06xxx", u"Kocka palety %s", u"palette cube %s", u"Kostka palety %s"},
    {"E07xxx", u"blokovaná", u"blocked", u"blokovaná"},
    {"E08xxx", u"na doske", u"on the board", u"na desce"},
    COMMENT(u"Stavový riadok: obtiažnosť a voľby A, K, N, B.",
            u"The status bar: the difficulty and the options A, K, N, B.",
            u"Stavový řádek: obtížnost a volby A, K, N, B."),
    {"E09xxx", u"Obtiažnosť", u"Difficulty", u"Obtížnost"},
    {"E0Axxx", u"Voľba %s", u"Option %s", u"Volba %s"},
    {"E0Bxxx", u"vypnutá", u"off", u"vypnutá"},
    BLANK,
    COMMENT(u"Koniec súboru.", u"End of file.", u"Konec souboru."),
};

#undef COMMENT
#undef BLANK

// Selects the column of the table. The values 0, 1 and 2 appear as numbers in the messages of
// fail, so "language 1" there means Slovak. They are no index into Row, whose texts stand in
// another order; textOf makes the link by name. A further language needs a value here, a text
// field in Row and in both macros, a case in textOf and an entry in the list of files in main.
enum Language { English, Slovak, Czech };

// Picks the text by field name, so neither the order of the enum nor that of the fields matters.
// The pointer returned leads to a string literal of the table, which lives as long as the program;
// the caller neither frees nor changes it.
const char16_t* textOf(const Row& row, Language language) {
    // There is no default case, so that a compiler which warns about unhandled enum values can
    // point here when a language is added.
    switch (language) {
    case English:
        return row.en;
    case Slovak:
        return row.sk;
    case Czech:
        return row.cz;
    }
    // Reached only for a value outside the three names. It hands back an empty string, not null,
    // so the caller can convert it like any other text. An empty text is valid for a row with a
    // key, as "A2Exxx" shows, so a language added without its case above would give lines with
    // empty texts and no error from the checks.
    return u"";
}

// Reports why a row cannot be written and returns false in every case, so that linesOf can report
// and give up in one statement. The key may be null, as it is for a comment row. It does not end
// the program itself: the false travels through linesOf to main, which turns it into exit code 1.
bool fail(const char* key, Language language, const char* why) {
    // A null key must not reach %s, where printf requires a valid string, so a comment row is
    // reported under the word "comment". A message then looks like "make_language_files: 10010x
    // (language 0): a hint and a shortcut", where 0 is English.
    std::fprintf(stderr, "make_language_files: %s (language %d): %s\n", key ? key : "comment",
                 static_cast<int>(language), why);
    return false;
}

// The file's lines of one language; false when a text cannot be written.
bool linesOf(Language language, QStringList& lines) {
    // Each row either adds exactly one line or ends the whole run of the loop, so a successful
    // call adds the same number of lines for every language. After a failure the list holds the
    // lines of the rows before the bad one and is of no use to the caller. The list is added to,
    // not cleared, so the caller passes an empty one.
    for (const Row& row : rows) {
        // Without a length, fromUtf16 reads up to the terminating zero of the literal. The result
        // stays unchanged through the loop body, because it is both the source of the line and the
        // measure against which the line read back is compared.
        const QString text = QString::fromUtf16(textOf(row, language));
        // The text goes to Windows-1250 and back, and a character without a place in that code
        // page does not return as itself, whatever the conversion puts there instead. A "č"
        // survives the trip, while a Cyrillic letter does not. The test comes before the branch
        // for comments, since these are written into the same file with the same encoding. What is
        // added to a text further down is ASCII, so it needs no test of its own.
        if (sys::fromCp1250(sys::toCp1250(text)) != text)
            return fail(row.key, language, "not representable in Windows-1250");
        // Comment rows leave the loop body here and skip the read-back test, which is meant for
        // entries. Their text is also written without replacing "\n", so it has to be a single
        // line in the table: a line break inside it would put the rest on a new line without the
        // "# " in front.
        if (!row.key) {
            // The "# " makes sure that the line does not begin with "<", the sign by which the
            // reader knows an entry. The sample lines in the heading depend on it: with its two
            // leading spaces kept, one of them comes out as "#   <KKKKKK>" and the quoted text. An
            // empty text gets no sign and becomes an empty line.
            lines.append(text.isEmpty() ? QString() : QStringLiteral("# ") + text);
            continue;
        }
        // A separate copy, because the changes below belong to the form in the file only; the
        // comparison further down needs the text as the table has it.
        QString body = text;
        body.replace(u'\n', QStringLiteral("/n"));
        // The shortcut takes the place of a hint, behind the same divider: "Computer" with "F2"
        // becomes "Computer//F2". It comes from the one field that the languages share, which is
        // what keeps it the same in all three files. It is added after the line breaks are
        // replaced and only to the body, so the search for a hint below, which looks at the text,
        // does not take this divider for one.
        if (row.shortcut) body += QStringLiteral("//") + QString::fromLatin1(row.shortcut);
        // Puts the line together as it will stand in the file: the key in angle brackets, then the
        // body in double quotes. The English row "10010x" gives <10010x>"Computer//F2" and the row
        // "A2Exxx", whose text is empty, gives <A2Exxx>"". Quotes inside a text are not escaped;
        // the test below decides whether such a line still reads back correctly.
        const QString line =
            u'<' + QString::fromLatin1(row.key) + QStringLiteral(">\"") + body + u'"';
        // The program must read back exactly what the table holds.
        const auto entry = readLanguageLine(line);
        // Works out from the table alone what the reader ought to return, beginning with the place
        // of the first "//", or -1 where there is none. The search runs over the text and not the
        // body, which may already carry the divider of a shortcut. For "OK//Confirm the row being
        // edited" the place is 2.
        const qsizetype hint = text.indexOf(QStringLiteral("//"));
        // The part before the divider, or the whole text where there is none; in the example above
        // the first 2 characters, "OK". Its line breaks are still real ones, so the comparison
        // also proves that the reader turns "/n" back into a line break.
        const QString shown = hint >= 0 ? text.left(hint) : text;
        // What follows the divider, so mid starts 2 characters later, at 4 in the example, and
        // gives "Confirm the row being edited". Without a hint it is the shortcut, and without
        // either it is no value at all. No value differs from an empty string: a text that ended
        // in "//" would be expected to have a second text that is empty.
        const std::optional<QString> second =
            hint >= 0
                ? std::optional(text.mid(hint + 2))
                : (row.shortcut ? std::optional(QString::fromLatin1(row.shortcut)) : std::nullopt);
        // The line is tested with the reading functions of settings/LanguageFile.h, so a change to
        // the rules there that the table does not follow shows up when the files are made. The
        // test for a missing entry must stay first, because the others look inside the entry. The
        // text, the second text and the key all have to agree; for the key, the six characters
        // read on their own must give the same as those read out of the line.
        if (!entry || entry->text != shown || entry->secondText != second ||
            readLanguageKey(QString::fromLatin1(row.key)) != entry->key)
            return fail(row.key, language, "the line does not read back as written");
        // A line has one place for a second text, and a row may fill it from its own text or from
        // the shortcut field. With both, the line would carry two dividers, such as
        // "text//hint//F2". A button that needs to show its key names it inside the hint instead,
        // as "201xxx" does with "(F2)".
        if (hint >= 0 && row.shortcut) return fail(row.key, language, "a hint and a shortcut");
        // Reached only when the line has passed every test above, so the list never holds an entry
        // that the reader would take differently.
        lines.append(line);
    }
    // By now each row has given its one line, so the size of a list that was empty at the start
    // equals the number of rows in the table.
    return true;
}

} // namespace

// Takes the languages one after the other: linesOf builds and tests all lines of a language before
// its file is opened. The first failure ends the run with exit code 1, and the files of the
// languages before it have then already been rewritten, so rely on the three as a set only after
// exit code 0. No Qt application object is needed, since strings, QDir and QFile work without one.
int main(int argc, char** argv) {
    // The argument comes in the encoding of the system, hence fromLocal8Bit; further arguments are
    // ignored. Without one the folder is DORVANTA_PROGRAMFOLDER_DIR, which has to be defined for
    // the compiler as a string literal, because QStringLiteral accepts nothing else. QDir only
    // holds the path and creates nothing, so the folder must exist already or opening the first
    // file fails.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1])
                            : QStringLiteral(DORVANTA_PROGRAMFOLDER_DIR));
    // Joins each language to its file, by name and not by position, so the entries could change
    // places without mixing up the texts. Their order decides only which file is written first,
    // and with that which files are already new when a later language fails.
    const struct {
        Language language;
        // The bare file name in ASCII; main joins it to the output folder. The path of the joined
        // name is also what the messages print.
        const char* name;
    } files[] = {
        {English, "Dorvanta_EN.lng"}, {Slovak, "Dorvanta_SK.lng"}, {Czech, "Dorvanta_CZ.lng"}};

    // Each language starts from nothing: the list of lines and the file object are made anew in
    // every round, and the file is closed when its object goes out of scope at the end of the
    // round.
    for (const auto& f : files) {
        QStringList lines;
        // The reason has been printed by fail, so nothing is added here. Leaving before the file
        // is opened matters, because opening it for writing empties it: a bad text in the table
        // thus leaves the file of its language as it was.
        if (!linesOf(f.language, lines)) return 1;
        // The limit is the one stated in the heading of the files themselves, "at least 191
        // lines". Comments and empty lines count as well as entries, so 191 lines of whatever kind
        // pass and 190 are refused. As all languages have the same number of lines, a table that
        // has become too short is stopped at the first language, before anything is written.
        if (lines.size() < 191) {
            // The width of the type that size() returns depends on the platform and the Qt
            // version, so it is converted to long long to match %lld everywhere.
            std::fprintf(stderr, "make_language_files: only %lld lines\n",
                         static_cast<long long>(lines.size()));
            return 1;
        }
        // This only names the file; nothing on the disk changes until it is opened below.
        QFile file(out.filePath(QString::fromLatin1(f.name)));
        // join puts CR LF between the lines but not after the last, so one more is added: the
        // lines a, b and c give three line ends and not two. The conversion of the whole text
        // cannot lose a character, since each text has passed the test in linesOf and the signs
        // around it are ASCII. The bytes are complete before the file is opened.
        const QByteArray bytes = sys::toCp1250(lines.join(QStringLiteral("\r\n")) + "\r\n");
        // The three steps rely on being tried in this order, each only if the one before
        // succeeded. The file is opened without the Text flag, which on Windows would turn each LF
        // into CR LF and so double the CR. write may only fill a buffer, and an error such as a
        // full disk can then first show in flush; left to the closing of the file at the end of
        // the round, it would go unnoticed. After a failed write the old content is gone and the
        // file may be incomplete.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush()) {
            // One message covers opening, writing and flushing. fileName() gives back the path
            // with the output folder in front, so a wrong folder argument can be seen in it.
            std::fprintf(stderr, "make_language_files: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
        // Goes to standard output, while errors go to standard error, so the two can be separated
        // when a script runs the tool. The count includes comments and empty lines and should be
        // the same for all three files.
        std::printf("%s: %lld lines\n", qPrintable(file.fileName()),
                    static_cast<long long>(lines.size()));
    }
    // Reached only when all three files have been written in full and flushed.
    return 0;
}
