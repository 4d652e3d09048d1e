// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: the game configuration and the application settings. Created once at
// start-up, after the main window, and shown modally whenever it is needed.
#pragma once

#include "platform/FixedDialog.h"

class Tfrm_Setup : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Tfrm_Setup(QWidget* parent = nullptr);
};
