// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Services.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

namespace {

// Shows message requests in a QMessageBox and fills the gaps in a set of services. The two
// switches translate buttons to Qt's and back, so that callers deal only in MessageButton. An
// answer is made by building the box from the request, running it modally and translating the
// button that closed it.
QMessageBox::StandardButton standardButton(MessageButton b) {
    switch (b) {
    case MessageButton::Ok:
        return QMessageBox::Ok;
    case MessageButton::Cancel:
        return QMessageBox::Cancel;
    case MessageButton::Yes:
        return QMessageBox::Yes;
    case MessageButton::No:
        return QMessageBox::No;
    case MessageButton::None:
        break;
    }
    return QMessageBox::NoButton;
}

MessageButton messageButton(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Ok:
        return MessageButton::Ok;
    case QMessageBox::Cancel:
        return MessageButton::Cancel;
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::No:
        return MessageButton::No;
    default:
        return MessageButton::None;
    }
}

} // namespace

QAbstractButton* buttonOf(const QMessageBox& box, MessageButton b) {
    return box.button(standardButton(b));
}

MessageButton DialogAnswerer::answer(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);

    QMessageBox::StandardButtons buttons;
    for (MessageButton b : request.buttons) buttons |= standardButton(b);
    // A list that is empty or holds only None sets no flag; the box then gets OK, which the
    // lookups below can find.
    if (buttons == QMessageBox::NoButton) buttons = QMessageBox::Ok;
    box.setStandardButtons(buttons);

    // The lookups work only after setStandardButtons has created the buttons; a default the box
    // lacks is passed over.
    if (buttonOf(box, request.defaultButton) != nullptr)
        box.setDefaultButton(standardButton(request.defaultButton));
    // Without an Escape button of its own the box lets Escape and the close
    // box choose Cancel or No, never Yes or OK of a question.
    if (QAbstractButton* esc = buttonOf(box, request.escapeButton)) box.setEscapeButton(esc);

    // Placed before it is shown: a moved dialog is not centred again.
    box.adjustSize();
    box.move(request.topLeft);
    box.exec();

    QAbstractButton* clicked = box.clickedButton();
    // Escape and the close box count as a click on the escape button, so null means the box ended
    // without any button.
    if (clicked == nullptr) return MessageButton::None;
    return messageButton(box.standardButton(clicked));
}

Services Services::completed() const {
    // Works on a copy: services already set stay shared with the original, whose own gaps remain.
    // An empty screenSize is kept, since it means the real screen.
    Services s = *this;
    if (!s.clock) s.clock = std::make_shared<sys::SystemClock>();
    if (!s.random) s.random = std::make_shared<sys::SystemRandom>();
    if (!s.folders) s.folders = std::make_shared<sys::SystemFolders>();
    if (!s.answerer) s.answerer = std::make_shared<DialogAnswerer>();
    if (!s.shell) s.shell = std::make_shared<DesktopShell>();
    // The path comes from the application object, which must exist by now. Creating the chooser
    // loads nothing; the module waits for the first job.
    if (!s.printers) s.printers = std::make_shared<SystemPrinterChooser>(
            QStringList{QCoreApplication::applicationDirPath()});
    return s;
}

} // namespace platform
