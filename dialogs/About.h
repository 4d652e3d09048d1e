// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the program's name, version and build. Created once at start-up, after the main
// window, and shown modally whenever it is needed.
#pragma once

#include "platform/FixedDialog.h"

class Tfrm_About : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Tfrm_About(QWidget* parent = nullptr);
};
