#include "dialogs/Heslo.h"

Tfrm_Heslo::Tfrm_Heslo(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Heslo"), QStringLiteral("  Heslo"), QSize(296, 186),
                            parent) {}
