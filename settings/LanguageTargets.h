// SPDX-License-Identifier: GPL-3.0-or-later
// What a language file's text key names, and the rules the window follows
// when it applies an entry: how the stored text is decorated, what the
// second text is, how radio-group items are collected, and the reports of a
// load that fails.
//
// LanguageTexts (settings/LanguageTexts.h) walks the entries of a file in
// order; for each it asks languageTarget(key) and keeps the entry's text for
// that target:
//
//   kind   target
//   1      menus: 10BCDE the main menu's item path (an x ends the path),
//          11B the pop-up menu of the best-scores list, item B; items are
//          counted from 0 in display order, separators included
//   2      the main window's buttons and panels 201..20J, the settings
//          dialog's buttons 211, 212, the synchronisation dialog's 221, 222;
//          any other 20 key shows the running game type in the status bar
//   3      the main window's labels 301..304
//   4      status bar panel B, 40B
//   5      the settings dialog: caption, tabs, groups with their item
//          lists, check boxes, the Info box's labels
//   6      the about box: caption, version line
//   7      the new-record dialog
//   9      the best-scores heading and list columns (911 is the first)
//   A      the information heading, the time placeholder, questions A12B,
//          messages A2B
//   B      the password dialog
//   C      the synchronisation dialog; C16 is the game's own key, the text
//          of an exchange that did not take place
//   D      the program's own texts that no key of the kinds above reaches:
//          D01..D03 the buttons "Storno" of the settings, new-record and
//          password dialogs, D10 what status panel 13 shows while an
//          archived game is shown, D20 the name of the saved games in the
//          filter of their file dialogs
//   E      what a screen reader says of the board, the palette and the
//          status bar: E0B is spoken text B (SpokenText)
//   P      the coach's window: P0 its caption, P1B its controls, P2B its
//          other texts (settings/CoachTexts.h), B the text's number
//   S      the statistics window, the program's own: S0 its caption, S1B
//          its controls, S20L the period group (L = 0 its caption, 1..3 its
//          items), S3B its other texts (settings/StatisticsTexts.h)
//
// Every other key, kind 0 and kinds 8, F..O, Q, R and T..Z among them, names
// nothing and its line is skipped.
#pragma once

