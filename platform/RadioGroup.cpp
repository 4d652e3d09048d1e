// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>

namespace platform {

// Keeps a column of radio buttons in step with a list of texts. A button's position in buttons_ is
// also its id in group_, so the checked id serves directly as the item index. Selections are
// reported by one handler on the button group, which settingIndex_ silences while setItemIndex
// runs. New items, resizing and font or frame changes all end in arrangeButtons, which sets the
// geometry itself.
RadioGroup::RadioGroup(QWidget* parent) : RadioGroup(QString(), parent) {}

RadioGroup::RadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A move from item 0 to item 2 toggles both buttons; only the one switched on is reported,
        // so listeners get one signal, with 2.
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
        // A child created after its parent is already visible stays hidden until it is shown.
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

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
        arrangeButtons();
}

// The buttons stand one below the other. The height inside the frame is
// divided evenly among them, what remains is split above and below, and each
// takes the whole width.
void RadioGroup::arrangeButtons() {
    // Also keeps the divisions by count() below from dividing by zero.
    if (buttons_.isEmpty()) return;
    const QRect area = contentsRect();
    const int rowHeight = std::max(area.height(), 0) / count();
    // For 3 items in a height of 101, rows are 33 high and the 2 pixels left over move the top
    // down by 1.
    const int top = area.top() + (std::max(area.height(), 0) % count()) / 2;
    for (int i = 0; i < count(); ++i)
        buttons_[i]->setGeometry(area.left() + 4, top + i * rowHeight,
                                 std::max(area.width() - 6, 0), rowHeight);
}

} // namespace platform
