// The radio group: chosen item, no item, columns.

#include "controls/RadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(RadioGroupTest, ChoosingAndClearingTheItem) {
    TRadioGroup group(QStringLiteral("Kwartał"));
    group.SetItems({"1 kwartał", "2 kwartał", "3 kwartał", "4 kwartał"});
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(2);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_TRUE(group.Button(2)->isChecked());
    // Four items have indexes 0 to 3, so 4 is one past the end; it clears the choice instead of
    // keeping item 2.
    group.SetItemIndex(4);
    EXPECT_EQ(group.ItemIndex(), -1);

    // The spy is created after the calls to SetItemIndex, so the single signal counted comes from
    // the click, with the item's index as its argument.
    QSignalSpy clicked(&group, &TRadioGroup::Clicked);
    group.Button(1)->click();
    EXPECT_EQ(group.ItemIndex(), 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);

    group.AddItem(QStringLiteral("5"));
    EXPECT_EQ(group.ItemIndex(), 1); // kept when the items change
    group.ClearItems();
    EXPECT_EQ(group.ItemIndex(), -1);
    // An index with no item gives a null button, so callers must check the result.
    EXPECT_EQ(group.Button(0), nullptr);
}

TEST(RadioGroupTest, ItemsFillColumnsTopToBottom) {
    TRadioGroup group(QStringLiteral("Miesiąc"));
    QStringList months;
    for (int i = 1; i <= 12; ++i)
        months << QString::number(i);
    group.SetColumns(2);
    group.SetItems(months);
    auto* grid = qobject_cast<QGridLayout*>(group.layout());
    ASSERT_NE(grid, nullptr);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // Twelve items in two columns make six rows, filled down first: item i lies in row i % 6 and
    // column i / 6. Index 6 therefore starts the second column, and index 5 ends the first.
    grid->getItemPosition(grid->indexOf(group.Button(6)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    grid->getItemPosition(grid->indexOf(group.Button(5)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(column, 0);
}
