// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageTexts.h"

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
    case C::mm2_KockyAll:
    case C::mm2_PozicAll:
        // Menu items, which the menus' own path names.
        return {};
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
    case C::About_lblVerzia:
        // The box composes its version line from the base text itself.
        return {};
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
    case C::Synchro_lblChyba:
        return in("frm_Synchro", {"lblChyba"});
    }
    return {};
}
