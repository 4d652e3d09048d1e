// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FixedDialog.h"

#include <QLabel>

namespace platform {

// Sets up a modal window whose client area keeps the size it is given, and makes the labels that
// go on it. Labels are placed by coordinates, with no layout.
FixedDialog::FixedDialog(const QString& name, const QString& caption, QSize clientSize,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(clientSize);
}

QLabel* designLabel(QWidget* parent, const char* name, const QString& text, QPoint at, bool bold,
                    const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        // The label's own font is copied, so family and size stay as inherited.
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // The default argument is an invalid colour, which leaves the inherited palette alone.
    if (colour.isValid()) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
    }
    label->move(at);
    if (!text.isEmpty()) label->adjustSize();
    return label;
}

} // namespace platform
