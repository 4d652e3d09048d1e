// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Synchro.h"

Tfrm_Synchro::Tfrm_Synchro(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Synchro"),
                            QStringLiteral("  Synchronizácia rekordov"), QSize(245, 251), parent) {}
