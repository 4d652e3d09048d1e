// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that exchanges records with the folder shared by all users. Created once at start-up,
// after the main window, and shown modally whenever it is needed.
#pragma once

#include "platform/FixedDialog.h"

class Tfrm_Synchro : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Tfrm_Synchro(QWidget* parent = nullptr);
};
