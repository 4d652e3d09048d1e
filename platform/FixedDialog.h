// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog window with a fixed client area and a dialog border, the
// way the game's dialogs are designed.
#pragma once

#include <QDialog>

namespace platform {

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(const QString& name, const QString& caption, QSize clientSize,
                QWidget* parent = nullptr);
};

} // namespace platform
