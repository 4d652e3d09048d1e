// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HistoryCharts.h"

#include "platform/Modules.h"

std::unique_ptr<HistoryCharts> loadHistoryCharts(QWidget* parent, const QStringList& folders) {
    // The charts the module makes live as long as their window.
    const auto make = reinterpret_cast<MakeHistoryCharts>(
        platform::resolveInModule(folders, historyChartsModule, historyChartsMaker));
    return make ? std::unique_ptr<HistoryCharts>(make(parent)) : nullptr;
}