#include "settings/LanguageFile.h"
#include "settings/Settings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The components a language file gives texts to, by their design names. A
// name that several windows use carries its window's name first; a window's
// own name (frm_Setup, ...) stands for its caption. Each window's design
// names the component of each of its texts, and every component has its
// widgets in exactly one window.
enum class LanguageComponent {
    None,
    // The main window.
    btnNovaP,
    btnNovaH,
    btnNastavit,
    btnArchiv,
    btnZrusit,
    btnVzdat,
    btnOk,
    btnPotvrd,
    btnZasahy,
    btnBloky,
    pnlHra_1,
    pnlHra_2,
    pnlHra_3,
    btnBeton,
    btnZnacRiad,
    pnl1,
    pnl2,
    pnl3,
    pnl4,
    lblZasah,
    lblMimo,
    lblRekord,
    lblNeprekon,
    lblHSkore, // centred in pnlHSkore afterwards
    lblInform, // centred in pnlInform afterwards
    // The settings dialog.
    frm_Setup,
    Setup_btnPomoc,
    Setup_btnPDF,
    Setup_tbshSet_01,
    Setup_tbshSet_02,
    Setup_rgPozicie,
    Setup_rgKocky,
    Setup_gbxForma,
    Setup_rgForma,
    Setup_cbxUI,
    Setup_rgObtiaznost,
    Setup_cbxSpravPoz,
    Setup_cbxBlok,
    Setup_rgFarbyK,
    Setup_cbxOdNuly,
    Setup_cbxNahodFlek,
    Setup_cbxProstredie, // as wide as environmentBoxWidth gives
    Setup_rgProstredie,
    Setup_gbxRozne,
    Setup_cbxCas,
    Setup_cbxSkore,
    Setup_cbxPopisky,
    Setup_cbxZnacRiad,
    Setup_cbxTestovat,
    Setup_rgJazyk,
    Setup_cbxKCas,
    Setup_cbxAutoUloz,
    Setup_cbxUpozExit,
    Setup_cbxChaosZnac,
    Setup_cbxSynchroStart,
    Setup_lblCislo,
    Setup_lblObtiaz,
    Setup_lblRekord,
    // The about box.
    frm_About,
    // The new-record dialog; each label pair is the old and the new group's
    // heading of one column (lblCisloO and lblCisloN, ...), both get the text.
    frm_Rekord,
    Rekord_gbxOldRekord,
    Rekord_gbxNewRekord,
    Rekord_lblCislo,
    Rekord_lblObtiaz,
    Rekord_lblRiadok,
    Rekord_lblCas,
    Rekord_lblSkore,
    Rekord_lblMeno,
    Rekord_cbxSynchro,
    // The password dialog.
    frm_Heslo,
    Heslo_lblATX,
    Heslo_lblText01,
    Heslo_lblText02,
    Heslo_lblHSL,
    Heslo_edtATX,
    Heslo_edtHSL,
    // The synchronisation dialog.
    frm_Synchro,
    Synchro_btnStart,
    Synchro_btnZavriet,
    Synchro_lblUvod,
    Synchro_rgPriebeh,
    Synchro_lblText01,
    Synchro_lblText02,
    Synchro_lblText03,
    Synchro_lblText04,
    // The program's own texts (kind D).
    Setup_btnCancel,
    Rekord_btnCancel,
    Heslo_btnCancel,
    // A text the game adds to the language files (key C16): the
    // synchronisation dialog's text for an exchange that did not take place.
    Synchro_lblChyba,
    // The coach's window (kind P).
    frm_Poradca,
    Poradca_cbxPrisna,
    Poradca_btnUkazat,
    Poradca_gbxKody,
    Poradca_lblRiadok,
    Poradca_lblKody, // the count's heading of the list and of the look back
    Poradca_lblBity,
    Poradca_gbxKontrola,
    Poradca_gbxRady,
    Poradca_btnMoznyKod,
    Poradca_btnDoRiadku,
    Poradca_btnNajlepsi,
    Poradca_gbxSpat,
    Poradca_lblHrany,
    Poradca_lblNajlepsi,
    // The statistics window (kind S): its caption, the frames of the choice
    // of games and of the summary, the period group, the summary's labels,
    // the charts' tabs and the buttons.
    frm_Statistika,
    Statistika_gbxHry,
    Statistika_gbxSuhrn,
    Statistika_rgObdobie,
    Statistika_lblHry,
    Statistika_lblVyhry,
    Statistika_lblUspesnost,
    Statistika_lblSeria,
    Statistika_lblNajSeria,
    Statistika_lblRiadky,
    Statistika_lblNajRiadky,
    Statistika_lblSkore,
    Statistika_lblNajSkore,
    Statistika_lblCas,
    Statistika_tbshSkore,
    Statistika_tbshRiadky,
    Statistika_tbshObtiaznost,
    Statistika_btnObrazok,
    Statistika_btnCsv,
    Statistika_btnVymazat,
    Statistika_btnZavriet,
};
// The last component of the enumeration; a component added after it moves it.
inline constexpr LanguageComponent lastLanguageComponent = LanguageComponent::Statistika_btnZavriet;

// The favourite button n (pnl1..pnl4 for 1..4) and the tab of game type
// t (pnlHra_1..pnlHra_3 for 1 Klasika, 2 Tréning, 3 Chaos); None for any
// other number.
LanguageComponent favouriteButton(int n);
LanguageComponent gameTypeTab(int type);

enum class TargetKind {
    None,               // names nothing: the line is skipped
    Missing,            // names a question or message that does not exist:
                        // applying stops with the restart report
    MainMenuItem,       // the item at menuPath; a missing item is Missing too
    PopupMenuItem,      // item `index`; a missing item is Missing too
    Caption,            // the component's caption (a window's title, a
                        // tab's text, a group's frame)
    EditHint,           // the text is the hint of the edit field `component`
    StatusPanel,        // panel `index`; a missing panel is Missing too
    GameTypeStatus,     // no text: while a Tréning game runs status panels 11
                        // and 13 show pnlHra_2's caption, while a Chaos game
                        // runs pnlHra_3's
    ItemLine,           // one more line of the item list (ItemListCollector)
    ListColumn,         // column `index` (0-based) of the best-scores list;
                        // a missing column is Missing too
    Question,           // question `index` of the question table
    Message,            // message `index` of the message table
    TimePlaceholder,    // what the score panel shows when time is not measured
    RecordAnnouncement, // the new-record heading's format (two integers)
    VersionBase,        // the about box's version line without the version,
                        // which the box adds after two spaces
    ArchiveStatus,      // what status panel 13 shows while an archived game
                        // is shown
    SavedGameFilter,    // the name of the saved games in the filter of their
                        // file dialogs, which add " (*.dvt)"
    SpokenText,         // spoken text `index` (SpokenText)
    CoachText,          // text `index` of the coach (settings/CoachTexts.h)
    StatisticsText,     // text `index` of the statistics window
                        // (settings/StatisticsTexts.h)
};

