// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar along the bottom of the main window: a fixed row of text
// panels of fixed widths, some of them framed.
#pragma once

#include "platform/Panel.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

namespace platform {

class AccessibleArea;

struct StatusPanel {
    int width = 0;
    Panel::Bevel bevel = Panel::Bevel::None;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString text;
};

class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    void setPanels(const QList<StatusPanel>& panels);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    // Empty for an index out of range.
    QString panelText(int i) const;
    // An index out of range is ignored.
    void setPanelText(int i, const QString& text);
    StatusPanel panel(int i) const;
    // Panels lie side by side from the left edge, each as wide as stated,
    // below a 2-pixel top margin; the last may reach past the bar's edge.
    QRect panelRect(int i) const;
    // What a screen reader reads of panel i; a panel without it is not
    // read (a label a value's name already holds, an empty spacer).
    void setPanelAccessibleName(int i, const QString& name);
    QString panelAccessibleName(int i) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeAreas();

    QList<StatusPanel> panels_;
    // One place a screen reader reads over each panel.
    std::vector<AccessibleArea*> areas_;
};

} // namespace platform
