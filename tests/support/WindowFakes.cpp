// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowFakes.h"

#include "platform/PrinterJob.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

// Answers message boxes and the print dialog in a test's place. A box request is recorded, then
// takes the front of the answer queue or else its escape button; with real boxes on, the true
// dialog runs and a posted click presses that button.
platform::MessageButton RecordingAnswerer::answer(QWidget* parent,
                                                  const platform::MessageRequest& request) {
    shown_.push_back(request);
    platform::MessageButton b = request.escapeButton;
    if (!answers_.empty()) {
        b = answers_.front();
        answers_.pop_front();
    }
    if (!realBoxes_) return b;
    // Posted before the call below, which waits in the box until it is answered: the timer fires
    // from the box's own event loop, when there is a box to click.
    QTimer::singleShot(0, [this, b] { clickOnceShown(b); });
    return platform::DialogAnswerer().answer(parent, request);
}

void RecordingAnswerer::clickOnceShown(platform::MessageButton b) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        ADD_FAILURE() << "the message box is not the active modal window";
        return;
    }
    // A box not exposed in time goes uncounted but is still answered, or answer() would keep
    // waiting.
    if (QTest::qWaitForWindowExposed(box)) ++exposedBoxes_;
    if (boxShown_) boxShown_(box);
    if (QAbstractButton* button = platform::buttonOf(*box, b))
        button->click();
    else
        box->close();
}

platform::PrinterChoice FilePrinters::choose(const QString& jobName, QWidget*,
                                             std::unique_ptr<platform::PrintJob>& job) {
    jobs_ << jobName;
    // Drops any job the caller still holds, so that only Chosen hands one back.
    job.reset();
    if (choice_ == platform::PrinterChoice::Chosen) {
        // The printer writes PDF into the file.
        auto pdf = std::make_unique<platform::PrinterJob>(jobName);
        pdf->printer().setOutputFormat(QPrinter::PdfFormat);
        pdf->printer().setOutputFileName(pdf_);
        job = std::move(pdf);
    }
    return choice_;
}

} // namespace testing_support
