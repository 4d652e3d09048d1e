// The password dialog of a game whose code a second player hides. Created once at start-up, after
// the main window, and shown modally whenever it is needed.
#pragma once

#include "platform/FixedDialog.h"

class Tfrm_Heslo : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Tfrm_Heslo(QWidget* parent = nullptr);
};
