// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageTexts.h"

QString builtInRecordAnnouncement() {
    return QStringLiteral("V hre číslo %i bol dosiahnutý nový rekord %i bodov!");
}

LanguageTexts::LanguageTexts()
    : timePlaceholder_(QStringLiteral("! Čas !")), recordAnnouncement_(builtInRecordAnnouncement()),
      archiveStatus_(QStringLiteral("Archív")) {
    installBuiltInTexts(tables_);
}

bool LanguageTexts::apply(const QList<LanguageEntry>& entries, const TextPlaces& places) {
    ItemListCollector items;
    for (const LanguageEntry& entry : entries)
        if (!apply(entry, items, places)) return false;
    return true;
}

bool LanguageTexts::apply(const LanguageEntry& e, ItemListCollector& items,
                          const TextPlaces& places) {
    const LanguageTarget t = languageTarget(e.key);
    const QString text = decoratedText(t, e.text);
    if (auto committed = items.take(t, e.text)) components_[t.commitsTo].items = *committed;
    const bool second = e.secondText.has_value() && t.secondText != SecondTextUse::Ignored;

    switch (t.kind) {
    case TargetKind::None:
    case TargetKind::ItemLine:
    case TargetKind::GameTypeStatus: // the status bar shows the type's caption
        return true;
    case TargetKind::Missing:
        return false;
    case TargetKind::MainMenuItem: {
        if (!places.mainMenuItems.contains(t.menuPath)) return false;
        MenuItemTexts& item = mainMenu_[t.menuPath];
        if (t.sizeMenu != SizeMenu::None)
            sizeMenuBases_[t.sizeMenu] = text;
        else
            item.text = text;
        if (second) item.shortcut = *e.secondText;
        return true;
    }
    case TargetKind::PopupMenuItem: {
        if (t.index >= places.popupItems) return false;
        MenuItemTexts& item = popup_[t.index];
        item.text = text;
        if (second) item.shortcut = *e.secondText;
        return true;
    }
    case TargetKind::Caption:
        components_[t.component].caption = text;
        if (second) components_[t.component].hint = *e.secondText;
        return true;
    case TargetKind::EditHint:
        components_[t.component].hint = e.text;
        return true;
    case TargetKind::VersionBase:
        versionBase_ = e.text;
        return true;
    case TargetKind::StatusPanel:
        if (t.index >= places.statusPanels) return false;
        statusPanels_[t.index] = text;
        return true;
    case TargetKind::ListColumn:
        if (t.index >= places.listColumns) return false;
        listColumns_[t.index] = text;
        return true;
    case TargetKind::Question:
        tables_.questions[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::Message:
        tables_.messages[static_cast<std::size_t>(t.index)] = text;
        return true;
    case TargetKind::TimePlaceholder:
        timePlaceholder_ = text;
        return true;
    case TargetKind::RecordAnnouncement:
        recordAnnouncement_ = text;
        return true;
    case TargetKind::ArchiveStatus:
        archiveStatus_ = text;
        return true;
    case TargetKind::SavedGameFilter:
        savedGameFilter_ = text;
        return true;
    }
    return true;
}

std::optional<QString> LanguageTexts::statusPanel(int index) const {
    if (const auto it = statusPanels_.constFind(index); it != statusPanels_.cend()) return *it;
    return std::nullopt;
}

std::optional<QString> LanguageTexts::listColumn(int index) const {
    if (const auto it = listColumns_.constFind(index); it != listColumns_.cend()) return *it;
    return std::nullopt;
}

std::optional<QString> LanguageTexts::sizeMenuBase(SizeMenu menu) const {
    if (const auto it = sizeMenuBases_.constFind(menu); it != sizeMenuBases_.cend()) return *it;
    return std::nullopt;
}

std::optional<QString> LanguageTexts::favouriteBaseHint(int n) const {
    const LanguageComponent button = favouriteButton(n);
    if (button == LanguageComponent::None) return std::nullopt;
    return of(button).hint;
}

// --- where the components stand (still by name) ---

namespace {

using C = LanguageComponent;

ComponentPlace in(const char* window, QStringList widgets = {}) {
    return {QString::fromLatin1(window), std::move(widgets)};
}

ComponentPlace mainWindow(const char* widget) {
    return in("frm_Dorvanta", {QString::fromLatin1(widget)});
}

} // namespace

ComponentPlace componentPlace(LanguageComponent c) {
    switch (c) {
    case C::None:
        return {};
    case C::btnNovaP:
        return mainWindow("btnNovaP");
    case C::btnNovaH:
        return mainWindow("btnNovaH");
    case C::btnNastavit:
        return mainWindow("btnNastavit");
    case C::btnArchiv:
        return mainWindow("btnArchiv");
    case C::btnZrusit:
        return mainWindow("btnZrusit");
    case C::btnVzdat:
        return mainWindow("btnVzdat");
    case C::btnOk:
        return mainWindow("btnOk");
    case C::btnPotvrd:
        return mainWindow("btnPotvrd");
    case C::btnZasahy:
        return mainWindow("btnZasahy");
    case C::btnBloky:
        return mainWindow("btnBloky");
    case C::pnlHra_1:
        return mainWindow("pnlHra_1");
    case C::pnlHra_2:
        return mainWindow("pnlHra_2");
    case C::pnlHra_3:
        return mainWindow("pnlHra_3");
    case C::btnBeton:
        return mainWindow("btnBeton");
    case C::btnZnacRiad:
        return mainWindow("btnZnacRiad");
    case C::pnl1:
        return mainWindow("pnl1");
    case C::pnl2:
        return mainWindow("pnl2");
    case C::pnl3:
        return mainWindow("pnl3");
    case C::pnl4:
        return mainWindow("pnl4");
    case C::lblZasah:
        return mainWindow("lblZasah");
    case C::lblMimo:
        return mainWindow("lblMimo");
    case C::lblRekord:
        return mainWindow("lblRekord");
    case C::lblNeprekon:
        return mainWindow("lblNeprekon");
    case C::lblHSkore:
        return mainWindow("lblHSkore");
    case C::lblInform:
        return mainWindow("lblInform");
    case C::frm_Setup:
        return in("frm_Setup");
    case C::Setup_btnPomoc:
        return in("frm_Setup", {"btnPomoc"});
    case C::Setup_btnPDF:
        return in("frm_Setup", {"btnPDF"});
    case C::Setup_tbshSet_01:
        return in("frm_Setup", {"tbshSet_01"});
    case C::Setup_tbshSet_02:
        return in("frm_Setup", {"tbshSet_02"});
    case C::Setup_rgPozicie:
        return in("frm_Setup", {"rgPozicie"});
    case C::Setup_rgKocky:
        return in("frm_Setup", {"rgKocky"});
    case C::Setup_gbxForma:
        return in("frm_Setup", {"gbxForma"});
    case C::Setup_rgForma:
        return in("frm_Setup", {"rgForma"});
    case C::Setup_cbxUI:
        return in("frm_Setup", {"cbxUI"});
    case C::Setup_rgObtiaznost:
        return in("frm_Setup", {"rgObtiaznost"});
    case C::Setup_cbxSpravPoz:
        return in("frm_Setup", {"cbxSpravPoz"});
    case C::Setup_cbxBlok:
        return in("frm_Setup", {"cbxBlok"});
    case C::Setup_rgFarbyK:
        return in("frm_Setup", {"rgFarbyK"});
    case C::Setup_cbxOdNuly:
        return in("frm_Setup", {"cbxOdNuly"});
    case C::Setup_cbxNahodFlek:
        return in("frm_Setup", {"cbxNahodFlek"});
    case C::Setup_cbxProstredie:
        return in("frm_Setup", {"cbxProstredie"});
    case C::Setup_rgProstredie:
        return in("frm_Setup", {"rgProstredie"});
    case C::Setup_gbxRozne:
        return in("frm_Setup", {"gbxRozne"});
    case C::Setup_cbxCas:
        return in("frm_Setup", {"cbxCas"});
    case C::Setup_cbxSkore:
        return in("frm_Setup", {"cbxSkore"});
    case C::Setup_cbxPopisky:
        return in("frm_Setup", {"cbxPopisky"});
    case C::Setup_cbxZnacRiad:
        return in("frm_Setup", {"cbxZnacRiad"});
    case C::Setup_cbxTestovat:
        return in("frm_Setup", {"cbxTestovat"});
    case C::Setup_rgJazyk:
        return in("frm_Setup", {"rgJazyk"});
    case C::Setup_cbxKCas:
        return in("frm_Setup", {"cbxKCas"});
    case C::Setup_cbxAutoUloz:
        return in("frm_Setup", {"cbxAutoUloz"});
    case C::Setup_cbxUpozExit:
        return in("frm_Setup", {"cbxUpozExit"});
    case C::Setup_cbxChaosZnac:
        return in("frm_Setup", {"cbxChaosZnac"});
    case C::Setup_cbxSynchroStart:
        return in("frm_Setup", {"cbxSynchroStart"});
    case C::Setup_lblCislo:
        return in("frm_Setup", {"lblCislo"});
    case C::Setup_lblObtiaz:
        return in("frm_Setup", {"lblObtiaz"});
    case C::Setup_lblRekord:
        return in("frm_Setup", {"lblRekord"});
    case C::frm_About:
        return in("frm_About");
    case C::frm_Rekord:
        return in("frm_Rekord");
    case C::Rekord_gbxOldRekord:
        return in("frm_Rekord", {"gbxOldRekord"});
    case C::Rekord_gbxNewRekord:
        return in("frm_Rekord", {"gbxNewRekord"});
    case C::Rekord_lblCislo:
        return in("frm_Rekord", {"lblCisloO", "lblCisloN"});
    case C::Rekord_lblObtiaz:
        return in("frm_Rekord", {"lblObtiazO", "lblObtiazN"});
    case C::Rekord_lblRiadok:
        return in("frm_Rekord", {"lblRiadokO", "lblRiadokN"});
    case C::Rekord_lblCas:
        return in("frm_Rekord", {"lblCasO", "lblCasN"});
    case C::Rekord_lblSkore:
        return in("frm_Rekord", {"lblSkoreO", "lblSkoreN"});
    case C::Rekord_lblMeno:
        return in("frm_Rekord", {"lblMenoO", "lblMenoN"});
    case C::Rekord_cbxSynchro:
        return in("frm_Rekord", {"cbxSynchro"});
    case C::frm_Heslo:
        return in("frm_Heslo");
    case C::Heslo_lblATX:
        return in("frm_Heslo", {"lblATX"});
    case C::Heslo_lblText01:
        return in("frm_Heslo", {"lblText01"});
    case C::Heslo_lblText02:
        return in("frm_Heslo", {"lblText02"});
    case C::Heslo_lblHSL:
        return in("frm_Heslo", {"lblHSL"});
    case C::Heslo_edtATX:
        return in("frm_Heslo", {"edtATX"});
    case C::Heslo_edtHSL:
        return in("frm_Heslo", {"edtHSL"});
    case C::frm_Synchro:
        return in("frm_Synchro");
    case C::Synchro_btnStart:
        return in("frm_Synchro", {"btnStart"});
    case C::Synchro_btnZavriet:
        return in("frm_Synchro", {"btnZavriet"});
    case C::Synchro_lblUvod:
        return in("frm_Synchro", {"lblUvod"});
    case C::Synchro_rgPriebeh:
        return in("frm_Synchro", {"rgPriebeh"});
    case C::Synchro_lblText01:
        return in("frm_Synchro", {"lblText01"});
    case C::Synchro_lblText02:
        return in("frm_Synchro", {"lblText02"});
    case C::Synchro_lblText03:
        return in("frm_Synchro", {"lblText03"});
    case C::Synchro_lblText04:
        return in("frm_Synchro", {"lblText04"});
    case C::Setup_btnCancel:
        return in("frm_Setup", {"btnCancel"});
    case C::Rekord_btnCancel:
        return in("frm_Rekord", {"btnCancel"});
    case C::Heslo_btnCancel:
        return in("frm_Heslo", {"btnCancel"});
    case C::Synchro_lblChyba:
        return in("frm_Synchro", {"lblChyba"});
    }
    return {};
}
