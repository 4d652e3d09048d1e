// SPDX-License-Identifier: GPL-3.0-or-later
// A modal dialog window with a fixed client area and a dialog border, the
// way the game's dialogs are designed, and the labels they place.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>

class QLabel;

namespace platform {

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(const QString& name, const QString& caption, QSize clientSize,
                QWidget* parent = nullptr);
};

// A label of the design: plain text at `at`, in bold and in `colour` when
// asked. A label made with a text is sized to it; one without keeps its
// size until its text is set.
QLabel* designLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                    bool bold = false, const QColor& colour = {});

} // namespace platform
