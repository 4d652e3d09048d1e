// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageTargets.h"

#include "settings/CoachTexts.h"
#include "settings/StatisticsTexts.h"
#include "settings/Messages.h"

#include <array>

namespace {

using C = LanguageComponent;
// Being -1, it fails every "at least 0" and "at least 1" test below, so range checks with a lower
// bound need no separate test for a character that was not given.
constexpr int NG = kKeyNotGiven;

// Indices at or past these two limits give the kind Missing in tablesTarget, not the default
// target.
constexpr int kQuestionCount = 6;
constexpr int kMessageCount = 20;

// With the default arguments the caption is shown as it stands and any text after "//" is ignored;
// a target with a hint has to ask for it.
LanguageTarget caption(C component, TextDecoration decoration = TextDecoration::None,
                       SecondTextUse second = SecondTextUse::Ignored) {
    LanguageTarget t;
    t.kind = TargetKind::Caption;
    t.component = component;
    t.decoration = decoration;
    t.secondText = second;
    return t;
}

// A radio group's or group box's caption, which begins a new item list.
LanguageTarget groupCaption(C component,
                            TextDecoration decoration = TextDecoration::TwoSpacesAround) {
    LanguageTarget t = caption(component, decoration);
    // The flag makes ItemListCollector drop the items of the group before. Without it a radio
    // group would also show the items of its predecessor.
    t.clearsItemList = true;
    return t;
}

// With no component given, the line only adds to the list being collected; the last line of a
// group names the component that receives the whole list.
LanguageTarget itemLine(C commitsTo = C::None) {
    LanguageTarget t;
    t.kind = TargetKind::ItemLine;
    t.commitsTo = commitsTo;
    return t;
}

// The index is stored unchecked, so each caller has to bound or shift it before.
LanguageTarget indexed(TargetKind kind, int index,
                       TextDecoration decoration = TextDecoration::None) {
    LanguageTarget t;
    t.kind = kind;
    t.index = index;
    t.decoration = decoration;
    return t;
}

// For targets that are single things and need neither an index nor a component.
LanguageTarget of(TargetKind kind) {
    LanguageTarget t;
    t.kind = kind;
    return t;
}

// Kind 1.
LanguageTarget menuTarget(const LanguageKey& k) {
    // A second character of 0 means the main menu and 1 the popup menu. In the main menu up to
    // four characters give one index for each menu level.
    if (k[1] == 0) {
        LanguageTarget t;
        // The path goes as deep as indices are given.
        for (std::size_t i = 2; i < k.size() && k[i] != NG; ++i) t.menuPath.append(k[i]);
        // A key with no index at all would name the menu itself, which has no caption to set.
        if (t.menuPath.isEmpty()) return {};
        t.kind = TargetKind::MainMenuItem;
        t.secondText = SecondTextUse::Shortcut;
        // These two items are marked because their captions concern the cubes and the positions:
        // 10204x gives the path 2, 0, 4 and marks the cubes, 10215x marks the positions. If the
        // menu is rearranged, these paths have to change with it.
        if (t.menuPath == QList<int>{2, 0, 4}) t.sizeMenu = SizeMenu::Cubes;
        if (t.menuPath == QList<int>{2, 1, 5}) t.sizeMenu = SizeMenu::Positions;
        return t;
    }
    // The popup menu has one level, so only the third character is used and any after it are
    // ignored.
    if (k[1] == 1 && k[2] != NG) {
        LanguageTarget t = indexed(TargetKind::PopupMenuItem, k[2]);
        t.secondText = SecondTextUse::Shortcut;
        return t;
    }
    return {};
}

// Kind 2.
LanguageTarget buttonTarget(const LanguageKey& k) {
    // The order is that of the keys, counted from 1: 201 is btnNovaP and 20J, J being 19, is pnl4.
    // Inserting a button in the middle would shift the keys of all that follow it.
    static constexpr std::array<C, 19> mainButtons = {
        C::btnNovaP, C::btnNovaH, C::btnNastavit, C::btnArchiv, C::btnZrusit,
        C::btnVzdat, C::btnOk,    C::btnPotvrd,   C::btnZasahy, C::btnBloky,
        C::pnlHra_1, C::pnlHra_2, C::pnlHra_3,    C::btnBeton,  C::btnZnacRiad,
        C::pnl1,     C::pnl2,     C::pnl3,        C::pnl4,
    };
    switch (k[1]) {
    case 0:
        if (k[2] >= 1 && k[2] <= static_cast<int>(mainButtons.size())) {
            const C c = mainButtons[static_cast<std::size_t>(k[2] - 1)];
            // The second text of these four panels serves as their hint and also as their base
            // hint; the other buttons take it as the hint alone.
            const bool favourite = c == C::pnl1 || c == C::pnl2 || c == C::pnl3 || c == C::pnl4;
            return caption(c, TextDecoration::None,
                           favourite ? SecondTextUse::HintAndBaseHint : SecondTextUse::Hint);
        }
        // Every third character outside 1..19, including 0 and one not given, ends here and not in
        // the default target.
        return of(TargetKind::GameTypeStatus);
    case 1:
        if (k[2] == 1) return caption(C::Setup_btnPomoc, TextDecoration::None, SecondTextUse::Hint);
        if (k[2] == 2) return caption(C::Setup_btnPDF, TextDecoration::None, SecondTextUse::Hint);
        return {};
    case 2:
        if (k[2] == 1) return caption(C::Synchro_btnStart);
        if (k[2] == 2) return caption(C::Synchro_btnZavriet);
        return {};
    default:
        return {};
    }
}

// Kind 3.
LanguageTarget labelTarget(const LanguageKey& k) {
    static constexpr std::array<C, 4> labels = {C::lblZasah, C::lblMimo, C::lblRekord,
                                                C::lblNeprekon};
    // The third character counts from 1, so 303 is lblRekord, the third label.
    if (k[1] != 0 || k[2] < 1 || k[2] > static_cast<int>(labels.size())) return {};
    return caption(labels[static_cast<std::size_t>(k[2] - 1)], TextDecoration::None,
                   SecondTextUse::Hint);
}

// Kind 4.
LanguageTarget statusTarget(const LanguageKey& k) {
    // The panel number has no upper bound here. Panel 0 alone is decorated, with a space before
    // its text and a colon after it.
    if (k[1] != 0 || k[2] == NG) return {};
    return indexed(TargetKind::StatusPanel, k[2],
                   k[2] == 0 ? TextDecoration::SpaceBeforeColonAfter : TextDecoration::None);
}

// Kind 5, page 1: groups 0..4, each a caption line, item lines of which the
// last commits, and the check boxes that stand in the group.
LanguageTarget setupPageOneTarget(int group, int line) {
    // Within a group the line numbers follow the file's order: 5100 is a caption, 5101 to 5103 add
    // items, and 5104 adds the last one and hands the list to Setup_rgPozicie. A line that was not
    // given is -1 and matches nothing.
    switch (group) {
    case 0:
        if (line == 0) return groupCaption(C::Setup_rgPozicie);
        if (line >= 1 && line <= 3) return itemLine();
        if (line == 4) return itemLine(C::Setup_rgPozicie);
        return {};
    case 1:
        if (line == 0) return groupCaption(C::Setup_rgKocky);
        if (line >= 1 && line <= 2) return itemLine();
        if (line == 3) return itemLine(C::Setup_rgKocky);
        return {};
    case 2:
        // The caption belongs to the group box, but the finished list goes to the radio group
        // Setup_rgForma.
        if (line == 0) return groupCaption(C::Setup_gbxForma);
        if (line >= 1 && line <= 2) return itemLine();
        if (line == 3) return itemLine(C::Setup_rgForma);
        // A check box is a plain caption: it neither clears nor extends the list being collected,
        // so its line may stand anywhere in the group.
        if (line == 4) return caption(C::Setup_cbxUI);
        return {};
    case 3:
        if (line == 0) return groupCaption(C::Setup_rgObtiaznost);
        if (line == 1) return itemLine();
        if (line == 2) return itemLine(C::Setup_rgObtiaznost);
        if (line == 3) return caption(C::Setup_cbxSpravPoz);
        if (line == 4) return caption(C::Setup_cbxBlok);
        return {};
    case 4:
        if (line == 0) return groupCaption(C::Setup_rgFarbyK);
        if (line >= 1 && line <= 2) return itemLine();
        if (line == 3) return itemLine(C::Setup_rgFarbyK);
        if (line == 4) return caption(C::Setup_cbxOdNuly);
        if (line == 5) return caption(C::Setup_cbxNahodFlek);
        return {};
    default:
        return {};
    }
}

// Kind 5, page 2.
LanguageTarget setupPageTwoTarget(int group, int line) {
    static constexpr std::array<C, 5> rozne = {C::Setup_cbxCas, C::Setup_cbxSkore,
                                               C::Setup_cbxPopisky, C::Setup_cbxZnacRiad,
                                               C::Setup_cbxTestovat};
    static constexpr std::array<C, 5> single = {C::Setup_cbxKCas, C::Setup_cbxAutoUloz,
                                                C::Setup_cbxUpozExit, C::Setup_cbxChaosZnac,
                                                C::Setup_cbxSynchroStart};
    switch (group) {
    case 0:
        // The check box that lies on the frame of rgProstredie: its caption
        // as it stands.
        if (line == 0) return groupCaption(C::Setup_cbxProstredie, TextDecoration::None);
        // The items collected here go to the radio group Setup_rgProstredie, though the caption
        // that cleared the list belongs to the check box.
        if (line >= 1 && line <= 3) return itemLine();
        if (line == 4) return itemLine(C::Setup_rgProstredie);
        return {};
    case 1:
        if (line == 0) return groupCaption(C::Setup_gbxRozne);
        if (line >= 1 && line <= 5) {
            const C c = rozne[static_cast<std::size_t>(line - 1)];
            // Only the row marking box takes a hint in this group; a second text on the other four
            // lines is ignored.
            return caption(c, TextDecoration::None,
                           c == C::Setup_cbxZnacRiad ? SecondTextUse::Hint
                                                     : SecondTextUse::Ignored);
        }
        return {};
    case 2:
        if (line == 0) return groupCaption(C::Setup_rgJazyk);
        if (line >= 1 && line <= 2) return itemLine();
        if (line == 3) return itemLine(C::Setup_rgJazyk);
        return {};
    default:
        if (group >= 3 && group <= 7 && line == 0)
            return caption(single[static_cast<std::size_t>(group - 3)], TextDecoration::None,
                           SecondTextUse::Hint);
        return {};
    }
}

// Kind 5.
LanguageTarget setupTarget(const LanguageKey& k) {
    // The second character picks the part of the window: 0 its title and tabs, 1 and 2 the two
    // pages, 3 the labels of the game's number, difficulty and record. Only the pages use the
    // fourth character.
    switch (k[1]) {
    case 0:
        if (k[2] == 0) return caption(C::frm_Setup, TextDecoration::TwoSpacesBefore);
        if (k[2] == 1) return caption(C::Setup_tbshSet_01);
        if (k[2] == 2) return caption(C::Setup_tbshSet_02);
        return {};
    case 1:
        return setupPageOneTarget(k[2], k[3]);
    case 2:
        return setupPageTwoTarget(k[2], k[3]);
    case 3:
        if (k[2] == 0) return caption(C::Setup_lblCislo);
        if (k[2] == 1) return caption(C::Setup_lblObtiaz);
        if (k[2] == 2) return caption(C::Setup_lblRekord);
        return {};
    default:
        return {};
    }
}

// Kind 6.
LanguageTarget aboutTarget(const LanguageKey& k) {
    // The title is chosen by the second character alone, so whatever follows it in the key does
    // not matter; the titles of the other windows work the same way, except that of the settings.
    if (k[1] == 0) return caption(C::frm_About, TextDecoration::TwoSpacesBefore);
    if (k[1] == 1 && k[2] == 1) return of(TargetKind::VersionBase);
    return {};
}

// Kind 7.
LanguageTarget recordTarget(const LanguageKey& k) {
    // Headings for the third characters 2 to 7, hence the shift by 2 below: 715 gives index 3,
    // Rekord_lblCas. The characters 0, 1, 8 and 9 are taken by the other texts of the window.
    static constexpr std::array<C, 6> headings = {C::Rekord_lblCislo,  C::Rekord_lblObtiaz,
                                                  C::Rekord_lblRiadok, C::Rekord_lblCas,
                                                  C::Rekord_lblSkore,  C::Rekord_lblMeno};
    if (k[1] == 0) return caption(C::frm_Rekord, TextDecoration::TwoSpacesBefore);
    if (k[1] != 1) return {};
    switch (k[2]) {
    case 0:
        return of(TargetKind::RecordAnnouncement);
    case 1:
        return caption(C::Rekord_gbxOldRekord, TextDecoration::TwoSpacesAround);
    case 8:
        return caption(C::Rekord_gbxNewRekord, TextDecoration::TwoSpacesAround);
    case 9:
        return caption(C::Rekord_cbxSynchro);
    default:
        if (k[2] >= 2 && k[2] <= 7) return caption(headings[static_cast<std::size_t>(k[2] - 2)]);
        return {};
    }
}

// Kind 9. The list's columns are numbered from 1, so 910 names none.
LanguageTarget bestScoresTarget(const LanguageKey& k) {
    if (k[1] == 0) return caption(C::lblHSkore);
    // The key counts columns from 1 and the target from 0: 913 gives index 2.
    if (k[1] == 1 && k[2] != NG)
        return k[2] == 0 ? of(TargetKind::Missing) : indexed(TargetKind::ListColumn, k[2] - 1);
    return {};
}

// Kind A.
LanguageTarget tablesTarget(const LanguageKey& k) {
    switch (k[1]) {
    case 0: {
        // The target starts out as the default one and may stay so, but the placeholder flag is
        // set for every key beginning A0, also where the third character is neither 1 nor 2.
        LanguageTarget t;
        if (k[2] == 1) t = caption(C::lblInform);
        if (k[2] == 2) t = of(TargetKind::TimePlaceholder);
        t.showsTimePlaceholder = true;
        return t;
    }
    case 1:
        // Questions have a fixed 2 in the third place and their number in the fourth: A120 to A125
        // are questions, A126 is Missing.
        if (k[2] != 2 || k[3] == NG) return {};
        if (k[3] >= kQuestionCount) return of(TargetKind::Missing);
        return indexed(TargetKind::Question, k[3], TextDecoration::TwoSpacesAround);
    case 2:
        if (k[2] == NG) return {};
        // Messages have their number in the third place: A2J, J being 19, is the last one, and A2K
        // is already Missing. A number that was not given is turned away before this test.
        if (k[2] >= kMessageCount) return of(TargetKind::Missing);
        return indexed(TargetKind::Message, k[2]);
    default:
        return {};
    }
}

// Kind B.
LanguageTarget passwordTarget(const LanguageKey& k) {
    if (k[1] == 0) return caption(C::frm_Heslo, TextDecoration::TwoSpacesBefore);
    if (k[1] == 1) {
        // The labels of the two edit fields get their colon from the decoration, so the language
        // file has to leave it out.
        if (k[2] == 0) return caption(C::Heslo_lblATX, TextDecoration::ColonAfter);
        if (k[2] == 1) return caption(C::Heslo_lblText01);
        if (k[2] == 2) return caption(C::Heslo_lblText02);
        if (k[2] == 3) return caption(C::Heslo_lblHSL, TextDecoration::ColonAfter);
        return {};
    }
    if (k[1] == 2 && (k[2] == 0 || k[2] == 1)) {
        // Here the entry's own text is the hint of an edit field, not a second text after "//";
        // the kind EditHint tells the two apart.
        LanguageTarget t = of(TargetKind::EditHint);
        t.component = k[2] == 0 ? C::Heslo_edtATX : C::Heslo_edtHSL;
        return t;
    }
    return {};
}

// Kind C.
LanguageTarget synchroTarget(const LanguageKey& k) {
    // Texts for the third characters 2 to 5, so 914 style shifts do not apply: C12 is index 0 and
    // C15 index 3.
    static constexpr std::array<C, 4> texts = {C::Synchro_lblText01, C::Synchro_lblText02,
                                               C::Synchro_lblText03, C::Synchro_lblText04};
    if (k[1] == 0) return caption(C::frm_Synchro, TextDecoration::TwoSpacesBefore);
    if (k[1] != 1) return {};
    if (k[2] == 0) return caption(C::Synchro_lblUvod);
    if (k[2] == 1) return caption(C::Synchro_rgPriebeh, TextDecoration::TwoSpacesAround);
    if (k[2] >= 2 && k[2] <= 5) return caption(texts[static_cast<std::size_t>(k[2] - 2)]);
    if (k[2] == 6) return caption(C::Synchro_lblChyba);
    return {};
}

// Kind D: the program's own texts.
LanguageTarget projectTarget(const LanguageKey& k) {
    // One button for each of three windows, counted from 1: D02 is Rekord_btnCancel.
    static constexpr std::array<C, 3> buttons = {C::Setup_btnCancel, C::Rekord_btnCancel,
                                                 C::Heslo_btnCancel};
    switch (k[1]) {
    case 0:
        if (k[2] >= 1 && k[2] <= static_cast<int>(buttons.size()))
            return caption(buttons[static_cast<std::size_t>(k[2] - 1)]);
        return {};
    case 1:
        return k[2] == 0 ? of(TargetKind::ArchiveStatus) : LanguageTarget{};
    case 2:
        return k[2] == 0 ? of(TargetKind::SavedGameFilter) : LanguageTarget{};
    default:
        return {};
    }
}

// Kind E: the spoken texts.
LanguageTarget spokenTarget(const LanguageKey& k) {
    // Stricter than the other kinds: the fourth character must be absent, so E000 names nothing
    // while E00x is the first spoken text.
    if (k[1] != 0 || k[2] == NG || k[2] >= spokenTextCount || k[3] != NG) return {};
    return indexed(TargetKind::SpokenText, k[2]);
}

// Kind P: the coach's window.
LanguageTarget coachTarget(const LanguageKey& k) {
    // Unlike the buttons of kind 2, these are counted from 0: P10 is Poradca_cbxPrisna and P1D, D
    // being 13, is the last.
    static constexpr std::array<C, 14> controls = {
        C::Poradca_cbxPrisna,   C::Poradca_btnUkazat,   C::Poradca_gbxKody,
        C::Poradca_lblRiadok,   C::Poradca_lblKody,     C::Poradca_lblBity,
        C::Poradca_gbxKontrola, C::Poradca_gbxRady,     C::Poradca_btnMoznyKod,
        C::Poradca_btnDoRiadku, C::Poradca_btnNajlepsi, C::Poradca_gbxSpat,
        C::Poradca_lblHrany,    C::Poradca_lblNajlepsi,
    };
    switch (k[1]) {
    case 0:
        return caption(C::frm_Poradca, TextDecoration::TwoSpacesBefore);
    case 1: {
        // The lower bound also rejects a character that was not given, which is negative and would
        // become a huge index after the cast.
        if (k[2] < 0 || k[2] >= static_cast<int>(controls.size())) return {};
        const C c = controls[static_cast<std::size_t>(k[2])];
        // The group boxes are padded like other frames but use caption() and not groupCaption(),
        // as they hold no item list to clear.
        if (c == C::Poradca_gbxKody || c == C::Poradca_gbxKontrola || c == C::Poradca_gbxRady ||
            c == C::Poradca_gbxSpat)
            return caption(c, TextDecoration::TwoSpacesAround);
        // Only the check box and the four buttons can carry a hint; for the labels a second text
        // is ignored.
        const bool hinted = c == C::Poradca_cbxPrisna || c == C::Poradca_btnUkazat ||
                            c == C::Poradca_btnMoznyKod || c == C::Poradca_btnDoRiadku ||
                            c == C::Poradca_btnNajlepsi;
        return caption(c, TextDecoration::None,
                       hinted ? SecondTextUse::Hint : SecondTextUse::Ignored);
    }
    case 2:
        // The index is the value of a CoachText, and the bound follows the enumeration, so a text
        // added at its end needs a new coachTextCount and no change here.
        if (k[2] < 0 || k[2] >= static_cast<int>(coachTextCount)) return {};
        return indexed(TargetKind::CoachText, k[2]);
    default:
        return {};
    }
}

// Kind S: the statistics window.
LanguageTarget statisticsTarget(const LanguageKey& k) {
    static constexpr std::array<C, 19> controls = {
        C::Statistika_gbxHry,         C::Statistika_gbxSuhrn,    C::Statistika_lblHry,
        C::Statistika_lblVyhry,       C::Statistika_lblUspesnost, C::Statistika_lblSeria,
        C::Statistika_lblNajSeria,    C::Statistika_lblRiadky,   C::Statistika_lblNajRiadky,
        C::Statistika_lblSkore,       C::Statistika_lblNajSkore, C::Statistika_lblCas,
        C::Statistika_tbshSkore,      C::Statistika_tbshRiadky,  C::Statistika_tbshObtiaznost,
        C::Statistika_btnObrazok,     C::Statistika_btnCsv,      C::Statistika_btnVymazat,
        C::Statistika_btnZavriet,
    };
    switch (k[1]) {
    case 0:
        return caption(C::frm_Statistika, TextDecoration::TwoSpacesBefore);
    case 1: {
        if (k[2] < 0 || k[2] >= static_cast<int>(controls.size())) return {};
        const C c = controls[static_cast<std::size_t>(k[2])];
        if (c == C::Statistika_gbxHry || c == C::Statistika_gbxSuhrn)
            return caption(c, TextDecoration::TwoSpacesAround);
        // The picture, CSV and delete buttons take hints; the closing button does not.
        const bool hinted = c == C::Statistika_btnObrazok || c == C::Statistika_btnCsv ||
                            c == C::Statistika_btnVymazat;
        return caption(c, TextDecoration::None,
                       hinted ? SecondTextUse::Hint : SecondTextUse::Ignored);
    }
    case 2:
        // The period is the only item list of this window: S200 clears the list, S201 and S202 add
        // to it, and S203 adds the last item and commits it to the radio group.
        if (k[2] != 0) return {};
        if (k[3] == 0) return groupCaption(C::Statistika_rgObdobie);
        if (k[3] >= 1 && k[3] <= 2) return itemLine();
        if (k[3] == 3) return itemLine(C::Statistika_rgObdobie);
        return {};
    case 3:
        if (k[2] < 0 || k[2] >= static_cast<int>(statisticsTextCount)) return {};
        // The question stands between two spaces, as the questions of the
        // tables do.
        return indexed(TargetKind::StatisticsText, k[2],
                       k[2] == static_cast<int>(StatisticsText::ClearQuestion)
                           ? TextDecoration::TwoSpacesAround
                           : TextDecoration::None);
    default:
        return {};
    }
}

} // namespace

