// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

void DesktopShell::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

PrinterChoice SystemPrinterChooser::choose(QPrinter& printer, const QString& jobName,
                                           QWidget* parent) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Returns before the caller's printer is touched.
    if (defaultPrinter.isNull()) return PrinterChoice::NoPrinter;
    printer.setPrinterName(defaultPrinter.printerName());
    printer.setDocName(jobName);
    // The dialog works on the caller's printer, so the choice comes back through the reference.
    // The default printer is set first to be the one preselected; after a cancel that name and the
    // job name stay set.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    return dialog.exec() == QDialog::Accepted ? PrinterChoice::Chosen : PrinterChoice::Cancelled;
}

} // namespace platform
