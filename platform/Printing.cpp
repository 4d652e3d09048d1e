// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printing.h"

#include <QDir>
#include <QLibrary>

namespace platform {

SystemPrinterChooser::SystemPrinterChooser(QStringList folders) : folders_(std::move(folders)) {}

SystemPrinterChooser::~SystemPrinterChooser() = default;

bool SystemPrinterChooser::loaded() {
    if (!tried_) {
        tried_ = true;
        for (const QString& folder : folders_) {
            if (folder.isEmpty()) continue;
            // The module stays loaded for the rest of the run.
            QLibrary module(QDir(folder).filePath(QString::fromLatin1(printModule)));
            if (const auto make = reinterpret_cast<MakePrinterChooser>(module.resolve(printerChooserMaker))) {
                chooser_.reset(make());
                break;
            }
        }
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
