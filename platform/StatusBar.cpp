// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StatusBar.h"

#include "platform/Accessibility.h"

#include <QPainter>

#include <algorithm>

namespace platform {
namespace {

// Keeps a row of text panels and draws them, with one accessible area per panel laid over it. The
// panel list and the area list run in parallel: setPanels rebuilds both together, so an index
// checked against panelCount is valid in either. Painting, partial repaints and area placement all
// take their geometry from panelRect, which adds up the widths of the panels before it.
constexpr int topMargin = 2;
// Space left between a panel's frame and the next panel.
constexpr int panelGap = 2;
constexpr int textPadding = 2;

} // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusBar::setPanels(const QList<StatusPanel>& panels) {
    panels_ = panels;
    // Names live in the areas, so replacing the panels drops them and setPanelAccessibleName must
    // be called again.
    for (AccessibleArea* area : areas_) delete area;
    areas_.clear();
    for (int i = 0; i < panelCount(); ++i) {
        auto* area = new AccessibleArea(QAccessible::StaticText, this);
        // An area stays hidden until its panel gets a non-empty name.
        area->hide();
        areas_.push_back(area);
    }
    placeAreas();
    updateGeometry();
    update();
}

void StatusBar::setPanelAccessibleName(int i, const QString& name) {
    if (i < 0 || i >= panelCount()) return;
    AccessibleArea* area = areas_[static_cast<std::size_t>(i)];
    setSpokenName(area, name);
    area->setVisible(!name.isEmpty());
}

QString StatusBar::panelAccessibleName(int i) const {
    return i >= 0 && i < panelCount() ? areas_[static_cast<std::size_t>(i)]->accessibleName()
                                      : QString();
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeAreas();
}

void StatusBar::placeAreas() {
    for (int i = 0; i < panelCount(); ++i)
        areas_[static_cast<std::size_t>(i)]->setGeometry(panelRect(i).adjusted(0, 0, -panelGap, 0));
}

QString StatusBar::panelText(int i) const {
    return i >= 0 && i < panelCount() ? panels_[i].text : QString();
}

void StatusBar::setPanelText(int i, const QString& text) {
    if (i < 0 || i >= panelCount() || panels_[i].text == text) return;
    panels_[i].text = text;
    // Panel widths don't depend on text, so repainting this one slot is enough.
    update(panelRect(i));
}

StatusPanel StatusBar::panel(int i) const {
    return i >= 0 && i < panelCount() ? panels_[i] : StatusPanel{};
}

QRect StatusBar::panelRect(int i) const {
    if (i < 0 || i >= panelCount()) return {};
    int left = 0;
    for (int k = 0; k < i; ++k) left += panels_[k].width;
    // The width includes the gap: with widths 100 and 50, panel 1 starts at 100 and its frame is
    // 48 wide. A bar lower than the margin gives height 0, not a negative one.
    return QRect(left, topMargin, panels_[i].width, std::max(height() - topMargin, 0));
}

QSize StatusBar::sizeHint() const {
    int width = 0;
    for (const StatusPanel& p : panels_) width += p.width;
    return QSize(width, fontMetrics().height() + 2 * (topMargin + textPadding));
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Panel::buttonFace());
    p.setFont(font());
    for (int i = 0; i < panelCount(); ++i) {
        const StatusPanel& panel = panels_[i];
        const QRect slot = panelRect(i);
        const QRect frame = slot.adjusted(0, 0, -panelGap, 0);
        QRect inside = frame;
        Panel::drawBevel(p, inside, panel.bevel, 1);
        if (panel.text.isEmpty()) continue;
        const QRect textRect = frame.adjusted(textPadding, 0, -textPadding, 0);
        p.save();
        // Stops a long text from running over the one-pixel bevel or into the next panel.
        p.setClipRect(frame.adjusted(1, 1, -1, -1));
        p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        // Vertical flags are dropped, and an alignment without a horizontal flag falls back to
        // left.
        const Qt::Alignment horizontal = panel.alignment & Qt::AlignHorizontal_Mask;
        p.drawText(textRect,
                   static_cast<int>((horizontal ? horizontal : Qt::AlignLeft) | Qt::AlignVCenter |
                                    Qt::TextSingleLine),
                   panel.text);
        p.restore();
    }
}

} // namespace platform