QString builtInSpokenText(SpokenText text) {
    // The directives have to match the arguments passed in rules/SpokenBoard.cpp in kind and
    // order. Cell, for example, gets row and position as integers and then the content as a
    // string.
    switch (text) {
    case SpokenText::Cell:
        return QStringLiteral("Riadok %i, pozícia %i: %s");
    case SpokenText::CodeCell:
        return QStringLiteral("Výsledok, pozícia %i: %s");
    case SpokenText::Cube:
        return QStringLiteral("kocka %s");
    case SpokenText::Empty:
        return QStringLiteral("prázdna");
    case SpokenText::Hidden:
        return QStringLiteral("skrytá");
    case SpokenText::Markers:
        // Filled with three integers: the row, its hits and its displaced cubes.
        return QStringLiteral("Riadok %i: zásahy %i, mimo %i");
    case SpokenText::PaletteCube:
        return QStringLiteral("Kocka palety %s");
    case SpokenText::Blocked:
        return QStringLiteral("blokovaná");
    case SpokenText::OnBoard:
        return QStringLiteral("na doske");
    case SpokenText::Difficulty:
        return QStringLiteral("Obtiažnosť");
    case SpokenText::Option:
        return QStringLiteral("Voľba %s");
    case SpokenText::OptionOff:
        return QStringLiteral("vypnutá");
    }
    // Only a value outside the enumeration gets here and has an empty text.
    return {};
}

