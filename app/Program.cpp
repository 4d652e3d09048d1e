#include "app/Program.h"

#include "app/Hlavny.h"
#include "dialogs/Rekord.h"
#include "dialogs/Synchro.h"
#include "dialogs/Heslo.h"
#include "dialogs/About.h"
#include "dialogs/Setup.h"

std::unique_ptr<Tfrm_Dorvanta> createProgramWindows(platform::Services services) {
    auto w = std::make_unique<Tfrm_Dorvanta>(std::move(services));
    w->frm_Setup = new Tfrm_Setup(w.get());
    w->frm_About = new Tfrm_About(w.get());
    w->frm_Rekord = new Tfrm_Rekord(w.get());
    w->frm_Heslo = new Tfrm_Heslo(w.get());
    w->frm_Synchro = new Tfrm_Synchro(w.get());
    return w;
}
