// SPDX-License-Identifier: GPL-3.0-or-later
// The services the main window takes from its surroundings: the clock, the
// random source and the folders of the game (system/Services.h), and the
// message-box answerer, so that a test can see every message box and answer
// it without a person.
#pragma once

#include "platform/Desktop.h"
#include "platform/Printing.h"
#include "system/Services.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace platform {

using MessageButton = sys::MessageButton;

// Everything a message box shows: its caption, text, buttons, which button
// Enter and Escape choose, and the screen position of its top-left corner.
struct MessageRequest {
    QString caption;
    QString text;
    QList<MessageButton> buttons;
    MessageButton defaultButton = MessageButton::Ok;
    MessageButton escapeButton = MessageButton::Ok;
    QPoint topLeft;
};

// Shows a modal message box and tells which button closed it
// (MessageButton::None when it was closed otherwise).
class MessageAnswerer {
public:
    virtual ~MessageAnswerer() = default;
    virtual MessageButton answer(QWidget* parent, const MessageRequest& request) = 0;
};

// The button of `box` that stands for `b`; null when the box has none.
QAbstractButton* buttonOf(const QMessageBox& box, MessageButton b);

// The real message box, placed at the requested screen position.
class DialogAnswerer final : public MessageAnswerer {
public:
    MessageButton answer(QWidget* parent, const MessageRequest& request) override;
};

// The services handed to the main window. Missing ones are replaced by the
// real implementations; screenSize, when set, stands in for the size of the
// primary screen. The shell opens documents and web addresses, the printer
// chooser shows the print dialog.
struct Services {
    std::shared_ptr<sys::Clock> clock;
    std::shared_ptr<sys::RandomSource> random;
    std::shared_ptr<sys::Folders> folders;
    std::shared_ptr<MessageAnswerer> answerer;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<PrinterChooser> printers;
    std::optional<QSize> screenSize;

    // Fills every empty service with its real implementation.
    Services completed() const;
};

} // namespace platform
