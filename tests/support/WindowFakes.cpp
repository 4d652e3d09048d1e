// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowFakes.h"

#include <QPrinter>

namespace testing_support {

// Stands in for message boxes and print dialogs: each call is recorded first, then settled from
// what the test prepared, a queue of buttons for boxes and one standing choice for printers.
platform::MessageButton RecordingAnswerer::answer(QWidget*,
                                                  const platform::MessageRequest& request) {
    shown_.push_back(request);
    if (!answers_.empty()) {
        auto b = answers_.front();
        answers_.pop_front();
        return b;
    }
    return request.escapeButton;
}

platform::PrinterChoice FilePrinters::choose(QPrinter& printer, const QString& jobName, QWidget*) {
    jobs_ << jobName;
    // For NoPrinter and Cancelled the caller's printer is left as it came.
    if (choice_ == platform::PrinterChoice::Chosen) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf_);
    }
    return choice_;
}

} // namespace testing_support
