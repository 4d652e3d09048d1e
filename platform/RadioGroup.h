// SPDX-License-Identifier: GPL-3.0-or-later
// A group box of radio buttons whose items are replaced at run time; one
// item or none is selected.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);
    RadioGroup(const QString& title, QWidget* parent = nullptr);

    // Replaces all buttons; afterwards no item is selected.
    void setItems(const QStringList& items);
    QStringList items() const;
    int count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* button(int i) const;

    // The selected item, -1 when none is.
    int itemIndex() const;
    // Selects item i; -1 or an index out of range clears the selection.
    // Does not emit itemIndexChanged.
    void setItemIndex(int i);

signals:
    // The user selected another item (by mouse or keyboard).
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrangeButtons();

    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    // Set while the program itself changes the selection.
    bool settingIndex_ = false;
};

} // namespace platform
