// SPDX-License-Identifier: GPL-3.0-or-later
// What the game hands to the desktop around it: documents and web addresses
// to open in the programs the user chose for them, and print jobs to the
// printer the user chooses. Both are services of the main window, so that a
// test records what would be opened and prints into a file.
#pragma once

#include <QString>
#include <QUrl>

class QPrinter;
class QWidget;

namespace platform {

// The desktop's "open" action for a local document or a web address.
class Shell {
public:
    virtual ~Shell() = default;
    // Whether the desktop could open it is not reported: the game does not
    // check it.
    virtual void open(const QUrl& url) = 0;
};

// The desktop's own handler of the address (QDesktopServices).
class DesktopShell final : public Shell {
public:
    void open(const QUrl& url) override;
};

// How the choice of a printer ended.
enum class PrinterChoice {
    Chosen,    // the printer is set up for the job
    Cancelled, // the player closed the print dialog
    NoPrinter, // no printer is installed, or none is the default
};

// The print dialog, over `parent`, for a job named `jobName`.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    virtual PrinterChoice choose(QPrinter& printer, const QString& jobName, QWidget* parent) = 0;
};

// The system's default printer and the print dialog; without a default
// printer no dialog is shown.
class SystemPrinterChooser final : public PrinterChooser {
public:
    PrinterChoice choose(QPrinter& printer, const QString& jobName, QWidget* parent) override;
};

} // namespace platform