// What a screen reader says of the board, the palette and the status bar
// (rules/SpokenBoard.h), in the order of their keys E00..E0B. The texts
// with directives take them in the order given here.
enum class SpokenText {
    Cell,        // a cell of a row: its row, its position and what it holds
    CodeCell,    // a cell of the result area: its position and what it holds
    Cube,        // what a cell holds: the cube of this number
    Empty,       // what an empty cell holds
    Hidden,      // what a hidden cell of the code or of a Chaos row holds
    Markers,     // a row's markers: the row, its hits and displaced cubes
    PaletteCube, // a cube of the palette: its number
    Blocked,     // said after a blocked palette cube
    OnBoard,     // said after a palette cube standing in a cell
    Difficulty,  // the word before the difficulty in the status bar
    Option,      // an option letter of the status bar
    OptionOff,   // said after an option that is off
};
inline constexpr int spokenTextCount = static_cast<int>(SpokenText::OptionOff) + 1;

// The built-in Slovak spoken texts.
QString builtInSpokenText(SpokenText text);

// How the stored text is built from the file's text (decoratedText).
enum class TextDecoration {
    None,
    TwoSpacesBefore,       // window captions
    TwoSpacesAround,       // group and radio-group frames, questions
    SpaceBeforeColonAfter, // status panel 0: " text:"
    ColonAfter,            // the password dialog's field labels
};

// What an entry's second text is for. It is applied only when the entry has
// one ("//" in the line); otherwise the target keeps what it had.
enum class SecondTextUse {
    Ignored,
    Shortcut, // a menu item's shortcut in the platform's shortcut text; a
              // text the parser does not know removes the shortcut
    Hint,
    HintAndBaseHint, // the favourite buttons: their hint and base hint
};

// The two menu items whose caption is a base caption, shown with the
// current number of cubes or positions after it (menuCaptionWithCount).
enum class SizeMenu {
    None,
    Cubes,     // 10204x, "Voľba kociek..."
    Positions, // 10215x, "Voľba pozícií..."
};

struct LanguageTarget {
    TargetKind kind = TargetKind::None;
    LanguageComponent component = LanguageComponent::None;
    int index = -1;      // pop-up item, status panel, column, question, message
    QList<int> menuPath; // MainMenuItem: item indices from the top level down
    // MainMenuItem: the item's text is the base caption of a size menu.
    SizeMenu sizeMenu = SizeMenu::None;
    TextDecoration decoration = TextDecoration::None;
    SecondTextUse secondText = SecondTextUse::Ignored;
    // A group caption: the item list is emptied before its items follow.
    bool clearsItemList = false;
    // ItemLine: the group whose items the collected list becomes, or None
    // for a line that only collects.
    LanguageComponent commitsTo = LanguageComponent::None;
    // Every key of kind A with second digit 0, whether it names a target or
    // not: afterwards, when time is not measured, status panel 11 shows the
    // time placeholder.
    bool showsTimePlaceholder = false;
};

// The target a key names.
LanguageTarget languageTarget(const LanguageKey& key);

// The text as the target stores it: the file's text with the target's
// decoration.
QString decoratedText(const LanguageTarget& target, const QString& text);

// The width the environment check box of the settings dialog takes for its
// caption: 8 pixels a character and 2.
int environmentBoxWidth(const QString& caption);

// The caption of "Voľba kociek..." or "Voľba pozícií...": the base caption,
// five spaces, "( ", the number and " )".
QString menuCaptionWithCount(const QString& baseCaption, int count);

// The item list of the settings dialog's radio groups. Lines are collected
// in file order: a group's caption line empties the list, each item line
// appends to it, and the committing line gives the whole list as the
// group's items. Nothing else empties it, so lines collected since the last
// caption all go to the next group committed.
class ItemListCollector {
public:
    // Takes the next entry of the file. Returns the items when the target
    // commits them. A text with line feeds gives one item a line.
    std::optional<QStringList> take(const LanguageTarget& target, const QString& text);
    const QStringList& items() const { return items_; }

private:
    QStringList items_;
};

// How a load failed; each has its report.
enum class LanguageFailure {
    OpenFailed,  // the file cannot be opened
    ReadFailed,  // an error while reading, or fewer than 191 lines
    ApplyFailed, // a key names something that does not exist: texts before
                 // it are applied, so the program must be restarted
};

LanguageFailure languageFailureOf(LanguageFileStatus status);

// The bilingual report of a failed load: first in the language whose texts
// are applied (`loaded`), then, after "\n\n--------\n\n", in the requested
// one; both name the file. An apply failure adds the restart text to each
// half. After any failure chosenLanguage takes the value of loadedLanguage.
QString languageFailureReport(LanguageFailure failure, settings::Language loaded,
                              settings::Language requested, const QString& fileName);