LanguageComponent favouriteButton(int n) {
    static constexpr std::array<C, 4> buttons = {C::pnl1, C::pnl2, C::pnl3, C::pnl4};
    // Buttons are numbered from 1; any other number gives None and never reaches the array.
    return n >= 1 && n <= 4 ? buttons[static_cast<std::size_t>(n - 1)] : C::None;
}

LanguageComponent gameTypeTab(int type) {
    static constexpr std::array<C, 3> tabs = {C::pnlHra_1, C::pnlHra_2, C::pnlHra_3};
    // Game types are numbered from 1 as well: type 2 gives pnlHra_2, and 0 or 4 gives None.
    return type >= 1 && type <= 3 ? tabs[static_cast<std::size_t>(type - 1)] : C::None;
}

LanguageTarget languageTarget(const LanguageKey& key) {
    // The first character is already a base-36 value here: A to E are 10 to 14, P is 25 and S is
    // 28. Every other value, 8 and a character that was not given among them, yields the default
    // target.
    switch (key[0]) {
    case 1:
        return menuTarget(key);
    case 2:
        return buttonTarget(key);
    case 3:
        return labelTarget(key);
    case 4:
        return statusTarget(key);
    case 5:
        return setupTarget(key);
    case 6:
        return aboutTarget(key);
    case 7:
        return recordTarget(key);
    case 9:
        return bestScoresTarget(key);
    case 10:
        return tablesTarget(key);
    case 11:
        return passwordTarget(key);
    case 12:
        return synchroTarget(key);
    case 13:
        return projectTarget(key);
    case 14:
        return spokenTarget(key);
    case 25:
        return coachTarget(key);
    case 28:
        return statisticsTarget(key);
    default:
        return {};
    }
}

