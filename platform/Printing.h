// SPDX-License-Identifier: GPL-3.0-or-later
// Print jobs to the printer the player chooses. The system's printers and
// their dialog are Qt Print Support's, which lives in a module of its own,
// "DorvantaPrint" beside the executable, loaded with the first print job:
// the start of the game never loads Qt Print Support. This header is all
// that the module and the game share; a test prints into a file through a
// chooser of its own.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace platform {

// How the choice of a printer ended.
enum class PrinterChoice {
    Chosen,    // the printer is set up for the job
    Cancelled, // the player closed the print dialog
    NoPrinter, // no printer is installed, or none is the default
};

// A job on the printer the player chose, named as it was asked for.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // The pages to paint on: a painter begun on them starts the job, its end
    // sends it.
    virtual QPagedPaintDevice& pages() = 0;
    // The dots per inch of the pages.
    virtual int resolution() const = 0;
    // The printer refused the job.
    virtual bool failed() const = 0;
};

// The print dialog, over `parent`, for a job named `jobName`; once a printer
// is chosen, `job` holds the job on it, at the printer's high resolution.
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;
    virtual PrinterChoice choose(const QString& jobName, QWidget* parent,
                                 std::unique_ptr<PrintJob>& job) = 0;
};

// The module's file, without the system's suffix, and its one export, which
// makes the chooser of the system's printers: the default printer and the
// print dialog, and no dialog without a default printer.
inline constexpr char printModule[] = "DorvantaPrint";
inline constexpr char printerChooserMaker[] = "dorvantaMakePrinterChooser";
using MakePrinterChooser = PrinterChooser* (*)();

// The system's printers, through the module in the first of `folders` that
// holds it, loaded when the first job asks for a printer. Without the
// module there is no printer to choose.
class SystemPrinterChooser final : public PrinterChooser {
public:
    explicit SystemPrinterChooser(QStringList folders);
    ~SystemPrinterChooser() override;
    PrinterChoice choose(const QString& jobName, QWidget* parent,
                         std::unique_ptr<PrintJob>& job) override;
    // The module is loaded now, or was before.
    bool loaded();

private:
    QStringList folders_;
    bool tried_ = false;
    std::unique_ptr<PrinterChooser> chooser_;
};

} // namespace platform
