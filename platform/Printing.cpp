// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printing.h"

#include "platform/Modules.h"

namespace platform {

// Hands each request for a printer to a chooser made by the print module, which is looked up on
// the first request and then kept in chooser_.
SystemPrinterChooser::SystemPrinterChooser(QStringList folders) : folders_(std::move(folders)) {}

SystemPrinterChooser::~SystemPrinterChooser() = default;

bool SystemPrinterChooser::loaded() {
    if (!tried_) {
        // Set before the lookup, so that a failed attempt also counts: later calls return false
        // without searching the folders again.
        tried_ = true;
        if (const auto make = reinterpret_cast<MakePrinterChooser>(
                resolveInModule(folders_, printModule, printerChooserMaker)))
            chooser_.reset(make());
    }
    return chooser_ != nullptr;
}

PrinterChoice SystemPrinterChooser::choose(const QString& jobName, QWidget* parent,
                                           std::unique_ptr<PrintJob>& job) {
    job.reset();
    if (!loaded()) return PrinterChoice::NoPrinter;
    return chooser_->choose(jobName, parent, job);
}

} // namespace platform
