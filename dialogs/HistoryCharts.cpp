// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HistoryCharts.h"

#include <QDir>
#include <QLibrary>

std::unique_ptr<HistoryCharts> loadHistoryCharts(QWidget* parent, const QStringList& folders) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        // The module stays loaded for the rest of the run: the charts it
        // made live as long as their window.
        QLibrary module(QDir(folder).filePath(QString::fromLatin1(historyChartsModule)));
        const auto make = reinterpret_cast<MakeHistoryCharts>(module.resolve(historyChartsMaker));
        if (make) return std::unique_ptr<HistoryCharts>(make(parent));
    }
    return nullptr;
}
