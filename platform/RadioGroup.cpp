// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>

namespace platform {

RadioGroup::RadioGroup(QWidget* parent) : RadioGroup(QString(), parent) {}

RadioGroup::RadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !settingIndex_) emit itemIndexChanged(id);
    });
}

void RadioGroup::setItems(const QStringList& items) {
    for (QRadioButton* b : std::as_const(buttons_)) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
        buttons_.append(b);
        b->show();
    }
    arrangeButtons();
}

QStringList RadioGroup::items() const {
    QStringList texts;
    for (const QRadioButton* b : buttons_) texts.append(b->text());
    return texts;
}

QRadioButton* RadioGroup::button(int i) const {
    return i >= 0 && i < count() ? buttons_[i] : nullptr;
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int i) {
    settingIndex_ = true;
    if (QRadioButton* b = button(i)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group never lets its last checked button go.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    settingIndex_ = false;
}

void RadioGroup::setColumns(int columns) {
    columns = std::max(columns, 1);
    if (columns_ == columns) return;
    columns_ = columns;
    arrangeButtons();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
        arrangeButtons();
}

// The buttons fill the columns from top to bottom, then left to right. The
// height inside the frame is divided evenly among the rows of a column, what
// remains is split above and below, and each column gets an equal share of
// the width.
void RadioGroup::arrangeButtons() {
    if (buttons_.isEmpty()) return;
    const QRect area = contentsRect();
    const int perColumn = (count() + columns_ - 1) / columns_;
    const int rowHeight = std::max(area.height(), 0) / perColumn;
    const int top = area.top() + (std::max(area.height(), 0) % perColumn) / 2;
    const int columnWidth = std::max(area.width(), 0) / columns_;
    for (int i = 0; i < count(); ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        buttons_[i]->setGeometry(area.left() + 4 + column * columnWidth, top + row * rowHeight,
                                 std::max(columnWidth - 6, 0), rowHeight);
    }
}

} // namespace platform
