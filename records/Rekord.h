// The new-record dialog: the holder's name for a record being stored. Created once at start-up,
// after the main window, and shown modally whenever it is needed.
#pragma once

#include "platform/FixedDialog.h"

class Tfrm_Rekord : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit Tfrm_Rekord(QWidget* parent = nullptr);
};
