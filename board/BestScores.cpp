// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores list over the board, filled from the record table: its
// columns, and one row per standard game.

#include "board/BestScores.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

struct Column {
    const char* caption;
    int width;
    Qt::Alignment alignment;
};

const Column columns[bestScoresColumnCount] = {
    {"Číslo", 46, Qt::AlignLeft},  {"Ob.", 36, Qt::AlignHCenter},   {"Ria.", 41, Qt::AlignHCenter},
    {"Čas", 59, Qt::AlignHCenter}, {"Skóre", 47, Qt::AlignHCenter}, {"Meno", 88, Qt::AlignLeft},
    {"A", 19, Qt::AlignHCenter},
};

void setCell(QTableWidget* list, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(columns[column].alignment | Qt::AlignVCenter);
    list->setItem(row, column, item);
}

// The columns of one entry: time and name as stored, rows and score empty
// when 0. A deleted record keeps its caption and shows its difficulty alone
// (its time and name are spaces).
void fillRow(QTableWidget* list, int row, const RecordEntry& e) {
    setCell(list, row, 1, QString::number(e.difficulty));
    setCell(list, row, 2, e.bestRows ? QString::number(e.bestRows) : QString());
    setCell(list, row, 3, e.bestTime);
    setCell(list, row, 4, e.bestScore ? QString::number(e.bestScore) : QString());
    setCell(list, row, 5, e.holderName);
    setCell(list, row, 6, e.archived ? QStringLiteral("A") : QString());
}

} // namespace

void prepareBestScoresColumns(QTableWidget* list) {
    if (list->columnCount() == bestScoresColumnCount) return;
    list->setColumnCount(bestScoresColumnCount);
    QStringList captions;
    for (const Column& c : columns) captions << QString::fromUtf8(c.caption);
    list->setHorizontalHeaderLabels(captions);
    // The header would otherwise hold every column at least as wide as its
    // font asks for, and column "A" would grow with a wider font.
    list->horizontalHeader()->setMinimumSectionSize(0);
    for (int i = 0; i < bestScoresColumnCount; ++i) {
        list->setColumnWidth(i, columns[i].width);
        list->horizontalHeaderItem(i)->setTextAlignment(columns[i].alignment | Qt::AlignVCenter);
    }
}

void fillBestScoresList(QTableWidget* list, const RecordTable& records) {
    prepareBestScoresColumns(list);
    list->clearContents();
    list->setRowCount(static_cast<int>(records.size()));
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const RecordEntry& e = records[static_cast<size_t>(i)];
        setCell(list, i, 0, QString::number(e.gameNumber));
        fillRow(list, i, e);
    }
    list->item(0, 0)->setText(QStringLiteral("EASY"));
    list->item(standardGameCount - 1, 0)->setText(QStringLiteral("GOLD"));
}

void refillBestScoresRows(QTableWidget* list, const RecordTable& records, int index, bool all) {
    for (int i = 0; i < static_cast<int>(records.size()) && i < list->rowCount(); ++i)
        if (all || i == index) fillRow(list, i, records[static_cast<size_t>(i)]);
}