QString decoratedText(const LanguageTarget& target, const QString& text) {
    // The caller passes the bare text of the entry; "Hra" becomes " Hra:" with
    // SpaceBeforeColonAfter and "Hra:" with ColonAfter. Decorating a text twice would double the
    // spaces and colons.
    switch (target.decoration) {
    case TextDecoration::None:
        return text;
    case TextDecoration::TwoSpacesBefore:
        return QStringLiteral("  ") + text;
    case TextDecoration::TwoSpacesAround:
        return QStringLiteral("  ") + text + QStringLiteral("  ");
    case TextDecoration::SpaceBeforeColonAfter:
        return u' ' + text + u':';
    case TextDecoration::ColonAfter:
        return text + u':';
    }
    return text;
}

int environmentBoxWidth(const QString& caption) {
    // The width is counted from the number of characters and not measured in the font: 8 for each
    // and 2 more, so a caption of 10 characters gives 82.
    return 8 * static_cast<int>(caption.size()) + 2;
}

QString menuCaptionWithCount(const QString& baseCaption, int count) {
    // The base caption has to be the one without a count, because the count is only appended:
    // passing an earlier result back would show two counts.
    return baseCaption + QStringLiteral("     ( ") + QString::number(count) + QStringLiteral(" )");
}

std::optional<QStringList> ItemListCollector::take(const LanguageTarget& target,
                                                   const QString& text) {
    // The collector keeps its items between calls, so entries must arrive in file order: a group's
    // caption first, then its item lines. Lines are added as they come and are not sorted by their
    // keys.
    if (target.clearsItemList) {
        items_.clear();
        return std::nullopt;
    }
    if (target.kind != TargetKind::ItemLine) return std::nullopt;
    // One entry may hold several items, since "/n" was turned into a line feed when the line was
    // read. An empty text still adds one empty item, which keeps the later items in their places.
    items_.append(text.split(u'\n'));
    if (target.commitsTo == LanguageComponent::None) return std::nullopt;
    // The caller gets a copy and the items stay until the next clearing caption. A further item
    // line before that would be added to the same list.
    return items_;
}

LanguageFailure languageFailureOf(LanguageFileStatus status) {
    // Read is mapped to ReadFailed too, so this is to be asked only once the status is known to be
    // a failure.
    return status == LanguageFileStatus::OpenFailed ? LanguageFailure::OpenFailed
                                                    : LanguageFailure::ReadFailed;
}

QString languageFailureReport(LanguageFailure failure, settings::Language loaded,
                              settings::Language requested, const QString& fileName) {
    // ApplyFailed shares its opening words with ReadFailed and differs by the restart notice added
    // below.
    const FixedText opening = failure == LanguageFailure::OpenFailed
                                  ? FixedText::LanguageOpenFailed
                                  : FixedText::LanguageReadFailed;
    // Builds the whole report in one language, so that both halves name the same file and the same
    // failure.
    const auto half = [&](settings::Language language) {
        QString text = fixedText(opening, language) + fileName + u'!';
        if (failure == LanguageFailure::ApplyFailed)
            text += fixedText(FixedText::LanguageRestartNeeded, language);
        return text;
    };
    // The report is given in the language now loaded and then in the one asked for, as the user
    // may read only one of them. When both are the same, the text appears twice.
    return half(loaded) + QStringLiteral("\n\n--------\n\n") + half(requested);
}
