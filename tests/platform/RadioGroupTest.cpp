// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RadioGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::RadioGroup;

// Checks a group of radio buttons whose selection is an index, -1 meaning none, by setting it in
// code, clicking a real button and measuring the layout. Replacing the items drops the selection,
// and a signal spy tells a choice by the user, which is announced, from one made in code, which is
// not.
TEST(RadioGroup, ItemsAreReplacedAndNoneIsSelected) {
    RadioGroup group("  Jazyk  ");
    group.setItems({"Slovensky", "English", "Česky"});
    EXPECT_EQ(group.count(), 3);
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(2);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_TRUE(group.button(2)->isChecked());

    group.setItems({"A", "B"});
    EXPECT_EQ(group.count(), 2);
    EXPECT_EQ(group.items(), QStringList({"A", "B"}));
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(group.button(2), nullptr);
    // Counts the real child widgets: old buttons merely hidden or still awaiting deletion would
    // make it five.
    EXPECT_EQ(group.findChildren<QRadioButton*>().size(), 2);
}

TEST(RadioGroup, SelectionCanBeClearedAndOnlyTheUserSignals) {
    RadioGroup group;
    group.resize(120, 100);
    group.setItems({"0", "1", "2"});
    group.show();
    QSignalSpy changed(&group, &RadioGroup::itemIndexChanged);
    group.setItemIndex(1);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(7);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(changed.count(), 0);

    QRadioButton* two = group.button(2);
    // The click goes near the left edge, at the indicator, because the middle of a wide button may
    // lie beyond its short label.
    QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(6, two->height() / 2));
    EXPECT_EQ(group.itemIndex(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 2);
}

TEST(RadioGroup, ButtonsStandTopToBottomEvenlySpaced) {
    RadioGroup group;
    group.resize(210, 100);
    group.setItems({"a", "b", "c", "d", "e"});
    const auto top = [&](int i) { return group.button(i)->geometry().top(); };
    const auto left = [&](int i) { return group.button(i)->geometry().left(); };
    EXPECT_EQ(left(0), left(4));
    EXPECT_EQ(top(1) - top(0), top(2) - top(1));
    EXPECT_EQ(top(4) - top(3), top(1) - top(0));
    EXPECT_GE(top(0), group.contentsRect().top());
    EXPECT_LE(group.button(4)->geometry().bottom(), group.contentsRect().bottom());
}
