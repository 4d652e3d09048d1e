// SPDX-License-Identifier: GPL-3.0-or-later
// A print job on a Qt printer at its high resolution (platform/Printing.h).
// Only what links Qt Print Support includes it: the printers' module, and
// the tests, whose printer writes PDF files.
#pragma once

#include "platform/Printing.h"

#include <QPrinter>

namespace platform {

class PrinterJob final : public PrintJob {
public:
    explicit PrinterJob(const QString& name) : printer_(QPrinter::HighResolution) {
        printer_.setDocName(name);
    }
    QPrinter& printer() { return printer_; }
    QPagedPaintDevice& pages() override { return printer_; }
    int resolution() const override { return printer_.resolution(); }
    bool failed() const override { return printer_.printerState() == QPrinter::Error; }

private:
    QPrinter printer_;
};

} // namespace platform
