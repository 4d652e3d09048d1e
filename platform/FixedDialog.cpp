// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FixedDialog.h"

#include "platform/DesignColour.h"

namespace platform {

// These flags replace the default ones, so the title bar offers no minimise or maximise button.
FixedDialog::FixedDialog(const QString& name, const QString& caption, QSize clientSize,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    // Minimum and maximum size both become clientSize, so the user cannot resize it.
    setFixedSize(clientSize);
    followButtonFace(this);
}

} // namespace platform
