// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Setup.h"

Tfrm_Setup::Tfrm_Setup(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Setup"), QStringLiteral("  Nastavenie"),
                            QSize(503, 351), parent) {}
