// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/About.h"

Tfrm_About::Tfrm_About(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_About"), QStringLiteral("  O programe Dorvanta"),
                            QSize(183, 357), parent) {}
