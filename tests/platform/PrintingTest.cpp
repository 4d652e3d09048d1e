// SPDX-License-Identifier: GPL-3.0-or-later
// The system's printers come from the printers' module beside the
// executable, loaded with the first print job.
#include "platform/Printing.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::PrinterChoice;
using platform::SystemPrinterChooser;

TEST(SystemPrinters, WithoutTheModuleThereIsNoPrinterToChoose) {
    QTemporaryDir empty;
    SystemPrinterChooser printers({QString(), empty.path()});
    std::unique_ptr<platform::PrintJob> job;
    EXPECT_EQ(printers.choose(QStringLiteral("Dorvanta"), nullptr, job), PrinterChoice::NoPrinter);
    EXPECT_EQ(job, nullptr);
    EXPECT_FALSE(printers.loaded());
}

TEST(SystemPrinters, TheModuleIsFoundInTheFirstFolderThatHoldsIt) {
    QTemporaryDir empty;
    SystemPrinterChooser printers({empty.path(), QCoreApplication::applicationDirPath()});
    ASSERT_TRUE(printers.loaded());
    // A computer with a default printer would show the print dialog here.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this computer has a printer";
    std::unique_ptr<platform::PrintJob> job;
    EXPECT_EQ(printers.choose(QStringLiteral("Dorvanta"), nullptr, job), PrinterChoice::NoPrinter);
    EXPECT_EQ(job, nullptr);
}

} // namespace
