// SPDX-License-Identifier: GPL-3.0-or-later
// The module "DorvantaPrint": the system's printers and the print dialog,
// with Qt Print Support (platform/Printing.h). It is built apart from the
// game and loaded with the first print job, so that only printing pays for
// Qt Print Support. It uses nothing of the game's but the shared headers'
// types.

#include "platform/PrinterJob.h"

#include <QPrintDialog>
#include <QPrinterInfo>

namespace {

class SystemPrinters final : public platform::PrinterChooser {
public:
    platform::PrinterChoice choose(const QString& jobName, QWidget* parent,
                                   std::unique_ptr<platform::PrintJob>& job) override {
        job.reset();
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull()) return platform::PrinterChoice::NoPrinter;
        auto chosen = std::make_unique<platform::PrinterJob>(jobName);
        chosen->printer().setPrinterName(defaultPrinter.printerName());
        QPrintDialog dialog(&chosen->printer(), parent);
        dialog.setObjectName(QStringLiteral("dlgPrint"));
        if (dialog.exec() != QDialog::Accepted) return platform::PrinterChoice::Cancelled;
        job = std::move(chosen);
        return platform::PrinterChoice::Chosen;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::PrinterChooser* dorvantaMakePrinterChooser() {
    return new SystemPrinters;
}
